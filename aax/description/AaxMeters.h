#pragma once

#include "AaxInterfaces.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace vantor::aax
{
// Describes one meter for each of the processor's parameters whose category
// is a meter category, and returns how many there are.
int describeMeters (AAX_IEffectDescriptor&, const juce::AudioProcessor&);

// The ids of the described meters: "Metr", "Metr" + 1, ...
std::vector<TypeId> meterIds (int numMeters);
} // namespace vantor::aax
