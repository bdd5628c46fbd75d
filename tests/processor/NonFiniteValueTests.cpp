#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace processor_test;
namespace id = parameter_ids;

namespace
{
constexpr int numChannels = 12;
constexpr int blockSize = 64; // the scope takes every fourth pair
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float largestFloat = std::numeric_limits<float>::max();
const float nonFiniteValues[] = {std::numeric_limits<float>::quiet_NaN(), infinity, -infinity};

// Hands a parameter a normalised value as a host does: the VST3 wrapper passes
// on what it gets, a value that is not a number included.
void hostSets (SimpleGainAudioProcessor& processor, const char* parameterId, float normalisedValue)
{
    processor.parameters.getParameter (parameterId)->setValueNotifyingHost (normalisedValue);
}

// The normalised value a parameter holds after the host handed it a value
// that is not finite: the value it held for a NaN, the ends of its range for
// the infinities.
float normalisedAfter (float nonFinite, float held)
{
    if (std::isnan (nonFinite))
        return held;
    return nonFinite > 0.0f ? 1.0f : 0.0f;
}

// The value of a parameter in the state the processor would save.
float savedValue (SimpleGainAudioProcessor& processor, const char* parameterId)
{
    return (float) processor.parameters.copyState().getChildWithProperty ("id", parameterId).getProperty ("value");
}

// Everything a block leaves behind: the output, the twelve meters and what the
// scope reader gets.
struct BlockResult
{
    std::vector<float> samples;
    std::vector<float> meters;
    std::vector<float> scope;

    bool operator== (const BlockResult& other) const
    {
        return samples == other.samples && meters == other.meters && scope == other.scope;
    }
};

BlockResult runBlock (SimpleGainAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    BlockResult result;
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            result.samples.push_back (buffer.getSample (channel, i));
    for (const auto& meter : processor.meterLevels)
        result.meters.push_back (meter.load());

    std::vector<float> left (SimpleGainAudioProcessor::maxScopeRead), right (left.size());
    const auto count = (size_t) processor.readScopeSamples (left.data(), right.data());
    result.scope.assign (left.begin(), left.begin() + (std::ptrdiff_t) count);
    result.scope.insert (result.scope.end(), right.begin(), right.begin() + (std::ptrdiff_t) count);
    return result;
}

BlockResult processToneBlock (SimpleGainAudioProcessor& processor, int block)
{
    juce::AudioBuffer<float> buffer (numChannels, blockSize);
    buffer.clear();
    fillStereoTone (buffer, block * blockSize);
    return runBlock (processor, buffer);
}

// A prepared processor with parameter values of the test's choosing, fed the
// tone block by block.
class ProcessorRun
{
public:
    explicit ProcessorRun (std::function<void (SimpleGainAudioProcessor&)> setUp)
    {
        setUp (processor);
        processor.prepareToPlay (48000.0, blockSize);
    }

    BlockResult next()
    {
        return processToneBlock (processor, block++);
    }

    SimpleGainAudioProcessor processor;

private:
    int block = 0;
};
} // namespace

TEST (NonFiniteParameter, ANaNNeverBecomesAValueAndTheInfinitiesGoToTheEnds)
{
    // Every parameter, first on a fresh processor and then away from its
    // default: the parameter, the tree's atomic that the audio path reads and
    // the state to be saved all agree on the value.
    for (const auto* parameterId : id::all)
        for (const auto nonFinite : nonFiniteValues)
        {
            SCOPED_TRACE (juce::String (parameterId) + " " + juce::String (nonFinite));
            SimpleGainAudioProcessor processor;
            auto& parameter = *processor.parameters.getParameter (parameterId);

            for (const auto held : {parameter.getDefaultValue(), std::fmod (parameter.getDefaultValue() + 0.4f, 1.0f)})
            {
                hostSets (processor, parameterId, held);
                const auto before = parameter.getValue();
                hostSets (processor, parameterId, nonFinite);

                const auto expected = normalisedAfter (nonFinite, before);
                EXPECT_EQ (parameter.getValue(), expected);
                EXPECT_EQ (parameterValue (processor, parameterId), parameter.convertFrom0to1 (expected));
                EXPECT_EQ (savedValue (processor, parameterId), parameter.convertFrom0to1 (expected));

                // The same without telling anyone.
                parameter.setValue (nonFinite);
                EXPECT_EQ (parameter.getValue(), expected);
            }
        }
}

