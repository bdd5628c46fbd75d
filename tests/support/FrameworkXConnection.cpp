// The framework's module header declares its X11 layer on request.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "FrameworkXConnection.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <poll.h>

namespace
{
::Display* frameworkDisplay()
{
    // Asking without creating means a test with no window system gets null here, and this function
    // opens no connection of its own.
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
}
} // namespace

namespace framework_x_connection
{
int numEventsHeldByXlib()
{
    auto* display = frameworkDisplay();
    if (display == nullptr)
        return 0;

    // The lock is held around the Xlib call; QueuedAlready counts only events already read into
    // Xlib's queue, without reading the connection.
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    return juce::X11Symbols::getInstance()->xEventsQueued (display, QueuedAlready);
}

bool hasSomethingToRead()
{
    auto* display = frameworkDisplay();
    if (display == nullptr)
        return false;

    // A zero timeout makes poll return at once; a positive result means the socket holds unread
    // data, not events in Xlib's queue.
    pollfd connection{juce::X11Symbols::getInstance()->xConnectionNumber (display), POLLIN, 0};
    return ::poll (&connection, 1, 0) > 0;
}
} // namespace framework_x_connection
