/*
 * Checks ChevronButton and DotsButton by painting each into an offscreen image at its own size and
 * probing single pixels. paintButton calls the button's own paintButton with the chosen hover and
 * press flags. lit and strokeColour then read the result: the first tests one pixel's coverage,
 * the second finds the drawn colour. Each test sets a size before painting, since that size is
 * also the image's size.
 */
#include "controls/CustomButtons.h"
#include "RenderTestSupport.h"

#include <gtest/gtest.h>

using render_test::describe;
using render_test::near;

namespace
{
// Renders at the button's current width and height, so a button still at size zero gives an empty
// image; the lambda draws nothing for a button of any other type.
juce::Image paintButton (juce::Button& button, bool highlighted, bool down)
{
    // The buttons' own paintButton is what the framework calls for them.
    return render_test::render (button.getWidth(),
                                button.getHeight(),
                                [&] (juce::Graphics& g)
                                {
                                    // The casts are tried in turn and the first match paints; a
                                    // button matching neither leaves the image as
                                    // render_test::render created it.
                                    if (auto* chevron = dynamic_cast<ChevronButton*> (&button))
                                        chevron->paintButton (g, highlighted, down);
                                    else if (auto* dots = dynamic_cast<DotsButton*> (&button))
                                        dots->paintButton (g, highlighted, down);
                                });
}

bool lit (const juce::Image& image, int x, int y)
{
    // Above 100 of 255 alpha counts as drawn, so faint antialiased fringe pixels beside the stroke
    // read as unlit.
    return image.getPixelAt (x, y).getAlpha() > 100;
}

// The colour of the most opaque pixel: the stroke's own colour.
juce::Colour strokeColour (const juce::Image& image)
{
    // A default juce::Colour has alpha 0, so any pixel with alpha above 0 replaces it; on an image
    // with nothing drawn the result stays fully transparent.
    juce::Colour best;

    // Scans rows top to bottom; the strict comparison keeps the first pixel found among equally
    // opaque ones.
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > best.getAlpha())
                best = image.getPixelAt (x, y);

    return best;
}
} // namespace

TEST (ChevronButton, PointsInItsDirection)
{
    // One row per direction value, with two probe pixels chosen for a 20 x 24 button.
    struct Case
    {
        int direction;
        const char* name;
        juce::Point<int> tipPixel;     // holds the middle point of the path
        juce::Point<int> openingPixel; // between the two ends, away from the tip
    };

    // 20 x 24 button, centre (10, 12).
    const Case cases[] = {
        {0, "left", {7, 11}, {12, 11}},
        {1, "right", {12, 11}, {7, 11}},
        {2, "up", {9, 9}, {9, 14}},
        {3, "down", {9, 14}, {9, 9}},
    };

    for (const auto& c : cases)
    {
        // Tags every failure in this pass with the direction's name, since all four passes check
        // the same lines.
        SCOPED_TRACE (c.name);
        ChevronButton button (c.direction);
        button.setSize (20, 24);
        const auto image = paintButton (button, false, false);
        render_test::save (image, juce::String ("chevron_") + c.name);
        // The tip must be drawn and the open side between the two arms must stay empty, which
        // tells the four directions apart.
        EXPECT_TRUE (lit (image, c.tipPixel.x, c.tipPixel.y));
        EXPECT_FALSE (lit (image, c.openingPixel.x, c.openingPixel.y));
        // 9 wide across the direction, 4.5 deep along it (plus the stroke's width).
        EXPECT_LT (render_test::countVisible (image, image.getBounds()), 60);
    }
}

TEST (ChevronButton, HoverAndPressUseTheLighterColour)
{
    // Direction 1 is the right-pointing chevron in the table above.
    ChevronButton button (1);
    button.setSize (20, 24);
    const std::tuple<bool, bool, juce::uint32> cases[] = {
        {false, false, 0xff888b99}, {true, false, 0xffeeeff4}, {false, true, 0xffeeeff4}};

    // Hover alone and press alone must each switch to the same lighter colour as the other.
    for (const auto& [highlighted, down, argb] : cases)
    {
        const auto colour = strokeColour (paintButton (button, highlighted, down));
        // Even the most opaque stroke pixel may be partly covered, so its alpha is set to full
        // before the colour is compared, within 3 per channel.
        EXPECT_TRUE (near (colour.withAlpha ((juce::uint8) 255), juce::Colour (argb), 3)) << describe (colour);
    }
}

