// The panner asks for a repaint of its whole area on every tick. Such a repaint
// reaches the window only where the frame would look different from the one
// the last repaint showed: one pixel while the panner is at rest, around the
// centre while only meters and goniometer dots move, and all of it otherwise.

#include "DesktopWindowSupport.h"
#include "MouseEventSupport.h"
#include "PannerTestSupport.h"
#include "RenderTestSupport.h"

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
    std::vector<float> left (64), right (64);
    for (size_t i = 0; i < left.size(); ++i)
    {
        left[i] = 0.9f * std::sin (0.21f * (float) i);
        right[i] = 0.9f * std::cos (0.37f * (float) i);
    }
    panner.pushSourceSamples (left.data(), right.data(), (int) left.size());
}

void fullMeters (PannerComponent& panner)
{
    for (int tick = 0; tick < 20; ++tick)
        for (int slot = 0; slot < numOutputSlots; ++slot)
            panner.pushMeterLevel ((OutputSlot) slot, 1.0f);
}

// Records the panner's paints: how many of more than a pixel, the area they
// covered together, and the area that those of part of it covered (the window
// system may ask for the whole window at any time); and how many of one pixel.
struct RecordingPanner : PannerComponent
{
    int paints = 0;
    int pixelPaints = 0;
    juce::Rectangle<int> paintedArea;
    juce::Rectangle<int> partlyPaintedArea;

    void paint (juce::Graphics& g) override
    {
        const auto clip = g.getClipBounds();
        if (clip.getWidth() <= 1 && clip.getHeight() <= 1)
        {
            ++pixelPaints;
        }
        else
        {
            ++paints;
            paintedArea = paintedArea.getUnion (clip);
            if (!clip.contains (getLocalBounds()))
                partlyPaintedArea = partlyPaintedArea.getUnion (clip);
        }
        PannerComponent::paint (g);
    }

    void forgetPaints()
    {
        paints = pixelPaints = 0;
        paintedArea = partlyPaintedArea = {};
    }

    bool paintedAll() const
    {
        return paintedArea.contains (getLocalBounds());
    }
};

// The panner as the editor has it (over a backdrop, so opaque), in a window of
// its own.
struct PannerRepaints : ::testing::Test
{
    RecordingPanner panner;

    PannerRepaints()
    {
        desktop_test::openDisplayIgnoringXErrors();
        panner.setBackdrop (paintBackdrop);
        panner.setBounds (40, 40, pannerWidth, pannerHeight);
        panner.setVisible (true);
        panner.addToDesktop (0);
        EXPECT_TRUE (waitForPaint()) << "the window's first paint";
        settle();
    }

    ~PannerRepaints() override
    {
        panner.removeFromDesktop();
    }

    static void runFor (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    bool waitForPaint()
    {
        const auto giveUp = juce::Time::getMillisecondCounter() + 2000;
        while (panner.paints == 0 && juce::Time::getMillisecondCounter() < giveUp)
            runFor (10);
        return panner.paints > 0;
    }

    // A few more ticks, so that a change has been painted, however the ticks
    // and the window's frames fell.
    void settle()
    {
        runFor (60);
        panner.forgetPaints();
    }

    // Ticks at rest: within a moment the panner paints no more than a pixel, for a stretch
    // long enough for many ticks. (On a busy machine the last paint of a
    // change can come late.)
    void expectNoPaintAtRest (const char* when)
    {
        const auto giveUp = juce::Time::getMillisecondCounter() + 3000;
        do
        {
            panner.forgetPaints();
            runFor (250);
            if (panner.paints == 0)
                return;
        } while (juce::Time::getMillisecondCounter() < giveUp);

        ADD_FAILURE() << when << ": still painting at rest";
    }

    // Waits until the paints of part of the panner have covered area.
    bool waitForPartialPaintsOver (juce::Rectangle<int> area)
    {
        const auto giveUp = juce::Time::getMillisecondCounter() + 2000;
        while (!panner.partlyPaintedArea.contains (area) && juce::Time::getMillisecondCounter() < giveUp)
            runFor (10);
        return panner.partlyPaintedArea.contains (area);
    }

    // The panner drawn afresh, as the window would show it all.
    juce::Image renderAfresh()
    {
        return render_test::render (
            panner.getWidth(), panner.getHeight(), [this] (juce::Graphics& g) { panner.PannerComponent::paint (g); });
    }
};

// Where two pictures differ.
juce::Rectangle<int> differingArea (const juce::Image& a, const juce::Image& b)
{
    juce::Rectangle<int> area;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                area = area.getUnion ({x, y, 1, 1});
    return area;
}
} // namespace

