#pragma once

#include "UpmixEngine.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

// The record the processor builds from a fresh instance's parameters (divergence
// and tilt 0, so effective values equal the stored ones).
inline UpmixParams parameterDefaultRecord()
{
    UpmixParams p;
    p.layoutKind = Layout714;
    p.corrLR = 0.5f;
    p.weightLR = 0.0f;
    p.weightC = -8.0f;
    p.corrLsRs = 0.75f;
    p.weightLsRs = -3.0f;
    p.corrLrsRrs = 164.0f / 180.0f;
    p.weightLrsRrs = -70.0f;
    p.corrLtfRtf = 0.25f;
    p.weightLtfRtf = -70.0f;
    p.corrLtbRtb = 0.75f;
    p.weightLtbRtb = -70.0f;
    p.ambiance = 0.5f;
    p.heightLevelDb = -25.0f;
    p.keepLR = true;
    p.lfeMode = 0;
    p.lfeFreqHz = 80.0f;
    p.lfeGainDb = -10.0f;
    return p;
}

// Reproducible white noise in -1..1.
inline std::vector<float> makeNoise (std::size_t length, std::uint32_t seed)
{
    std::mt19937 generator (seed);
    std::uniform_real_distribution<float> distribution (-1.0f, 1.0f);
    std::vector<float> samples (length);
    for (auto& sample : samples)
        sample = distribution (generator);
    return samples;
}

// Twelve output buffers in OutputSlot order, pre-filled with a sentinel so that
// unwritten samples show.
struct EngineOutputs
{
    static constexpr float sentinel = 12345.0f;

    explicit EngineOutputs (std::size_t length)
    {
        for (std::size_t slot = 0; slot < numOutputSlots; ++slot)
        {
            buffers[slot].assign (length, sentinel);
            pointers[slot] = buffers[slot].data();
        }
    }

    std::array<std::vector<float>, numOutputSlots> buffers;
    std::array<float*, numOutputSlots> pointers{};
};
