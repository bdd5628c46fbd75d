// The panner asks for a repaint of its whole area on every tick. Such a repaint
// reaches the window only when the frame would look different from the one
// the last repaint showed, so that a panner at rest costs nothing on its ticks.

#include "DesktopWindowSupport.h"
#include "MouseEventSupport.h"
#include "PannerTestSupport.h"

#include <functional>
#include <vector>

namespace
{
void paintBackdrop (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1b1b1eu));
}

void feedGoniometer (PannerComponent& panner)
{
    std::vector<float> left (64, 0.35f), right (64, -0.2f);
    panner.pushSourceSamples (left.data(), right.data(), (int) left.size());
}

// Counts the panner's paints, and those that covered all of it.
struct CountingPanner : PannerComponent
{
    int paints = 0;
    int wholePaints = 0;

    void paint (juce::Graphics& g) override
    {
        ++paints;
        if (g.getClipBounds().contains (getLocalBounds()))
            ++wholePaints;
        PannerComponent::paint (g);
    }

    void resetCounts()
    {
        paints = wholePaints = 0;
    }
};

// The panner as the editor has it (over a backdrop, so opaque), in a window of
// its own.
struct PannerRepaints : ::testing::Test
{
    CountingPanner panner;

    PannerRepaints()
    {
        desktop_test::openDisplayIgnoringXErrors();
        panner.setBackdrop (paintBackdrop);
        panner.setBounds (40, 40, pannerWidth, pannerHeight);
        panner.setVisible (true);
        panner.addToDesktop (0);
        EXPECT_TRUE (waitForWholePaint()) << "the window's first paint";
        runFor (100);
        panner.resetCounts();
    }

    ~PannerRepaints() override
    {
        panner.removeFromDesktop();
    }

    static void runFor (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    bool waitForWholePaint()
    {
        const auto giveUp = juce::Time::getMillisecondCounter() + 2000;
        while (panner.wholePaints == 0 && juce::Time::getMillisecondCounter() < giveUp)
            runFor (10);
        return panner.wholePaints > 0;
    }

    // Ticks at rest, long enough for many.
    void expectNoPaintAtRest (const char* when)
    {
        panner.resetCounts();
        runFor (250);
        EXPECT_EQ (panner.paints, 0) << when;
    }
};
} // namespace

TEST_F (PannerRepaints, TicksAtRestPaintNothing)
{
    expectNoPaintAtRest ("after the first paint");
}

TEST_F (PannerRepaints, EachChangeReachesTheWindowOnce)
{
    // The meters and the size change without a repaint of their own: the
    // next tick shows them.
    const std::pair<const char*, std::function<void (PannerComponent&)>> changes[] = {
        {"a level", [] (PannerComponent& p) { p.updateSourceLevel ("Ls/Rs", 0.75f); }},
        {"an angle", [] (PannerComponent& p) { p.updatePairAngle ("L/R", 0.6f); }},
        {"a meter", [] (PannerComponent& p) { p.pushMeterLevel ("Ltf", 0.5f); }},
        {"meters hidden", [] (PannerComponent& p) { p.showMeters = false; }},
        {"meters shown", [] (PannerComponent& p) { p.showMeters = true; }},
        {"a hovered speaker", [] (PannerComponent& p) { p.mouseMove (mouseEventOn (p, pointOfSpeaker (p, "Ltf"))); }},
        {"a hovered legend row",
         [] (PannerComponent& p) { p.mouseMove (mouseEventOn (p, p.getLegendRows()[4].bounds.getCentre())); }},
        {"a held speaker", [] (PannerComponent& p) { p.mouseDown (mouseEventOn (p, pointOfSpeaker (p, "Rs"))); }},
        {"a new backdrop", [] (PannerComponent& p) { p.backdropChanged(); }},
        {"a new size", [] (PannerComponent& p) { p.setSize (600, 400); }},
    };

    for (const auto& [name, change] : changes)
    {
        SCOPED_TRACE (name);
        change (panner);
        EXPECT_TRUE (waitForWholePaint());
        runFor (50);
        expectNoPaintAtRest ("after the change");
    }
}

TEST_F (PannerRepaints, FadingDotsPaintEveryTickUntilTheyAreGone)
{
    feedGoniometer (panner);
    runFor (400);
    EXPECT_GE (panner.wholePaints, 10) << "a tick paints every 16 ms";

    // A dot fades away within a second.
    runFor (1000);
    expectNoPaintAtRest ("once the dots are gone");

    feedGoniometer (panner);
    EXPECT_TRUE (waitForWholePaint());
    panner.showSourceDots = false;
    panner.resetCounts();
    EXPECT_TRUE (waitForWholePaint()) << "dots hidden";
    runFor (50);
    expectNoPaintAtRest ("dots hidden");
}