// One pixel a tick keeps the window receiving frames: the framework sends the
// display server what it has queued with each of them.
TEST_F (PannerRepaints, TicksAtRestPaintOnePixel)
{
    expectNoPaintAtRest ("after the first paint");
    EXPECT_GE (panner.pixelPaints, 5);
}

TEST_F (PannerRepaints, ChangesOfTheModelRepaintAllOnce)
{
    // The size changes without a repaint of the panner's own: the next tick
    // shows it.
    const std::pair<const char*, std::function<void (PannerComponent&)>> changes[] = {
        {"a level", [] (PannerComponent& p) { p.updateSourceLevel ("Ls/Rs", 0.75f); }},
        {"an angle", [] (PannerComponent& p) { p.updatePairAngle ("L/R", 0.6f); }},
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
        EXPECT_TRUE (waitForPaint());
        runFor (60);
        EXPECT_TRUE (panner.paintedAll()) << panner.paintedArea.toString();
        expectNoPaintAtRest ("after the change");
    }
}

// Meters and dots repaint the part around the centre, and everything they
// change lies in it.
TEST_F (PannerRepaints, MetersAndDotsRepaintWhereTheyChange)
{
    const std::pair<const char*, std::function<void (PannerComponent&)>> changes[] = {
        {"full meters", [] (PannerComponent& p) { fullMeters (p); }},
        {"meters hidden", [] (PannerComponent& p) { p.showMeters = false; }},
        {"meters shown", [] (PannerComponent& p) { p.showMeters = true; }},
        {"falling meters",
         [] (PannerComponent& p)
         {
             for (int slot = 0; slot < numOutputSlots; ++slot)
                 p.pushMeterLevel ((OutputSlot) slot, 0.0f);
         }},
        {"goniometer dots", [] (PannerComponent& p) { feedGoniometer (p); }},
        {"dots hidden", [] (PannerComponent& p) { p.showSourceDots = false; }},
    };

    // Every speaker on the outer circle, where the halos reach furthest.
    for (int index = 0; index < (int) panner.getSpeakers().size(); ++index)
        panner.updateSourceLevel (panner.groupNameOf (index), 1.0f);
    // On a busy machine the window's own paints (its first exposure, the
    // model's change) can come late: one that came after a change below would
    // show it whole, and the ticks would have nothing left to repaint.
    expectNoPaintAtRest ("before the first change");

    for (const auto& [name, change] : changes)
    {
        SCOPED_TRACE (name);
        const auto before = renderAfresh();
        change (panner);
        const auto changed = differingArea (before, renderAfresh());
        ASSERT_FALSE (changed.isEmpty()) << "the change shows";

        EXPECT_TRUE (waitForPartialPaintsOver (changed))
            << panner.partlyPaintedArea.toString() << " leaves out part of " << changed.toString();
        settle();
    }
}

TEST_F (PannerRepaints, FadingDotsRepaintEveryTickUntilTheyAreGone)
{
    feedGoniometer (panner);
    runFor (400);
    EXPECT_GE (panner.paints, 10) << "a tick paints every 16 ms";

    // A dot fades away within a second.
    runFor (1000);
    expectNoPaintAtRest ("once the dots are gone");
}
