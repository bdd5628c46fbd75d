#pragma once

#include <juce_graphics/juce_graphics.h>

// Places in the editor in its design units (740 x 600), which the hosted
// editor draws 1.2 times as large, and the pixels of its pictures that show
// an area of them.
namespace editor_places
{
inline constexpr float designScale = 1.2f;

// The centres of the preset bar's controls and of the settings button.
inline const juce::Point<float> previousChevron{112.0f, 20.0f};
inline const juce::Point<float> presetBox{217.0f, 20.0f};
inline const juce::Point<float> nextChevron{322.0f, 20.0f};
inline const juce::Point<float> saveButton{368.0f, 20.0f};
inline const juce::Point<float> settingsButton{716.0f, 20.0f};

// The preset chevrons' areas, which light up under the pointer.
inline const juce::Rectangle<float> previousChevronArea{102.0f, 8.0f, 20.0f, 24.0f};
inline const juce::Rectangle<float> nextChevronArea{312.0f, 8.0f, 20.0f, 24.0f};

// The settings menu, which opens under its button.
inline const juce::Rectangle<float> settingsMenu{600.0f, 36.0f, 130.0f, 50.0f};

// Empty space on the panner.
inline const juce::Point<float> emptySpace{660.0f, 250.0f};

// The pixels of a picture of the editor that show an area in design units.
inline juce::Rectangle<int> pixelsOf (juce::Rectangle<float> designArea)
{
    return (designArea * designScale).getSmallestIntegerContainer();
}
} // namespace editor_places
