// The editor following a real processor on its timer: effective values in the
// panner, the panner's edits as parameter writes, held controls, meters and
// the goniometer feed.

#include "EditorTestSupport.h"
#include "MouseEventSupport.h"
#include "PannerTestSupport.h"
#include "ProcessorTestHelpers.h"

namespace
{
namespace id = parameter_ids;

const Speaker& speaker (PannerComponent& panner, const char* name)
{
    return panner.getSpeakers()[(size_t) panner.findSpeakerIndex (name)];
}

juce::Point<float> centreOf (PannerComponent& panner, const char* name)
{
    const auto placement = panner.speakerPosition (panner.findSpeakerIndex (name));
    return {placement.x, placement.y};
}
} // namespace

using EditorSync = EditorFixture;

TEST_F (EditorSync, ThePannerShowsEffectiveValuesFromTheNextTick)
{
    openEditor();
    auto& panner = view().panner();

    const std::pair<float, float> spreadAndTilt[] = {{20.0f, 0.0f}, {-35.0f, 0.5f}, {0.0f, -1.0f}, {90.0f, 1.0f}};
    for (const auto& [spread, tilt] : spreadAndTilt)
    {
        setParameter (id::spread, spread);
        setParameter (id::tilt, tilt);
        view().tick();

        const auto effective = processor.computeEffectiveValues();
        const auto positions = positionsOf (effective);
        const auto weights = weightsOf (effective);
        const char* pairSpeakers[] = {"L", "Ls", "Lrs", "Ltf", "Ltb"};
        for (size_t pair = 0; pair < 5; ++pair)
            EXPECT_NEAR (speaker (panner, pairSpeakers[pair]).azimuth, positions[pair] * 180.0f, 1e-3)
                << pairSpeakers[pair] << " at spread " << spread;

        const char* groupSpeakers[] = {"L", "C", "Ls", "Lrs", "Ltf", "Ltb"};
        for (size_t group = 0; group < 6; ++group)
            EXPECT_NEAR (speaker (panner, groupSpeakers[group]).level, weights[group], 1e-3)
                << groupSpeakers[group] << " at tilt " << tilt;
    }
}

TEST_F (EditorSync, MovingDivergenceMovesThePannerAtOnce)
{
    openEditor();
    view().divergenceSlider().setValue (40.0, juce::sendNotificationSync);

    EXPECT_NEAR (speaker (view().panner(), "Ls").azimuth, processor.computeEffectiveValues().corrLsRs * 180.0f, 1e-3);
    EXPECT_NEAR (speaker (view().panner(), "Ls").azimuth, 175.0, 1e-3);
}

TEST_F (EditorSync, PannerEditsWriteTheirParameters)
{
    openEditor();
    auto& panner = view().panner();

    // Level values are (dB + 70) / 70, angle values 1 - position.
    panner.onSourceLevelChanged ("Ls/Rs", 0.5f);
    EXPECT_NEAR (processor.computeEffectiveValues().weightLsRs, -35.0f, 1e-4f);

    panner.onPairAngleChanged ("Ltf/Rtf", 0.25f);
    EXPECT_FLOAT_EQ (parameter (id::correlLtfRtf), 0.75f);

    panner.onSourceLevelChanged ("C", 1.0f);
    EXPECT_FLOAT_EQ (parameter (id::weightC), 0.0f);

    // The centre has no angle, and names the editor does not know write nothing.
    const auto before = processor_test::allParameterValues (processor);
    panner.onPairAngleChanged ("C", 0.1f);
    panner.onPairAngleChanged ("Top", 0.1f);
    panner.onSourceLevelChanged ("LFE", 0.2f);
    panner.onSourceLevelChanged ("", 0.2f);
    EXPECT_EQ (processor_test::allParameterValues (processor), before);
}

TEST_F (EditorSync, TheFirstTickResynchronises)
{
    openEditor();
    auto& panner = view().panner();
    panner.updatePairAngle ("Ls/Rs", 0.9f);
    view().outputSlider().setValue (-12.0, juce::dontSendNotification);

    view().tick();

    EXPECT_NEAR (speaker (panner, "Ls").azimuth, 135.0, 1e-3);
    EXPECT_DOUBLE_EQ (view().outputSlider().getValue(), 0.0);

    // Later ticks resynchronise only on a change.
    view().outputSlider().setValue (-12.0, juce::dontSendNotification);
    view().tick();
    EXPECT_DOUBLE_EQ (view().outputSlider().getValue(), -12.0);
}

