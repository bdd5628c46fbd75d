/*
 * Builds the theme's fonts through the compatibility layer and paints glass panels: a translucent
 * rounded fill under a thin rim whose light fades downward.
 */
#include "Theme.h"

#include "JuceCompat.h"

#include <algorithm>

juce::Font makeThemeFont (float height, int styleFlags)
{
    return juce_compat::makeFont ("Mulish", height, styleFlags);
}

void drawGlassPanel (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, juce::Colour colour, float alpha)
{
    g.setColour (colour.withAlpha (alpha));
    g.fillRoundedRectangle (area, cornerSize);

    const auto rimTop = juce::Colour (0x24ffffffu);
    const auto rimFaded = juce::Colour (0x12ffffffu);
    // The gradient fades over at most the top 40 units; below that the rim keeps the faded colour.
    g.setGradientFill (juce::ColourGradient (rimTop,
                                             area.getX(),
                                             area.getY(),
                                             rimFaded,
                                             area.getX(),
                                             area.getY() + std::min (40.0f, area.getHeight()),
                                             false));

    // Inset a quarter unit so the 0.5-wide stroke lies just inside area; a tiny area gives zero
    // sizes, not negative ones.
    const juce::Rectangle<float> rim (area.getX() + 0.25f,
                                      area.getY() + 0.25f,
                                      std::max (0.0f, area.getWidth() - 0.5f),
                                      std::max (0.0f, area.getHeight() - 0.5f));
    g.drawRoundedRectangle (rim, cornerSize, 0.5f);
}
