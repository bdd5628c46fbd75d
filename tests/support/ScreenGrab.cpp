#include "ScreenGrab.h"

// Xlib's macros clash with the framework's names, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

juce::Image grabScreenArea (juce::Rectangle<int> area)
{
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    if (display == nullptr || area.isEmpty())
        return {};

    XSync (display.get(), False);
    const std::unique_ptr<XImage, void (*) (XImage*)> pixels (XGetImage (display.get(),
                                                                         DefaultRootWindow (display.get()),
                                                                         area.getX(),
                                                                         area.getY(),
                                                                         (unsigned int) area.getWidth(),
                                                                         (unsigned int) area.getHeight(),
                                                                         AllPlanes,
                                                                         ZPixmap),
                                                              [] (XImage* image) { XDestroyImage (image); });
    if (pixels == nullptr)
        return {};

    juce::Image image (juce::Image::ARGB, area.getWidth(), area.getHeight(), false, juce::SoftwareImageType());
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < area.getHeight(); ++y)
    {
        for (int x = 0; x < area.getWidth(); ++x)
        {
            const auto pixel = XGetPixel (pixels.get(), x, y);
            bitmap.setPixelColour (x,
                                   y,
                                   juce::Colour ((juce::uint8) ((pixel & pixels->red_mask) >> 16),
                                                 (juce::uint8) ((pixel & pixels->green_mask) >> 8),
                                                 (juce::uint8) (pixel & pixels->blue_mask)));
        }
    }
    return image;
}

juce::Point<int> screenPositionOf (const juce::Component& desktopWindow)
{
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    auto* peer = desktopWindow.getPeer();
    if (display == nullptr || peer == nullptr)
        return desktopWindow.getScreenPosition();

    int x = 0;
    int y = 0;
    ::Window child = 0;
    const auto window = (::Window) (juce::pointer_sized_uint) peer->getNativeHandle();
    if (!XTranslateCoordinates (display.get(), window, DefaultRootWindow (display.get()), 0, 0, &x, &y, &child))
        return desktopWindow.getScreenPosition();

    return {x, y};
}
