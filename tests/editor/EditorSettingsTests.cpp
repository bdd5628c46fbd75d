// The settings menu, the shortcuts overlay and the "Save Preset" dialog of the
// editor.

#include "EditorTestSupport.h"
#include "MouseEventSupport.h"
#include "RenderTestSupport.h"

namespace
{
// Whether the menu has an item with this id, and whether it is enabled.
std::optional<bool> itemEnabled (const juce::PopupMenu& menu, int itemId)
{
    // The menu's items are walked in order, and the first item with a matching id decides the
    // result. A later duplicate of that id is never looked at. When no item has the id, the result
    // is nullopt, so a missing item fails differently from a disabled one.
    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
        if (items.getItem().itemID == itemId)
            return items.getItem().isEnabled;
    return std::nullopt;
}

juce::StringArray itemTexts (const juce::PopupMenu& menu)
{
    // Each separator is recorded as "-" so the expected list also pins where the separators lie.
    // Every other item adds its text, in menu order.
    juce::StringArray texts;
    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
        texts.add (items.getItem().isSeparator ? "-" : items.getItem().text);
    return texts;
}

} // namespace

TEST (SettingsMenu, OffersTheShortcutsAndDeletePresetWhenItCanBeChosen)
{
    GlassMenuLnf lookAndFeel;
    const SettingsMenu settings (lookAndFeel);

    // Both values of the argument give the same three items. Only item 1 ("Delete preset", the id
    // that runs onDeletePreset below) follows the argument, while item 3 stays enabled either way.
    for (const auto enabled : {false, true})
    {
        const auto menu = settings.buildSettingsMenu (enabled);
        EXPECT_EQ (itemTexts (menu),
                   juce::StringArray ("Shortcuts" + juce::String::charToString (0x2026), "-", "Delete preset"));
        // The `enabled` value streamed here labels a failure with the state it came from.
        EXPECT_EQ (itemEnabled (menu, 3), std::optional<bool> (true)) << enabled;
        EXPECT_EQ (itemEnabled (menu, 1), std::optional<bool> (enabled));
    }
}

TEST (SettingsMenu, EachItemDoesItsOwnThingAndADismissedMenuNothing)
{
    GlassMenuLnf lookAndFeel;
    SettingsMenu settings (lookAndFeel);
    juce::StringArray done;
    settings.onDeletePreset = [&] { done.add ("delete"); };
    settings.onShowShortcuts = [&] { done.add ("shortcuts"); };

    // Results 0 and 2 must run no callback: 0 is what a dismissed menu reports, and 2 is not an id
    // the menu offers. Id 1 maps to delete and id 3 to shortcuts.
    const std::pair<int, const char*> results[] = {{0, ""}, {1, "delete"}, {2, ""}, {3, "shortcuts"}};
    for (const auto& [result, expected] : results)
    {
        // Clearing the log each round stops a callback from an earlier result from satisfying a
        // later expectation.
        done.clear();
        settings.handleSettingsMenuResult (result);
        // Joining the log with commas makes two callbacks from one result show up as
        // "delete,shortcuts" instead of passing.
        EXPECT_EQ (done.joinIntoString (","), juce::String (expected)) << result;
    }
}

using EditorSettings = EditorFixture;

TEST_F (EditorSettings, TheOverlayOpensOnceAndClosesOneTurnLater)
{
    auto& window = openEditor();
    view().showShortcutsPanel();
    auto* overlay = view().shortcutsPanel();
    ASSERT_NE (overlay, nullptr);
    // The child count is taken after the first open, so the second call can be shown to add no
    // second overlay.
    const auto children = window.getNumChildComponents();
    EXPECT_TRUE (overlay->backdrop.isValid());

    view().showShortcutsPanel();
    EXPECT_EQ (view().shortcutsPanel(), overlay);
    EXPECT_EQ (window.getNumChildComponents(), children);

    // A click outside the card asks to close; the overlay goes on the next turn.
    overlay->mouseDown (mouseEventOn (*overlay, {10.0f, 10.0f}));
    // This is checked before the loop runs, which pins that closing is deferred rather than done
    // inside mouseDown.
    EXPECT_EQ (view().shortcutsPanel(), overlay);
    runMessageLoop();
    EXPECT_EQ (view().shortcutsPanel(), nullptr);
    // One child fewer than while open means the overlay was removed from the window, not merely
    // hidden.
    EXPECT_EQ (window.getNumChildComponents(), children - 1);

    // Escape closes it too.
    view().showShortcutsPanel();
    // keyPressed returning true shows the overlay consumed Escape instead of passing it on.
    EXPECT_TRUE (view().shortcutsPanel()->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    runMessageLoop();
    EXPECT_EQ (view().shortcutsPanel(), nullptr);
}

TEST_F (EditorSettings, TheSaveDialogSavesUnderTheTypedName)
{
    openEditor();
    view().showSavePresetDialog();
    auto* dialog = view().saveDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), "Save Preset");
    ASSERT_NE (dialog->getTextEditor ("name"), nullptr);
    EXPECT_EQ (dialog->getTextEditorContents ("name"), "My Preset");
    EXPECT_EQ (dialog->getNumButtons(), 2);
    // Whatever gives the dialog the keyboard gives it to the name field, not
    // to the first button.
    EXPECT_EQ (dialog->createKeyboardFocusTraverser()->getDefaultComponent (dialog), dialog->getTextEditor ("name"));

    render_test::save (dialog->createComponentSnapshot (dialog->getLocalBounds()), "save_preset_dialog");

    dialog->getTextEditor ("name")->setText ("Late Night");
    // Result 1 is taken as saving and 0 (below) as cancelling. The outcome is handled only once
    // the message loop turns, so every check follows runMessageLoop.
    dialog->exitModalState (1);
    runMessageLoop();

    EXPECT_EQ (view().saveDialog(), nullptr);
    EXPECT_TRUE (presetsFolder().getChildFile ("Late Night.xml").existsAsFile());
    // The saved preset is expected as the last entry of the preset box.
    EXPECT_EQ (view().presetBox().getItemText (view().presetBox().getNumItems() - 1), "Late Night");

    // Cancel writes nothing.
    view().showSavePresetDialog();
    view().saveDialog()->getTextEditor ("name")->setText ("Not Saved");
    view().saveDialog()->exitModalState (0);
    runMessageLoop();
    EXPECT_EQ (view().saveDialog(), nullptr);
    // exists() rather than existsAsFile(), so nothing of that name, file or folder, may appear.
    EXPECT_FALSE (presetsFolder().getChildFile ("Not Saved.xml").exists());
}
