#pragma once

#include <juce_graphics/juce_graphics.h>

// What the X server shows in an area of the screen, as an opaque ARGB image.
// A hosted plug-in editor draws into an X window of its own, which a snapshot
// of the host's components does not contain; the screen does. Returns a null
// image without a display.
juce::Image grabScreenArea (juce::Rectangle<int> area);
