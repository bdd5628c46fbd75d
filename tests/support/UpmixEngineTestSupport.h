#pragma once

#include "UpmixEngine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <type_traits>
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

// The parameter defaults with a table case's change applied.
inline UpmixParams parameterDefaultsWith (const std::function<void (UpmixParams&)>& change)
{
    UpmixParams record = parameterDefaultRecord();
    change (record);
    return record;
}

// The parameter defaults changed so that signal reaches every kind of output.
inline UpmixParams busyRecord()
{
    UpmixParams record = parameterDefaultRecord();
    record.keepLR = false;
    record.lfeMode = 2;
    record.weightLrsRrs = -6.0f;
    record.weightLtfRtf = 0.0f;
    record.weightLtbRtb = -6.0f;
    record.heightLevelDb = 0.0f;
    return record;
}

// One field of the engine's parameter record, for tables that go through every
// field: its name, its value, and the smallest change that makes it another
// value (the next float up, the other truth value, or another layout or mode).
struct RecordField
{
    const char* name = nullptr;
    std::function<double (const UpmixParams&)> read;
    std::function<void (UpmixParams&)> nudge;
};

template <typename Value> RecordField recordField (const char* name, Value UpmixParams::*member)
{
    return {name,
            [member] (const UpmixParams& record) { return static_cast<double> (record.*member); },
            [member] (UpmixParams& record)
            {
                auto& value = record.*member;
                if constexpr (std::is_same_v<Value, bool>)
                    value = !value;
                else if constexpr (std::is_integral_v<Value>)
                    value = value == 0 ? 1 : 0;
                else
                    value = std::nextafter (value, std::numeric_limits<Value>::infinity());
            }};
}

constexpr std::size_t numRecordFields = 18;

// Every field of UpmixParams, in declaration order.
inline const std::array<RecordField, numRecordFields>& upmixParamsFields()
{
    // Stops compiling when the record gains or loses a field, so that this
    // list cannot fall behind it.
    [[maybe_unused]] const auto& [layoutKind,
                                  corrLR,
                                  weightLR,
                                  weightC,
                                  corrLsRs,
                                  weightLsRs,
                                  corrLrsRrs,
                                  weightLrsRrs,
                                  corrLtfRtf,
                                  weightLtfRtf,
                                  corrLtbRtb,
                                  weightLtbRtb,
                                  ambiance,
                                  heightLevelDb,
                                  keepLR,
                                  lfeMode,
                                  lfeFreqHz,
                                  lfeGainDb] = UpmixParams{};

    static const std::array<RecordField, numRecordFields> fields{
        recordField ("layoutKind", &UpmixParams::layoutKind),
        recordField ("corrLR", &UpmixParams::corrLR),
        recordField ("weightLR", &UpmixParams::weightLR),
        recordField ("weightC", &UpmixParams::weightC),
        recordField ("corrLsRs", &UpmixParams::corrLsRs),
        recordField ("weightLsRs", &UpmixParams::weightLsRs),
        recordField ("corrLrsRrs", &UpmixParams::corrLrsRrs),
        recordField ("weightLrsRrs", &UpmixParams::weightLrsRrs),
        recordField ("corrLtfRtf", &UpmixParams::corrLtfRtf),
        recordField ("weightLtfRtf", &UpmixParams::weightLtfRtf),
        recordField ("corrLtbRtb", &UpmixParams::corrLtbRtb),
        recordField ("weightLtbRtb", &UpmixParams::weightLtbRtb),
        recordField ("ambiance", &UpmixParams::ambiance),
        recordField ("heightLevelDb", &UpmixParams::heightLevelDb),
        recordField ("keepLR", &UpmixParams::keepLR),
        recordField ("lfeMode", &UpmixParams::lfeMode),
        recordField ("lfeFreqHz", &UpmixParams::lfeFreqHz),
        recordField ("lfeGainDb", &UpmixParams::lfeGainDb)};
    return fields;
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

// Runs the whole input through the engine in blocks of blockSize; either input
// may be null.
inline EngineOutputs
runEngine (UpmixEngine& engine, const float* left, const float* right, std::size_t length, std::size_t blockSize = 512)
{
    EngineOutputs outputs (length);
    for (std::size_t start = 0; start < length; start += blockSize)
    {
        const auto count = static_cast<std::int32_t> (std::min (blockSize, length - start));
        std::array<float*, numOutputSlots> blockOutputs{};
        for (std::size_t slot = 0; slot < numOutputSlots; ++slot)
            blockOutputs[slot] = outputs.pointers[slot] + start;
        engine.process (left != nullptr ? left + start : nullptr,
                        right != nullptr ? right + start : nullptr,
                        blockOutputs.data(),
                        count);
    }
    return outputs;
}
