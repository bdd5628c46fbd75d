#include "XFocus.h"

// Xlib's macros clash with the framework's names, so it comes last.
#include <X11/Xlib.h>

#include <memory>

namespace
{
using DisplayPointer = std::unique_ptr<Display, int (*) (Display*)>;

DisplayPointer openDisplay()
{
    return {XOpenDisplay (nullptr), XCloseDisplay};
}

// The parent of a window; 0 for the root or on failure.
Window parentOf (Display* display, Window window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (XQueryTree (display, window, &root, &parent, &children, &childCount) == 0)
        return 0;
    if (children != nullptr)
        XFree (children);
    return parent == root ? 0 : parent;
}
} // namespace

std::optional<int> focusDepthWithin (unsigned long windowId)
{
    const auto display = openDisplay();
    if (display == nullptr || windowId == 0)
        return std::nullopt;

    Window focused = 0;
    int revertTo = 0;
    XGetInputFocus (display.get(), &focused, &revertTo);
    if (focused == None || focused == PointerRoot)
        return std::nullopt;

    int depth = 0;
    for (auto window = focused; window != 0; window = parentOf (display.get(), window), ++depth)
        if (window == windowId)
            return depth;
    return std::nullopt;
}

// A display connection of the watch's own, which asks for the window's focus
// events; other clients' interest in them is left as it was.
struct FocusFromInsideWatch::Connection
{
    DisplayPointer display = openDisplay();
    Window window = 0;
    bool focusCameUp = false;
};

FocusFromInsideWatch::FocusFromInsideWatch (unsigned long windowId) : connection (std::make_unique<Connection>())
{
    connection->window = windowId;
    if (connection->display == nullptr || windowId == 0)
        return;

    XSelectInput (connection->display.get(), connection->window, FocusChangeMask);
    XSync (connection->display.get(), False);
}

FocusFromInsideWatch::~FocusFromInsideWatch() = default;

bool FocusFromInsideWatch::focusCameUp()
{
    auto* display = connection->display.get();
    if (display == nullptr)
        return false;

    // After the round trip every event the server has sent so far is queued.
    XSync (display, False);
    while (XPending (display) > 0)
    {
        XEvent event;
        XNextEvent (display, &event);
        if (event.type == FocusIn && event.xfocus.window == connection->window && event.xfocus.detail == NotifyInferior)
            connection->focusCameUp = true;
    }
    return connection->focusCameUp;
}
