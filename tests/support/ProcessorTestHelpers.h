#pragma once

#include "ParameterIds.h"
#include "PluginProcessor.h"

#include <array>
#include <cmath>

// Small helpers shared by the processor's run-time tests.
namespace ProcessorTest
{
using Values = std::array<float, ParameterIds::count>;

// Sets a parameter in real units the way a host would, through its 0..1 value.
inline void setParameter (SimpleGainAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline float parameterValue (const SimpleGainAudioProcessor& processor, const char* id)
{
    return processor.parameters.getRawParameterValue (id)->load();
}

// Every parameter's real value, in host order.
inline Values allParameterValues (const SimpleGainAudioProcessor& processor)
{
    Values values{};
    for (int i = 0; i < ParameterIds::count; ++i)
        values[(size_t) i] = parameterValue (processor, ParameterIds::all[i]);
    return values;
}

// Gives every parameter a value other than its default.
inline void setEveryParameterAwayFromItsDefault (SimpleGainAudioProcessor& processor)
{
    for (int i = 0; i < ParameterIds::count; ++i)
    {
        auto* parameter = processor.parameters.getParameter (ParameterIds::all[i]);
        parameter->setValueNotifyingHost (std::fmod (parameter->getDefaultValue() + 0.37f + 0.013f * (float) i, 1.0f));
    }
}

// Writes two distinct test tones into channels 0 and 1, starting at a running
// sample position so that consecutive blocks continue the signal.
inline void fillStereoTone (juce::AudioBuffer<float>& buffer, int startSample, float level = 0.5f)
{
    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        const auto t = (float) (startSample + i);
        buffer.setSample (0, i, level * std::sin (0.031f * t));
        if (buffer.getNumChannels() > 1)
            buffer.setSample (1, i, level * std::sin (0.017f * t + 1.0f));
    }
}

// Runs one block of the test tone through the processor and returns it.
inline juce::AudioBuffer<float>
processTone (SimpleGainAudioProcessor& processor, int numChannels, int numSamples, int startSample)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    buffer.clear();
    fillStereoTone (buffer, startSample);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    return buffer;
}
} // namespace ProcessorTest
