#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

// Real X mouse and key events, sent through the X server by Debian's xdotool
// as a user's devices would send them, while this process's message loop keeps
// running so that the windows it shows can answer them.
namespace x_input
{
// Runs xdotool with the arguments and waits for it; false when it failed.
bool xdotool (const juce::StringArray& arguments);

// Moves the pointer to a screen point.
bool moveTo (juce::Point<int> screenPoint);

// Moves the pointer to a screen point and clicks there (count 2: a double click).
bool click (juce::Point<int> screenPoint, int count = 1);

// Turns the wheel by notches at the pointer's place: positive upwards
// (away from the user), negative downwards.
bool wheel (int notches);

// Types text into whatever window has the keyboard focus.
bool type (const juce::String& text);

// Presses and releases keys, by X key names ("Return", "Escape", "Right").
bool key (const juce::String& keyName);

// Where the pointer is on the screen; nullopt when xdotool cannot tell.
std::optional<juce::Point<int>> pointerPosition();

// Where the window with this name (title) lies on the screen; nullopt when no
// such window is shown (mapped and viewable).
std::optional<juce::Rectangle<int>> screenBoundsOfWindowNamed (const juce::String& windowName);

// The name (title) of the window that has the X input focus; empty when none.
juce::String focusedWindowName();

// Gives the X input focus to a window on the screen: a component's own window,
// or the window with this name (title).
bool focusWindow (const juce::Component& windowOnDesktop);
bool focusWindowNamed (const juce::String& windowName);

// Runs the message loop until the window with this name has the X input focus
// (or, with has = false, no longer has it); false when that did not happen
// within a few seconds.
bool waitForFocusedWindow (const juce::String& windowName, bool has = true);

// Sends X input as xdotool does while this process's message loop stands
// still, as in an application busy elsewhere, then asks the X server where
// the pointer is: a round trip such as the framework makes, during which Xlib
// reads the events sent meanwhile into its own queue. The connection then no
// longer shows them as waiting to be read.
bool sendWhileBusy (const juce::StringArray& arguments);

// Runs the message loop until the application that shows two controls, each
// in an area of the screen, has read every X event sent to it so far; false
// when it does not within a few seconds. An application reads its events in
// the order the X server sent them, so once it has answered the pointer
// arriving over the one control, then over the other (each lights up, as
// isLit tells from what the screen shows in its area), it has read
// everything before. The pointer goes back where it was, and the application
// has answered that too: the control it left has gone dark again.
bool waitUntilHoverAnswered (juce::Rectangle<int> first,
                             juce::Rectangle<int> second,
                             const std::function<bool (juce::Rectangle<int> area)>& isLit);

// Runs the message loop until a window with this name is on the screen (mapped
// and viewable); false when none is within a few seconds.
bool waitUntilShown (const juce::String& windowName);

// Runs the message loop until no window with this name exists any more, not
// even hidden; false when one still does after a few seconds.
bool waitUntilGone (const juce::String& windowName);

// Runs the message loop for a moment: the pause a user leaves between two
// actions, which the functions above leave after every event they send (a
// menu ignores a click that comes too soon after it opened). It is no wait
// for an outcome: wait for that itself (runMessageLoopUntil).
void settle (int milliseconds = 250);
} // namespace x_input
