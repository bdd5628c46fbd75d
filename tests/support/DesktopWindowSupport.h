#pragma once

// Helpers for tests that put components on the desktop as real windows (under
// Xvfb on Linux).

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX
#include <dlfcn.h>
#endif

namespace desktop_test
{
// Connects to the display. Without a window manager some of the window
// properties the framework sets name atoms the X server does not know; Xlib's
// default handler would end the process over such a harmless error. The
// framework loads Xlib at run time, so the handler is installed through the
// same library.
inline void openDisplayIgnoringXErrors()
{
    juce::Desktop::getInstance();

#if JUCE_LINUX
    using ErrorHandler = int (*) (void*, void*);
    using SetErrorHandler = ErrorHandler (*) (ErrorHandler);
    if (auto* xlib = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD))
        if (auto setHandler = reinterpret_cast<SetErrorHandler> (dlsym (xlib, "XSetErrorHandler")))
            setHandler ([] (void*, void*) { return 0; });
#endif
}
} // namespace desktop_test
