// Speed of the whole processBlock: input copy, scope feed, parameter record,
// engine, output gain, meters and routing, for 7.1.4 at 48 kHz in blocks of
// 512. "realtime_factor" is seconds of audio processed per CPU second; the
// target is at least 500 on one core.

#include "ParameterIds.h"
#include "SimpleGainAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <random>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int blocksPerSecond = 94; // just over one second of audio

void setParameter (SimpleGainAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

// Every output audible, so that no part of the work is skipped.
void audibleSettings (SimpleGainAudioProcessor& processor)
{
    namespace id = parameter_ids;
    setParameter (processor, id::keepLR, 0.0f);
    setParameter (processor, id::lfeMode, 2.0f);
    setParameter (processor, id::weightLrsRrs, -6.0f);
    setParameter (processor, id::weightLtfRtf, -3.0f);
    setParameter (processor, id::weightLtbRtb, -6.0f);
    setParameter (processor, id::heightLevel, -6.0f);
    setParameter (processor, id::outGain, -2.0f);
}

void fillNoise (juce::AudioBuffer<float>& buffer)
{
    std::mt19937 generator (1);
    std::uniform_real_distribution<float> distribution (-1.0f, 1.0f);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (channel, i, distribution (generator));
}

// One second of audio per iteration; with automateGain the output gain moves
// every block, so that every block ramps.
void runProcessBlock (benchmark::State& state, bool automateGain)
{
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    SimpleGainAudioProcessor processor;
    audibleSettings (processor);
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> source (2, blockSize * blocksPerSecond);
    fillNoise (source);
    juce::AudioBuffer<float> buffer (12, blockSize);
    juce::MidiBuffer midi;
    auto* gain = processor.parameters.getParameter (parameter_ids::outGain);

    for (auto _ : state)
    {
        for (int block = 0; block < blocksPerSecond; ++block)
        {
            if (automateGain)
                gain->setValueNotifyingHost ((float) (block % 2) * 0.1f + 0.5f);

            buffer.copyFrom (0, 0, source, 0, block * blockSize, blockSize);
            buffer.copyFrom (1, 0, source, 1, block * blockSize, blockSize);
            processor.processBlock (buffer, midi);
        }
        benchmark::DoNotOptimize (buffer.getReadPointer (11));
    }

    const auto secondsOfAudio = (double) (blockSize * blocksPerSecond) / sampleRate;
    state.counters["realtime_factor"] =
        benchmark::Counter (secondsOfAudio * (double) state.iterations(), benchmark::Counter::kIsRate);
}

void BM_ProcessBlock714 (benchmark::State& state)
{
    runProcessBlock (state, false);
}

void BM_ProcessBlock714GainRamp (benchmark::State& state)
{
    runProcessBlock (state, true);
}
} // namespace

BENCHMARK (BM_ProcessBlock714)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ProcessBlock714GainRamp)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
