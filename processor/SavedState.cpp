/*
 * Saves and restores the plug-in's state. A save copies the parameter tree and encodes it with the
 * current parameter values. A restore decodes the block against the tree's type and installs it
 * only when a tree comes back.
 */
#include "SimpleGainAudioProcessor.h"
#include "StateCodec.h"

void SimpleGainAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto state = parameters.copyState();
    state_codec::encodeStateBlock (std::move (state), currentParameterValues(), destData);
}

void SimpleGainAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // The host expects no answer, so a refused block is dropped here and the parameters stay as
    // they were.
    restoreState (data, sizeInBytes);
}

bool SimpleGainAudioProcessor::restoreState (const void* data, int sizeInBytes)
{
    const auto state = decodeState (data, sizeInBytes);
    if (!state.has_value())
        return false;

    parameters.replaceState (*state);
    return true;
}

std::optional<juce::ValueTree> SimpleGainAudioProcessor::decodeState (const void* data, int sizeInBytes) const
{
    return state_codec::decodeStateBlock (data, sizeInBytes, parameters.state.getType());
}
