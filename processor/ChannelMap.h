#pragma once

#include "OutputLayout.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <cstdint>
#include <optional>

// How the processor meets the host's channels: the output layout the engine
// works for, the host output channel of each engine output slot and the two
// host input channels the engine reads.
struct ChannelMap
{
    OutputLayoutKind layoutKind = Layout714;
    std::array<std::int32_t, numOutputSlots> outputMap = unrouted(); // -1: slot not routed
    std::int32_t inputLeftIndex = 0;
    std::int32_t inputRightIndex = 1;

    static constexpr std::array<std::int32_t, numOutputSlots> unrouted()
    {
        std::array<std::int32_t, numOutputSlots> map{};
        for (auto& channel : map)
            channel = -1;
        return map;
    }
};

bool operator== (const ChannelMap&, const ChannelMap&);

// The output layout of a main output set, or none for a set the plug-in does
// not serve. The order of the channels plays no part.
std::optional<OutputLayoutKind> classifyOutputLayout (const juce::AudioChannelSet& output);

// The map for a pair of main input and output sets under a format wrapper. It
// is defined for any sets, also ones the plug-in refuses: an output it does
// not serve counts as 7.1.4, with each slot that finds its channel routed; a
// stereo output takes L and R, any other of fewer than six channels nothing.
ChannelMap channelMapFor (const juce::AudioChannelSet& input,
                          const juce::AudioChannelSet& output,
                          juce::AudioProcessor::WrapperType wrapper);
