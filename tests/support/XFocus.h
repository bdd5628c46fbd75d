#pragma once

#include <memory>
#include <optional>

// Which X window has the keyboard. A hosted plug-in's editor lives in an X
// window of its own inside the host's window; the keys typed reach the
// plug-in only when the X input focus lies in that window.

// How many levels below a window the window with the X input focus lies: 0
// when it is the window itself, 1 for one of its children and so on;
// nullopt when the focus lies outside it, or without a display.
std::optional<int> focusDepthWithin (unsigned long windowId);

// Notes whether the X input focus comes up to a window from a window inside
// it. A window manager that gives a host's window the keyboard for a moment
// on a click into it (openbox does so on every click) moves the focus so:
// from the plug-in's window up to the host's, then back down.
class FocusFromInsideWatch
{
public:
    explicit FocusFromInsideWatch (unsigned long windowId);
    ~FocusFromInsideWatch();

    FocusFromInsideWatch (const FocusFromInsideWatch&) = delete;
    FocusFromInsideWatch& operator= (const FocusFromInsideWatch&) = delete;

    // Whether the focus has come up to the window since the watch began.
    bool focusCameUp();

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};
