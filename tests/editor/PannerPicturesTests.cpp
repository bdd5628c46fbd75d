// What the panner draws once and copies on later frames. With a backdrop, as in
// the editor, the panner is opaque and keeps three pictures: its static layer
// (backdrop, grid, labels), that layer with the legend, and its last frame.
// Every change must still show exactly as a panner drawn afresh shows it.

#include "PannerTestSupport.h"
#include "RenderTestSupport.h"

#include <functional>

namespace
{
// Renders default to the editor's display scale, so the cached pictures are built at a scale other
// than 1.
constexpr float editorScale = 1.2f;
const juce::Colour backdropColour (0xff1b1b1eu);

void paintBackdrop (juce::Graphics& g)
{
    g.fillAll (backdropColour);
}

// The image is sized to the scaled bounds and the graphics are scaled, so the panner paints in its
// own coordinates, as it does inside a scaled editor.
juce::Image renderPanner (PannerComponent& panner, float scale = editorScale)
{
    return render_test::render (juce::roundToInt ((float) panner.getWidth() * scale),
                                juce::roundToInt ((float) panner.getHeight() * scale),
                                [&] (juce::Graphics& g)
                                {
                                    g.addTransform (juce::AffineTransform::scale (scale));
                                    panner.paint (g);
                                });
}

void hover (PannerComponent& panner, juce::Point<float> at)
{
    panner.mouseMove (mouseEventOn (panner, at));
}

void lightMeters (PannerComponent& panner, float peak)
{
    // Ten pushes for each output slot move every meter most of the way to its target, so the
    // meters show clearly in the render.
    for (int tick = 0; tick < 10; ++tick)
        for (int slot = 0; slot < numOutputSlots; ++slot)
            panner.pushMeterLevel ((OutputSlot) slot, peak);
}

void feedGoniometer (PannerComponent& panner)
{
    // The 64 samples give step 2 and thus 32 dots, spread over the mid/side plane by the sine in
    // the right channel.
    std::vector<float> left (64, 0.35f), right (64, 0.15f);
    for (size_t i = 0; i < left.size(); ++i)
        right[i] = 0.5f * std::sin (0.3f * (float) i);
    panner.pushSourceSamples (left.data(), right.data(), (int) left.size());
}

struct PannerPictures : PannerFixture
{
    PannerPictures()
    {
        // The backdrop is set before any frame, so the panner is opaque and keeps its pictures
        // from the first render.
        panner.setBackdrop (paintBackdrop);
    }

    // Counts how many times the static layer has been redrawn.
    int staticLayerPaints() const
    {
        return panner.getStaticLayer().getPaintCount();
    }
};
} // namespace

TEST_F (PannerPictures, ABackdropMakesThePannerOpaque)
{
    EXPECT_TRUE (panner.isOpaque());
    const auto image = renderPanner (panner);
    // A pixel near the top-right corner shows the backdrop colour. The same pixel is fully
    // transparent when the panner has no backdrop.
    EXPECT_EQ (image.getPixelAt (image.getWidth() - 2, 2), backdropColour);

    PannerComponent withoutBackdrop;
    withoutBackdrop.setSize (pannerWidth, pannerHeight);
    EXPECT_FALSE (withoutBackdrop.isOpaque());
    EXPECT_EQ (renderPanner (withoutBackdrop).getPixelAt (image.getWidth() - 2, 2).getAlpha(), 0);
}

