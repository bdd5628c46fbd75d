/*
 * Tests the editor's paint functions by rendering an 888 x 720 window, the 740 x 600 design scaled
 * by 1.2, and sampling pixels at design points times 1.2. paintWindow passes a background image
 * held by the caller; paintEditor fills it on first use and reuses it on every later call. The
 * tests cover the layout names, a background that is repeatable and grained within small bounds,
 * the positions of window features, the header area that changes with the output layout, and the
 * clipping of opaque children. The background image must persist between paintWindow calls to show
 * that it is reused.
 */
#include "OutputLayoutName.h"
#include "OutputLayoutWatch.h"
#include "RenderTestSupport.h"
#include "theme/EditorPainting.h"

#include <gtest/gtest.h>

using render_test::describe;
using render_test::near;
using render_test::sameImages;

namespace
{
// The LFE mode box bounds in design units; the caption test expects its text just left of x 570.
const juce::Rectangle<int> lfeModeBoxLayoutBounds (570, 456, 150, 24);

juce::Image paintWindow (juce::Image& backgroundImage, int outputChannels)
{
    return render_test::render (
        888,
        720,
        [&] (juce::Graphics& g) {
            // The scale 1.2 and the channel count are passed with the palette; the background
            // image is taken by reference, so a first call fills it.
            paintEditor (g, backgroundImage, {themePalette, 1.2f, outputChannels, lfeModeBoxLayoutBounds});
        });
}

} // namespace

TEST (EditorPainting, OutputLayoutNames)
{
    // 12, 10, 8, 6 and 2 channels have names; any other count, zero included, falls back to "N
    // ch".
    const std::pair<int, const char*> cases[] = {
        {12, "7.1.4"}, {10, "7.1.2"}, {8, "7.1"}, {6, "5.1"}, {2, "Stereo"}, {4, "4 ch"}, {0, "0 ch"}, {16, "16 ch"}};

    for (const auto& [channels, name] : cases)
        EXPECT_EQ (outputLayoutName (channels), name) << channels;
}

TEST (EditorPainting, BackgroundIsAGrainedGradientFromAFixedSeed)
{
    const auto background = buildBackgroundImage();
    ASSERT_EQ (background.getWidth(), 740);
    ASSERT_EQ (background.getHeight(), 600);
    // Two builds must match pixel for pixel, so the grain comes from a fixed seed.
    EXPECT_TRUE (sameImages (background, buildBackgroundImage(), background.getBounds()));

    const auto gradient = render_test::render (
        740,
        600,
        [] (juce::Graphics& g)
        {
            g.setGradientFill (juce::ColourGradient (
                juce::Colour (0xff1e1e21u), 0.0f, 0.0f, juce::Colour (0xff141416u), 0.0f, 600.0f, false));
            g.fillAll();
        });
    int grainedPixels = 0;

    // Each channel may differ from the plain gradient by only −1 to +2, and every pixel stays
    // opaque.
    for (int y = 0; y < 600; ++y)
    {
        for (int x = 0; x < 740; ++x)
        {
            const auto grained = background.getPixelAt (x, y);
            const auto plain = gradient.getPixelAt (x, y);
            ASSERT_EQ (grained.getAlpha(), 255);

            for (const auto& [a, b] : {std::pair<int, int> (grained.getRed(), plain.getRed()),
                                       std::pair<int, int> (grained.getGreen(), plain.getGreen()),
                                       std::pair<int, int> (grained.getBlue(), plain.getBlue())})
            {
                ASSERT_GE (a - b, -1) << x << ", " << y;
                ASSERT_LE (a - b, 2) << x << ", " << y;
            }

            grainedPixels += grained != plain ? 1 : 0;
        }
    }

    // More than a tenth of the 444,000 pixels, that is 44,400, must differ from the plain
    // gradient.
    EXPECT_GT (grainedPixels, 740 * 600 / 10);
}

TEST (EditorPainting, BackgroundIsBuiltOnceAndReused)
{
    juce::Image backgroundImage;
    const auto first = paintWindow (backgroundImage, 12);
    ASSERT_TRUE (backgroundImage.isValid());
    // Image copies share their pixel data and == compares that data, so equality after the second
    // paint shows nothing was rebuilt.
    const auto firstBackground = backgroundImage;

    const auto second = paintWindow (backgroundImage, 12);
    EXPECT_TRUE (backgroundImage == firstBackground) << "the background was built again";
    EXPECT_TRUE (sameImages (first, second, first.getBounds()));
    render_test::save (first, "editor_background");
}