TEST_F (EditorSync, AHeldSliderIsLeftAloneUntilReleased)
{
    openEditor();
    auto& slider = view().outputSlider();
    view().tick();

    slider.mouseDown (mouseEventOn (slider, {40.0f, 11.0f}));
    setParameter (id::outGain, -20.0f); // host automation while the user holds the slider
    view().tick();
    EXPECT_NE (slider.getValue(), -20.0);
    setParameter (id::tilt, 0.3f); // the other controls follow
    view().tick();
    EXPECT_DOUBLE_EQ (view().tiltSlider().getValue(), 0.3);

    // Released: the next tick shows the parameter, though nothing changed since.
    slider.mouseUp (mouseEventOn (slider, {40.0f, 11.0f}));
    view().tick();
    EXPECT_DOUBLE_EQ (slider.getValue(), -20.0);
}

TEST_F (EditorSync, AnIdleSliderFollowsOnlyAChangeOfMoreThanATenThousandth)
{
    openEditor();
    auto& slider = view().outputSlider();
    // Without a step of its own: the slider's step of 0.1 would snap away so
    // small a difference whether it is set or not.
    slider.setRange (slider.getMinimum(), slider.getMaximum(), 0.0);
    view().tick();

    constexpr double start = -5.0;
    const std::pair<double, bool> offsetsAndFollows[] = {
        {0.00008, false}, {-0.00008, false}, {0.00015, true}, {-0.0003, true}, {2.0, true}};

    for (const auto& [offset, follows] : offsetsAndFollows)
    {
        slider.setValue (start, juce::dontSendNotification);
        setParameter (id::outGain, (float) (start + offset));
        view().tick();

        if (follows)
            EXPECT_NEAR (slider.getValue(), start + offset, 1.0e-5) << offset;
        else
            EXPECT_EQ (slider.getValue(), start) << offset;
    }

    // Held, it is left alone however far the parameter moves; released, it
    // follows at the next tick.
    slider.mouseDown (mouseEventOn (slider, {40.0f, 11.0f}));
    const auto held = slider.getValue();
    setParameter (id::outGain, (float) held + 3.0f);
    view().tick();
    EXPECT_EQ (slider.getValue(), held);
    slider.mouseUp (mouseEventOn (slider, {40.0f, 11.0f}));
    view().tick();
    EXPECT_NEAR (slider.getValue(), held + 3.0, 1.0e-5);
}

TEST_F (EditorSync, KeepLRAndTheLfeModeFollowAHostChangeOnTheNextTick)
{
    openEditor();
    view().tick();
    auto& keepLR = view().keepLRToggle();
    auto& lfeMode = view().lfeModeBox();
    HostNotifications host (processor);

    // Each step changes both, from the defaults (Keep L/R on, "Reduced + Sub").
    const struct
    {
        float keepLRValue;
        float lfeModeValue;
        bool toggleOn;
        int itemId;
    } steps[] = {{0.0f, 2.0f, false, 3}, {1.0f, 1.0f, true, 2}, {0.0f, 0.0f, false, 1}, {1.0f, 2.0f, true, 3}};

    for (const auto& step : steps)
    {
        const auto toggleBefore = keepLR.getToggleState();
        const auto itemBefore = lfeMode.getSelectedId();
        setParameter (id::keepLR, step.keepLRValue);
        setParameter (id::lfeMode, step.lfeModeValue);
        EXPECT_EQ (keepLR.getToggleState(), toggleBefore) << "before the tick";
        EXPECT_EQ (lfeMode.getSelectedId(), itemBefore) << "before the tick";

        host.clear();
        view().tick();
        EXPECT_EQ (keepLR.getToggleState(), step.toggleOn) << step.keepLRValue;
        EXPECT_EQ (lfeMode.getSelectedId(), step.itemId) << step.lfeModeValue;
        EXPECT_TRUE (host.log.isEmpty()) << "following wrote back: " << host.log.joinIntoString (", ");
    }

    // The toggle stays one that a click turns over.
    EXPECT_TRUE (keepLR.getClickingTogglesState());
}

