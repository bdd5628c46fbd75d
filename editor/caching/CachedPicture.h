#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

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
    // invalidate, or when area, the physical pixel scale or the place of g's
    // origin between two physical pixels has changed. pixelOrigin is where g's
    // origin lies on the physical pixels (pixelOriginOf); only its fraction
    // counts: the picture is painted with the same fraction, so that it is
    // copied pixel for pixel and looks as drawing directly into g does.
    void draw (juce::Graphics& g, juce::Rectangle<int> area, const Painter& paint, juce::Point<float> pixelOrigin = {});

    // Makes the next draw paint afresh.
    void invalidate();

    // Whether paint covers the whole area with opaque colour, and the pixels
    // just right of it and below it too. An opaque picture has no alpha
    // channel and is copied rather than blended, in about half the time; it
    // paints every pixel its area touches.
    void setOpaque (bool shouldBeOpaque);

    // How many times the picture has been painted.
    int getPaintCount() const noexcept
    {
        return paintCount;
    }

private:
    juce::Image image;
    juce::Rectangle<int> pictureArea;
    juce::Rectangle<int> pixelArea;
    float pixelScale = 0.0f;
    juce::Point<float> pixelFraction;
    bool opaque = false;
    int paintCount = 0;
};

// Where a component's origin lies on the physical pixels when it paints into
// g: its position in its top-level component, scaled as g is. This is the
// place on the screen, or in a snapshot of the top-level component.
juce::Point<float> pixelOriginOf (const juce::Component& component, juce::Graphics& g);
