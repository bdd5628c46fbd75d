/*
 * Finds the bundle from the binary path fixed at build time and loads it through a
 * VST3PluginFormat. load describes the bundle first and only creates an instance when it describes
 * exactly one type.
 */
#include "HostedPluginLoading.h"

namespace hosted_plugin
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

juce::OwnedArray<juce::PluginDescription> describeAll (const juce::File& bundleToLoad)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, bundleToLoad.getFullPathName());
    return types;
}

std::unique_ptr<juce::AudioPluginInstance>
load (const juce::File& bundleToLoad, double sampleRate, int blockSize, juce::String& error)
{
    const auto types = describeAll (bundleToLoad);
    // Zero types and several types both end here, with error filled and null returned; otherwise
    // createInstanceFromDescription reports its own failures in error.
    if (types.size() != 1)
    {
        error = "cannot load " + bundleToLoad.getFullPathName();
        return nullptr;
    }

    juce::VST3PluginFormat format;
    return format.createInstanceFromDescription (*types[0], sampleRate, blockSize, error);
}
} // namespace hosted_plugin
