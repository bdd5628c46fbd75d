/*
 * Builds a mouse event by hand, so tests can call a component's mouse handlers directly without
 * real input.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A mouse event on a component, as the framework would hand it to a handler.
inline juce::MouseEvent
mouseEventOn (juce::Component& component, juce::Point<float> position, juce::ModifierKeys mods = {}, int clicks = 1)
{
    // The same time serves as the event time and the mouse-down time, and position as both the
    // current and the mouse-down position, so the event has no duration or distance. The component
    // is both the event component and the originator, and the final false says the mouse was not
    // dragged.
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                             position,
                             mods,
                             juce::MouseInputSource::defaultPressure,
                             juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation,
                             juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY,
                             &component,
                             &component,
                             now,
                             position,
                             now,
                             clicks,
                             false);
}
