/*
 * Converts between slider values and their text, writing U+2212 for a minus and reading either
 * sign back.
 */
#include "ValueText.h"

#include <cmath>

namespace
{
const juce::String minusSign = juce::String::charToString (0x2212);
} // namespace

juce::String formatValueText (double value, int decimals, const juce::String& suffix)
{
    // A value that would round to zero becomes exactly 0, so -0.004 at two decimals shows "0.00"
    // with no sign.
    if (std::abs (value) < 0.5 * std::pow (10.0, -decimals))
        value = 0.0;

    // Whole-numbered texts are written as integers, the same with every
    // framework version.
    const auto number = decimals > 0 ? juce::String (value, decimals) : juce::String (juce::roundToInt (value));
    return number.replace ("-", minusSign) + suffix;
}

std::optional<double> parseValueText (const juce::String& text)
{
    if (!text.containsAnyOf ("0123456789"))
        return std::nullopt;

    auto typed = text.replace (minusSign, "-");
    // A comma counts as the decimal point only when there is no dot: "1,5" reads 1.5.
    if (!typed.containsChar ('.'))
        typed = typed.replaceCharacter (',', '.');

    // Dropping every other character strips units and spaces before the number is read.
    return typed.retainCharacters ("+-.0123456789").getDoubleValue();
}
