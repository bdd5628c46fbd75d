// The built VST3 restoring saved states cut short, through the framework's
// VST3 wrapper as a host hands them over: the plug-in's block followed by the
// wrapper's own data.

#include "HostedPlugin.h"
#include "ProcessorTestHelpers.h"
#include "SavedStateTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The host's document for a component's state, as the framework's VST3
// hosting stores a plug-in in a project.
juce::MemoryBlock hostDocumentFor (const void* componentState, size_t size)
{
    juce::XmlElement document ("VST3PluginState");
    document.createNewChildElement ("IComponent")
        ->addTextElement (juce::MemoryBlock (componentState, size).toBase64Encoding());
    return state_test::blockOf (document);
}

// The component's state in a host's document.
juce::MemoryBlock componentStateIn (const juce::MemoryBlock& hostDocument)
{
    juce::MemoryBlock state;
    const auto document = juce::AudioProcessor::getXmlFromBinary (hostDocument.getData(), (int) hostDocument.getSize());
    const auto* component = document != nullptr ? document->getChildByName ("IComponent") : nullptr;
    EXPECT_NE (component, nullptr);
    if (component != nullptr)
    {
        EXPECT_TRUE (state.fromBase64Encoding (component->getAllSubText()));
    }
    return state;
}

// The plug-in's own parameters as the host sees them, 0..1.
std::vector<float> valuesOf (const juce::AudioPluginInstance& plugin)
{
    std::vector<float> values;
    for (int i = 0; i < parameter_ids::count; ++i)
        values.push_back (plugin.getParameters()[i]->getValue());
    return values;
}
} // namespace

TEST (HostedState, EveryPrefixOfTheComponentStateRestoresEverythingOrChangesNothing)
{
    SimpleGainAudioProcessor source;
    processor_test::setEveryParameterAwayFromItsDefault (source);
    const auto block = state_test::savedBlock (source);

    auto plugin = hosted_plugin::create();
    ASSERT_NE (plugin, nullptr);
    const auto project = hostDocumentFor (block.getData(), block.getSize());
    plugin->setStateInformation (project.getData(), (int) project.getSize());
    const auto stored = valuesOf (*plugin);
    for (int i = 0; i < parameter_ids::count; ++i)
        ASSERT_NE (stored[(size_t) i], plugin->getParameters()[i]->getDefaultValue()) << parameter_ids::all[i];

    // The wrapper saves the plug-in's block and its own data after it.
    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);
    const auto componentState = componentStateIn (saved);
    ASSERT_GT (componentState.getSize(), block.getSize());
    ASSERT_EQ (juce::MemoryBlock (componentState.getData(), block.getSize()), block);

    for (size_t size = 0; size <= componentState.getSize(); ++size)
    {
        const auto prefix = hostDocumentFor (componentState.getData(), size);
        plugin->setStateInformation (prefix.getData(), (int) prefix.getSize());
        EXPECT_EQ (valuesOf (*plugin), stored) << size << " of " << componentState.getSize() << " bytes";
        if (valuesOf (*plugin) != stored)
            plugin->setStateInformation (project.getData(), (int) project.getSize()); // for the next prefix
    }
}
