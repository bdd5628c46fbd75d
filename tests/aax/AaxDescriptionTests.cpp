/*
 * Checks how the AAX registration describes the upmix plug-in to a recording host: the full
 * description text, the order of calls at effect level and inside a component, the absence of MIDI
 * and meter fields for the default processor, and their presence for a processor that has them.
 * Each test builds a fresh Registration, runs it, then reads the host's call log or its recorded
 * collection. One test hooks the log's onCall callback to sample the live processor and GUI
 * library user counts mid-description, and checks both are back to zero afterwards.
 */
#include "AaxTestSupport.h"

#include <algorithm>

using namespace vantor::aax;
using namespace vantor::aax::testing;

namespace
{
// One expected input/output pair with its two plug-in ids: the stem formats as the hex text the
// description prints, and the ids as the four characters printed between quotes.
struct ExpectedComponent
{
    const char* inputFormat;
    const char* outputFormat;
    const char* nativeId;
    const char* audioSuiteId;
};

// The eight accepted pairs, in the order they are announced.
const ExpectedComponent expectedComponents[]{
    {"0x00010002", "0x00060006", "jcch", "jych"},
    {"0x00010002", "0x000C0008", "jccl", "jycl"},
    {"0x00010002", "0x000D000A", "jccp", "jycp"},
    {"0x00010002", "0x001A000C", "jccy", "jycy"},
    {"0x00060006", "0x00060006", "jchh", "jyhh"},
    {"0x000C0008", "0x000C0008", "jcll", "jyll"},
    {"0x000D000A", "0x000D000A", "jcpp", "jypp"},
    {"0x001A000C", "0x001A000C", "jcyy", "jyyy"},
};

// Builds the text describeRecording must return: one effect header, then one block per entry of
// expectedComponents. Every block shares the same fields and fixed properties and differs only in
// properties 51, 52, 13 and 14. The text lists all fields before the properties, although
// FillsEachComponentInOrder shows field 9 is added after the property map.
std::string expectedDescription()
{
    std::string text = "Effect \"com.vantoraudio.upmix\"\n"
                       "  names: \"Vantor Upmix\"\n"
                       "  categories: 512\n"
                       "  meters: none\n"
                       "  procedures: 1 (create effect GUI), 0 (create effect parameters)\n"
                       "  components: 8\n"
                       "Manufacturer: \"Vantor Audio\"\n"
                       "Packages: \"Stereo to Immersive Upmixer\", \"Vantor Upmix\"\n"
                       "Package version: 0x00010200\n";

    int number = 0;
    for (const auto& component : expectedComponents)
    {
        // The pre-increment numbers the first block 1, so the last is "Component 8", matching
        // "components: 8" in the header.
        text += "\nComponent " + std::to_string (++number) + "\n";
        text += "  field 0: audio input\n"
                "  field 1: audio output\n"
                "  field 2: audio buffer length\n"
                "  field 3: data-in port, 4-byte packets, port type 1\n"
                "  field 6: private data, 8 bytes\n"
                "  field 7: private data, 4 bytes\n"
                "  field 8: private data, 8 bytes\n"
                "  field 9: private data, 8 bytes\n"
                "  property 11 (manufacturer id): 'VnTr'\n"
                "  property 12 (product id): 'VTUP'\n"
                "  property 60 (can bypass): 1\n";
        text += std::string ("  property 51 (input stem format): ") + component.inputFormat + "\n";
        text += std::string ("  property 52 (output stem format): ") + component.outputFormat + "\n";
        text += "  property 151 (uses the host's GUI): 0\n";
        text += std::string ("  property 13 (native plug-in id): '") + component.nativeId + "'\n";
        text += std::string ("  property 14 (AudioSuite plug-in id): '") + component.audioSuiteId + "'\n";
        text += "  property 304 (multi-mono support): 1\n"
                "  property 309 (observes transport state): 1\n"
                "  render procedure: native, with the component's property map\n";
    }

    return text;
}

// The log without the calls that describe the inside of a component.
std::vector<std::string> effectLevelCalls (const std::vector<std::string>& calls)
{
    std::vector<std::string> result;
    // rfind at position 0 can only match at the start, so a call is kept unless it begins with one
    // of the two prefixes: "component.addField 0 audio input" is dropped, "effect.addComponent" is
    // kept.
    std::copy_if (calls.begin(),
                  calls.end(),
                  std::back_inserter (result),
                  [] (const std::string& call)
                  { return call.rfind ("component.", 0) != 0 && call.rfind ("properties.", 0) != 0; });
    return result;
}
} // namespace

TEST (AaxDescription, AnnouncesTheWholeDescription)
{
    Registration registration;

    // Registration must succeed, hand back the host itself as the plug-in definition, write no
    // trace, and leave a recording that reads exactly as expectedDescription.
    EXPECT_EQ (registration.run (createUpmixProcessor), AAX_SUCCESS);
    EXPECT_EQ (registration.pluginDefinition, &registration.host);
    EXPECT_TRUE (registration.traceOutput.entries.empty());
    EXPECT_EQ (describeRecording (registration.host), expectedDescription());
}

