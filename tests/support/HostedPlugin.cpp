#include "HostedPlugin.h"

#include <gtest/gtest.h>

namespace HostedPlugin
{
juce::File bundle()
{
    // The module sits in <bundle>/Contents/<architecture>/.
    return binary().getParentDirectory().getParentDirectory().getParentDirectory();
}

juce::File binary()
{
    return juce::File (VANTOR_VST3_BINARY);
}

juce::PluginDescription describe()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, bundle().getFullPathName());
    EXPECT_EQ (types.size(), 1) << "cannot load " << bundle().getFullPathName();
    return types.isEmpty() ? juce::PluginDescription() : *types[0];
}

std::unique_ptr<juce::AudioPluginInstance> create (double sampleRate, int blockSize)
{
    juce::VST3PluginFormat format;
    juce::String error;
    auto instance = format.createInstanceFromDescription (describe(), sampleRate, blockSize, error);
    EXPECT_NE (instance, nullptr) << error;
    return instance;
}

juce::AudioProcessor::BusesLayout layoutOf (const juce::AudioChannelSet& input, const juce::AudioChannelSet& output)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (input);
    layout.outputBuses.add (output);
    return layout;
}

juce::String vst3ParameterIdFor (const juce::String& textId)
{
    return juce::String (textId.hashCode() & 0x7fffffff);
}
} // namespace HostedPlugin
