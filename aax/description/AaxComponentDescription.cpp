/*
 * Fills an AAX component descriptor for one main input/output pair. It adds the render context
 * fields first, then a property map of identity codes, stem formats and plug-in ids. Last come a
 * side-chain placeholder and the native render procedure, which carries that property map. When
 * the descriptor hands back no property map an AaxResultError is thrown, and the component keeps
 * only the fields already added.
 */
#include "AaxComponentDescription.h"

#include "AaxExceptions.h"
#include "AaxMeters.h"
#include "AaxPluginIds.h"
#include "AaxStemFormats.h"
#include "PluginIdentity.h"

#include <limits>

namespace vantor::aax
{
namespace
{
// The framework's render callback runs the instance's processor; the AAX
// layer never renders, so the procedure only stands in for it.
void renderInstances (void* const[], const void*)
{
}

StemFormat stemFormatOf (const juce::AudioChannelSet& set)
{
    // A set with no table entry is reported as the largest StemFormat value rather than as stem
    // none, which stays reserved for disabled sets.
    return stemFormatForChannelSet (set).value_or (std::numeric_limits<StemFormat>::max());
}

// Placeholder field for a context entry the plug-in does not use: the
// context may have no gaps.
void addPlaceholder (AAX_IComponentDescriptor& component, FieldIndex field)
{
    // The placeholder reserves room for one pointer-sized value.
    component.addPrivateData (field, (std::int32_t) sizeof (std::uintptr_t));
}

void addFields (AAX_IComponentDescriptor& component, const juce::AudioProcessor& processor, int numMeters)
{
    component.addAudioIn (context_field::inputChannels);
    component.addAudioOut (context_field::outputChannels);
    component.addAudioBufferLength (context_field::bufferLength);
    // The bypass port carries one 32-bit integer per packet.
    component.addDataInPort (context_field::bypass, sizeof (std::int32_t), dataInPortTypeBuffered);

    // MIDI nodes are added only for processors that take or give MIDI; a MIDI effect gets both the
    // input and the output node.
    if (processor.acceptsMidi() || processor.isMidiEffect())
        component.addMidiNode (context_field::midiNodeIn, MidiNodeType::localInput, PluginIdentity::name, 0xffff);

    if (processor.producesMidi() || processor.isMidiEffect())
    {
        // The name is kept in a local so its c_str stays valid for the call; it is the plug-in
        // name followed by " Out".
        const auto name = std::string (PluginIdentity::name) + " Out";
        component.addMidiNode (context_field::midiNodeOut, MidiNodeType::localOutput, name.c_str(), 0xffff);
    }

    // Private data for the instance pointer and a 32-bit prepared flag.
    component.addPrivateData (context_field::pluginInstance, (std::int32_t) sizeof (void*));
    component.addPrivateData (context_field::preparedFlag, (std::int32_t) sizeof (std::int32_t));

    // With meters, the field lists the same ids describeMeters gave, since both come from meterIds
    // with the same count; with none, the field is still filled, by a placeholder.
    if (numMeters > 0)
    {
        const auto ids = meterIds (numMeters);
        component.addMeters (context_field::meterTaps, ids.data(), (std::uint32_t) ids.size());
    }
    else
    {
        addPlaceholder (component, context_field::meterTaps);
    }
}

AAX_IPropertyMap& addProperties (AAX_IComponentDescriptor& component,
                                 const juce::AudioProcessor::BusesLayout& layout,
                                 const juce::AudioProcessor& processor)
{
    auto* properties = component.newPropertyMap();
    if (properties == nullptr)
        throw AaxResultError (AAX_ERROR_NULL_OBJECT);

    const auto input = layout.getMainInputChannelSet();
    const auto output = layout.getMainOutputChannelSet();

    // Four-character codes are stored as property values. The plug-in ids depend on both main
    // sets, so each component gets its own pair.
    properties->addProperty (property_id::manufacturerId,
                             (PropertyValue) fourCharCode (PluginIdentity::manufacturerCode));
    properties->addProperty (property_id::productId, (PropertyValue) fourCharCode (PluginIdentity::productCode));
    properties->addProperty (property_id::canBypass, 1);
    properties->addProperty (property_id::inputStemFormat, stemFormatOf (input));
    properties->addProperty (property_id::outputStemFormat, stemFormatOf (output));
    // The value is 1 when the processor has no editor and 0 when it has one.
    properties->addProperty (property_id::usesHostGui, processor.hasEditor() ? 0 : 1);
    properties->addProperty (property_id::nativePluginId, (PropertyValue) nativePluginId (input, output));
    properties->addProperty (property_id::audioSuitePluginId, (PropertyValue) audioSuitePluginId (input, output));
    properties->addProperty (property_id::multiMonoSupport, 1);
    properties->addProperty (property_id::observesTransportState, 1);
    return *properties;
}
} // namespace

// Fields come first, then the property map, then the side-chain placeholder, then the render
// procedure, which is registered with the map just filled.
void describeComponent (AAX_IComponentDescriptor& component,
                        const juce::AudioProcessor::BusesLayout& fullLayout,
                        const juce::AudioProcessor& processor,
                        int numMeters)
{
    addFields (component, processor, numMeters);
    auto& properties = addProperties (component, fullLayout, processor);

    // The processor has no side-chain bus; the field stays a placeholder.
    addPlaceholder (component, context_field::sideChainInput);

    component.addProcessProcedureNative (renderInstances, &properties);
}
} // namespace vantor::aax
