// The preset bar of the built plug-in's editor in a host window, driven by
// real X mouse and key events as a user drives it: the "Save Preset" dialog
// typed into, and arrow keys after a preset was chosen with the mouse. CTest
// runs these alone, and again under a window manager.

#include "HostedEditorWindow.h"
#include "ParameterIds.h"
#include "XInput.h"
#include "presets/UserPresets.h"

#include <gtest/gtest.h>

namespace id = ParameterIds;

namespace
{
// Places in the editor, in design units.
const juce::Point<float> saveButton{368.0f, 20.0f};
const juce::Point<float> presetBox{217.0f, 20.0f};
// "5.1 Speakers", the first item of the box's open list.
const juce::Point<float> firstFactoryItem{180.0f, 76.0f};

const juce::String saveDialogName = "Save Preset";

juce::StringArray fileNamesIn (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
        names.add (file.getFileName());
    names.sort (false);
    return names;
}

struct RealInputSaveDialog : ::testing::Test
{
    HostedEditorWindow window;

    RealInputSaveDialog()
    {
        window.show();
    }

    // Clicks "Save" and waits until the dialog has the keyboard.
    void openDialog()
    {
        ASSERT_TRUE (x_input::click (window.screenPointOf (saveButton)));
        ASSERT_TRUE (x_input::waitForFocusedWindow (saveDialogName)) << "the dialog never had the keyboard";
    }

    bool waitForPresetFiles (const juce::StringArray& expected)
    {
        return runMessageLoopUntil ([&] { return fileNamesIn (userPresetsFolder()) == expected; });
    }
};
} // namespace

TEST_F (RealInputSaveDialog, TypingReplacesTheOfferedNameAndReturnSaves)
{
    openDialog();
    ASSERT_TRUE (x_input::type ("Late Night"));
    ASSERT_TRUE (x_input::key ("Return"));

    EXPECT_TRUE (waitForPresetFiles ({"Late Night.xml"})) << fileNamesIn (userPresetsFolder()).joinIntoString (", ");
    EXPECT_TRUE (x_input::waitForFocusedWindow (saveDialogName, false)) << "the dialog stayed open";
}

TEST_F (RealInputSaveDialog, EscapeCancelsWhatWasTyped)
{
    openDialog();
    ASSERT_TRUE (x_input::type ("Not Saved"));
    ASSERT_TRUE (x_input::key ("Escape"));

    EXPECT_TRUE (x_input::waitForFocusedWindow (saveDialogName, false)) << "the dialog stayed open";
    x_input::settle (300);
    EXPECT_TRUE (fileNamesIn (userPresetsFolder()).isEmpty());
}

TEST_F (RealInputSaveDialog, TypingReplacesTheNameAgainWhenTheUserComesBackToTheDialog)
{
    openDialog();
    ASSERT_TRUE (x_input::type ("Late"));

    // The user turns to another application's window, then back to the
    // dialog: the name field has the keyboard again, its text selected.
    juce::Component elsewhere ("Elsewhere");
    elsewhere.setBounds (20, 20, 200, 100);
    elsewhere.setVisible (true);
    elsewhere.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    x_input::settle();
    ASSERT_TRUE (x_input::focusWindow (elsewhere));
    ASSERT_TRUE (x_input::waitForFocusedWindow ("Elsewhere"));
    ASSERT_TRUE (x_input::focusWindowNamed (saveDialogName));
    ASSERT_TRUE (x_input::waitForFocusedWindow (saveDialogName));

    ASSERT_TRUE (x_input::type ("Night Mix"));
    ASSERT_TRUE (x_input::key ("Return"));
    EXPECT_TRUE (waitForPresetFiles ({"Night Mix.xml"})) << fileNamesIn (userPresetsFolder()).joinIntoString (", ");
}

TEST_F (RealInputSaveDialog, AClickOnTheEditorBringsTheDialogBackWithTheNameSelected)
{
    openDialog();
    ASSERT_TRUE (x_input::type ("Late"));

    // The editor waits for the dialog: a click on it brings the dialog back.
    ASSERT_TRUE (x_input::click (window.screenPointOf ({660.0f, 250.0f})));
    ASSERT_TRUE (x_input::waitForFocusedWindow (saveDialogName));

    ASSERT_TRUE (x_input::type ("Night Mix"));
    ASSERT_TRUE (x_input::key ("Return"));
    EXPECT_TRUE (waitForPresetFiles ({"Night Mix.xml"})) << fileNamesIn (userPresetsFolder()).joinIntoString (", ");
}

TEST (RealInputPresetBox, ArrowKeysAfterAChoiceWithTheMouseLoadNoPreset)
{
    HostedEditorWindow window;
    window.show();

    // "5.1 Speakers" chosen from the box's list: Keep L/R off, the rear
    // surrounds and the heights off. The next presets would turn them on.
    ASSERT_TRUE (x_input::click (window.screenPointOf (presetBox)));
    ASSERT_TRUE (x_input::click (window.screenPointOf (firstFactoryItem)));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return window.valueOf (id::keepLR) < 0.5f; }))
        << "choosing \"5.1 Speakers\" did not load it";
    ASSERT_FLOAT_EQ (window.valueOf (id::weightLrsRrs), -70.0f);

    const struct
    {
        const char* clickedFirst;
        juce::Point<float> where;
    } before[] = {
        {"nothing", {}},
        {"empty space on the panner", {660.0f, 250.0f}},
        {"a slider", {300.0f, 571.0f}},
    };

    for (const auto& [what, where] : before)
    {
        if (!where.isOrigin())
        {
            ASSERT_TRUE (x_input::click (window.screenPointOf (where)));
        }
        ASSERT_TRUE (window.waitUntilPluginHasKeyboard()) << "clicked first on " << what;

        for (const auto* key : {"Right", "Right", "Left", "Up", "Down"})
            ASSERT_TRUE (x_input::key (key));
        x_input::settle (200);

        EXPECT_LT (window.valueOf (id::keepLR), 0.5f) << "a preset was loaded, clicked first on " << what;
        EXPECT_FLOAT_EQ (window.valueOf (id::weightLrsRrs), -70.0f) << "clicked first on " << what;
        EXPECT_FLOAT_EQ (window.valueOf (id::weightLtfRtf), -70.0f) << "clicked first on " << what;
    }
}
