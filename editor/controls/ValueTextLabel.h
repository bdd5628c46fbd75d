#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The text of a slider's value, which a double-click opens for typing. While
// the value is being typed its text field keeps the keyboard: when the user
// clicks into the plug-in, a window manager may give the keyboard to the
// host's window for a moment. The field must have it again, not the label,
// once it comes back; and if the field opened in that moment, it could not
// take the keyboard, which stayed with the label: the keys that reach the
// label then go to the field.
class ValueTextLabel : public juce::Label
{
public:
    void focusGained (FocusChangeType) override;
    bool keyPressed (const juce::KeyPress&) override;
};
