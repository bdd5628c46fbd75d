#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the X server shows in an area of the screen, as an opaque ARGB image.
// A hosted plug-in editor draws into an X window of its own, which a snapshot
// of the host's components does not contain; the screen does. Returns a null
// image without a display.
juce::Image grabScreenArea (juce::Rectangle<int> area);

// Where the X server shows a window on the desktop now (its top-left corner).
// The framework learns that a window manager has moved a window into a frame
// only once it has read the server's events, so its own idea can lag behind.
// Falls back to the framework's idea without a display.
juce::Point<int> screenPositionOf (const juce::Component& desktopWindow);

// What the screen shows of a window on the desktop now.
juce::Image grabWindow (const juce::Component& desktopWindow);

// Runs the message loop until what the screen shows of a window has stopped
// changing: the same picture over ten frames of 60 a second; false when it
// keeps changing for a few seconds.
bool waitUntilWindowStill (const juce::Component& desktopWindow);
