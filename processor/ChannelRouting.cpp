/*
 * Accepts a layout only when the main output is one of the served kinds and the main input is
 * stereo or identical to the output. It also rebuilds the cached channel counts and map from the
 * current bus layout.
 */
#include "SimpleGainAudioProcessor.h"

bool SimpleGainAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto outputSet = layouts.getMainOutputChannelSet();
    const auto inputSet = layouts.getMainInputChannelSet();

    if (!classifyOutputLayout (outputSet).has_value())
        return false;

    if (inputSet == juce::AudioChannelSet::stereo())
        return true;

    return inputSet == outputSet;
}

void SimpleGainAudioProcessor::updateChannelMaps()
{
    const auto layout = getBusesLayout();
    const auto inputSet = layout.getMainInputChannelSet();
    const auto outputSet = layout.getMainOutputChannelSet();

    cachedNumInputs = inputSet.size();
    cachedNumOutputs = outputSet.size();
    channelMap = channelMapFor (inputSet, outputSet, wrapperType);
}