TEST (NonFiniteParameter, ANaNFromTheHostIsHeardAsTheValueHeldAndAnInfinityAsTheEnd)
{
    // Each value is heard at the default settings, so that holding it, rather
    // than the default or a third value, shows in the sound.
    struct Case
    {
        const char* parameterId;
        float first, second;
    };
    const Case cases[] = {
        {id::spread, 30.0f, -20.0f},
        {id::tilt, 0.5f, -0.4f},
        {id::keepLR, 0.0f, 1.0f},
        {id::correlLR, 0.3f, 0.7f},
        {id::weightC, -2.0f, -20.0f},
        {id::lfeFreq, 120.0f, 50.0f},
        {id::lfeMode, 2.0f, 1.0f},
        {id::outGain, -6.0f, 3.0f},
    };
    for (const auto& c : cases)
        for (const auto nonFinite : nonFiniteValues)
        {
            SCOPED_TRACE (juce::String (c.parameterId) + " " + juce::String (nonFinite));
            // first, not finite, second, not finite, four blocks each; the
            // steady run is handed what the parameter then holds
            ProcessorRun episodes ([&] (auto& p) { setParameter (p, c.parameterId, c.first); });
            ProcessorRun steady ([&] (auto& p) { setParameter (p, c.parameterId, c.first); });
            ProcessorRun atDefault ([] (auto&) {});

            bool defaultSoundsDifferent = false;
            for (int block = 0; block < 16; ++block)
            {
                if (block == 4 || block == 12)
                {
                    const auto held = steady.processor.parameters.getParameter (c.parameterId)->getValue();
                    hostSets (episodes.processor, c.parameterId, nonFinite);
                    hostSets (steady.processor, c.parameterId, normalisedAfter (nonFinite, held));
                }
                if (block == 8)
                {
                    setParameter (episodes.processor, c.parameterId, c.second);
                    setParameter (steady.processor, c.parameterId, c.second);
                }

                const auto expected = steady.next();
                ASSERT_TRUE (episodes.next() == expected) << "block " << block;
                defaultSoundsDifferent = defaultSoundsDifferent || !(atDefault.next() == expected);
            }
            EXPECT_TRUE (defaultSoundsDifferent) << "the comparison cannot tell the value from the default";
        }
}

TEST (NonFiniteParameter, ANaNBeforeAnyOtherValueIsHeardAsTheDefault)
{
    for (const auto* parameterId : id::all)
    {
        SCOPED_TRACE (parameterId);
        ProcessorRun withNaN ([&] (auto& p) { hostSets (p, parameterId, std::numeric_limits<float>::quiet_NaN()); });
        ProcessorRun atDefault ([] (auto&) {});
        for (int block = 0; block < 4; ++block)
            ASSERT_TRUE (withNaN.next() == atDefault.next()) << "block " << block;
    }
}

TEST (NonFiniteInput, SamplesThatAreNotFiniteReadAsZeroForEngineMetersAndScope)
{
    // One processor is fed bursts, the other zeros in their place; samples 0,
    // 4, 8, ... of each block also feed the scope.
    struct Burst
    {
        int channel, block, start, length;
        float value;
    };
    const Burst bursts[] = {
        {0, 1, 0, 10, nonFiniteValues[0]},
        {1, 2, 8, 3, infinity},
        {0, 3, 60, 4, -infinity},
        {1, 3, 60, 4, nonFiniteValues[0]},
        {0, 4, 0, blockSize, infinity},
    };

    for (const auto keepLR : {1.0f, 0.0f})
    {
        SCOPED_TRACE (keepLR);
        ProcessorRun withBursts ([&] (auto& p) { setParameter (p, id::keepLR, keepLR); });
        ProcessorRun withZeros ([&] (auto& p) { setParameter (p, id::keepLR, keepLR); });
        for (int block = 0; block < 8; ++block)
        {
            juce::AudioBuffer<float> burst (numChannels, blockSize), zeros (numChannels, blockSize);
            for (auto* buffer : {&burst, &zeros})
            {
                buffer->clear();
                fillStereoTone (*buffer, block * blockSize);
            }
            for (const auto& b : bursts)
                if (b.block == block)
                {
                    juce::FloatVectorOperations::fill (burst.getWritePointer (b.channel, b.start), b.value, b.length);
                    zeros.clear (b.channel, b.start, b.length);
                }

            ASSERT_TRUE (runBlock (withBursts.processor, burst) == runBlock (withZeros.processor, zeros))
                << "block " << block;
        }
    }
}

TEST (NonFiniteOutput, InputAtTheLargestFloatComesOutFiniteOnEveryOutputAndMeter)
{
    // The largest gains, with keep L/R adding the input to the front pair.
    ProcessorRun run (
        [] (auto& p)
        {
            setParameter (p, id::outGain, 6.0f);
            setParameter (p, id::lfeGain, 10.0f);
            setParameter (p, id::heightLevel, 0.0f);
            setParameter (p, id::weightLtfRtf, 0.0f);
        });
    const auto isFinite = [] (float value) { return std::isfinite (value); };

    for (int block = 0; block < 8; ++block)
    {
        juce::AudioBuffer<float> buffer (numChannels, blockSize);
        buffer.clear();
        fillStereoTone (buffer, block * blockSize);
        for (int i = 0; i < blockSize && block < 4; ++i)
            for (int channel = 0; channel < 2; ++channel)
                buffer.setSample (channel, i, (i / 16) % 2 == 0 ? largestFloat : -largestFloat);

        const auto result = runBlock (run.processor, buffer);
        ASSERT_TRUE (std::all_of (result.samples.begin(), result.samples.end(), isFinite)) << "block " << block;
        ASSERT_TRUE (std::all_of (result.meters.begin(), result.meters.end(), isFinite)) << "block " << block;
        if (block == 0)
        {
            EXPECT_EQ (result.meters[SlotL], largestFloat) << "the input did reach beyond the largest float";
        }
    }
}
