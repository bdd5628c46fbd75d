/*
 * Copies areas of the X screen into images, asking the X server directly on a fresh display
 * connection for each call, so positions and pixels reflect the server rather than the framework's
 * possibly stale view. grabWindow combines screenPositionOf with grabScreenArea.
 * waitUntilWindowStill repeatedly grabs the window while the message loop runs, and uses
 * samePixels to restart its timer whenever the picture changes.
 */
#include "ScreenGrab.h"

#include "MessageLoopWait.h"

// Xlib's macros clash with the framework's names, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <memory>

namespace
{
// Ten frames of the editor's 60 a second.
constexpr juce::uint32 stillForMs = 170;

// Different bounds or formats count as different, and two images that are both null count as the
// same. Rows are compared only over width times pixelStride bytes, so any padding at the end of
// each line is ignored.
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
        return false;
    if (!a.isValid())
        return true;

    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    const auto lineBytes = (size_t) (first.width * first.pixelStride);
    for (int y = 0; y < first.height; ++y)
        if (std::memcmp (first.getLinePointer (y), second.getLinePointer (y), lineBytes) != 0)
            return false;
    return true;
}
} // namespace

juce::Image grabScreenArea (juce::Rectangle<int> area)
{
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    if (display == nullptr || area.isEmpty())
        return {};

    // Waits until the server has handled every earlier request, so the grab shows the screen as of
    // now.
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

    // No clearing is needed because every pixel is written below, and the three-component colour
    // is opaque.
    juce::Image image (juce::Image::ARGB, area.getWidth(), area.getHeight(), false, juce::SoftwareImageType());
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < area.getHeight(); ++y)
    {
        for (int x = 0; x < area.getWidth(); ++x)
        {
            // The shifts take the masks to be 0xff0000, 0xff00 and 0xff; a pixel 0x336699 then
            // gives red 0x33, green 0x66 and blue 0x99.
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
    // Maps the window's own origin (0, 0) into root-window coordinates, which already include any
    // frame added by a window manager.
    if (!XTranslateCoordinates (display.get(), window, DefaultRootWindow (display.get()), 0, 0, &x, &y, &child))
        return desktopWindow.getScreenPosition();

    return {x, y};
}

juce::Image grabWindow (const juce::Component& desktopWindow)
{
    return grabScreenArea (desktopWindow.getLocalBounds() + screenPositionOf (desktopWindow));
}

bool waitUntilWindowStill (const juce::Component& desktopWindow)
{
    auto picture = grabWindow (desktopWindow);
    // Unsigned millisecond arithmetic keeps the difference right even across counter wraparound.
    auto unchangedSince = juce::Time::getMillisecondCounter();
    return runMessageLoopUntil (
        [&]
        {
            auto now = grabWindow (desktopWindow);
            if (!samePixels (now, picture))
            {
                picture = std::move (now);
                unchangedSince = juce::Time::getMillisecondCounter();
            }
            // Any change restarts the clock, so this is true only after 170 ms with no change; a
            // picture that keeps changing leaves the result to runMessageLoopUntil's own limit.
            return juce::Time::getMillisecondCounter() - unchangedSince >= stillForMs;
        });
}
