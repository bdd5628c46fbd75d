#pragma once

#include "HostedPluginLoading.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// The built VST3 bundle in a host, for the tests: what does not load fails the
// calling test.
namespace hosted_plugin
{
// The one plug-in type the bundle describes; fails the calling test when the
// bundle does not load.
juce::PluginDescription describe();

// A new instance of the plug-in, prepared neither for a layout nor for playing.
std::unique_ptr<juce::AudioPluginInstance> create (double sampleRate = 48000.0, int blockSize = 512);

// The VST3 parameter id the plug-in wrapper derives from a text id.
juce::String vst3ParameterIdFor (const juce::String& textId);
} // namespace hosted_plugin
