#pragma once

#include "theme/Theme.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>

// Whether a picture of a preset chevron shows it in its hover colour: its
// brightest pixel lies nearer that than the colour it has at rest.
inline bool chevronIsLit (const juce::Image& chevronPicture)
{
    const auto lit = juce::Colour (themePalette.text).getBrightness();
    const auto atRest = juce::Colour (themePalette.secondaryText).getBrightness();
    float brightest = 0.0f;
    for (int y = 0; y < chevronPicture.getHeight(); ++y)
        for (int x = 0; x < chevronPicture.getWidth(); ++x)
            brightest = std::max (brightest, chevronPicture.getPixelAt (x, y).getBrightness());
    return brightest > (lit + atRest) / 2.0f;
}
