// The panner painted into an image at the editor's scale, checked by structure
// rather than against a golden image (text metrics differ between JUCE versions).
#include "PannerTestSupport.h"

namespace
{
constexpr float editorScale = 1.2f;

juce::Image renderPanner (PannerComponent& panner)
{
    juce::Image image (juce::Image::ARGB,
                       juce::roundToInt ((float) panner.getWidth() * editorScale),
                       juce::roundToInt ((float) panner.getHeight() * editorScale),
                       true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (editorScale));
    panner.paint (g);
    return image;
}

// The pixel under a point in the panner's own units.
juce::Colour pixelAt (const juce::Image& image, juce::Point<float> unitPoint)
{
    return image.getPixelAt ((int) (unitPoint.x * editorScale), (int) (unitPoint.y * editorScale));
}

// The most opaque pixel within a pixel of a point.
juce::Colour strongestPixelNear (const juce::Image& image, juce::Point<float> unitPoint)
{
    juce::Colour strongest (0x00000000u);
    const auto x = (int) (unitPoint.x * editorScale);
    const auto y = (int) (unitPoint.y * editorScale);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.getPixelAt (x + dx, y + dy).getAlpha() > strongest.getAlpha())
                strongest = image.getPixelAt (x + dx, y + dy);
    return strongest;
}

::testing::AssertionResult hasColour (juce::Colour actual, std::uint32_t expectedArgb, int tolerance = 6)
{
    const juce::Colour expected (expectedArgb);
    const auto near = [tolerance] (int a, int b) { return std::abs (a - b) <= tolerance; };
    if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed()) &&
        near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.toDisplayString (true) << " instead of "
                                         << expected.toDisplayString (true);
}

using PannerRender = PannerFixture;

TEST_F (PannerRender, DrawsTheDefaultLayoutWhereTheGeometrySays)
{
    const auto image = renderPanner (panner);
    EXPECT_EQ (image.getWidth(), 869);
    EXPECT_EQ (image.getHeight(), 538);

    const auto outputFolder = juce::File (VANTOR_TEST_OUTPUT_DIR);
    outputFolder.createDirectory();
    juce::FileOutputStream stream (outputFolder.getChildFile ("panner-defaults.png"));
    ASSERT_TRUE (stream.openedOk());
    stream.setPosition (0);
    stream.truncate();
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, stream));

    for (const auto& speaker : panner.getSpeakers())
    {
        if (speaker.name == "LFE")
            continue;

        const auto at = speakerPoint (speaker.name.toRawUTF8());
        if (speaker.pairIndex >= panner::firstHeightPair)
        {
            EXPECT_TRUE (hasColour (pixelAt (image, at + juce::Point<float> (0.0f, 10.8f)), speaker.colour))
                << speaker.name << " ring";
            EXPECT_TRUE (hasColour (pixelAt (image, at + juce::Point<float> (0.0f, 7.5f)), 0xff161617))
                << speaker.name << " body";
        }
        else
        {
            EXPECT_TRUE (hasColour (pixelAt (image, at + juce::Point<float> (0.0f, 10.0f)), speaker.colour))
                << speaker.name;
        }
    }

    // The LFE is not drawn: next to the centre, between two spokes, only the faint mute-zone wash shows.
    EXPECT_LT (pixelAt (image, panner.pannerCentre() + juce::Point<float> (1.55f, -5.8f)).getAlpha(), 24);
    // No background: the far corner stays transparent.
    EXPECT_EQ (image.getPixelAt (image.getWidth() - 2, 2).getAlpha(), 0);
    // The outer ring, 20 degrees right of the rear axis.
    const auto ring = strongestPixelNear (image, panner.pannerCentre() + juce::Point<float> (61.56f, 169.14f));
    EXPECT_GT (ring.getAlpha(), 150);
    EXPECT_TRUE (hasColour (ring.withAlpha ((juce::uint8) 255), 0xff474853, 12));
}

TEST_F (PannerRender, DrawsMeterHalosOnlyWhileMetersAreShown)
{
    for (int tick = 0; tick < 40; ++tick)
        for (int slot = 0; slot < numOutputSlots; ++slot)
            panner.pushMeterLevel ((OutputSlot) slot, 1.0f);

    // 20 units left of L: inside its full halo (radius 29), clear of its body (radius 13).
    const auto probe = speakerPoint ("L") - juce::Point<float> (20.0f, 0.0f);
    const auto lColour = juce::Colour (panner.getSpeakers()[0].colour);

    const auto withHalo = pixelAt (renderPanner (panner), probe);
    EXPECT_GT (withHalo.getAlpha(), 80);
    EXPECT_TRUE (hasColour (withHalo.withAlpha ((juce::uint8) 255), lColour.getARGB(), 12));

    panner.showMeters = false;
    EXPECT_LT (pixelAt (renderPanner (panner), probe).getAlpha(), 16);
}

TEST_F (PannerRender, ShowsTheHoveredRowAndTheSelectedMutedSpeaker)
{
    // Hovering the "Ls/Rs" row dims every other group to 0.4.
    panner.mouseMove (mouseEventOn (panner, panner.getLegendRows()[2].bounds.getCentre()));
    auto image = renderPanner (panner);
    const auto below = juce::Point<float> (0.0f, 10.0f);
    EXPECT_NEAR (pixelAt (image, speakerPoint ("L") + below).getAlpha(), 102, 3);
    EXPECT_EQ (pixelAt (image, speakerPoint ("Rs") + below).getAlpha(), 255);

    // Between two spokes inside the mute zone: a faint white wash, red once a muted speaker is held.
    const auto inZone = pointAt (panner, 105.0, 12.0);
    EXPECT_TRUE (hasColour (pixelAt (image, inZone), 0x09ffffff, 3));

    setLevel ("C", -70.0);
    panner.mouseDown (mouseEventOn (panner, panner.mutedRingPosition (panner.findSpeakerIndex ("C"))));
    ASSERT_EQ (panner.getSelectedSpeaker(), panner.findSpeakerIndex ("C"));
    image = renderPanner (panner);
    EXPECT_TRUE (hasColour (pixelAt (image, inZone), 0x29e85d75, 3));
}

TEST_F (PannerRender, DrawsGoniometerDotsOnlyWhileShown)
{
    // Mid 0.25 and side 0.1: 37.26 units to the front and 29.8 to the left of the centre.
    std::vector<float> left (32, 0.35f), right (32, 0.15f);
    panner.pushSourceSamples (left.data(), right.data(), (int) left.size());
    const auto probe = panner.pannerCentre() + juce::Point<float> (-29.808f, -37.26f);

    const auto dot = strongestPixelNear (renderPanner (panner), probe);
    EXPECT_GT (dot.getAlpha(), 60);
    EXPECT_TRUE (hasColour (dot.withAlpha ((juce::uint8) 255), 0xffa0bee6, 12));

    panner.showSourceDots = false;
    EXPECT_LT (strongestPixelNear (renderPanner (panner), probe).getAlpha(), 16);
}
} // namespace
