// The preset bar of the built plug-in's editor in a host window, driven by
// real X mouse and key events as a user drives it: the "Save Preset" dialog
// typed into, arrow keys after a preset was chosen with the mouse, and the
// notice about a preset that cannot be loaded. CTest runs these alone, and
// again under a window manager.

#include "HostedEditorWindow.h"
#include "ParameterIds.h"
#include "RenderTestSupport.h"
#include "XInput.h"
#include "presets/UserPresets.h"

#include <gtest/gtest.h>

namespace id = ParameterIds;

namespace
{
// Places in the editor, in design units.
const juce::Point<float> saveButton{368.0f, 20.0f};
const juce::Point<float> presetBox{217.0f, 20.0f};
// "5.1 Speakers", the first item of the box's open list, and the first user
// preset, below the four factory presets and the heading "User".
const juce::Point<float> firstFactoryItem{180.0f, 76.0f};
const juce::Point<float> firstUserItem{200.0f, 204.0f};
// The notice, between the Keep L/R and Meters toggles.
const juce::Rectangle<float> noticeArea{136.0f, 50.0f, 336.0f, 26.0f};

const juce::String saveDialogName = "Save Preset";

constexpr float designScale = 1.2f;

// Pixels in an area (in design units) as bright as text.
int textPixelsIn (const juce::Image& window, juce::Rectangle<float> designArea)
{
    const auto area =
        designArea.transformedBy (juce::AffineTransform::scale (designScale)).getSmallestIntegerContainer();
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += window.getPixelAt (x, y).getBrightness() > 0.7f ? 1 : 0;
    return count;
}

// The right end (in design units) of the text in an area; its left edge when blank.
float textEndIn (const juce::Image& window, juce::Rectangle<float> designArea)
{
    for (auto x = designArea.getRight(); x > designArea.getX(); x -= 0.5f)
        if (textPixelsIn (window, designArea.withLeft (x - 0.5f).withRight (x)) > 0)
            return x;
    return designArea.getX();
}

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
    ASSERT_TRUE (x_input::waitUntilGone (saveDialogName)) << "the dialog was never closed";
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
    ASSERT_TRUE (x_input::waitUntilShown ("Elsewhere"));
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
        ASSERT_TRUE (window.waitUntilPluginCaughtUp()) << "clicked first on " << what;

        EXPECT_LT (window.valueOf (id::keepLR), 0.5f) << "a preset was loaded, clicked first on " << what;
        EXPECT_FLOAT_EQ (window.valueOf (id::weightLrsRrs), -70.0f) << "clicked first on " << what;
        EXPECT_FLOAT_EQ (window.valueOf (id::weightLtfRtf), -70.0f) << "clicked first on " << what;
    }
}

TEST (RealInputPresetBox, AnUnreadablePresetWithALongNameSaysWhyItWasNotLoaded)
{
    HostedEditorWindow window (false,
                               [] (const juce::File&)
                               {
                                   const auto folder = userPresetsFolder();
                                   ASSERT_TRUE (folder.createDirectory().wasOk());
                                   ASSERT_TRUE (folder.getChildFile ("A very long preset name that goes on and on.xml")
                                                    .replaceWithText ("not a saved state"));
                               });
    window.show();
    const auto keepLR = window.valueOf (id::keepLR);

    ASSERT_TRUE (x_input::click (window.screenPointOf (presetBox)));
    ASSERT_TRUE (x_input::click (window.screenPointOf (firstUserItem)));
    // Text at the notice's right end, where the box's list never reaches.
    const auto noticeEnd = noticeArea.withTrimmedLeft (noticeArea.getWidth() * 2.0f / 3.0f);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return textPixelsIn (window.grab(), noticeEnd) > 20; })) << "no notice";
    ASSERT_TRUE (window.waitUntilStill());

    // The notice fills its place between the toggles from end to end, and
    // its last word is whole: "loaded" ends in a tall letter, where a line
    // cut short would end in the low dots of an ellipsis. (What it says is
    // checked where the editor is at hand, in the editor's own tests.)
    const auto screenshot = window.grab();
    render_test::save (screenshot, "hosted_notice_long_preset_name");
    const auto textLine = noticeArea.reduced (14.0f, 4.0f);
    EXPECT_GT (textPixelsIn (screenshot, textLine.withWidth (40.0f)), 20) << "the notice's start is blank";
    const auto end = textEndIn (screenshot, textLine);
    EXPECT_GT (end, textLine.getRight() - 40.0f) << "the notice does not reach its end";
    const auto aboveTheLowercase = juce::Rectangle<float> (end - 3.0f, textLine.getY(), 3.0f, 8.0f);
    EXPECT_GT (textPixelsIn (screenshot, aboveTheLowercase), 0) << "the notice ends in the dots of a cut";

    // Nothing was loaded.
    EXPECT_EQ (window.valueOf (id::keepLR), keepLR);
}