TEST_F (EditorSync, AfterADragThePannerShowsWhereTheParametersEndedUp)
{
    setParameter (id::spread, 60.0f);
    openEditor();
    auto& panner = view().panner();
    view().tick();

    // Dragging L to 10 degrees asks for a base angle below 0, which the
    // parameter cannot hold: it stays at 0, so the effective angle is 60.
    panner.mouseDown (mouseEventOn (panner, centreOf (panner, "L")));
    panner.mouseDrag (mouseEventOn (panner, pointAt (panner, 30.0, distanceForLevel (-20.0))));
    panner.mouseDrag (mouseEventOn (panner, pointAt (panner, 10.0, distanceForLevel (-20.0))));
    view().tick();
    EXPECT_NEAR (speaker (panner, "L").azimuth, 10.0, 1e-3);
    EXPECT_FLOAT_EQ (parameter (id::correlLR), 0.0f);

    panner.mouseUp (mouseEventOn (panner, pointAt (panner, 10.0, distanceForLevel (-20.0))));
    view().tick();
    EXPECT_NEAR (speaker (panner, "L").azimuth, 60.0, 1e-3);
}

TEST_F (EditorSync, EachMeterLightsItsOwnSpeaker)
{
    openEditor();
    auto& panner = view().panner();
    const char* keys[] = {"L", "R", "C", "LFE", "Ls", "Rs", "Lrs", "Rrs", "Ltf", "Rtf", "Ltb", "Rtb"};

    for (size_t slot = 0; slot < 12; ++slot)
    {
        for (auto& meter : processor.meterLevels)
            meter.store (0.0f);
        processor.meterLevels[slot].store (1.0f);

        // The panner smooths its meters; a few ticks reach the peak.
        for (int i = 0; i < 5; ++i)
            view().tick();
        for (size_t other = 0; other < 12; ++other)
        {
            const auto meter = speaker (panner, keys[other]).meter;
            if (other == slot)
                EXPECT_GT (meter, 0.9f) << keys[other];
            else
                EXPECT_LT (meter, 0.05f) << keys[other] << " with " << keys[slot];
        }

        processor.meterLevels[slot].store (0.0f);
        for (int i = 0; i < 60; ++i)
            view().tick();
    }
}

TEST_F (EditorSync, ScopeSamplesAreReadOnlyWhileTheGoniometerIsOn)
{
    processor.prepareToPlay (48000.0, 512);
    openEditor();
    std::array<float, SimpleGainAudioProcessor::maxScopeRead> left{}, right{};

    view().goniometerToggle().triggerClick();
    runMessageLoop();
    processor_test::processTone (processor, 12, 512, 0);
    view().tick();
    EXPECT_GT (processor.readScopeSamples (left.data(), right.data()), 0);

    view().goniometerToggle().triggerClick();
    runMessageLoop();
    processor_test::processTone (processor, 12, 512, 512);
    const auto dotsBefore = view().panner().getSourceDotWriteIndex();
    view().tick();
    EXPECT_EQ (processor.readScopeSamples (left.data(), right.data()), 0);
    EXPECT_NE (view().panner().getSourceDotWriteIndex(), dotsBefore);
}

TEST_F (EditorSync, AfterANaNFromTheHostTheEditorShowsTheValuesHeld)
{
    // What the controls show: the sliders with their value labels, Keep L/R,
    // the LFE mode and every speaker of the panner.
    const auto shown = [] (EditorInspector& shownBy)
    {
        juce::StringArray controls;
        for (auto* slider : shownBy.visibleSliders())
            controls.add (juce::String (slider->getValue()) + " " + shownBy.valueLabel (*slider).getText());
        controls.add (shownBy.keepLRToggle().getToggleState() ? "keep" : "no keep");
        controls.add ("mode " + juce::String (shownBy.lfeModeBox().getSelectedId()));
        for (const auto& speaker : shownBy.panner().getSpeakers())
            controls.add (speaker.name + " " + juce::String (speaker.azimuth) + " " + juce::String (speaker.level));
        return controls.joinIntoString ("\n");
    };

    // A processor that never saw the NaN, with the same values, shows what
    // the editor should; the editor is open while the NaN comes, or opens after.
    SimpleGainAudioProcessor reference;
    processor_test::setEveryParameterAwayFromItsDefault (reference);
    TarnelAudioProcessorEditor referenceEditor (reference);
    EditorInspector referenceView (referenceEditor);
    referenceView.tick();

    for (const auto openBeforeTheNaN : {true, false})
    {
        SCOPED_TRACE (openBeforeTheNaN ? "open before the NaN" : "opened after the NaN");
        closeEditor();
        processor_test::setEveryParameterAwayFromItsDefault (processor);
        if (openBeforeTheNaN)
        {
            openEditor();
            view().tick();
        }

        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
        if (!openBeforeTheNaN)
            openEditor();
        view().tick();
        view().tick();

        EXPECT_EQ (shown (view()), shown (referenceView));
    }
}
