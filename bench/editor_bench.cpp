// The editor window on the host's GUI thread: opening it (construction and the
// first paint of the whole 888 x 720 window), and one frame: the editor's 16 ms
// tick, the panner's own tick and the repaint of the panner area they cause,
// while audio plays (meters and goniometer moving) with and without the
// shortcuts overlay open over it, and at rest (nothing moves).
// Run under a display: `xvfb-run -a build/tests/bench/editor_bench`.
#include "EditorInspector.h"
#include "GuiBenchmarkMain.h"
#include "TemporaryHome.h"

#include <cmath>

namespace
{
constexpr int blockSize = 768; // 16 ms at 48 kHz: what one tick of the editor sees

// A processor that has played one block of a stereo signal into the given
// buffer, so that meters and the scope ring are busy.
void playBlock (SimpleGainAudioProcessor& processor, juce::AudioBuffer<float>& buffer, int& sample)
{
    for (int i = 0; i < buffer.getNumSamples(); ++i, ++sample)
    {
        buffer.setSample (0, i, 0.6f * std::sin (0.031f * (float) sample));
        buffer.setSample (1, i, 0.5f * std::sin (0.017f * (float) sample + 1.0f));
    }
    for (int channel = 2; channel < buffer.getNumChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());

    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}

void BM_OpenAndFirstPaint (benchmark::State& state)
{
    TemporaryHome home;
    SimpleGainAudioProcessor processor;
    juce::Image window (juce::Image::ARGB, 888, 720, true);

    for (auto _ : state)
    {
        TarnelAudioProcessorEditor editor (processor);
        juce::Graphics g (window);
        editor.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (window.getPixelAt (444, 360));
    }
}
BENCHMARK (BM_OpenAndFirstPaint)->Unit (benchmark::kMillisecond);

void BM_Frame (benchmark::State& state)
{
    const auto playing = state.range (1) != 0;
    TemporaryHome home;
    SimpleGainAudioProcessor processor;
    processor.prepareToPlay (48000.0, blockSize);
    juce::AudioBuffer<float> buffer (12, blockSize);
    int sample = 0;

    TarnelAudioProcessorEditor editor (processor);
    EditorInspector view (editor);
    if (state.range (0) != 0)
        view.showShortcutsPanel();

    auto& panner = view.panner();
    const auto pannerArea = editor.getLocalArea (&panner, panner.getLocalBounds()).getSmallestIntegerContainer();
    juce::Image window (juce::Image::ARGB, 888, 720, true);
    {
        juce::Graphics g (window);
        editor.paintEntireComponent (g, true); // the first paint builds what later frames reuse
    }

    for (auto _ : state)
    {
        if (playing)
        {
            state.PauseTiming();
            playBlock (processor, buffer, sample);
            state.ResumeTiming();
        }

        view.tick();
        panner.timerCallback();
        juce::Graphics g (window);
        g.reduceClipRegion (pannerArea);
        editor.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (window.getPixelAt (444, 360));
    }
}
BENCHMARK (BM_Frame)
    ->Args ({0, 1})
    ->Args ({1, 1})
    ->Args ({0, 0})
    ->ArgNames ({"overlay", "playing"})
    ->Unit (benchmark::kMillisecond);
} // namespace

int main (int argc, char** argv)
{
    return runGuiBenchmarks (argc, argv);
}
