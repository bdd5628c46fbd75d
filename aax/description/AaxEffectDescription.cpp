/*
 * Describes the plug-in as one AAX effect by asking a temporary processor for its names, meters
 * and accepted bus pairs; the processor is created while the JUCE wrapper type is set to AAX.
 * addEffectDescription keeps the GUI library initialised, and holds any stem-format feature info,
 * for the whole description. It then adds the filled effect and the package details to the
 * collection. describePlugIn describes the meters before the components because each component's
 * meter field needs the meter count. Exceptions from the description pass up to the caller.
 */
#include "AaxEffectDescription.h"

#include "AaxBusLayouts.h"
#include "AaxComponentDescription.h"
#include "AaxExceptions.h"
#include "AaxGuiLibraryUser.h"
#include "AaxMeters.h"
#include "AaxStemFormats.h"
#include "PluginIdentity.h"
#include "SimpleGainAudioProcessor.h"

namespace vantor::aax
{
namespace
{
// The host calls a factory procedure to create an instance's GUI or
// effect-parameters object. Those objects belong to the framework's AAX
// wrapper, which only exists where the AAX kit does; the stand-in layer never
// calls the procedures.
template <ProcedureId> void* createInstanceObject()
{
    // Both procedures are registered so the host finds them, but the object they return is null.
    return nullptr;
}

// Marks the processors created meanwhile as AAX instances.
class ScopedAaxWrapperType
{
public:
    // Both the host-type global and the type for the next new processor are set, so a processor
    // constructed while this guard lives reports itself as AAX.
    ScopedAaxWrapperType()
    {
        setCurrentWrapperType (juce::AudioProcessor::wrapperType_AAX);
    }

    ~ScopedAaxWrapperType()
    {
        // Both are reset to undefined when the guard ends.
        setCurrentWrapperType (juce::AudioProcessor::wrapperType_Undefined);
    }

    ScopedAaxWrapperType (const ScopedAaxWrapperType&) = delete;
    ScopedAaxWrapperType& operator= (const ScopedAaxWrapperType&) = delete;

private:
    static void setCurrentWrapperType (juce::AudioProcessor::WrapperType type)
    {
        juce::PluginHostType::jucePlugInClientCurrentWrapperType = type;
        juce::AudioProcessor::setTypeOfNextNewPlugin (type);
    }
};

std::unique_ptr<juce::AudioProcessor> createAaxProcessor (ProcessorFactory createProcessor)
{
    // The guard is declared before the processor is created and lasts until return, so the factory
    // runs under the AAX type.
    const ScopedAaxWrapperType wrapperType;
    std::unique_ptr<juce::AudioProcessor> processor (createProcessor());
    // A null factory result becomes a result error here instead of being dereferenced later.
    if (processor == nullptr)
        throw AaxResultError (AAX_ERROR_NULL_OBJECT);
    return processor;
}

void addNames (AAX_IEffectDescriptor& effect, const juce::AudioProcessor& processor)
{
    auto names = processor.getAlternateDisplayNames();
    // The plug-in name goes first. removeDuplicates keeps the first of equal names, compared
    // case-sensitively, so an alternate name equal to it is dropped and the plug-in name stays
    // first.
    names.insert (0, PluginIdentity::name);
    names.removeDuplicates (false);

    for (const auto& name : names)
        effect.addName (name.toRawUTF8());
}

void addComponents (AAX_IEffectDescriptor& effect, const juce::AudioProcessor& processor, int numMeters)
{
    const auto& formats = describedStemFormats();
    // A side without buses is tried with stem none only, whose channel set is disabled. Otherwise
    // every described format is tried, up to 34 by 34 pairs.
    const auto inputFormats = processor.getBusCount (true) > 0 ? formats : std::vector<StemFormat>{stem::none};
    const auto outputFormats = processor.getBusCount (false) > 0 ? formats : std::vector<StemFormat>{stem::none};

    for (const auto inputFormat : inputFormats)
    {
        const auto input = channelSetForStemFormat (inputFormat);

        for (const auto outputFormat : outputFormats)
        {
            const auto layout = fullLayoutForMainBuses (processor, input, channelSetForStemFormat (outputFormat));
            // Pairs the processor cannot run with give no component.
            if (!layout.has_value())
                continue;

            // If the effect gives no component descriptor, the pair is skipped without error.
            if (auto* component = effect.newComponentDescriptor())
            {
                describeComponent (*component, *layout, processor, numMeters);
                effect.addComponent (component);
            }
        }
    }
}
} // namespace

juce::AudioProcessor* createUpmixProcessor()
{
    return new SimpleGainAudioProcessor();
}

void describePlugIn (AAX_IEffectDescriptor& effect, ProcessorFactory createProcessor)
{
    // The processor is deleted when this returns, also when an exception leaves.
    const auto processor = createAaxProcessor (createProcessor);

    addNames (effect, *processor);
    effect.addCategory (PluginIdentity::aaxCategory);
    const auto numMeters = describeMeters (effect, *processor);
    // The processor names no page-table resources.

    effect.addProcedure (createInstanceObject<ProcedureId::createEffectGui>, ProcedureId::createEffectGui);
    effect.addProcedure (createInstanceObject<ProcedureId::createEffectParameters>,
                         ProcedureId::createEffectParameters);

    addComponents (effect, *processor, numMeters);
}

AAX_Result addEffectDescription (AAX_ICollection& collection, ProcessorFactory createProcessor)
{
    // Declared first so the GUI library stays initialised until the effect and package details are
    // added.
    const GuiLibraryUser guiLibrary;

    std::unique_ptr<AAX_IFeatureInfo> stemFormatSupport;
    // The feature info is only held, never read, and is released on return; a collection without a
    // description host gives none.
    if (const auto* host = collection.descriptionHost())
        stemFormatSupport = host->acquireFeatureProperties (stemFormatFeatureId);

    auto* effect = collection.newDescriptor();
    if (effect == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // Exceptions from describing are not caught here, and the effect is then never added to the
    // collection.
    describePlugIn (*effect, createProcessor);

    collection.addEffect (PluginIdentity::aaxIdentifier, effect);
    collection.setManufacturerName (PluginIdentity::manufacturerName);
    collection.addPackageName (PluginIdentity::description);
    collection.addPackageName (PluginIdentity::name);
    collection.setPackageVersion (PluginIdentity::versionCode);
    return AAX_SUCCESS;
}
} // namespace vantor::aax
