#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Immersive channel sets that not every supported framework version creates
// itself, built from their channel types.
namespace vantor::aax::channel_sets
{
juce::AudioChannelSet surround502();
juce::AudioChannelSet surround504();
juce::AudioChannelSet surround706();
juce::AudioChannelSet surround904();
juce::AudioChannelSet surround914();
juce::AudioChannelSet surround906();
} // namespace vantor::aax::channel_sets
