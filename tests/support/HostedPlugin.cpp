/*
 * Wraps the bundle loading so that a failure also fails the calling test, while still returning an
 * empty description or a null instance for the caller to handle.
 */
#include "HostedPlugin.h"

#include <gtest/gtest.h>

namespace hosted_plugin
{
juce::PluginDescription describe()
{
    const auto types = describeAll();
    EXPECT_EQ (types.size(), 1) << "cannot load " << bundle().getFullPathName();
    return types.isEmpty() ? juce::PluginDescription() : *types[0];
}

std::unique_ptr<juce::AudioPluginInstance> create (double sampleRate, int blockSize)
{
    juce::String error;
    auto instance = load (bundle(), sampleRate, blockSize, error);
    EXPECT_NE (instance, nullptr) << error;
    return instance;
}

juce::String vst3ParameterIdFor (const juce::String& textId)
{
    // Masking with 0x7fffffff keeps the id non-negative: a hash of -5 becomes 2147483643.
    return juce::String (textId.hashCode() & 0x7fffffff);
}
} // namespace hosted_plugin
