#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// On Linux the framework reads a window's X events when the host's run loop
// reports the X connection readable. Xlib reads that connection during any
// round trip as well (the framework asks where the pointer is, or whether a
// picture has reached the screen), and keeps the events it finds in its own
// queue, where the run loop cannot see them. Such an event waits for the next
// one to arrive: until the user moves the mouse again, a button the pointer
// has left stays lit and a button let go stays pressed, its click undone.
//
// Called on every frame of a window on the desktop: when Xlib holds events
// that nobody has read, the window sends itself an empty message, which makes
// the connection readable, so that the framework reads them all. Elsewhere
// this does nothing.
void deliverStrandedWindowEvents (const juce::Component& windowOnDesktop);
