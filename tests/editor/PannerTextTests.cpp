/*
 * Tests the panner's text helpers as plain functions: level and angle strings, a right-to-left
 * layout that gives every digit one fixed cell, and where the info bubble goes inside the panner.
 * The last test checks that the theme font puts real ink down for the minus, plus-minus and degree
 * signs the formatters emit. The level cases pin the ends of the range: −69.4 dB still prints,
 * while −69.5 dB and below read "Off". Near zero, −0.04 gives an unsigned "0.0 dB" but −0.05 gives
 * "−0.1 dB".
 */
#include "panner/PannerText.h"
#include "PannerTestSupport.h"
#include "theme/Theme.h"

#include <map>

namespace
{
const juce::String minus = juce::String::charToString (0x2212);
const juce::String plusMinus = juce::String::charToString (0x00b1);
const juce::String degree = juce::String::charToString (0x00b0);

TEST (PannerText, FormatsLevelsInTenthsWithATrueMinusSign)
{
    const struct
    {
        double levelDb;
        juce::String text;
    } cases[] = {
        {-3.0, minus + "3.0 dB"},
        {-12.25, minus + "12.3 dB"},
        {-12.34, minus + "12.3 dB"},
        {0.0, "0.0 dB"},
        {-0.04, "0.0 dB"},
        {-0.05, minus + "0.1 dB"},
        {1.25, "+1.3 dB"},
        {-40.0, minus + "40.0 dB"},
        {-69.4, minus + "69.4 dB"},
        {-69.5, "Off"},
        {-70.0, "Off"},
        {-90.0, "Off"},
    };
    // Streaming the input level after each check names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ (panner_text::formatLevelText (c.levelDb), c.text) << c.levelDb;
}

// A pair prints the absolute azimuth with a plus-minus prefix, so −110 and 110 read alike. A lone
// speaker prints "0°" whatever its azimuth, as the 45 degree case shows.
TEST (PannerText, FormatsPairAnglesInWholeDegrees)
{
    const struct
    {
        double azimuth;
        bool isPair;
        juce::String text;
    } cases[] = {
        {110.0, true, plusMinus + "110" + degree},
        {-110.0, true, plusMinus + "110" + degree},
        {30.5, true, plusMinus + "30" + degree},
        {31.5, true, plusMinus + "32" + degree},
        {0.0, true, plusMinus + "0" + degree},
        {180.0, true, plusMinus + "180" + degree},
        {0.0, false, "0" + degree},
        {45.0, false, "0" + degree},
    };
    for (const auto& c : cases)
        EXPECT_EQ (panner_text::formatAngleText (c.azimuth, c.isPair), c.text) << c.azimuth;
}

TEST (PannerText, GivesEveryDigitTheSameCell)
{
    // Widths in which the digits differ, as in most proportional fonts.
    const std::map<juce::String, float> widths{
        {minus, 7.0f}, {"0", 4.0f}, {"1", 3.0f}, {"8", 9.0f}, {".", 2.0f}, {" ", 3.0f}, {"d", 6.0f}, {"B", 6.0f}};
    // std::map::at throws for a missing key, so the layout asking for the width of any character
    // outside this table fails the test.
    const auto widthOf = [&] (const juce::String& s) { return widths.at (s); };

    const auto one = panner_text::layoutTabularText (minus + "1.0 dB", 100.0f, 5.0f, widthOf);
    const auto eight = panner_text::layoutTabularText (minus + "8.0 dB", 100.0f, 5.0f, widthOf);
    // Seven glyphs, one for each character of the text, including the space.
    ASSERT_EQ (one.size(), 7u);
    ASSERT_EQ (eight.size(), 7u);
    for (size_t i = 0; i < one.size(); ++i)
    {
        EXPECT_EQ (one[i].x, eight[i].x);
        EXPECT_EQ (one[i].width, eight[i].width);
    }

    // A digit keeps its own width for centring in its cell.
    EXPECT_EQ (one[5].character, "1");
    EXPECT_EQ (one[5].advance, 3.0f);
    EXPECT_EQ (eight[5].advance, 9.0f);

    // Laid out from the right edge leftwards; the minus sign comes last, 34 units left of it.
    EXPECT_EQ (one.front().character, "B");
    // Trace from the right edge at 100: B (6) starts at 94 and d (6) at 88. The space (3) starts
    // at 85, the digit 0 takes a 5-unit cell at 80, and the dot (2) starts at 78. The digit 1
    // takes a cell at 73, so the minus (7) starts at 66, 34 left of the edge.
    EXPECT_EQ (one.front().x, 94.0f);
    EXPECT_EQ (one.back().character, minus);
    EXPECT_EQ (one.back().x, 66.0f);
    EXPECT_EQ (one.back().width, 7.0f);
}

// Each case shows the rule. The bubble sits 39 above the anchor when its top stays at 44 or more,
// and otherwise 19 below the anchor. It is centred on the anchor's x, then clamped to a 6-unit
// margin on each side.
TEST (PannerText, PlacesTheInfoBubbleInsideThePanner)
{
    const auto width = (float) pannerWidth;
    const struct
    {
        juce::Point<float> anchor;
        juce::Rectangle<float> bubble;
        const char* what;
    } cases[] = {
        {{300.0f, 200.0f}, {250.0f, 161.0f, 100.0f, 20.0f}, "above, centred"},
        {{300.0f, 83.0f}, {250.0f, 44.0f, 100.0f, 20.0f}, "just room above"},
        {{300.0f, 82.9f}, {250.0f, 101.9f, 100.0f, 20.0f}, "below near the top"},
        {{20.0f, 200.0f}, {6.0f, 161.0f, 100.0f, 20.0f}, "near the left edge"},
        {{700.0f, 200.0f}, {width - 106.0f, 161.0f, 100.0f, 20.0f}, "near the right edge"},
    };
    for (const auto& c : cases)
    {
        const auto bubble = PannerComponent::infoBubbleBounds (c.anchor, 100.0f, width);
        EXPECT_NEAR (bubble.getX(), c.bubble.getX(), 1.0e-4) << c.what;
        EXPECT_NEAR (bubble.getY(), c.bubble.getY(), 1.0e-4) << c.what;
        EXPECT_EQ (bubble.getWidth(), 100.0f) << c.what;
        EXPECT_EQ (bubble.getHeight(), 20.0f) << c.what;
    }
}

// Counts the pixels that a text leaves ink on.
int inkedPixels (const juce::Font& font, const juce::String& text)
{
    // The image starts fully transparent, so only the drawn text adds alpha.
    juce::Image image (juce::Image::ARGB, 64, 64, true);
    {
        // The inner block ends the Graphics context before the pixels are counted.
        juce::Graphics g (image);
        g.setColour (juce::Colours::white);
        g.setFont (font);
        g.drawText (text, juce::Rectangle<float> (0.0f, 0.0f, 64.0f, 64.0f), juce::Justification::centred, false);
    }

    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += image.getPixelAt (x, y).getAlpha() > 64 ? 1 : 0;
    return count;
}

TEST (PannerText, DrawsItsSignsInTheThemeTypeface)
{
    for (const auto style : {(int) juce::Font::plain, (int) juce::Font::bold})
    {
        const auto font = makeThemeFont (24.0f, style);
        ASSERT_NE (font.getTypefacePtr(), nullptr);
        EXPECT_EQ (font.getTypefacePtr()->getName(), "Mulish");

        // More than 6 inked pixels in both plain and bold; the failure message gives the sign's
        // code point in hex.
        for (const auto& sign : {minus, plusMinus, degree})
            EXPECT_GT (inkedPixels (font, sign), 6) << "U+" << juce::String::toHexString ((int) sign[0]);
    }
}
} // namespace
