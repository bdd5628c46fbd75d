// User presets in the built plug-in's editor in a host window, stepped through
// with real clicks on the "next" chevron, as the host sees them: the hosted
// instance's parameters and the change gestures it reports for them. The
// preset files go into the window's temporary home before the plug-in loads.

#include "EditorPlaces.h"
#include "HostedEditorWindow.h"
#include "ParameterIds.h"
#include "SimpleGainAudioProcessor.h"
#include "XInput.h"
#include "presets/FactoryPresets.h"
#include "presets/UserPresets.h"

#include <gtest/gtest.h>

#include <map>

namespace id = parameter_ids;

namespace
{
using ParameterValues = std::initializer_list<std::pair<const char*, float>>;

// The saved state of a processor set to "7.1.4 Speakers + Keep L/R", the last
// factory preset, with some parameters changed (real units).
juce::MemoryBlock lastFactoryPresetWith (ParameterValues changes)
{
    SimpleGainAudioProcessor processor;
    for (const auto& entry : factoryPresets.back())
        processor.setParameterByIdNotifyingHost (entry.parameterId, entry.value);
    for (const auto& [parameterId, value] : changes)
        processor.setParameterByIdNotifyingHost (parameterId, value);

    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

// Writes a file into the presets folder of the current $HOME.
void writePresetFile (const juce::String& fileName, const juce::MemoryBlock& contents)
{
    const auto folder = userPresetsFolder();
    ASSERT_TRUE (folder.createDirectory().wasOk());
    ASSERT_TRUE (folder.getChildFile (fileName).replaceWithData (contents.getData(), contents.getSize()));
}

// A real value as 0..1, by the plug-in's own parameter ranges.
float normalisedValueOf (const char* parameterId, float realValue)
{
    SimpleGainAudioProcessor ranges;
    return ranges.parameters.getParameter (parameterId)->convertTo0to1 (realValue);
}

bool holds (const juce::AudioProcessorParameter& parameter, const char* parameterId, float realValue)
{
    return std::abs (parameter.getValue() - normalisedValueOf (parameterId, realValue)) < 1.0e-4f;
}

std::vector<float> valuesOf (const juce::AudioPluginInstance& instance)
{
    std::vector<float> values;
    for (const auto* parameter : instance.getParameters())
        values.push_back (parameter->getValue());
    return values;
}

void clickNext (HostedEditorWindow& window)
{
    ASSERT_TRUE (x_input::click (window.screenPointOf (editor_places::nextChevron)));
}

// From the preset a fresh instance shows, "5.1 Speakers + Keep L/R", two clicks
// on "next" go to the last factory preset, "7.1.4 Speakers + Keep L/R".
void stepToTheLastFactoryPreset (HostedEditorWindow& window)
{
    auto& keepLR = window.parameter (id::keepLR);
    ASSERT_GT (keepLR.getValue(), 0.5f);

    clickNext (window);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return keepLR.getValue() < 0.5f; })) << "no \"7.1.4 Speakers\"";
    clickNext (window);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return keepLR.getValue() > 0.5f; })) << "no \"7.1.4 Speakers + Keep L/R\"";
}

// What the host hears of each of an instance's parameters, in order: "begin"
// and "end" of a change gesture, "set" for a new value.
class HostedParameterEvents : private juce::AudioProcessorParameter::Listener
{
public:
    explicit HostedParameterEvents (juce::AudioPluginInstance& instanceToWatch) : instance (instanceToWatch)
    {
        for (auto* parameter : instance.getParameters())
            parameter->addListener (this);
    }

    ~HostedParameterEvents() override
    {
        for (auto* parameter : instance.getParameters())
            parameter->removeListener (this);
    }

    juce::StringArray of (const juce::AudioProcessorParameter& parameter)
    {
        return events[parameter.getParameterIndex()];
    }

private:
    void parameterValueChanged (int index, float) override
    {
        events[index].add ("set");
    }

    void parameterGestureChanged (int index, bool starting) override
    {
        events[index].add (starting ? "begin" : "end");
    }

    juce::AudioPluginInstance& instance;
    std::map<int, juce::StringArray> events;
};
} // namespace

TEST (RealInput, PresetFilesWhoseNamesSaveRefusesAreListedAndLoad)
{
    // Left by another tool or copied from another system: "Aux" is a device
    // name on Windows and ":" is no character of a Windows file name.
    HostedEditorWindow window (false,
                               [] (const juce::File&)
                               {
                                   writePresetFile ("Aux.xml", lastFactoryPresetWith ({{id::outGain, -5.0f}}));
                                   writePresetFile ("bad:name.xml", lastFactoryPresetWith ({{id::outGain, -7.0f}}));
                               });
    ASSERT_NE (window.editor, nullptr);
    EXPECT_TRUE (userPresetsFolder().isAChildOf (window.home.folder));
    window.show();
    stepToTheLastFactoryPreset (window);

    // After the factory presets come the user presets, in name order.
    auto& outGain = window.parameter (id::outGain);
    clickNext (window);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return holds (outGain, id::outGain, -5.0f); })) << "\"Aux\" not loaded";
    clickNext (window);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return holds (outGain, id::outGain, -7.0f); }))
        << "\"bad:name\" not loaded";
}

TEST (RealInput, AfterARefusedPresetTheNextChevronGoesOnToTheFollowingOne)
{
    HostedEditorWindow window (false,
                               [] (const juce::File&)
                               {
                                   writePresetFile ("A.xml", juce::MemoryBlock ("not a preset", 12));
                                   writePresetFile ("B.xml", lastFactoryPresetWith ({{id::outGain, -6.0f}}));
                               });
    ASSERT_NE (window.editor, nullptr);
    window.show();
    stepToTheLastFactoryPreset (window);

    // "next" tries A, which is refused and changes nothing...
    const auto before = valuesOf (*window.instance);
    clickNext (window);
    ASSERT_TRUE (window.waitUntilPluginCaughtUp());
    EXPECT_EQ (valuesOf (*window.instance), before);

    // ...and the next "next" loads B, not the first factory preset again.
    auto& outGain = window.parameter (id::outGain);
    clickNext (window);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return holds (outGain, id::outGain, -6.0f); })) << "\"B\" not loaded";
    EXPECT_GT (window.parameter (id::keepLR).getValue(), 0.5f);
}

TEST (RealInput, LoadingAUserPresetGivesEachParameterItChangesAGestureOfItsOwn)
{
    const ParameterValues changes{
        {id::spread, 20.0f}, {id::weightC, -20.0f}, {id::lfeFreq, 120.0f}, {id::outGain, -3.0f}};
    HostedEditorWindow window (
        false, [&] (const juce::File&) { writePresetFile ("Four.xml", lastFactoryPresetWith (changes)); });
    ASSERT_NE (window.editor, nullptr);
    window.show();
    stepToTheLastFactoryPreset (window);

    HostedParameterEvents events (*window.instance);
    auto& outGain = window.parameter (id::outGain);
    clickNext (window);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return holds (outGain, id::outGain, -3.0f); })) << "\"Four\" not loaded";
    ASSERT_TRUE (window.waitUntilPluginCaughtUp());

    for (const auto* parameterId : id::all)
    {
        const auto isChanged =
            std::any_of (changes.begin(),
                         changes.end(),
                         [&] (const auto& change) { return juce::String (change.first) == parameterId; });
        const auto expected = isChanged ? juce::StringArray ({"begin", "set", "end"}) : juce::StringArray();
        const auto heard = events.of (window.parameter (parameterId));
        EXPECT_EQ (heard, expected) << parameterId << ": " << heard.joinIntoString (", ");
    }
}
