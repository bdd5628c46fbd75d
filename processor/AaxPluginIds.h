#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdint>

// The plug-in ids under which an AAX host knows the plug-in with each pair of
// main input and output sets, as four-character codes with the first character
// in the most significant byte. The processor gives them to the framework's AAX
// wrapper, and the AAX description announces them.
namespace vantor::aax
{
// The plug-in id of a main input/output pair: the base "jcaa" (native) or
// "jyaa" (AudioSuite) with its third character advanced by the input set's
// position and its fourth by the output set's position in the list of 35
// channel sets. A set outside the list, or a position that would run past
// the last valid character, leaves its character unchanged.
std::uint32_t nativePluginId (const juce::AudioChannelSet& mainInput, const juce::AudioChannelSet& mainOutput);
std::uint32_t audioSuitePluginId (const juce::AudioChannelSet& mainInput, const juce::AudioChannelSet& mainOutput);
} // namespace vantor::aax
