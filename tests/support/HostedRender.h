#pragma once

#include "ParameterIds.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <map>
#include <memory>

// Renders through the hosted plug-in, with settings given in real units.
namespace hosted_render
{
inline constexpr double sampleRate = 48000.0;
inline constexpr int blockSize = 512;

using Settings = std::map<juce::String, float>; // parameter id -> real value

// Every slot audible, and the front pair from the matrix rather than the input.
extern const Settings everySlotAudible;

// Real values turned into 0..1 by the plug-in's own parameter ranges.
std::map<juce::String, float> normalised (const Settings&);

// The real value of every parameter, in host order, once the settings have
// gone through their 0..1 values as they go to the hosted plug-in; the others
// at their defaults.
std::array<float, parameter_ids::count> realValues (const Settings&);

// A new hosted instance on a stereo-in layout with the settings applied, prepared
// for playing at sampleRate in blocks of blockSize; fails the calling test when
// the plug-in does not load.
std::unique_ptr<juce::AudioPluginInstance> prepareHosted (const juce::AudioChannelSet& output, const Settings&);
} // namespace hosted_render