TEST (AaxDescription, CallsTheCollectionAndEffectInOrder)
{
    Registration registration;
    ASSERT_EQ (registration.run(), AAX_SUCCESS);

    // The collection is created and, before the effect descriptor, the host's description
    // interface is asked for the stem-format feature properties; then the effect gets its name,
    // category and two procedures.
    std::vector<std::string> expected{"host.newCollection",
                                      "collection.descriptionHost",
                                      "descriptionHost.acquireFeatureProperties stem formats",
                                      "collection.newDescriptor",
                                      "effect.addName Vantor Upmix",
                                      "effect.addCategory 512",
                                      "effect.addProcedure 1",
                                      "effect.addProcedure 0"};
    // One descriptor-then-add pair per accepted layout pair, eight in all, with their inner calls
    // removed by effectLevelCalls.
    for (int i = 0; i < 8; ++i)
    {
        expected.push_back ("effect.newComponentDescriptor");
        expected.push_back ("effect.addComponent");
    }
    // After the components the effect joins the collection and the collection's metadata is set;
    // the feature information is released before the plug-in definition is queried and the
    // collection released.
    for (const auto* call : {"collection.addEffect com.vantoraudio.upmix",
                             "collection.setManufacturerName Vantor Audio",
                             "collection.addPackageName Stereo to Immersive Upmixer",
                             "collection.addPackageName Vantor Upmix",
                             "collection.setPackageVersion 0x00010200",
                             "featureInfo.release",
                             "unknown.queryInterface plug-in definition",
                             "collection.release"})
        expected.emplace_back (call);

    EXPECT_EQ (effectLevelCalls (registration.host.log.calls), expected);
}

TEST (AaxDescription, FillsEachComponentInOrder)
{
    Registration registration;
    ASSERT_EQ (registration.run(), AAX_SUCCESS);

    const auto& calls = registration.host.log.calls;
    // Only the first component is checked: the range runs from the first newComponentDescriptor up
    // to, but not including, the first addComponent after it.
    const auto first = std::find (calls.begin(), calls.end(), "effect.newComponentDescriptor");
    const auto end = std::find (first, calls.end(), "effect.addComponent");
    // Without an addComponent after it, end would be calls.end() and the vector below would take
    // the rest of the log, so the test stops here.
    ASSERT_NE (end, calls.end());

    // The first component is the stereo-to-5.1 pair; its stem formats appear as decimals, 65538
    // being 0x00010002 and 393222 being 0x00060006. Field 9 is added only after the property map
    // is filled, just before the native render procedure.
    const std::vector<std::string> expected{
        "effect.newComponentDescriptor",
        "component.addField 0 audio input",
        "component.addField 1 audio output",
        "component.addField 2 audio buffer length",
        "component.addField 3 data-in port, 4-byte packets, port type 1",
        "component.addField 6 private data, 8 bytes",
        "component.addField 7 private data, 4 bytes",
        "component.addField 8 private data, 8 bytes",
        "component.newPropertyMap",
        "properties.addProperty 11 " + std::to_string (fourCharCode ("VnTr")),
        "properties.addProperty 12 " + std::to_string (fourCharCode ("VTUP")),
        "properties.addProperty 60 1",
        "properties.addProperty 51 65538",
        "properties.addProperty 52 393222",
        "properties.addProperty 151 0",
        "properties.addProperty 13 " + std::to_string (fourCharCode ("jcch")),
        "properties.addProperty 14 " + std::to_string (fourCharCode ("jych")),
        "properties.addProperty 304 1",
        "properties.addProperty 309 1",
        "component.addField 9 private data, 8 bytes",
        "component.addProcessProcedureNative",
    };
    EXPECT_EQ (std::vector<std::string> (first, end), expected);
}

TEST (AaxDescription, AnnouncesNoMidiMeterSideChainOrAuxiliaryFields)
{
    Registration registration;
    ASSERT_EQ (registration.run(), AAX_SUCCESS);

    // Only the first effect of the recorded collection is read; second holds its descriptor.
    const auto& effect = *registration.host.collection.effects.at (0).second;
    EXPECT_TRUE (effect.meters.empty());
    ASSERT_EQ (effect.components.size(), 8u);

    for (const auto* component : effect.components)
    {
        std::vector<FieldIndex> indices;
        for (const auto& field : component->fields)
            indices.push_back (field.index);

        // Indices 4 and 5 are absent, so positions and indices part from position 4 on: position 6
        // holds field 8 and position 7 holds field 9, both 8 bytes of private data.
        EXPECT_EQ (indices, (std::vector<FieldIndex>{0, 1, 2, 3, 6, 7, 8, 9}));
        EXPECT_EQ (component->fields[6].description, "private data, 8 bytes");
        EXPECT_EQ (component->fields[7].description, "private data, 8 bytes");
        EXPECT_EQ (component->renderProcedures.size(), 1u);
    }
}

