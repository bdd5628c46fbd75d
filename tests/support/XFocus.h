#pragma once

#include <optional>

// Which X window has the keyboard. A hosted plug-in's editor lives in an X
// window of its own inside the host's window; the keys typed reach the
// plug-in only when the X input focus lies in that window.

// How many levels below a window the window with the X input focus lies: 0
// when it is the window itself, 1 for one of its children and so on;
// nullopt when the focus lies outside it, or without a display.
std::optional<int> focusDepthWithin (unsigned long windowId);
