#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// Loads the built VST3 bundle through JUCE's own VST3 hosting, as a DAW would,
// for the tests (HostedPlugin.h) and for programs without a test framework
// (the benchmarks).
namespace hosted_plugin
{
// The folder of the built "Vantor Upmix.vst3" bundle.
juce::File bundle();

// The plug-in's shared library inside the bundle.
juce::File binary();

// The plug-in types a bundle describes (one when it loads).
juce::OwnedArray<juce::PluginDescription> describeAll (const juce::File& bundleToLoad = bundle());

// A new instance of the plug-in in a bundle, prepared neither for a layout nor
// for playing; null, with the reason in error, when the bundle does not load.
std::unique_ptr<juce::AudioPluginInstance>
load (const juce::File& bundleToLoad, double sampleRate, int blockSize, juce::String& error);
} // namespace hosted_plugin
