#pragma once

#include <juce_graphics/juce_graphics.h>

// A message as it fits into maxWidth in font. A message that names something
// quotes it ("The preset "Warm Bed" could not be loaded"); when the whole does
// not fit, the quoted name (between the first and the last double quote) is
// cut to its beginning and an ellipsis inside the quotes, so the words that
// say what happened stay whole. A message that fits or quotes nothing stays as
// it is; one whose sentence alone is too long keeps only the ellipsis between
// its quotes.
juce::String fitQuotedName (const juce::String& message, const juce::Font& font, float maxWidth);
