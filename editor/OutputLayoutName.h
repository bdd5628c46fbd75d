#pragma once

#include <juce_core/juce_core.h>

// The layout's name for a total output channel count ("7.1.4", "5.1", ...;
// "<n> ch" for counts without a name).
juce::String outputLayoutName (int outputChannels);
