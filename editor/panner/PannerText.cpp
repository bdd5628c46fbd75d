/*
 * Builds the panner's display strings and draws numbers in which every digit takes the same width.
 * The two format functions produce the text. drawTabularText measures with the font and passes the
 * width of "0" as the digit cell to layoutTabularText. It then turns the returned cells into a
 * single glyph arrangement. layoutTabularText gets its widths through a callback and needs no
 * Graphics context.
 */
#include "PannerText.h"

#include "JuceCompat.h"
#include "SourceMute.h"

#include <cmath>

namespace panner_text
{
juce::String minusSign()
{
    return juce::String::charToString (0x2212);
}

juce::String plusMinus()
{
    return juce::String::charToString (0x00b1);
}

juce::String degreeSign()
{
    return juce::String::charToString (0x00b0);
}

juce::String formatAngleText (double azimuth, bool isPair)
{
    if (!isPair)
        return "0" + degreeSign();

    // The sign and magnitude are handled apart, so -30.4 and 30.4 both give "±30°".
    return plusMinus() + juce::String (juce::roundToInt (std::abs (azimuth))) + degreeSign();
}

juce::String formatLevelText (double levelDb)
{
    if (isMuted (levelDb))
        return "Off";

    // The value is rounded to tenths before the sign is chosen. For example, -12.34 becomes -12.3
    // and gets the minus sign. -0.04 rounds to -0.0, which is neither below nor above zero, so it
    // shows as "0.0 dB" with no sign.
    const auto tenths = std::round (levelDb * 10.0) / 10.0;
    const auto sign = tenths < 0.0 ? minusSign() : (tenths > 0.0 ? juce::String ("+") : juce::String());
    return sign + juce::String (std::abs (tenths), 1) + " dB";
}

std::vector<TabularCell> layoutTabularText (const juce::String& text,
                                            float rightX,
                                            float digitWidth,
                                            const std::function<float (const juce::String&)>& widthOf)
{
    std::vector<TabularCell> cells;
    cells.reserve ((size_t) text.length());

    // The text is walked from its last character back to its first, moving rightX leftwards. The
    // cells therefore come out in reverse reading order. An empty text gives no cells.
    for (auto i = text.length(); --i >= 0;)
    {
        const auto character = juce::String::charToString (text[i]);
        const auto advance = widthOf (character);
        // Only ASCII digits get the fixed cell, so a changing digit never shifts its neighbours.
        // Signs, points and letters keep their own width.
        const auto width = (text[i] >= '0' && text[i] <= '9') ? digitWidth : advance;
        rightX -= width;
        cells.push_back ({character, rightX, width, advance});
    }
    return cells;
}

void drawTabularText (
    juce::Graphics& g, const juce::Font& font, const juce::String& text, float rightX, float y, float height)
{
    g.setFont (font);
    const auto measure = [&font] (const juce::String& s) { return juce_compat::stringWidth (font, s); };

    // Each character centred in its cell, on the baseline of a line centred in the height;
    // the whole text is drawn as one arrangement.
    const auto baseline = y + (height - font.getHeight()) * 0.5f + font.getAscent();
    juce::GlyphArrangement glyphs;
    for (const auto& cell : layoutTabularText (text, rightX, measure ("0"), measure))
        glyphs.addLineOfText (font, cell.character, cell.x + (cell.width - cell.advance) * 0.5f, baseline);
    glyphs.draw (g);
}
} // namespace panner_text
