// What the AAX description announces against what the plug-in itself says: the
// identity of the built VST3, loaded as a host loads it, and the plug-in ids
// the processor gives the framework's AAX wrapper.

#include "AaxStemFormats.h"
#include "AaxTestSupport.h"
#include "HostedPlugin.h"
#include "JuceCompat.h"

#include <pluginterfaces/vst/ivstcomponent.h>

#include <cstring>

using namespace vantor::aax;
using namespace vantor::aax::testing;

namespace
{
// The value of a property in a component's property maps.
PropertyValue propertyOf (const RecordingComponent& component, TypeId property)
{
    // Maps are searched in order and the first match wins, so a property present in two maps
    // yields the earlier map's value.
    for (const auto& map : component.propertyMaps)
        for (const auto& [id, value] : map->properties)
            if (id == property)
                return value;

    // A missing property records a non-fatal failure and returns 0, so the caller's comparison
    // still runs and reports a readable mismatch.
    ADD_FAILURE() << "the component has no property " << property;
    return 0;
}

// The manufacturer and product codes of a hosted VST3: the VST3 wrapper puts
// them, in reading order, into the last eight bytes of its class ids.
std::pair<TypeId, TypeId> hostedCodes (const juce::AudioPluginInstance& plugin)
{
    // getExtensions calls visitVST3Client only for a VST3 instance; for any other instance, or
    // when the controller id cannot be read, codes stays {0, 0}.
    struct CodeReader : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override
        {
            Steinberg::TUID controllerId{};
            if (client.getIComponentPtr()->getControllerClassId (controllerId) != Steinberg::kResultOk)
                return;

            // Five bytes zeroed, so each four-byte code copied in is followed by a terminator
            // before fourCharCode reads it. Bytes 8 to 11 of the 16-byte id hold the manufacturer,
            // and bytes 12 to 15 the product.
            char manufacturer[5]{};
            char product[5]{};
            std::memcpy (manufacturer, controllerId + 8, 4);
            std::memcpy (product, controllerId + 12, 4);
            codes = {fourCharCode (manufacturer), fourCharCode (product)};
        }

        std::pair<TypeId, TypeId> codes{};
    };

    CodeReader reader;
    plugin.getExtensions (reader);
    return reader.codes;
}

std::string versionText (std::uint32_t packageVersion)
{
    // Major version in the bits above 16, minor in bits 8 to 15, patch in the low 8: for example,
    // 0x010203 gives 1, 2 and 3, read as "1.2.3".
    return std::to_string (packageVersion >> 16) + "." + std::to_string ((packageVersion >> 8) & 0xff) + "." +
           std::to_string (packageVersion & 0xff);
}
} // namespace

// Registration must yield exactly one effect, whose name, maker and version must match the VST3's
// description, and every component must carry the VST3's manufacturer and product codes.
TEST (AaxIdentity, AnnouncesTheNameMakerVersionAndCodesOfTheBuiltVst3)
{
    const auto vst3 = hosted_plugin::describe();
    const auto plugin = hosted_plugin::create();
    ASSERT_NE (plugin, nullptr);
    const auto [vst3Manufacturer, vst3Product] = hostedCodes (*plugin);

    Registration registration;
    ASSERT_EQ (registration.run (createUpmixProcessor), AAX_SUCCESS);
    const auto& collection = registration.host.collection;
    ASSERT_EQ (collection.effects.size(), 1u);
    const auto& effect = *collection.effects[0].second;

    EXPECT_EQ (effect.names, std::vector<std::string>{vst3.name.toStdString()});
    // Two package names are required, but only the second is checked against the VST3's name.
    ASSERT_EQ (collection.packageNames.size(), 2u);
    EXPECT_EQ (collection.packageNames[1], vst3.name.toStdString());
    EXPECT_EQ (collection.manufacturerNames, std::vector<std::string>{vst3.manufacturerName.toStdString()});
    ASSERT_EQ (collection.packageVersions.size(), 1u);
    EXPECT_EQ (versionText (collection.packageVersions[0]), vst3.version.toStdString());

    ASSERT_FALSE (effect.components.empty());
    for (const auto* component : effect.components)
    {
        // The codes are compared as four-character text, so a mismatch prints readable codes
        // rather than integers.
        EXPECT_EQ (fourCharText ((TypeId) propertyOf (*component, property_id::manufacturerId)),
                   fourCharText (vst3Manufacturer));
        EXPECT_EQ (fourCharText ((TypeId) propertyOf (*component, property_id::productId)), fourCharText (vst3Product));
    }
}

TEST (AaxIdentity, EachComponentCarriesThePluginIdsTheProcessorGivesTheFrameworksWrapper)
{
    Registration registration;
    ASSERT_EQ (registration.run (createUpmixProcessor), AAX_SUCCESS);
    const auto& components = registration.host.collection.effects.at (0).second->components;
    // Eight components are expected, and each is checked for its own pair of input and output stem
    // formats.
    ASSERT_EQ (components.size(), 8u);

    SimpleGainAudioProcessor processor;
    for (const auto* component : components)
    {
        const auto input = channelSetForStemFormat (propertyOf (*component, property_id::inputStemFormat));
        const auto output = channelSetForStemFormat (propertyOf (*component, property_id::outputStemFormat));
        SCOPED_TRACE (input.getDescription() + " to " + output.getDescription());

        // The final argument of aaxPluginId selects the id: false is compared with the native
        // plug-in id, and true with the AudioSuite one.
        EXPECT_EQ (fourCharText ((TypeId) juce_compat::aaxPluginId (processor, input, output, false)),
                   fourCharText ((TypeId) propertyOf (*component, property_id::nativePluginId)));
        EXPECT_EQ (fourCharText ((TypeId) juce_compat::aaxPluginId (processor, input, output, true)),
                   fourCharText ((TypeId) propertyOf (*component, property_id::audioSuitePluginId)));
    }
}
