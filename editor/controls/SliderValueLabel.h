#pragma once

#include "ValueTextLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The editable value text shown above a slider: a double-click edits it, and
// the typed value goes to the slider when editing ends.
struct SliderValueLabel
{
    juce::Slider* slider = nullptr; // not owned: the slider belongs to the editor
    std::unique_ptr<ValueTextLabel> label;
};
