#include "LegacyPairValues.h"
#include "ParameterIds.h"
#include "SavedStateTestSupport.h"
#include "StateCodec.h"

#include <gtest/gtest.h>

using namespace state_test;

namespace
{
const juce::Identifier stateType{"PARAMETERS"};

// A value for every parameter unlike every other one, in host order.
ParameterSnapshot distinctValues()
{
    ParameterSnapshot values;
    for (const auto& entry : parameter_table::entries)
        values[entry.parameter] = 0.25f + (float) parameter_table::indexOf (entry.parameter);
    return values;
}
} // namespace

// The lookup the legacy conversion relies on: the element from which the
// parameter tree takes the parameter, which is the last child carrying exactly
// that id, whatever its tag; an element without an id counts as having an
// empty one.
TEST (StateCodec, FindParamElementTakesTheElementTheParameterTreeTakes)
{
    const auto root = juce::parseXML (R"(<PARAMETERS>
        <PARAM id="ui_tilt" value="1"/>
        <param id="ui_tilt" value="2"/>
        <PARAM id="UI_SPREAD" value="3"/>
        <PARAM id="out_gain" value="4"/>
        <NOTE id="out_gain" value="5"/>
        <PARAM value="6"/>
        </PARAMETERS>)");
    ASSERT_NE (root, nullptr);

    struct Case
    {
        const char* id;
        const char* value; // nullptr: no element found
    };
    const Case cases[] = {{"ui_tilt", "2"},
                          {"ui_spread", nullptr},
                          {"UI_SPREAD", "3"},
                          {"out_gain", "5"},
                          {"", "6"},
                          {"lfe_mode", nullptr}};
    for (const auto& c : cases)
    {
        const auto* element = state_codec::findParamElement (*root, c.id);
        const auto found = element != nullptr ? element->getStringAttribute ("value") : juce::String ("none");
        EXPECT_EQ (found, c.value != nullptr ? c.value : "none") << c.id;
    }

    // The same document in the parameter tree.
    SimpleGainAudioProcessor processor;
    processor.parameters.replaceState (juce::ValueTree::fromXml (*root));
    EXPECT_EQ (processor.parameters.getRawParameterValue ("ui_tilt")->load(), 1.0f); // clamped from 2
    EXPECT_EQ (processor.parameters.getRawParameterValue ("out_gain")->load(), 5.0f);
}

// The writer takes each element's value from the values it is handed, by the
// element's id, and the reader gives back the same tree for the same type of
// tree only.
TEST (StateCodec, EncodedValuesFollowTheirIdsAndDecodeForTheTreeTypeOnly)
{
    juce::ValueTree state (stateType);
    for (int i = parameter_ids::count; --i >= 0;) // the reverse of host order
        state.appendChild (juce::ValueTree ("PARAM", {{"id", parameter_ids::all[i]}, {"value", -1.0}}), nullptr);
    state.appendChild (juce::ValueTree ("NOTE", {{"text", "kept"}}), nullptr);

    juce::MemoryBlock block;
    state_codec::encodeStateBlock (state, distinctValues(), block);

    const auto decoded = state_codec::decodeStateBlock (block.getData(), (int) block.getSize(), stateType);
    ASSERT_TRUE (decoded.has_value());
    EXPECT_EQ (decoded->getProperty ("pairValues").toString(), "base");
    ASSERT_EQ (decoded->getNumChildren(), parameter_ids::count + 1);
    for (const auto& entry : parameter_table::entries)
    {
        const auto element = decoded->getChildWithProperty ("id", entry.id);
        EXPECT_FLOAT_EQ ((float) element.getProperty ("value"), distinctValues()[entry.parameter]) << entry.id;
    }
    EXPECT_EQ (decoded->getChildWithName ("NOTE").getProperty ("text").toString(), "kept");

    EXPECT_FALSE (state_codec::decodeStateBlock (block.getData(), (int) block.getSize(), "PARAM").has_value());
    EXPECT_TRUE (state_codec::decodeStateBlock (block.getData(), (int) block.getSize(), "parameters").has_value());
}
