// The preset bar of the built plug-in's editor in a host window, driven by
// real X mouse and key events as a user drives it: the "Save Preset" dialog
// typed into. CTest runs these alone, and again under a window manager.

#include "HostedEditorWindow.h"
#include "XInput.h"
#include "presets/UserPresets.h"

#include <gtest/gtest.h>

namespace
{
// The "Save" button of the preset bar, in design units.
const juce::Point<float> saveButton{368.0f, 20.0f};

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
