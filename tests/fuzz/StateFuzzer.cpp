// Hands arbitrary bytes to setStateInformation, as a host or a damaged project
// file could. Whatever the block, the restore must not crash, and afterwards
// every parameter must hold a finite value in its range, the state must save
// into a block that the plug-in takes again with the same values, and a block
// of audio must come out finite.
#include "ParameterIds.h"
#include "SimpleGainAudioProcessor.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{
using Values = std::array<float, parameter_ids::count>;

Values valuesOf (const SimpleGainAudioProcessor& processor)
{
    Values values{};
    for (int i = 0; i < parameter_ids::count; ++i)
    {
        const auto* parameter = processor.parameters.getParameter (parameter_ids::all[i]);
        const auto value = processor.parameters.getRawParameterValue (parameter_ids::all[i])->load();
        const auto& range = parameter->getNormalisableRange();
        if (!std::isfinite (value) || value < range.start || value > range.end)
            std::abort();
        values[(size_t) i] = value;
    }
    return values;
}

void checkAudioIsFinite (SimpleGainAudioProcessor& processor)
{
    juce::AudioBuffer<float> buffer (12, 64);
    for (int i = 0; i < 64; ++i)
    {
        buffer.setSample (0, i, std::sin (0.1f * (float) i));
        buffer.setSample (1, i, std::cos (0.07f * (float) i));
    }
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (!std::isfinite (buffer.getSample (channel, i)))
                std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size);

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // Kept until the process ends: at exit the framework's own statics may
    // already be gone, so it is never shut down.
    static const auto* juceInitialiser = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (juceInitialiser);

    if (size > (std::size_t) std::numeric_limits<int>::max())
        return 0;

    SimpleGainAudioProcessor processor;
    processor.prepareToPlay (48000.0, 64);
    processor.setStateInformation (data, (int) size);
    const auto restored = valuesOf (processor);

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    SimpleGainAudioProcessor second;
    if (!second.restoreState (saved.getData(), (int) saved.getSize()) || valuesOf (second) != restored)
        std::abort();

    checkAudioIsFinite (processor);
    return 0;
}
