// The panner of the built plug-in's editor in a host window, turned with a
// real mouse wheel (X buttons 4 and 5 through xdotool). CTest runs these
// alone, and again under a window manager.

#include "HostedEditorWindow.h"
#include "ParameterIds.h"
#include "XInput.h"
#include "panner/PannerComponent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace id = ParameterIds;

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
    panner.updateSourceLevel (groupName, (groupLevelDb + 70.0f) / 70.0f);
    if (pairName != nullptr)
        panner.updatePairAngle (pairName, 1.0f - pairAngleDegrees / 180.0f);

    const auto place = panner.speakerPosition (panner.findSpeakerIndex (speakerName));
    return juce::Point<float> (8.0f, 42.0f) + juce::Point<float> (place.x, place.y);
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
