#pragma once

#include "theme/Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A button drawn as a thin chevron pointing left (0), right (1), up (2) or
// down (3); any other direction draws nothing. Used for stepping presets.
class ChevronButton : public juce::Button
{
public:
    explicit ChevronButton (int direction);

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    int direction;
    juce::Colour normalColour{themePalette.secondaryText};
    juce::Colour hoverColour{themePalette.text};
};

// A pill-shaped button showing three dots in a row (the settings button). Its
// colours may be changed by the owner before it is painted.
class DotsButton : public juce::Button
{
public:
    explicit DotsButton (const juce::String& name);

    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    juce::Colour backgroundColour{0xff1c1c22u};
    juce::Colour dotColour{0xffefeef7u};
    juce::Colour outlineColour{0xff2e2e36u};
};
