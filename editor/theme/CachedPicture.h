#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

// A drawing that does not change between paints, kept as an image at the
// resolution of the pixels it lands on (the context's physical pixel scale,
// which holds every transform above the component and the display's scale), so
// that each paint only copies it, as sharp as drawing it afresh.
class CachedPicture
{
public:
    using Painter = std::function<void (juce::Graphics&)>;

    // Draws what paint draws inside area (in g's coordinates; drawing outside
    // it is cut off). paint runs only when there is no picture yet, after
    // invalidate, or when area or the physical pixel scale has changed.
    void draw (juce::Graphics& g, juce::Rectangle<int> area, const Painter& paint);

    // Makes the next draw paint afresh.
    void invalidate();

private:
    juce::Image image;
    juce::Rectangle<int> pictureArea;
    juce::Rectangle<int> pixelArea;
    float pixelScale = 0.0f;
};
