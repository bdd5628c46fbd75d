// The framework's module header declares its X11 layer on request.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "StrandedWindowEvents.h"

#include "JuceCompat.h"

#include <juce_gui_basics/juce_gui_basics.h>

void deliverStrandedWindowEvents()
{
#if JUCE_LINUX || JUCE_BSD
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    if (display == nullptr)
        return;

    auto& x = *juce::X11Symbols::getInstance();
    auto numHeld = 0;
    {
        // Only what Xlib holds already: reading the connection here would
        // strand what it brings in just the same.
        const juce::XWindowSystemUtilities::ScopedXLock lock;
        numHeld = x.xEventsQueued (display, QueuedAlready);
    }

    if (numHeld > 0)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (x.xConnectionNumber (display));
#endif
}
