// Time to paint one frame of the speaker panner at the editor's scale, as the
// editor repaints it every 16 ms: over a backdrop, as in the editor, so that
// the panner is opaque and copies what does not change from its pictures. The
// busy cases have the meters and the goniometer moving; at rest nothing moves;
// a new backdrop (the output layout changed) draws the static layer afresh.
// Run under a display (for example `xvfb-run -a build/tests/bench/panner_bench`):
// the hovered case builds a mouse event, which needs the desktop.
#include "GuiBenchmarkMain.h"
#include "MouseEventSupport.h"
#include "panner/PannerComponent.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr float editorScale = 1.2f;

// The panner at the editor's size over an opaque backdrop.
void placeAsInTheEditor (PannerComponent& panner)
{
    panner.setSize (724, 448);
    panner.setBackdrop ([] (juce::Graphics& g) { g.fillAll (juce::Colour (0xff1b1b1eu)); });
}

// Every meter lit and the goniometer ring full of points at mixed intensities,
// as while audio plays.
void makeBusy (PannerComponent& panner)
{
    placeAsInTheEditor (panner);
    panner.showMeters = true;
    panner.showSourceDots = true;

    for (int tick = 0; tick < 10; ++tick)
        for (size_t slot = 0; slot < panner.getSpeakers().size(); ++slot)
            panner.pushMeterLevel ((OutputSlot) slot,
                                   0.3f + 0.05f * (float) (panner.getSpeakers()[slot].name.hashCode() & 7));

    std::vector<float> left (256), right (256);
    for (int read = 0; read < 16; ++read)
    {
        for (size_t i = 0; i < left.size(); ++i)
        {
            const auto phase = 0.07f * (float) (read * 256 + (int) i);
            left[i] = 0.6f * std::sin (phase);
            right[i] = 0.5f * std::sin (phase * 1.3f + 0.7f);
        }
        panner.pushSourceSamples (left.data(), right.data(), (int) left.size());
        panner.timerCallback();
    }
}

void hoverSpeaker (PannerComponent& panner, const char* name)
{
    const auto place = panner.speakerPosition (panner.findSpeakerIndex (name));
    const juce::Point<float> at (place.x, place.y);
    panner.mouseMove (mouseEventOn (panner, at, {}, 0));
}

void makeBusyWithHoveredSpeaker (PannerComponent& panner)
{
    makeBusy (panner);
    hoverSpeaker (panner, "Ls");
}

// Frames of a panner that prepare has set up; with newBackdrops the backdrop
// changes before each frame (outside the timing).
void BM_PaintPanner (benchmark::State& state, void (*prepare) (PannerComponent&), bool newBackdrops)
{
    PannerComponent panner;
    prepare (panner);
    juce::Image image (juce::Image::ARGB,
                       juce::roundToInt ((float) panner.getWidth() * editorScale),
                       juce::roundToInt ((float) panner.getHeight() * editorScale),
                       true);
    for (auto _ : state)
    {
        if (newBackdrops)
        {
            state.PauseTiming();
            panner.backdropChanged();
            state.ResumeTiming();
        }

        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (editorScale));
        panner.paint (g);
        benchmark::ClobberMemory();
    }
    state.counters["width"] = (double) image.getWidth();
    state.counters["height"] = (double) image.getHeight();
}

BENCHMARK_CAPTURE (BM_PaintPanner, busy, makeBusy, false)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (BM_PaintPanner, busyWithHoveredSpeaker, makeBusyWithHoveredSpeaker, false)
    ->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (BM_PaintPanner, atRest, placeAsInTheEditor, false)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (BM_PaintPanner, afterBackdropChange, makeBusy, true)->Unit (benchmark::kMicrosecond);
} // namespace

int main (int argc, char** argv)
{
    return runGuiBenchmarks (argc, argv);
}
