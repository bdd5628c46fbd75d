#pragma once

#include "ParameterIds.h"
#include "SimpleGainAudioProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

// Small helpers shared by the processor's run-time tests.
namespace processor_test
{
using Values = std::array<float, parameter_ids::count>;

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
    for (int i = 0; i < parameter_ids::count; ++i)
        values[(size_t) i] = parameterValue (processor, parameter_ids::all[i]);
    return values;
}

// One parameter's value among every parameter's values in host order.
inline float valueIn (const Values& values, const char* id)
{
    for (int i = 0; i < parameter_ids::count; ++i)
        if (std::strcmp (parameter_ids::all[i], id) == 0)
            return values[(size_t) i];
    ADD_FAILURE() << "no parameter " << id;
    return 0.0f;
}

// The engine record that the parameter values (real units, host order) stand
// for on an output layout, worked out here from the rules rather than taken
// from the processor: each pair's angle moves by the divergence, within 0..180
// degrees; each weight moves by the tilt at its pair's moved angle (the
// centre's angle is 0), within -70..0 dB, and a silent weight stays silent;
// the other fields are the parameters as they stand, Keep L/R above 0.5, the
// mode rounded to the nearest of its three values. The EngineRecord tests
// hold it to records worked out by hand.
inline UpmixParams expectedEngineRecord (const Values& values, OutputLayoutKind layout)
{
    namespace id = parameter_ids;
    const auto value = [&values] (const char* parameterId) { return (double) valueIn (values, parameterId); };
    const auto spread = value (id::spread);
    const auto tilt = value (id::tilt);

    const auto angleOf = [&] (const char* correlId)
    { return std::clamp (value (correlId) * 180.0 + spread, 0.0, 180.0); };
    const auto weightOf = [&] (const char* weightId, double angle)
    {
        const auto base = value (weightId);
        if (base <= -70.0)
            return -70.0f;
        const auto tiltOffset = tilt * 24.0 * (2.0 * angle / 180.0 - 1.0);
        return (float) std::clamp (base + tiltOffset, -70.0, 0.0);
    };

    const auto angleLR = angleOf (id::correlLR);
    const auto angleLsRs = angleOf (id::correlLsRs);
    const auto angleLrsRrs = angleOf (id::correlLrsRrs);
    const auto angleLtfRtf = angleOf (id::correlLtfRtf);
    const auto angleLtbRtb = angleOf (id::correlLtbRtb);

    UpmixParams record;
    record.layoutKind = layout;
    record.corrLR = (float) (angleLR / 180.0);
    record.weightLR = weightOf (id::weightLR, angleLR);
    record.weightC = weightOf (id::weightC, 0.0);
    record.corrLsRs = (float) (angleLsRs / 180.0);
    record.weightLsRs = weightOf (id::weightLsRs, angleLsRs);
    record.corrLrsRrs = (float) (angleLrsRrs / 180.0);
    record.weightLrsRrs = weightOf (id::weightLrsRrs, angleLrsRrs);
    record.corrLtfRtf = (float) (angleLtfRtf / 180.0);
    record.weightLtfRtf = weightOf (id::weightLtfRtf, angleLtfRtf);
    record.corrLtbRtb = (float) (angleLtbRtb / 180.0);
    record.weightLtbRtb = weightOf (id::weightLtbRtb, angleLtbRtb);
    record.ambiance = (float) value (id::ambiance);
    record.heightLevelDb = (float) value (id::heightLevel);
    record.keepLR = value (id::keepLR) > 0.5;
    record.lfeMode = (std::int32_t) std::clamp (std::lround (value (id::lfeMode)), 0L, 2L);
    record.lfeFreqHz = (float) value (id::lfeFreq);
    record.lfeGainDb = (float) value (id::lfeGain);
    return record;
}

// Gives every parameter a value other than its default.
inline void setEveryParameterAwayFromItsDefault (SimpleGainAudioProcessor& processor)
{
    for (int i = 0; i < parameter_ids::count; ++i)
    {
        auto* parameter = processor.parameters.getParameter (parameter_ids::all[i]);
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
} // namespace processor_test
