/*
 * Shortens the quoted name in a message by binary search on how many of its characters still fit.
 */
#include "NoticeText.h"

#include "theme/ThemeText.h"

juce::String fitQuotedName (const juce::String& message, const juce::Font& font, float maxWidth)
{
    const auto fits = [&font, maxWidth] (const juce::String& text) { return themeTextWidth (font, text) <= maxWidth; };

    const auto open = message.indexOfChar ('"');
    const auto close = message.lastIndexOfChar ('"');
    // With no quote, a single quote or an empty name, close <= open + 1 and the message is
    // returned as it is, even when too long.
    if (close <= open + 1 || fits (message))
        return message;

    const auto head = message.substring (0, open + 1);
    const auto name = message.substring (open + 1, close);
    const auto tail = message.substring (close);
    const auto shortened = [&] (int keptCharacters)
    { return head + name.substring (0, keptCharacters).trimEnd() + juce::String::charToString (0x2026) + tail; };

    // The longest beginning of the name that fits, found by halving: the
    // width grows with every character kept.
    int fitting = 0;
    int tooLong = name.length();
    // Invariant: a fitting prefix fits (or is 0) and a tooLong prefix does not; for a name of 10,
    // tries 5, then 7 or 2, and so on until the two are adjacent.
    while (tooLong - fitting > 1)
    {
        const auto middle = (fitting + tooLong) / 2;
        (fits (shortened (middle)) ? fitting : tooLong) = middle;
    }
    // When no prefix fits, fitting stays 0 and only the ellipsis is left between the quotes.
    return shortened (fitting);
}
