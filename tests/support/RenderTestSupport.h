#pragma once

// Helpers for tests that draw into software images and check pixels.

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <functional>

namespace render_test
{
// A cleared (transparent) software ARGB image of the given size, drawn into by draw.
inline juce::Image render (int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    draw (g);
    return image;
}

// The same, over an opaque fill, so that colours can be compared without alpha.
inline juce::Image
renderOver (juce::Colour fill, int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    return render (width,
                   height,
                   [&] (juce::Graphics& g)
                   {
                       g.fillAll (fill);
                       draw (g);
                   });
}

// Writes the image as <name>.png into the test output folder, for looking at.
inline void save (const juce::Image& image, const juce::String& name)
{
    const juce::File folder (VANTOR_TEST_OUTPUT_DIR);
    folder.createDirectory();
    const auto file = folder.getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream stream (file);
    ASSERT_TRUE (stream.openedOk()) << file.getFullPathName();
    juce::PNGImageFormat().writeImageToStream (image, stream);
}

// True when every channel of a and b (ARGB) lies within tolerance of the other.
inline bool near (juce::Colour a, juce::Colour b, int tolerance)
{
    const auto close = [tolerance] (int x, int y) { return std::abs (x - y) <= tolerance; };
    return close (a.getAlpha(), b.getAlpha()) && close (a.getRed(), b.getRed()) && close (a.getGreen(), b.getGreen()) &&
           close (a.getBlue(), b.getBlue());
}

inline juce::String describe (juce::Colour colour)
{
    return "0x" + colour.toDisplayString (true);
}

// True when a and b hold the same pixels in the area.
inline bool sameImages (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

// Number of pixels in the area that differ between two images.
inline int countChanged (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
    return count;
}

// Number of pixels in the area whose colour is within tolerance of colour.
inline int countNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour, int tolerance)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += near (image.getPixelAt (x, y), colour, tolerance) ? 1 : 0;

    return count;
}

// Number of pixels in the area that are not fully transparent.
inline int countVisible (const juce::Image& image, juce::Rectangle<int> area)
{
    int count = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += image.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;

    return count;
}
} // namespace render_test
