#pragma once

#include <juce_graphics/juce_graphics.h>

// Whether a picture of the plug-in on the screen shows one of its text fields
// with a few letters selected in it, so that typing replaces them. A field
// draws its selection at full strength while it has the keyboard, at half
// strength without it; withTheKeyboard asks for the full one.
bool showsTextSelected (const juce::Image& picture, bool withTheKeyboard);