TEST_F (PannerPictures, TheStaticLayerIsDrawnOncePerSizeScaleAndBackdrop)
{
    // Each int is the cumulative number of static-layer paints after its step. A new size, a new
    // display scale, backdropChanged, and holding or releasing a muted speaker each cause one
    // repaint. Levels, angles, meters, dots, hover and an unmuted held speaker all reuse the
    // layer.
    const std::tuple<const char*, std::function<void()>, int> steps[] = {
        {"first frame", [&] { renderPanner (panner); }, 1},
        {"frames at rest",
         [&]
         {
             for (int frame = 0; frame < 3; ++frame)
                 renderPanner (panner);
         },
         1},
        {"levels and angles move",
         [&]
         {
             panner.updateSourceLevel ("L/R", 0.9f);
             panner.updatePairAngle ("Ls/Rs", 0.3f);
             renderPanner (panner);
         },
         1},
        {"meters and goniometer dots",
         [&]
         {
             lightMeters (panner, 0.5f);
             feedGoniometer (panner);
             panner.timerCallback();
             renderPanner (panner);
         },
         1},
        {"a hovered row, a held speaker",
         [&]
         {
             hover (panner, panner.getLegendRows()[2].bounds.getCentre());
             renderPanner (panner);
             panner.mouseDown (mouseEventOn (panner, speakerPoint ("L")));
             renderPanner (panner);
             panner.mouseUp (mouseEventOn (panner, speakerPoint ("L")));
         },
         1},
        {"another size",
         [&]
         {
             panner.setSize (700, 440);
             renderPanner (panner);
         },
         2},
        {"another display scale", [&] { renderPanner (panner, 1.5f); }, 3},
        {"the backdrop changed",
         [&]
         {
             panner.backdropChanged();
             renderPanner (panner, 1.5f);
         },
         4},
        // The mute zone turns red while the held speaker is muted.
        {"a muted speaker held",
         [&]
         {
             setLevel ("C", -70.0);
             // The press at C's ring position holds the muted speaker, which costs one repaint of
             // the static layer.
             panner.mouseDown (mouseEventOn (panner, panner.mutedRingPosition (panner.findSpeakerIndex ("C"))));
             renderPanner (panner, 1.5f);
         },
         5},
        {"and let go",
         [&]
         {
             // Releasing away from C costs another repaint, taking the layer back to how it was
             // before the hold.
             panner.mouseUp (mouseEventOn (panner, panner.pannerCentre() + juce::Point<float> (60.0f, 0.0f)));
             renderPanner (panner, 1.5f);
         },
         6},
    };

    for (const auto& [name, step, expectedPaints] : steps)
    {
        SCOPED_TRACE (name);
        step();
        // SCOPED_TRACE names the failing step, since the counts accumulate and a miss in one step
        // offsets every later one.
        EXPECT_EQ (staticLayerPaints(), expectedPaints);
    }
}

TEST_F (PannerPictures, EveryChangeShowsAsInAPannerDrawnAfresh)
{
    const std::pair<const char*, std::function<void (PannerComponent&)>> changes[] = {
        {"a level", [] (PannerComponent& p) { p.updateSourceLevel ("Ls/Rs", 0.75f); }},
        {"an angle", [] (PannerComponent& p) { p.updatePairAngle ("L/R", 0.6f); }},
        {"a muted group", [] (PannerComponent& p) { p.updateSourceLevel ("C", 0.0f); }},
        {"meters", [] (PannerComponent& p) { lightMeters (p, 0.5f); }},
        {"meters hidden",
         [] (PannerComponent& p)
         {
             lightMeters (p, 0.5f);
             p.showMeters = false;
         }},
        {"meters falling",
         [] (PannerComponent& p)
         {
             lightMeters (p, 0.8f);
             lightMeters (p, 0.0f);
         }},
        {"a hovered speaker", [] (PannerComponent& p) { hover (p, pointOfSpeaker (p, "Ltf")); }},
        {"a hovered legend row", [] (PannerComponent& p) { hover (p, p.getLegendRows()[4].bounds.getCentre()); }},
        {"a held speaker", [] (PannerComponent& p) { p.mouseDown (mouseEventOn (p, pointOfSpeaker (p, "Rs"))); }},
        {"goniometer dots", [] (PannerComponent& p) { feedGoniometer (p); }},
        {"dots faded away",
         [] (PannerComponent& p)
         {
             feedGoniometer (p);
             for (int tick = 0; tick < 60; ++tick)
                 p.timerCallback();
         }},
    };

    // At the editor's size the legend lies in a layer of its own; a small
    // panner draws it in its turn.
    for (const auto& size : {juce::Point<int> (pannerWidth, pannerHeight), juce::Point<int> (420, 300)})
    {
        for (const auto& [name, change] : changes)
        {
            SCOPED_TRACE (juce::String (name) + " at " + size.toString());
            // settled renders twice before the change, so its pictures are already built. fresh
            // renders only after the change, so any picture in settled that the change left stale
            // shows up as a pixel difference.
            PannerComponent settled, fresh;
            for (auto* p : {&settled, &fresh})
            {
                p->setSize (size.x, size.y);
                p->setBackdrop (paintBackdrop);
            }

            // Frames at rest, then the change, then more frames.
            renderPanner (settled);
            renderPanner (settled);
            change (settled);
            change (fresh);
            const auto expected = renderPanner (fresh);

            // Three frames are compared, covering both the frame right after the change and the
            // frames copied from it later.
            for (int frame = 0; frame < 3; ++frame)
                EXPECT_TRUE (render_test::sameImages (renderPanner (settled), expected, expected.getBounds()))
                    << "frame " << frame;
        }
    }
}
