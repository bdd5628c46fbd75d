#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The text of a slider's value, which a double-click opens for typing. While
// the value is being typed its text field keeps the keyboard: when the user
// clicks into the plug-in, a window manager may give the keyboard to the
// host's window for a moment, and the field must have it again, not the label,
// once it comes back.
class ValueTextLabel : public juce::Label
{
public:
    void focusGained (FocusChangeType) override;
};

// The editable value text shown above a slider: a double-click edits it, and
// the typed value goes to the slider when editing ends.
struct SliderValueLabel
{
    juce::Slider* slider = nullptr; // not owned: the slider belongs to the editor
    std::unique_ptr<ValueTextLabel> label;
};
