#include "EngineRecord.h"
#include "SimpleGainAudioProcessor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr float meterDecay = 0.95f;
constexpr float gainTolerance = 1.0e-6f;
constexpr float gainFloorDb = -100.0f;
constexpr float largestFloat = std::numeric_limits<float>::max();

void growTo (std::vector<float>& samples, int numSamples)
{
    if ((int) samples.size() < numSamples)
        samples.resize ((size_t) numSamples, 0.0f);
}

// Copies samples, reading every one that is not a finite number as 0.
void copyFinite (const float* source, float* destination, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
        destination[i] = std::isfinite (source[i]) ? source[i] : 0.0f;
}

float targetGainFor (float decibels)
{
    return decibels > gainFloorDb ? std::pow (10.0f, decibels * 0.05f) : 0.0f;
}

float peakOf (const std::vector<float>& samples, int numSamples)
{
    const auto range = juce::FloatVectorOperations::findMinAndMax (samples.data(), numSamples);
    return std::max (-range.getStart(), range.getEnd());
}

// The peak of one output after its samples beyond the largest float have been
// held at it. An input close to the largest float can leave the engine and the
// output gain beyond it, as infinity; the host and the meter get finite values.
float finitePeakOf (std::vector<float>& samples, int numSamples)
{
    const auto peak = peakOf (samples, numSamples);
    if (peak <= largestFloat)
        return peak;

    juce::FloatVectorOperations::clip (samples.data(), samples.data(), -largestFloat, largestFloat, numSamples);
    return largestFloat;
}
} // namespace

void SimpleGainAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    updateChannelMaps();

    engine.prepare (sampleRate);
    engine.setParameters (buildEngineParams(), true);

    const auto size = (size_t) std::max (maximumExpectedSamplesPerBlock, 1);
    outputScratch.assign ((size_t) numOutputSlots, std::vector<float> (size, 0.0f));
    for (auto& channel : inputScratch)
        channel.assign (size, 0.0f);
    gainRamp.assign (size, 0.0f);

    if (!scopeRingsPublished.load())
    {
        scopeLeft.resize ((size_t) scopeRingSize, 0.0f);
        scopeRight.resize ((size_t) scopeRingSize, 0.0f);
    }

    scopeWriteIndex.store (0);
    scopeReadIndex.store (0);
    scopeRingsPublished.store (true);
}

void SimpleGainAudioProcessor::releaseResources()
{
    outputScratch.clear();
}

void SimpleGainAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // A block of no samples (VST3 hosts send them to flush parameter changes,
    // and a count below zero is a host's fault) has nothing to play: it must
    // neither touch a sample nor move the meters, the scope or the gain ramp.
    const auto numSamples = buffer.getNumSamples();
    if (numSamples <= 0)
        return;

    juce::ScopedNoDenormals noDenormals;

    const auto numInputs = getTotalNumInputChannels();
    const auto numOutputs = getTotalNumOutputChannels();

    if (numInputs != cachedNumInputs || numOutputs != cachedNumOutputs)
        updateChannelMaps();

    // A host buffer may hold fewer channels than the bus counts promise; such
    // channels read as silence and receive nothing.
    const auto readableInputs = std::min (numInputs, buffer.getNumChannels());
    const auto writableOutputs = std::min (numOutputs, buffer.getNumChannels());

    const std::array<std::int32_t, 2> inputIndices{channelMap.inputLeftIndex, channelMap.inputRightIndex};
    for (size_t side = 0; side < 2; ++side)
    {
        auto& scratch = inputScratch[side];
        growTo (scratch, numSamples);
        const auto index = inputIndices[side];

        // A sample that is not a finite number would stay in the filters for
        // good: the engine, its keep path, the meters and the scope hear it as
        // silence.
        if (index >= 0 && index < readableInputs)
            copyFinite (buffer.getReadPointer (index), scratch.data(), numSamples);
        else
            std::fill_n (scratch.begin(), numSamples, 0.0f);
    }

    feedScope (numSamples);

    if (outputScratch.size() != (size_t) numOutputSlots || (int) outputScratch.front().size() < numSamples)
        outputScratch.assign ((size_t) numOutputSlots, std::vector<float> ((size_t) numSamples, 0.0f));

    std::array<float*, numOutputSlots> outputs{};
    for (size_t slot = 0; slot < outputs.size(); ++slot)
        outputs[slot] = outputScratch[slot].data();

    engine.setParameters (buildEngineParams(), false);
    engine.process (inputScratch[0].data(), inputScratch[1].data(), outputs.data(), numSamples);

    applyOutputGain (numSamples);

    buffer.clear();
    updateMetersAndRoute (buffer, numSamples, writableOutputs);
}

void SimpleGainAudioProcessor::applyOutputGain (int numSamples)
{
    const auto target = targetGainFor (valueOf (Parameter::outGain));
    const auto start = currentOutputGain;
    currentOutputGain = target;

    if (std::abs (target - start) < gainTolerance)
    {
        if (std::abs (target - 1.0f) > gainTolerance)
            for (auto& channel : outputScratch)
                juce::FloatVectorOperations::multiply (channel.data(), target, numSamples);
        return;
    }

    // The ramp's gains are accumulated once, in single precision, and then
    // applied to every channel.
    growTo (gainRamp, numSamples);
    const auto step = (target - start) / (float) numSamples;
    auto gain = start;
    for (int i = 0; i < numSamples; ++i)
    {
        gain += step;
        gainRamp[(size_t) i] = gain;
    }

    for (auto& channel : outputScratch)
        juce::FloatVectorOperations::multiply (channel.data(), gainRamp.data(), numSamples);
}

void SimpleGainAudioProcessor::updateMetersAndRoute (juce::AudioBuffer<float>& buffer, int numSamples, int numOutputs)
{
    for (int slot = 0; slot < numOutputSlots; ++slot)
    {
        auto& samples = outputScratch[(size_t) slot];
        const auto peak = finitePeakOf (samples, numSamples);
        auto& meter = meterLevels[(size_t) slot];
        const auto old = meter.load();
        meter.store (peak > old ? peak : old * meterDecay);

        const auto destination = channelMap.outputMap[(size_t) slot];
        if (destination >= 0 && destination < numOutputs)
            buffer.copyFrom (destination, 0, samples.data(), numSamples);
    }
}

UpmixParams SimpleGainAudioProcessor::buildEngineParams() const
{
    return engineRecordOf (currentParameterValues(), channelMap.layoutKind);
}
