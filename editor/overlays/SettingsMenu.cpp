/*
 * Owns the dots button, builds the menu afresh each time it opens and turns the chosen item id
 * into a call to one of the owner's callbacks.
 */
#include "SettingsMenu.h"

#include "controls/MouseOnly.h"

SettingsMenu::SettingsMenu (GlassMenuLnf& lookAndFeel) : menuLookAndFeel (lookAndFeel)
{
    // A nearly transparent white fill and an invisible outline let the button sit lightly on the
    // editor.
    settingsButton.backgroundColour = juce::Colour (0x0fffffffu);
    settingsButton.dotColour = juce::Colour (menuLookAndFeel.palette->text);
    settingsButton.outlineColour = juce::Colour (0x00000000u);
    settingsButton.onClick = [this] { showSettingsMenu(); };
    // Its menu answers the keys while it is open; the button itself takes none.
    makeMouseOnly ({&settingsButton});
}

juce::PopupMenu SettingsMenu::buildSettingsMenu (bool deletePresetEnabled) const
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);
    menu.addItem (menuItemShortcuts, "Shortcuts" + juce::String::charToString (0x2026));
    menu.addSeparator();
    // When disabled, the item is shown but cannot be chosen.
    menu.addItem (menuItemDeletePreset, "Delete preset", deletePresetEnabled);
    return menu;
}

void SettingsMenu::showSettingsMenu()
{
    // A missing canDeletePreset counts as false. The menu returns at once, and the weak reference
    // makes the callback do nothing if this object is gone by the time the menu closes.
    buildSettingsMenu (canDeletePreset && canDeletePreset())
        .showMenuAsync (menuLookAndFeel.getGlassMenuOptions (&settingsButton),
                        [menu = juce::WeakReference<SettingsMenu> (this)] (int result)
                        {
                            if (menu != nullptr)
                                menu->handleSettingsMenuResult (result);
                        });
}

void SettingsMenu::handleSettingsMenuResult (int result) const
{
    // A result of 0, for a menu closed without a choice, matches no item and calls nothing.
    if (result == menuItemDeletePreset && onDeletePreset)
        onDeletePreset();
    else if (result == menuItemShortcuts && onShowShortcuts)
        onShowShortcuts();
}
