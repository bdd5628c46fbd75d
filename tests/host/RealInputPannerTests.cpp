// The panner of the built plug-in's editor in a host window, turned with a
// real mouse wheel (X buttons 4 and 5 through xdotool) and double-clicked
// with a real mouse. CTest runs these alone, and again under a window manager.

#include "HostedEditorWindow.h"
#include "ParameterIds.h"
#include "RenderTestSupport.h"
#include "SimpleGainAudioProcessor.h"
#include "SourceLevel.h"
#include "XInput.h"
#include "panner/PannerComponent.h"
#include "theme/SpeakerColours.h"

#include <gtest/gtest.h>

#include <cmath>

namespace id = parameter_ids;

namespace
{
// Where the editor draws a speaker, in design units: the panner lies at
// (8, 42) and is 724 x 448 units large.
juce::Point<float> speakerInEditor (const char* speakerName,
                                    const char* groupName,
                                    float groupLevelDb,
                                    const char* pairName = nullptr,
                                    float pairAngleDegrees = 0.0f)
{
    PannerComponent panner;
    panner.setSize (724, 448);
    panner.updateSourceLevel (groupName, sourceLevelOfDb (groupLevelDb));
    if (pairName != nullptr)
        panner.updatePairAngle (pairName, 1.0f - pairAngleDegrees / 180.0f);

    const auto place = panner.speakerPosition (panner.findSpeakerIndex (speakerName));
    return juce::Point<float> (8.0f, 42.0f) + juce::Point<float> (place.x, place.y);
}

// Sets a hosted parameter to a value in the plug-in's own units, as a host's
// automation does.
void setFromHost (HostedEditorWindow& window, const char* parameterId, float value)
{
    const SimpleGainAudioProcessor ranges;
    window.parameter (parameterId)
        .setValueNotifyingHost (ranges.parameters.getParameterRange (parameterId).convertTo0to1 (value));
}

// Whether the screen shows a speaker's body, in its colour, at a point in
// design units: looked at 10 units below the point, below the speaker's name.
bool showsSpeakerAt (const HostedEditorWindow& window, juce::Point<float> designPoint, std::uint32_t colour)
{
    const auto image = window.grab();
    const auto pixel = ((designPoint + juce::Point<float> (0.0f, 10.0f)) * 1.2f).roundToInt();
    return render_test::countNear (image, juce::Rectangle<int> (5, 5).withCentre (pixel), juce::Colour (colour), 12) >=
           15;
}
} // namespace

TEST (RealInputPanner, WheelNotchesWithThePointerAtRestKeepSteppingTheirSpeaker)
{
    HostedEditorWindow window;
    window.show();
    const auto reaches = [&window] (const char* parameterId, float levelDb)
    { return runMessageLoopUntil ([&] { return std::abs (window.valueOf (parameterId) - levelDb) < 1.0e-3f; }, 3000); };

    // A fresh instance: Ls/Rs at 135 degrees and -3 dB, C at -8 dB. Every
    // step moves the speaker inwards, away from the resting pointer.
    ASSERT_TRUE (reaches (id::weightLsRs, -3.0f));
    ASSERT_TRUE (x_input::moveTo (window.screenPointOf (speakerInEditor ("Ls", "Ls/Rs", -3.0f, "Ls/Rs", 135.0f))));
    ASSERT_TRUE (x_input::wheel (-5));
    EXPECT_TRUE (reaches (id::weightLsRs, -8.0f))
        << "five notches down left Ls/Rs at " << window.valueOf (id::weightLsRs);

    // Upwards the speaker moves outwards, away from the pointer as well.
    ASSERT_TRUE (x_input::moveTo (window.screenPointOf (speakerInEditor ("Rs", "Ls/Rs", -8.0f, "Ls/Rs", 135.0f))));
    ASSERT_TRUE (x_input::wheel (3));
    EXPECT_TRUE (reaches (id::weightLsRs, -5.0f))
        << "three notches up left Ls/Rs at " << window.valueOf (id::weightLsRs);

    // A long run ends at the floor of -40 dB.
    const auto c = speakerInEditor ("C", "C", -8.0f);
    ASSERT_TRUE (x_input::moveTo (window.screenPointOf (c)));
    ASSERT_TRUE (x_input::wheel (-40));
    EXPECT_TRUE (reaches (id::weightC, -40.0f)) << "40 notches down left C at " << window.valueOf (id::weightC);

    // A move of the pointer starts a new run, with the speaker under the
    // pointer: here none, since C has moved to the centre.
    ASSERT_TRUE (x_input::moveTo (window.screenPointOf (c + juce::Point<float> (6.0f, 0.0f))));
    ASSERT_TRUE (x_input::wheel (2));
    ASSERT_TRUE (window.waitUntilPluginCaughtUp());
    EXPECT_FLOAT_EQ (window.valueOf (id::weightC), -40.0f);
}

TEST (RealInputPanner, ADoubleClickOnASpeakerResetsItsGroupToThePreset)
{
    HostedEditorWindow window;
    window.show();
    const auto reaches = [&window] (const char* parameterId, float value)
    { return runMessageLoopUntil ([&] { return std::abs (window.valueOf (parameterId) - value) < 1.0e-3f; }, 3000); };

    // A fresh instance shows the preset "5.1 Speakers + Keep L/R": Ls/Rs at
    // 135 degrees and -3 dB, C at -8 dB. The host moves a group elsewhere;
    // a double-click on one of its speakers brings the whole group back.
    const struct
    {
        const char* speaker;
        const char* group;
        std::uint32_t colour;
        const char* correlId; // nullptr for C, which has no angle
        const char* weightId;
        float movedPosition, movedDb;   // where the host moves the group
        float presetPosition, presetDb; // where the preset has it
    } groups[] = {
        {"Rs", "Ls/Rs", speaker_colours::surround, id::correlLsRs, id::weightLsRs, 0.5f, -20.0f, 0.75f, -3.0f},
        {"C", "C", speaker_colours::centre, nullptr, id::weightC, 0.0f, -30.0f, 0.0f, -8.0f},
    };

    for (const auto& group : groups)
    {
        if (group.correlId != nullptr)
            setFromHost (window, group.correlId, group.movedPosition);
        setFromHost (window, group.weightId, group.movedDb);

        const auto speaker = speakerInEditor (group.speaker,
                                              group.group,
                                              group.movedDb,
                                              group.correlId != nullptr ? group.group : nullptr,
                                              group.movedPosition * 180.0f);
        ASSERT_TRUE (runMessageLoopUntil ([&] { return showsSpeakerAt (window, speaker, group.colour); }))
            << "the editor never showed " << group.speaker << " where the host moved it";

        ASSERT_TRUE (x_input::click (window.screenPointOf (speaker), 2));
        EXPECT_TRUE (reaches (group.weightId, group.presetDb))
            << group.group << " at " << window.valueOf (group.weightId) << " dB after a double-click on "
            << group.speaker;
        if (group.correlId != nullptr)
        {
            EXPECT_TRUE (reaches (group.correlId, group.presetPosition))
                << group.group << " at " << window.valueOf (group.correlId) << " after a double-click on "
                << group.speaker;
        }
    }

    // The other groups kept their values: L/R at 90 degrees and 0 dB.
    EXPECT_FLOAT_EQ (window.valueOf (id::correlLR), 0.5f);
    EXPECT_FLOAT_EQ (window.valueOf (id::weightLR), 0.0f);
}
