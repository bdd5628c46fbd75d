// The settings menu of the editor and the shortcuts overlay it opens.

#include "TarnelAudioProcessorEditor.h"

#include "presets/FactoryPresets.h"
#include "theme/BlurredBackdrop.h"

namespace
{
// Set to any non-empty value, this opens every new editor with the shortcuts
// overlay shown (for screenshots of it).
constexpr const char* snapShortcutsVariable = "VANTOR_SNAP_SHORTCUTS";

bool isUserPresetId (int itemId)
{
    return itemId >= 1 && itemId <= maxUserPresetId;
}
} // namespace

juce::PopupMenu TarnelAudioProcessorEditor::buildSettingsMenu (int selectedPresetId)
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);
    menu.addItem (menuItemShortcuts, "Shortcuts" + juce::String::charToString (0x2026));
    menu.addSeparator();
    menu.addItem (menuItemDeletePreset, "Delete preset", isUserPresetId (selectedPresetId));
    return menu;
}

void TarnelAudioProcessorEditor::showSettingsMenu()
{
    buildSettingsMenu (presetBox.getSelectedId())
        .showMenuAsync (menuLookAndFeel.getGlassMenuOptions (&settingsButton),
                        [editor = juce::Component::SafePointer<TarnelAudioProcessorEditor> (this)] (int result)
                        {
                            if (editor != nullptr)
                                editor->handleSettingsMenuResult (result);
                        });
}

void TarnelAudioProcessorEditor::handleSettingsMenuResult (int result)
{
    if (result == menuItemDeletePreset)
        deleteSelectedPreset();
    else if (result == menuItemShortcuts)
        showShortcutsPanel();
}

void TarnelAudioProcessorEditor::showShortcutsPanel()
{
    if (shortcutsPanel != nullptr)
        return;

    shortcutsPanel = std::make_unique<ShortcutsPanel>();
    shortcutsPanel->backdrop = createBlurredBackdrop (createComponentSnapshot (getLocalBounds(), true, 1.0f));

    // The panel asks to close from inside its own mouse and key handlers, so
    // the close always runs one message-loop turn later.
    shortcutsPanel->onClose = [editor = juce::Component::SafePointer<TarnelAudioProcessorEditor> (this)]
    {
        juce::MessageManager::callAsync (
            [editor]
            {
                if (editor != nullptr)
                    editor->closeShortcutsPanel();
            });
    };

    addAndMakeVisible (*shortcutsPanel, -1);
    shortcutsPanel->setBounds (0, 0, designWidth, designHeight);
    applyDesignScale();
    shortcutsPanel->takeKeyboardFocusWhenShowing();
}

void TarnelAudioProcessorEditor::closeShortcutsPanel()
{
    if (shortcutsPanel == nullptr)
        return;

    removeChildComponent (shortcutsPanel.get());
    shortcutsPanel.reset();
    repaint();
}

void TarnelAudioProcessorEditor::openShortcutsIfAsked()
{
    if (juce::SystemStats::getEnvironmentVariable (snapShortcutsVariable, {}).isNotEmpty())
        showShortcutsPanel();
}
