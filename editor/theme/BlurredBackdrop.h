#pragma once

#include <juce_graphics/juce_graphics.h>

// A frosted copy of source for glass surfaces: the source reduced to a quarter
// of its width and height (at least 1 x 1) and softened by three rounds of a
// radius-9 box blur along rows and columns, as a premultiplied ARGB image.
// A null source gives a null image.
juce::Image createBlurredBackdrop (const juce::Image& source);
