#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The "Save Preset" dialog: a window of its own that asks for the name to save
// the current settings under, offered as "My Preset". The name field holds the
// keyboard focus, with its text selected, whenever the dialog has it: when the
// dialog opens and whenever its window becomes active again, so typing
// replaces the name at once. Return saves (result 1), Escape cancels (result 0).
class SavePresetDialog : public juce::AlertWindow
{
public:
    explicit SavePresetDialog (juce::LookAndFeel& dialogLookAndFeel);
    ~SavePresetDialog() override;

    // The name as typed.
    juce::String presetName() const;

    // Whatever gives the dialog the keyboard focus gives it to the name field.
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;

    // The dialog comes to the front when its window is mapped and whenever the
    // user turns to the editor it keeps waiting (a click on it brings the
    // dialog back); each time the name field takes the keyboard, its text
    // selected.
    void broughtToFront() override;

private:
    juce::TextEditor* nameField() const;
};
