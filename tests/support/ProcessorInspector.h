#pragma once

#include "SimpleGainAudioProcessor.h"

#include <memory>

// Read-only access to the processor's routing state, for the tests.
class ProcessorInspector
{
public:
    static OutputLayoutKind layoutKind (const SimpleGainAudioProcessor& p)
    {
        return p.layoutKind;
    }
    static std::array<std::int32_t, numOutputSlots> outputMap (const SimpleGainAudioProcessor& p)
    {
        return p.outputMap;
    }
    static int inputLeftIndex (const SimpleGainAudioProcessor& p)
    {
        return p.inputLeftIndex;
    }
    static int inputRightIndex (const SimpleGainAudioProcessor& p)
    {
        return p.inputRightIndex;
    }
    static int cachedNumInputs (const SimpleGainAudioProcessor& p)
    {
        return p.cachedNumInputs;
    }
    static int cachedNumOutputs (const SimpleGainAudioProcessor& p)
    {
        return p.cachedNumOutputs;
    }
};

// A processor run on a layout of the host's choosing, whether or not the
// processor would accept it (some hosts force a layout anyway).
class ForcedLayoutProcessor : public SimpleGainAudioProcessor
{
public:
    bool isBusesLayoutSupported (const BusesLayout&) const override
    {
        return true;
    }
};

// Constructs a processor as the given format wrapper would.
template <typename Processor = SimpleGainAudioProcessor>
std::unique_ptr<Processor> makeProcessorFor (juce::AudioProcessor::WrapperType wrapper)
{
    juce::AudioProcessor::setTypeOfNextNewPlugin (wrapper);
    auto processor = std::make_unique<Processor>();
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    return processor;
}
