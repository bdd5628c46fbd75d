#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

namespace vantor::aax
{
// The full bus layout an AAX host gets for a main input and main output, or
// nothing when the processor cannot run with that pair. Starting from the
// processor's default layout, the input bus and then the output bus are asked
// to take the requested sets (either may move the other bus along); the pair
// is refused when the input ends up different from the one requested, and
// otherwise accepted only if the processor supports the main buses alone.
std::optional<juce::AudioProcessor::BusesLayout> fullLayoutForMainBuses (const juce::AudioProcessor&,
                                                                         const juce::AudioChannelSet& mainInput,
                                                                         const juce::AudioChannelSet& mainOutput);
} // namespace vantor::aax
