#pragma once

#include "SimpleGainAudioProcessor.h"

#include <memory>

// Read-only access to the processor's routing state, for the tests: the
// channel map it built last and the channel counts it was built for.
class ProcessorInspector
{
public:
    static ChannelMap channelMap (const SimpleGainAudioProcessor& p)
    {
        return p.channelMap;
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
