// Cost of the frosted backdrop that is made each time a menu opens over the
// editor (888 x 720): the blur alone, and the capture of the editor plus blur.

#include "GuiBenchmarkMain.h"
#include "theme/BlurredBackdrop.h"
#include "theme/GlassMenuLnf.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int editorWidth = 888;
constexpr int editorHeight = 720;

juce::Image noisyEditorImage()
{
    juce::Image image (juce::Image::ARGB, editorWidth, editorHeight, true, juce::NativeImageType());
    // A fixed seed gives the same noise on each run, so timings compare across runs.
    juce::Random random (3);
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

    // Every pixel gets a random colour with alpha forced to 255, so the source is fully opaque.
    for (int y = 0; y < editorHeight; ++y)
        for (int x = 0; x < editorWidth; ++x)
            pixels.setPixelColour (x, y, juce::Colour ((juce::uint32) random.nextInt()).withAlpha ((juce::uint8) 255));

    return image;
}

// Stands in for the editor: a gradient with a grid of glass panels and texts.
struct EditorStandIn : juce::Component
{
    EditorStandIn()
    {
        setSize (editorWidth, editorHeight);
    }

    void paint (juce::Graphics& g) override
    {
        g.setGradientFill (juce::ColourGradient (
            juce::Colour (0xff1e1e21u), 0.0f, 0.0f, juce::Colour (0xff141416u), 0.0f, (float) editorHeight, false));
        g.fillAll();
        g.setFont (makeThemeFont (14.0f, juce::Font::bold));

        for (int row = 0; row < 6; ++row)
        {
            for (int column = 0; column < 7; ++column)
            {
                // Cells step 124 px across and 110 px down, so the 7 columns span x 10 to 864 and
                // the 6 rows span y 50 to 696, inside 888 x 720.
                const juce::Rectangle<float> cell (
                    10.0f + 124.0f * (float) column, 50.0f + 110.0f * (float) row, 110.0f, 96.0f);
                drawGlassPanel (g, cell, 12.0f, juce::Colour (0xff26262au), 0.62f);
                g.setColour (juce::Colours::white);
                g.drawText ("Divergence", cell, juce::Justification::centred, true);
            }
        }
    }
};

void createBlurredBackdrop888x720 (benchmark::State& state)
{
    // Made once outside the loop, so only the blur is timed.
    const auto source = noisyEditorImage();

    for (auto _ : state)
        benchmark::DoNotOptimize (createBlurredBackdrop (source));
}

void captureAndBlurEditor (benchmark::State& state)
{
    EditorStandIn editor;
    GlassMenuLnf lnf;
    lnf.parentComponent = &editor;

    for (auto _ : state)
    {
        // Each iteration captures anew before blurring, so the time covers both steps.
        lnf.captureParentSnapshot();
        benchmark::DoNotOptimize (lnf.getBlurredSnapshot());
    }
}
} // namespace

BENCHMARK (createBlurredBackdrop888x720)->Unit (benchmark::kMillisecond);
BENCHMARK (captureAndBlurEditor)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    return runGuiBenchmarks (argc, argv);
}