TEST (EditorPainting, WindowLayout)
{
    juce::Image backgroundImage;
    const auto window = paintWindow (backgroundImage, 12);

    // The LFE marker dot, centred at (432, 520) in design units.
    const auto dot = window.getPixelAt (518, 624);
    EXPECT_TRUE (near (dot, juce::Colour (0xff9aa0b8u), 3)) << describe (dot);

    // The separators at x 420 and 622 are lighter than the panel beside them.
    for (const auto designX : {420, 622})
    {
        // Design x 420 and 622 become pixels 504 and 746; the pixel 4 further right must be
        // darker.
        const auto x = juce::roundToInt (designX * 1.2f);
        EXPECT_GT (window.getPixelAt (x, 660).getBrightness(), window.getPixelAt (x + 4, 660).getBrightness())
            << designX;
    }

    // White caption text in every column, starting 14 units further right in the LFE column.
    const auto whiteIn = [&] (juce::Rectangle<float> designArea)
    {
        // Scaled to window pixels and rounded outward, so partly covered pixels are counted too.
        const auto area = (designArea * 1.2f).getSmallestIntegerContainer();
        return render_test::countNear (window, area, juce::Colours::white, 60);
    };

    // Columns start at x 24, 125, 226, 327, 428, 529 and 630; column 4, at 428, is the LFE column.
    for (int column = 0; column < 7; ++column)
        EXPECT_GT (whiteIn ({24.0f + 101.0f * (float) column, 510.0f, 85.0f, 20.0f}), 10) << column;

    // The first 14 units of the LFE column, x 428 to 442, must hold no white.
    EXPECT_EQ (whiteIn ({428.0f, 510.0f, 14.0f, 20.0f}), 0);

    // The LFE mode caption lies right-aligned left of the box.
    const auto captionArea =
        (juce::Rectangle<float> (536.0f, 456.0f, 28.0f, 24.0f) * 1.2f).getSmallestIntegerContainer();
    EXPECT_GT (render_test::countNear (window, captionArea, juce::Colour (themePalette.secondaryText), 40), 5);

    // The upper glass panel's rim is lighter than the background just outside it.
    EXPECT_GT (window.getPixelAt (444, 48).getBrightness(), window.getPixelAt (444, 45).getBrightness());
}

TEST (EditorPainting, HeaderFollowsTheOutputLayout)
{
    juce::Image backgroundImage;
    const auto wide = paintWindow (backgroundImage, 12);
    const auto narrow = paintWindow (backgroundImage, 6);

    // The header repaint area must cover the top 48 rows (40 design units) and end by row 49.
    const auto header = headerRepaintArea (1.2f);
    EXPECT_TRUE (header.contains (juce::Rectangle<int> (0, 0, 888, 48)));
    EXPECT_LE (header.getBottom(), 49);

    const juce::Rectangle<int> layoutText (564, 0, 120, 48); // (470, 0, 100, 40) in design units
    // Only the layout text differs between 12 and 6 channels; everything below the header is
    // identical.
    EXPECT_FALSE (sameImages (wide, narrow, layoutText));
    EXPECT_TRUE (sameImages (wide, narrow, wide.getBounds().withTrimmedTop (header.getBottom())));

    // hasChanged returns true for the first value and for each new one, and false for a repeat.
    OutputLayoutWatch watch;
    EXPECT_TRUE (watch.hasChanged (12));
    EXPECT_FALSE (watch.hasChanged (12));
    EXPECT_TRUE (watch.hasChanged (6));
    EXPECT_FALSE (watch.hasChanged (6));
}

TEST (EditorPainting, LeavesEveryPixelAnOpaqueChildTouchesToTheChild)
{
    // A child under a transform, as the editor's children are: it covers the
    // pixels from (9.6, 50.4) to (33.6, 62.4), and those it covers in part it
    // paints whole.
    juce::Component parent, child;
    parent.setSize (60, 80);
    parent.addAndMakeVisible (child);
    // Bounds (8, 42, 20, 10) scaled by 1.2 give the span (9.6, 50.4) to (33.6, 62.4).
    child.setBounds (8, 42, 20, 10);
    child.setTransform (juce::AffineTransform::scale (1.2f));

    const auto paintParent = [&parent]
    {
        return render_test::render (60,
                                    80,
                                    [&parent] (juce::Graphics& g)
                                    {
                                        // Clips out the opaque children, then fills red: any pixel
                                        // left with alpha 0 was excluded.
                                        excludeOpaqueChildren (g, parent);
                                        g.fillAll (juce::Colours::red);
                                    });
    };
    const auto painted = [] (const juce::Image& image, juce::Point<int> pixel)
    { return image.getPixelAt (pixel.x, pixel.y).getAlpha() > 0; };

    // A child that is not opaque is not excluded, so the parent paints beneath it.
    EXPECT_TRUE (painted (paintParent(), {20, 55})) << "a child that is not opaque";

    child.setOpaque (true);
    const auto image = paintParent();
    // Pixels 9, 33, 50 and 62 are only partly covered yet excluded; 8, 34, 49 and 63 lie just
    // outside and get painted.
    const std::pair<juce::Point<int>, bool> pixels[] = {
        {{20, 55}, false}, // inside
        {{9, 55}, false},  // the edges, covered in part
        {{33, 55}, false},
        {{20, 50}, false},
        {{20, 62}, false},
        {{8, 55}, true}, // outside
        {{34, 55}, true},
        {{20, 49}, true},
        {{20, 63}, true},
    };
    for (const auto& [pixel, parentPaints] : pixels)
        EXPECT_EQ (painted (image, pixel), parentPaints) << pixel.toString();

    child.setVisible (false);
    // A hidden opaque child excludes nothing.
    EXPECT_TRUE (painted (paintParent(), {20, 55})) << "a hidden child";
}
