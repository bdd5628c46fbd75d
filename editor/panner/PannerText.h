#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

// Texts of the panner: angle and level values, and numbers drawn with equal
// digit cells so that columns keep still while values change.
namespace panner_text
{
juce::String minusSign();  // U+2212
juce::String plusMinus();  // U+00B1
juce::String degreeSign(); // U+00B0

// "±110°" for a pair (whole degrees, halves to even); "0°" for a single speaker.
juce::String formatAngleText (double azimuth, bool isPair);

// "−12.3 dB", "0.0 dB", "+1.3 dB" (tenths, halves away from zero); "Off" when muted.
juce::String formatLevelText (double levelDb);

// One character of a tabular text and the cell it is centred in.
struct TabularCell
{
    juce::String character;
    float x = 0.0f;       // left edge of the cell
    float width = 0.0f;   // width of the cell
    float advance = 0.0f; // the character's own width
};

// Lays a text out right-aligned at rightX: a digit takes digitWidth, any other
// character its own width from widthOf.
std::vector<TabularCell> layoutTabularText (const juce::String& text,
                                            float rightX,
                                            float digitWidth,
                                            const std::function<float (const juce::String&)>& widthOf);

// Sets the font and draws the text right-aligned at rightX with equal digit cells.
void drawTabularText (
    juce::Graphics& g, const juce::Font& font, const juce::String& text, float rightX, float y, float height);
} // namespace panner_text
