#pragma once

#include "AaxTypes.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace vantor::aax
{
// The plug-in id of a main input/output pair: the base "jcaa" (native) or
// "jyaa" (AudioSuite) with its third character advanced by the input set's
// position and its fourth by the output set's position in the list of 35
// channel sets. A set outside the list, or a position that would run past
// the last valid character, leaves its character unchanged.
TypeId nativePluginId (const juce::AudioChannelSet& mainInput, const juce::AudioChannelSet& mainOutput);
TypeId audioSuitePluginId (const juce::AudioChannelSet& mainInput, const juce::AudioChannelSet& mainOutput);
} // namespace vantor::aax