TEST (AaxDescription, QueriesATemporaryAaxProcessorAndReleasesEverything)
{
    Registration registration;
    int liveDuringDescription = -1;
    int guiUsersDuringDescription = -1;
    // The log calls onCall for each call it records; at the effect's name, in the middle of the
    // description, the hook samples how many probe processors and GUI library users exist.
    registration.host.log.onCall = [&] (const std::string& call)
    {
        if (call == "effect.addName Vantor Upmix")
        {
            liveDuringDescription = ProbeProcessor::live;
            guiUsersDuringDescription = GuiLibraryUser::liveCount();
        }
    };
    // Reset so the check below reflects the processor created during this run, not one from an
    // earlier test.
    ProbeProcessor::createdAs = juce::AudioProcessor::wrapperType_Undefined;

    ASSERT_EQ (registration.run(), AAX_SUCCESS);

    // The temporary processor is created as an AAX instance and lives only while the description
    // is built; afterwards no processor or GUI library user remains and the current wrapper type
    // is undefined again.
    EXPECT_EQ (ProbeProcessor::createdAs, juce::AudioProcessor::wrapperType_AAX);
    EXPECT_EQ (liveDuringDescription, 1);
    EXPECT_EQ (guiUsersDuringDescription, 1);
    EXPECT_EQ (ProbeProcessor::live, 0);
    EXPECT_EQ (GuiLibraryUser::liveCount(), 0);
    EXPECT_EQ (juce::PluginHostType::jucePlugInClientCurrentWrapperType, juce::AudioProcessor::wrapperType_Undefined);

    // A processor created afterwards is no AAX instance.
    ProbeProcessor later;
    EXPECT_EQ (later.wrapperType, juce::AudioProcessor::wrapperType_Undefined);
}

TEST (AaxDescription, DescribesWithoutAHostDescriptionInterface)
{
    Registration registration;
    // Without the description interface the stem-format query and its release are skipped, yet all
    // eight components are still described.
    registration.host.offersDescriptionHost = false;

    ASSERT_EQ (registration.run(), AAX_SUCCESS);
    EXPECT_FALSE (registration.logged ("descriptionHost.acquireFeatureProperties stem formats"));
    EXPECT_FALSE (registration.logged ("featureInfo.release"));
    EXPECT_EQ (registration.host.collection.effects.at (0).second->components.size(), 8u);
}

namespace
{
// A processor that takes and sends MIDI and shows one output meter.
class MidiMeterProcessor : public SimpleGainAudioProcessor
{
public:
    MidiMeterProcessor()
    {
        addParameter (new MeterParameter());
    }

    bool acceptsMidi() const override
    {
        return true;
    }

    bool producesMidi() const override
    {
        return true;
    }

    // Factory handed to Registration::run in place of the upmix factory; each call returns a new
    // instance.
    static juce::AudioProcessor* create()
    {
        return new MidiMeterProcessor();
    }

private:
    // A float parameter from 0 to 1 whose category is outputMeter, so the description announces it
    // as a meter under its name "Output Level".
    struct MeterParameter : juce::AudioParameterFloat
    {
        MeterParameter() : juce::AudioParameterFloat ("meter", "Output Level", 0.0f, 1.0f, 0.0f)
        {
        }

        Category getCategory() const override
        {
            return outputMeter;
        }
    };
};
} // namespace

TEST (AaxDescription, DescribesMidiNodesAndMetersOfProcessorsThatHaveThem)
{
    Registration registration;
    // Registers with the MIDI and meter processor instead of the upmix one.
    ASSERT_EQ (registration.run (MidiMeterProcessor::create), AAX_SUCCESS);

    const auto& effect = *registration.host.collection.effects.at (0).second;
    ASSERT_EQ (effect.meters.size(), 1u);
    // The meter is announced under the 'Metr' id with the parameter's name, and its property map
    // holds meterType and meterOrientation, both 1, in that order.
    EXPECT_EQ (effect.meters[0].id, fourCharCode ("Metr"));
    EXPECT_EQ (effect.meters[0].name, "Output Level");
    const auto* meterProperties = dynamic_cast<const RecordingPropertyMap*> (effect.meters[0].properties);
    ASSERT_NE (meterProperties, nullptr);
    EXPECT_EQ (meterProperties->properties,
               (std::vector<std::pair<TypeId, PropertyValue>>{{property_id::meterType, 1},
                                                              {property_id::meterOrientation, 1}}));

    ASSERT_EQ (effect.components.size(), 8u);
    const auto& fields = effect.components[0]->fields;
    // With MIDI the component has ten fields, indices 0 to 9 at matching positions: 4 and 5 are
    // the MIDI input and output nodes, the output named with " Out" appended, and field 8 carries
    // the meters instead of 8 bytes of private data.
    ASSERT_EQ (fields.size(), 10u);
    EXPECT_EQ (fields[4].index, 4u);
    EXPECT_EQ (fields[4].description, "MIDI node, local input \"Vantor Upmix\", channels 0xFFFF");
    EXPECT_EQ (fields[5].index, 5u);
    EXPECT_EQ (fields[5].description, "MIDI node, local output \"Vantor Upmix Out\", channels 0xFFFF");
    EXPECT_EQ (fields[8].index, 8u);
    EXPECT_EQ (fields[8].description, "meters 'Metr'");
}
