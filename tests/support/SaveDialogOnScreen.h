#pragma once

#include <juce_graphics/juce_graphics.h>

// The hosted plug-in's "Save Preset" dialog, a window of its own, as the user
// sees it: read from the screen, since the dialog belongs to the plug-in's own
// copy of the framework. The plug-in answers what happens to the dialog only
// when it reads its X events, which may be a while after the X server made it
// happen (gave the dialog the keyboard, say).
namespace save_dialog_on_screen
{
// The dialog window's name (title).
inline constexpr const char* windowName = "Save Preset";

// What the dialog shows now; a null image when it is not on the screen.
juce::Image grab();

// Runs the message loop until the plug-in has read every X event sent to it
// so far; false when it does not within a few seconds. It has once it lights
// the dialog's one button, then the other, under the pointer
// (x_input::waitUntilHoverAnswered). The pointer goes back where it was.
bool waitUntilPluginCaughtUp();
} // namespace save_dialog_on_screen
