// The framework's module header declares its X11 layer on request.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "StrandedWindowEvents.h"

void deliverStrandedWindowEvents (const juce::Component& windowOnDesktop)
{
#if JUCE_LINUX || JUCE_BSD
    auto* peer = windowOnDesktop.getPeer();
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    if (peer == nullptr || display == nullptr)
        return;

    auto& x = *juce::X11Symbols::getInstance();
    const juce::XWindowSystemUtilities::ScopedXLock lock;

    // Only what Xlib holds already: reading the connection here would strand
    // what it brings in just the same.
    if (x.xEventsQueued (display, QueuedAlready) == 0)
        return;

    // A client message of no type, which the framework reads and ignores.
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.display = display;
    message.xclient.window = (::Window) (juce::pointer_sized_uint) peer->getNativeHandle();
    message.xclient.format = 32;
    x.xSendEvent (display, message.xclient.window, False, NoEventMask, &message);
    x.xFlush (display);
#else
    juce::ignoreUnused (windowOnDesktop);
#endif
}
