#pragma once

#include <juce_graphics/juce_graphics.h>

// Narrows the clip to an area for the life of the object. The software renderer
// builds the edge table of every filled shape, and the mask of every image it
// fills with a colour, over the full height of the clip, so a shape drawn
// inside a clip of its own size costs far less.
class ScopedClip
{
public:
    ScopedClip (juce::Graphics& g, juce::Rectangle<float> area) : state (g)
    {
        g.reduceClipRegion (area.getSmallestIntegerContainer().expanded (2));
    }

private:
    juce::Graphics::ScopedSaveState state;
};
