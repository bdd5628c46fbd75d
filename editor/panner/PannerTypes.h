#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

// One loudspeaker of the panner. The two speakers of a pair hold +a and -a.
struct Speaker
{
    juce::String name;
    double azimuth = 0.0; // degrees, positive = left of the front
    double level = 0.0;   // dB; 0 = outer circle, -40 = innermost ring; see isMuted (SourceMute.h)
    std::uint32_t colour = 0;
    float meter = 0.0f; // smoothed meter value 0..1
    int pairIndex = -1; // index into the pairs; -1 for C and LFE
};

// A mirrored pair of speakers, addressed by its group name.
struct SpeakerPair
{
    juce::String name;
    int leftIndex = -1;
    int rightIndex = -1;
    double minAngle = 0.0; // range of the absolute azimuth, degrees
    double maxAngle = 180.0;
};

// One row of the legend: a source group with its colour and rectangle.
struct LegendRow
{
    juce::String name;
    std::uint32_t colour = 0;
    juce::Rectangle<float> bounds;
};

// Where a speaker sits on the panner.
struct SpeakerPlacement
{
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f; // distance from the centre along the azimuth
    bool muted = false;
};

namespace panner
{
inline constexpr double radius = 180.0;       // units at 0 dB
inline constexpr double innerFraction = 0.14; // radius fraction of -40 dB and below
inline constexpr double muteZoneFraction = 0.8 * innerFraction;
inline constexpr double minEditLevelDb = -40.0;
inline constexpr double maxEditLevelDb = 0.0;
inline constexpr float mutedRingRadius = 9.0f;
inline constexpr float hitRadiusSquared = 17.0f * 17.0f;
inline constexpr float heightHitBias = 20.0f; // squared units in favour of a height speaker
inline constexpr int firstHeightPair = 3;     // pairs 0..2 stand on the floor
inline constexpr int sourceDotCount = 512;
} // namespace panner
