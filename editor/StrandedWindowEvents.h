#pragma once

// On Linux the framework reads its windows' X events when the host's run loop
// reports the X connection readable. Xlib reads that connection during any
// round trip as well (the framework asks where the pointer is, or whether a
// picture has reached the screen), and keeps the events it finds in its own
// queue, where the run loop cannot see them. Such an event waits for the next
// one to arrive: until the user moves the mouse again, a button the pointer
// has left stays lit and a button let go stays pressed, its click undone.
//
// Called on every frame of the editor: when Xlib holds events that nobody has
// read, they are handed to the framework's reader, as the plug-in wrapper
// does when the host reports the connection readable. Elsewhere this does
// nothing.
void deliverStrandedWindowEvents();
