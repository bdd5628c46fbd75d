#pragma once

// The framework's own connection to the X server in this process, for tests
// of what its windows do with events that Xlib has read off the connection
// during a round trip but that nobody has handed on yet. The run loop learns
// of events only when the connection has something to read.
namespace framework_x_connection
{
// Events that Xlib has read and keeps, which the run loop cannot see while
// the connection has nothing more to read; 0 without a display.
int numEventsHeldByXlib();

// Whether the connection has something to read, which the run loop would
// then report.
bool hasSomethingToRead();
} // namespace framework_x_connection
