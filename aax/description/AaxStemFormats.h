#pragma once

#include "AaxTypes.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>
#include <vector>

namespace vantor::aax
{
// A stem format: the format's index in the upper 16 bits, its channel count
// in the lower 16 bits.
using StemFormat = std::int32_t;

constexpr StemFormat makeStemFormat (std::int32_t index, std::int32_t numChannels)
{
    return (index << 16) | numChannels;
}

namespace stem
{
inline constexpr StemFormat none = static_cast<StemFormat> (0xFFFF0000u); // no format index, no channels
inline constexpr StemFormat stereo = makeStemFormat (1, 2);
inline constexpr StemFormat surround51 = makeStemFormat (6, 6);
inline constexpr StemFormat surround71 = makeStemFormat (12, 8);
inline constexpr StemFormat surround712 = makeStemFormat (13, 10);
inline constexpr StemFormat surround714 = makeStemFormat (26, 12);
} // namespace stem

// The 34 stem formats the description offers, in the order it tries them.
const std::vector<StemFormat>& describedStemFormats();

// The channel set of a stem format; disabled for none or an unknown format.
juce::AudioChannelSet channelSetForStemFormat (StemFormat);

// The stem format of a channel set: none for a disabled set, nothing for a
// set without a stem format of its own.
std::optional<StemFormat> stemFormatForChannelSet (const juce::AudioChannelSet&);
} // namespace vantor::aax
