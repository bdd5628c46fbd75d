#pragma once

#include "controls/CustomButtons.h"
#include "theme/GlassMenuLnf.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The settings button at the top right of the editor and the menu it opens:
// "Shortcuts…" opens the shortcuts overlay, "Delete preset" deletes the
// selected user preset. The menu is built afresh each time it opens, so what
// it offers is what holds at that moment. The editor adds the button to
// itself and places it.
class SettingsMenu
{
public:
    static constexpr int menuItemDeletePreset = 1;
    static constexpr int menuItemShortcuts = 3;

    // The menu and the button are drawn in the editor's glass look.
    explicit SettingsMenu (GlassMenuLnf& menuLookAndFeel);

    // Asked each time the menu opens: whether "Delete preset" can be chosen.
    std::function<bool()> canDeletePreset;
    std::function<void()> onDeletePreset;
    std::function<void()> onShowShortcuts;

    DotsButton settingsButton{"settings"};

    // Opens the menu at the button; the item chosen takes effect once it has closed.
    void showSettingsMenu();

    juce::PopupMenu buildSettingsMenu (bool deletePresetEnabled) const;
    void handleSettingsMenuResult (int result) const;

private:
    GlassMenuLnf& menuLookAndFeel;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SettingsMenu)
    JUCE_DECLARE_NON_COPYABLE (SettingsMenu)
};