TEST (ChevronButton, UnknownDirectionsDrawNothing)
{
    // Both values lie just outside the range 0 to 3 that the direction test uses.
    for (const auto direction : {4, -1})
    {
        ChevronButton button (direction);
        button.setSize (20, 24);
        const auto image = paintButton (button, true, false);
        EXPECT_EQ (render_test::countVisible (image, image.getBounds()), 0) << direction;
    }
}

TEST (DotsButton, DrawsAPillWithThreeDots)
{
    // The constructor's text becomes the component's name, as checked below.
    DotsButton button ("settings");
    button.setSize (28, 28);
    EXPECT_EQ (button.getName(), "settings");

    const auto image = paintButton (button, false, false);
    render_test::save (image, "dots_button");

    // Dots of radius 2.21 at x 6.49, 14 and 21.51 on row 14.
    const juce::Colour dot (0xffefeef7u);
    const juce::Colour pill (0xff1c1c22u);

    // Pixel centres 6.5, 13.5 and 21.5 on row 13 (centre 13.5) lie within the 2.21 radius of the
    // dot centres, so each column hits a dot's solid middle.
    for (const auto x : {6, 13, 21})
        EXPECT_TRUE (near (image.getPixelAt (x, 13), dot, 2)) << x << ": " << describe (image.getPixelAt (x, 13));

    // Column 10 (centre 10.5) is 4.01 from the first dot and 3.5 from the second, and column 17 is
    // 3.5 and 4.01 away, so both show bare pill.
    for (const auto x : {10, 17})
        EXPECT_TRUE (near (image.getPixelAt (x, 13), pill, 2)) << x << ": " << describe (image.getPixelAt (x, 13));

    // Above the middle dot, inside the pill but well clear of every dot.
    EXPECT_TRUE (near (image.getPixelAt (13, 5), pill, 2));
    // The corner pixel falls outside the pill's rounded corner, so nothing is painted there.
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0); // outside the rounded pill
    // The 1-unit outline straddles the pill's top edge at y 1.
    const auto outline = image.getPixelAt (13, 0);
    EXPECT_TRUE (near (outline.withAlpha ((juce::uint8) 255), juce::Colour (0xff2e2e36u), 3)) << describe (outline);
    // Row 0 spans y 0 to 1 and the outline spans 0.5 to 1.5, so half the pixel is covered: alpha
    // near 128.
    EXPECT_NEAR (outline.getAlpha(), 128, 32);
}

TEST (DotsButton, SettingsColoursWhenHoveredAndPressed)
{
    DotsButton button ("settings");
    button.setSize (28, 28);
    // The colour fields are public and read on every paint, so assigning them after construction
    // changes the next image.
    button.backgroundColour = juce::Colour (0x0fffffffu);
    button.dotColour = juce::Colour (0xffeeeff4u);
    button.outlineColour = juce::Colour (0x00000000u);

    // Only the pressed case darkens the pill, from 255 to 0xcc, or 204; hover alone keeps the
    // level unchanged.
    const std::tuple<bool, bool, int> cases[] = {
        // highlighted, down, grey level of the pill (alpha stays 0x0f)
        {false, false, 255},
        {true, false, 255},
        {false, true, 0xcc},
    };

    for (const auto& [highlighted, down, level] : cases)
    {
        const auto image = paintButton (button, highlighted, down);
        const auto pill = image.getPixelAt (13, 5);
        EXPECT_EQ (pill.getAlpha(), 0x0f);
        EXPECT_NEAR (pill.getRed(), level, 17) << highlighted << down; // 0x0f alpha keeps little precision
        EXPECT_EQ (image.getPixelAt (13, 0).getAlpha(), 0);            // the transparent outline adds nothing
    }
}
