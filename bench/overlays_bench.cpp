// Cost of the overlays that the editor shows over its panner, which repaints
// every 16 ms, at the editor's 1.2 scale: one paint of the shortcuts card
// (740 x 600 design units into an 888 x 720 image), the first one, which also
// draws the card's picture, and the repaints after it; and one repaint of the
// notice banner.

#include "GuiBenchmarkMain.h"
#include "overlays/NoticeBanner.h"
#include "overlays/ShortcutsPanel.h"
#include "theme/BlurredBackdrop.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr float designScale = 1.2f;
constexpr int windowWidth = 888;
constexpr int windowHeight = 720;

// Stands in for the editor: a window-sized parent whose children carry the
// design scale.
struct ScaledParent : juce::Component
{
    ScaledParent()
    {
        setSize (windowWidth, windowHeight);
    }

    void addScaled (juce::Component& child, juce::Rectangle<int> designBounds)
    {
        addAndMakeVisible (child);
        child.setBounds (designBounds);
        child.setTransform (juce::AffineTransform::scale (designScale));
    }
};

juce::Image windowImage()
{
    return juce::Image (juce::Image::ARGB, windowWidth, windowHeight, true, juce::NativeImageType());
}

// A blurred picture of a busy editor, as the overlay is given when it opens.
juce::Image editorBackdrop()
{
    auto editor = windowImage();
    juce::Random random (3);
    juce::Graphics g (editor);

    for (int i = 0; i < 400; ++i)
    {
        g.setColour (juce::Colour ((juce::uint32) random.nextInt()).withAlpha ((juce::uint8) 255));
        g.fillRect (random.nextInt (windowWidth), random.nextInt (windowHeight), 40, 30);
    }

    return createBlurredBackdrop (editor);
}

void paintWindow (juce::Component& parent, juce::Image& image)
{
    juce::Graphics g (image);
    parent.paintEntireComponent (g, false);
}

void shortcutsPanelFirstPaint (benchmark::State& state)
{
    const auto backdrop = editorBackdrop();
    auto image = windowImage();

    for (auto _ : state)
    {
        state.PauseTiming();
        ScaledParent parent;
        auto panel = std::make_unique<ShortcutsPanel>();
        panel->backdrop = backdrop;
        parent.addScaled (*panel, {0, 0, 740, 600});
        state.ResumeTiming();

        paintWindow (parent, image);

        state.PauseTiming();
        parent.removeAllChildren();
        panel.reset();
        state.ResumeTiming();
    }
}

void shortcutsPanelRepaint (benchmark::State& state)
{
    ScaledParent parent;
    ShortcutsPanel panel;
    panel.backdrop = editorBackdrop();
    parent.addScaled (panel, {0, 0, 740, 600});
    auto image = windowImage();
    paintWindow (parent, image);

    for (auto _ : state)
        paintWindow (parent, image);

    parent.removeAllChildren();
}

void noticeBannerRepaint (benchmark::State& state)
{
    ScaledParent parent;
    NoticeBanner banner;
    parent.addScaled (banner, {102, 36, 458, 26});
    banner.show ("The preset name \"a/b\" cannot be used: it holds a character a file name cannot");
    auto image = windowImage();
    paintWindow (parent, image);

    for (auto _ : state)
        paintWindow (parent, image);

    parent.removeAllChildren();
}
} // namespace

BENCHMARK (shortcutsPanelFirstPaint)->Unit (benchmark::kMillisecond);
BENCHMARK (shortcutsPanelRepaint)->Unit (benchmark::kMillisecond);
BENCHMARK (noticeBannerRepaint)->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    return runGuiBenchmarks (argc, argv);
}
