// The preset bar of the built plug-in's editor in a host window, driven by
// real X mouse and key events as a user drives it: the chevrons, the "Save
// Preset" dialog typed into, arrow keys after a preset was chosen with the
// mouse, the notice about a preset that cannot be loaded, and "Delete
// preset" in the settings menu. CTest runs these alone, and again under a
// window manager.

#include "EditorPlaces.h"
#include "HostedEditorWindow.h"
#include "ParameterIds.h"
#include "RenderTestSupport.h"
#include "SaveDialogOnScreen.h"
#include "SimpleGainAudioProcessor.h"
#include "TextFieldOnScreen.h"
#include "XInput.h"
#include "presets/UserPresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace id = parameter_ids;
using namespace editor_places;

namespace
{
// Places in the editor, in design units.
// "5.1 Speakers", the first item of the box's open list, and the first user
// preset, below the four factory presets and the heading "User".
const juce::Point<float> firstFactoryItem{180.0f, 76.0f};
const juce::Point<float> firstUserItem{200.0f, 204.0f};
// Rows of the open list, over the panner.
const juce::Rectangle<float> listRows{140.0f, 90.0f, 160.0f, 100.0f};
// The notice, beside the Keep L/R toggle, and its part right of where the
// box's list reaches (x 327), which the list never hides.
const juce::Rectangle<float> noticeArea{136.0f, 50.0f, 260.0f, 26.0f};
const juce::Rectangle<float> noticeRightOfTheList = noticeArea.withLeft (330.0f);
// The settings menu opens under its button, inside the editor: where the
// texts of "Shortcuts…" and "Delete preset" lie.
const juce::Rectangle<float> shortcutsItemText{627.0f, 42.0f, 51.0f, 8.0f};
const juce::Point<float> deletePresetItem{652.0f, 77.0f};
const juce::Rectangle<float> deletePresetItemText{627.0f, 73.0f, 60.0f, 8.0f};

const juce::String saveDialogName = save_dialog_on_screen::windowName;

// Pixels in an area (in design units) as bright as text.
int textPixelsIn (const juce::Image& window, juce::Rectangle<float> designArea)
{
    const auto area = pixelsOf (designArea);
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

// Writes the state of a fresh instance with the output gain at gainDb as a
// preset file into the presets folder of the current $HOME.
void writePresetFile (const juce::String& name, float gainDb)
{
    SimpleGainAudioProcessor processor;
    processor.setParameterByIdNotifyingHost (id::outGain, gainDb);
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    const auto folder = userPresetsFolder();
    ASSERT_TRUE (folder.createDirectory().wasOk());
    ASSERT_TRUE (folder.getChildFile (name + ".xml").replaceWithData (state.getData(), state.getSize()));
}

bool settingsMenuShows (const HostedEditorWindow& window)
{
    return textPixelsIn (window.grab(), shortcutsItemText) > 20;
}

// Opens the preset box's list (over the panner), clicks an item of it and
// waits until `chosen` holds.
bool chooseInPresetList (const HostedEditorWindow& window, juce::Point<float> item, const std::function<bool()>& chosen)
{
    return window.chooseInMenu (presetBox, listRows, item, chosen);
}

// Opens the settings menu, reads whether its "Delete preset" item is drawn
// dimmed, and closes the menu again with a click elsewhere; nullopt when the
// menu does not open or close, or the item is neither lit nor dimmed.
std::optional<bool> deletePresetIsDimmed (const HostedEditorWindow& window)
{
    if (!window.openMenu (settingsButton, settingsMenu))
        return std::nullopt;

    const auto litPixels = textPixelsIn (window.grab(), deletePresetItemText);
    if (!x_input::click (window.screenPointOf (emptySpace)) ||
        !runMessageLoopUntil ([&] { return !settingsMenuShows (window); }))
        return std::nullopt;

    if (litPixels == 0)
        return true;
    if (litPixels > 20)
        return false;
    return std::nullopt;
}

bool outputGainIs (const HostedEditorWindow& window, float gainDb)
{
    return std::abs (window.valueOf (id::outGain) - gainDb) < 1.0e-3f;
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

    // Clicks "Save" and waits until typing replaces the name the dialog offers.
    void openDialog()
    {
        ASSERT_TRUE (x_input::click (window.screenPointOf (saveButton)));
        waitUntilTypingReplacesTheName();
    }

    // Runs the message loop until the dialog shows its name selected in the
    // field that has the keyboard, and its window has the X input focus. The
    // X server moves the focus at once; the plug-in selects the name only
    // when it has read the events that tell it so, and keys typed before
    // would go into its field as it was.
    void waitUntilTypingReplacesTheName()
    {
        ASSERT_TRUE (runMessageLoopUntil ([] { return showsTextSelected (save_dialog_on_screen::grab(), true); }))
            << "the dialog never showed its name selected";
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
    // dialog: the name field has the keyboard again, its text selected. The
    // window is small and near the screen's bottom right corner, off the
    // dialog that the test reads from the screen, be it centred or where a
    // busy window manager may put a new window, in the top left corner.
    juce::Component elsewhere ("Elsewhere");
    const auto screen = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    elsewhere.setBounds (screen.getRight() - 200, screen.getBottom() - 100, 160, 50);
    elsewhere.setVisible (true);
    elsewhere.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    ASSERT_TRUE (x_input::waitUntilShown ("Elsewhere"));
    ASSERT_TRUE (x_input::focusWindow (elsewhere));
    ASSERT_TRUE (x_input::waitForFocusedWindow ("Elsewhere"));
    // The plug-in learns that the dialog lost the keyboard when it reads its
    // events, and then asks the X server where the keyboard is: were it back
    // by then, the plug-in would take no notice of either move, as if the
    // user had never left, and the caret would stay after "Late". The user
    // looks elsewhere until the plug-in has read that.
    ASSERT_TRUE (save_dialog_on_screen::waitUntilPluginCaughtUp()) << "the dialog's buttons never lit up";
    ASSERT_TRUE (x_input::focusWindowNamed (saveDialogName));
    waitUntilTypingReplacesTheName();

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
    waitUntilTypingReplacesTheName();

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
    ASSERT_TRUE (chooseInPresetList (window, firstFactoryItem, [&] { return window.valueOf (id::keepLR) < 0.5f; }))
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

    ASSERT_TRUE (chooseInPresetList (
        window, firstUserItem, [&] { return textPixelsIn (window.grab(), noticeRightOfTheList) > 20; }))
        << "no notice";
    ASSERT_TRUE (window.waitUntilStill());

    // The notice fills its place beside the toggle from end to end, and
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

TEST (RealInputChevrons, EachStepsToItsNeighbourAndWrapsAround)
{
    HostedEditorWindow window;
    window.show();

    // A fresh instance shows "5.1 Speakers + Keep L/R". Keep L/R and the
    // level of the front heights tell the presets apart.
    const struct
    {
        const char* what;
        juce::Point<float> chevron;
        float keepLR;
        float frontHeightsDb;
    } steps[] = {
        {"previous to \"5.1 Speakers\"", previousChevron, 0.0f, -70.0f},
        {"previous around to \"7.1.4 Speakers + Keep L/R\"", previousChevron, 1.0f, 0.0f},
        {"next around to \"5.1 Speakers\"", nextChevron, 0.0f, -70.0f},
        {"next to \"5.1 Speakers + Keep L/R\"", nextChevron, 1.0f, -70.0f},
    };
    ASSERT_GT (window.valueOf (id::keepLR), 0.5f);

    for (const auto& step : steps)
    {
        ASSERT_TRUE (x_input::click (window.screenPointOf (step.chevron)));
        EXPECT_TRUE (runMessageLoopUntil (
            [&]
            {
                return std::abs (window.valueOf (id::keepLR) - step.keepLR) < 1.0e-3f &&
                       std::abs (window.valueOf (id::weightLtfRtf) - step.frontHeightsDb) < 1.0e-3f;
            }))
            << step.what << ": Keep L/R " << window.valueOf (id::keepLR) << ", front heights "
            << window.valueOf (id::weightLtfRtf);
    }
}

TEST (RealInputSettingsMenu, DeletePresetDeletesTheSelectedUserPresetOnly)
{
    HostedEditorWindow window (false, [] (const juce::File&) { writePresetFile ("Old", -5.0f); });
    window.show();
    const auto old = userPresetsFolder().getChildFile ("Old.xml");

    // A fresh instance shows a factory preset, which cannot be deleted: the
    // item is dimmed, a click on it does nothing, and the menu stays until a
    // click elsewhere.
    EXPECT_EQ (deletePresetIsDimmed (window), std::optional (true));
    EXPECT_TRUE (window.clickLeavesMenuOpen (settingsButton, settingsMenu, deletePresetItem))
        << "a click on the dimmed item closed the menu";
    EXPECT_TRUE (old.existsAsFile());
    ASSERT_TRUE (x_input::click (window.screenPointOf (emptySpace)));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return !settingsMenuShows (window); })) << "the menu stayed open";
    EXPECT_TRUE (old.existsAsFile());

    // Chosen in the box, the user preset is deleted.
    ASSERT_TRUE (chooseInPresetList (window, firstUserItem, [&] { return outputGainIs (window, -5.0f); }))
        << "choosing \"Old\" did not load it";

    EXPECT_EQ (deletePresetIsDimmed (window), std::optional (false));
    EXPECT_TRUE (window.chooseInMenu (settingsButton, settingsMenu, deletePresetItem, [&] { return !old.exists(); }))
        << "\"Old\" was not deleted";
}

TEST (RealInputSettingsMenu, APresetThatCouldNotBeLoadedCanBeDeleted)
{
    HostedEditorWindow window (false,
                               [] (const juce::File&)
                               {
                                   const auto folder = userPresetsFolder();
                                   ASSERT_TRUE (folder.createDirectory().wasOk());
                                   ASSERT_TRUE (
                                       folder.getChildFile ("Broken.xml").replaceWithText ("not a saved state"));
                                   writePresetFile ("Good", -5.0f);
                               });
    window.show();
    const auto broken = userPresetsFolder().getChildFile ("Broken.xml");

    // "Broken", the first user preset, is refused: the notice says why...
    ASSERT_TRUE (chooseInPresetList (
        window, firstUserItem, [&] { return textPixelsIn (window.grab(), noticeRightOfTheList) > 20; }))
        << "no notice";

    // ...and "Delete preset" deletes it.
    EXPECT_EQ (deletePresetIsDimmed (window), std::optional (false));
    ASSERT_TRUE (window.chooseInMenu (settingsButton, settingsMenu, deletePresetItem, [&] { return !broken.exists(); }))
        << "\"Broken\" was not deleted";

    // The list no longer shows it: its first user preset is "Good".
    EXPECT_TRUE (chooseInPresetList (window, firstUserItem, [&] { return outputGainIs (window, -5.0f); }))
        << "the first user preset is not \"Good\"";
}
