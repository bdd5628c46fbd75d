/*
 * Turns settings in real units into 0..1 values through a local SimpleGainAudioProcessor's
 * parameter ranges, then sets them on a hosted instance by their position in parameter_ids::all.
 * prepareHosted loads the plug-in, sets the stereo-in layout, applies the settings and only then
 * calls prepareToPlay. realValues pushes the same 0..1 values through a local processor and reads
 * all parameters back, so a test can compare against what the hosted plug-in holds.
 */
#include "HostedRender.h"

#include "BusesLayoutOf.h"
#include "HostedPlugin.h"
#include "ParameterIds.h"
#include "ProcessorTestHelpers.h"
#include "SimpleGainAudioProcessor.h"

#include <gtest/gtest.h>

namespace hosted_render
{
namespace id = parameter_ids;

// Parameters not listed here stay at the plug-in's defaults.
const Settings everySlotAudible{{id::keepLR, 0.0f},
                                {id::weightLR, -6.0f},
                                {id::weightC, -6.0f},
                                {id::weightLsRs, -6.0f},
                                {id::weightLrsRrs, -6.0f},
                                {id::weightLtfRtf, -6.0f},
                                {id::weightLtbRtb, -6.0f},
                                {id::heightLevel, 0.0f},
                                {id::ambiance, 0.3f},
                                {id::lfeGain, 0.0f},
                                {id::spread, 10.0f},
                                {id::tilt, 0.2f}};

namespace
{
// Sets parameters of the hosted plug-in by their position in the host's list.
void applyToHosted (juce::AudioPluginInstance& plugin, const Settings& settings)
{
    // Each id is searched for linearly in id::all; an id missing from that list sets nothing, and
    // setValue takes the 0..1 value without notifying the host.
    for (const auto& [parameterId, value] : normalised (settings))
        for (int index = 0; index < id::count; ++index)
            if (parameterId == id::all[index])
                plugin.getParameters()[index]->setValue (value);
}
} // namespace

std::map<juce::String, float> normalised (const Settings& settings)
{
    // This processor serves only for its ranges, so every id in settings must name one of its
    // parameters.
    SimpleGainAudioProcessor ranges;
    std::map<juce::String, float> values;
    for (const auto& [parameterId, value] : settings)
        values[parameterId] = ranges.parameters.getParameter (parameterId)->convertTo0to1 (value);
    return values;
}

std::array<float, parameter_ids::count> realValues (const Settings& settings)
{
    // The values reach this processor as 0..1, as they reach the hosted one, so any rounding or
    // clamping by a range shows in the values read back.
    SimpleGainAudioProcessor processor;
    for (const auto& [parameterId, value] : normalised (settings))
        processor.parameters.getParameter (parameterId)->setValueNotifyingHost (value);
    return processor_test::allParameterValues (processor);
}

std::unique_ptr<juce::AudioPluginInstance> prepareHosted (const juce::AudioChannelSet& output, const Settings& settings)
{
    auto plugin = hosted_plugin::create (sampleRate, blockSize);
    if (plugin == nullptr)
        return nullptr;
    // A layout the plug-in refuses fails the test with the output set's description, but setup
    // goes on.
    EXPECT_TRUE (plugin->setBusesLayout (layoutOf (juce::AudioChannelSet::stereo(), output)))
        << output.getDescription();
    applyToHosted (*plugin, settings);
    plugin->prepareToPlay (sampleRate, blockSize);
    return plugin;
}
} // namespace hosted_render
