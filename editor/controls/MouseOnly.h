#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>

// Makes controls that the user works with the mouse alone: none of them asks
// for the keyboard or takes it when clicked. A key pressed later, an arrow or
// Return meant for the host, say, then cannot work a control again behind the
// user's back. A popup menu that a control opens still answers the keys while
// it is open.
inline void makeMouseOnly (std::initializer_list<juce::Component*> controls)
{
    for (auto* control : controls)
    {
        control->setWantsKeyboardFocus (false);
        control->setMouseClickGrabsKeyboardFocus (false);
    }
}
