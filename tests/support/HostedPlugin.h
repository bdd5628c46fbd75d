#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// Loads the built VST3 bundle through JUCE's own VST3 hosting, as a DAW would.
namespace HostedPlugin
{
// The folder of the built "Vantor Upmix.vst3" bundle.
juce::File bundle();

// The plug-in's shared library inside the bundle.
juce::File binary();

// The one plug-in type the bundle describes; fails the calling test when the
// bundle does not load.
juce::PluginDescription describe();

// A new instance of the plug-in, prepared neither for a layout nor for playing.
std::unique_ptr<juce::AudioPluginInstance> create (double sampleRate = 48000.0, int blockSize = 512);

// A layout of one main input and one main output bus.
juce::AudioProcessor::BusesLayout layoutOf (const juce::AudioChannelSet& input, const juce::AudioChannelSet& output);

// The VST3 parameter id the plug-in wrapper derives from a text id.
juce::String vst3ParameterIdFor (const juce::String& textId);
} // namespace HostedPlugin
