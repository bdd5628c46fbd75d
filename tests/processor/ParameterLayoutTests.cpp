/*
 * Checks the parameter layout as a host sees it: twenty parameters with the IDs, names, groups,
 * ranges, defaults, labels and step counts of the expectedParameters table, six flat groups, the
 * mapping from normalised values, the value texts, and agreement with the framework's own float
 * parameter. The first and last tests index the table by host position, so its rows must stay in
 * the order of processor.getParameters() and of parameter_ids::all. groupNameOf is used only to
 * look up the group a parameter sits in.
 */
#include "ParameterIds.h"
#include "SimpleGainAudioProcessor.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// One row per parameter; an interval of 0 marks a continuous range and 1 a stepped one.
struct ExpectedParameter
{
    const char* id;
    const char* name;
    const char* group;
    // All four are in the parameter's own units, not normalised.
    float start, end, interval, defaultValue;
    const char* label;
    int numSteps;
};

// What a continuous parameter reports as its number of steps: the framework's
// largest count, 0x7fffffff.
constexpr int continuous = 2147483647;

// The parameters in the order the host sees them.
const ExpectedParameter expectedParameters[] = {
    {"ui_spread", "Divergence", "Global", -90, 90, 0, 0, "", continuous},
    {"ui_tilt", "Tilt", "Global", -1, 1, 0, 0, "", continuous},
    {"keep_LR", "Keep L/R", "Global", 0, 1, 1, 1, "", 2},
    {"Correl-LR", "L/R Correlation", "Front", 0, 1, 0, 0.5f, "", continuous},
    {"weight-LR", "L/R Weight", "Front", -70, 0, 0, 0, "dB", continuous},
    {"weight-C", "Center Weight", "Front", -70, 0, 0, -8, "dB", continuous},
    {"Correl-LsRs", "Ls/Rs Correlation", "Surround", 0, 1, 0, 0.75f, "", continuous},
    {"weight-LsRs", "Ls/Rs Weight", "Surround", -70, 0, 0, -3, "dB", continuous},
    {"Correl-LrsRrs", "Lrs/Rrs Correlation", "Surround", 0, 1, 0, 0.91111112f, "", continuous},
    {"weight-LrsRrs", "Lrs/Rrs Weight", "Surround", -70, 0, 0, -70, "dB", continuous},
    {"height_level", "Height Level", "Height", -70, 0, 0, -25, "dB", continuous},
    {"ambiance", "Ambiance", "Height", 0, 1, 0, 0.5f, "", continuous},
    {"Correl-LtfRtf", "Ltf/Rtf Correlation", "Height", 0, 1, 0, 0.25f, "", continuous},
    {"weight-LtfRtf", "Ltf/Rtf Weight", "Height", -70, 0, 0, -70, "dB", continuous},
    {"Correl-LtbRtb", "Ltb/Rtb Correlation", "Height", 0, 1, 0, 0.75f, "", continuous},
    {"weight-LtbRtb", "Ltb/Rtb Weight", "Height", -70, 0, 0, -70, "dB", continuous},
    {"lfe_freq", "Cutoff", "LFE", 40, 140, 0, 80, "Hz", continuous},
    {"lfe_gain", "Gain", "LFE", -70, 10, 0, -10, "dB", continuous},
    {"lfe_mode", "Mode", "LFE", 0, 2, 1, 0, "", 3},
    {"out_gain", "Output", "Output", -24, 6, 0, 0, "dB", continuous},
};

// Walks every subgroup at any depth but looks only at each one's direct members, so it returns the
// name of the group that holds the parameter itself; an empty name means no group holds it, which
// then fails against the table.
juce::String groupNameOf (const juce::AudioProcessor& processor, const juce::AudioProcessorParameter* parameter)
{
    for (auto* group : processor.getParameterTree().getSubgroups (true))
        for (auto* member : group->getParameters (false))
            if (member == parameter)
                return group->getName();
    return {};
}
} // namespace

TEST (ParameterLayout, HostSeesTwentyParametersInTableOrder)
{
    SimpleGainAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    // Stops before the loop below indexes past the end of expectedParameters.
    ASSERT_EQ (parameters.size(), (int) std::size (expectedParameters));

    for (int index = 0; index < parameters.size(); ++index)
    {
        const auto& expected = expectedParameters[index];
        SCOPED_TRACE (expected.id);
        // A parameter that is not ranged casts to null, and the assertion stops the test before
        // its range is read.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[index]);
        ASSERT_NE (parameter, nullptr);
        const auto& range = parameter->getNormalisableRange();

        EXPECT_EQ (parameter->getParameterID(), expected.id);
        // Version hint 0 matches the ParameterID{id, 0} of the reference parameter in the last
        // test.
        EXPECT_EQ (parameter->getVersionHint(), 0);
        EXPECT_EQ (parameter->getName (100), expected.name);
        EXPECT_EQ (parameter->getLabel(), expected.label);
        EXPECT_EQ (groupNameOf (processor, parameter), expected.group);
        EXPECT_EQ (range.start, expected.start);
        EXPECT_EQ (range.end, expected.end);
        EXPECT_EQ (range.interval, expected.interval);
        EXPECT_EQ (range.skew, 1.0f);
        EXPECT_FALSE (range.symmetricSkew);
        // On a fresh processor both the current and the default value must come back as the table
        // default; the float comparison allows for rounding in the trip through the normalised
        // value.
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (parameter->getValue()), expected.defaultValue);
        EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (parameter->getDefaultValue()), expected.defaultValue);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());
        EXPECT_FALSE (parameter->isOrientationInverted());
        EXPECT_EQ (parameter->getCategory(), juce::AudioProcessorParameter::genericParameter);
        // Two steps for the flag 0..1, three for the mode 0..2 (each in steps
        // of 1); only those two are discrete.
        EXPECT_EQ (parameter->getNumSteps(), expected.numSteps);
        // Only keep_LR and lfe_mode have an interval above zero, and even keep_LR is not reported
        // as boolean.
        EXPECT_EQ (parameter->isDiscrete(), expected.interval > 0.0f);
        EXPECT_FALSE (parameter->isBoolean());
        // The ID list used elsewhere must follow the same host order.
        EXPECT_STREQ (parameter_ids::all[index], expected.id);
    }
}

TEST (ParameterLayout, GroupsAreSixFlatGroupsInOrder)
{
    SimpleGainAudioProcessor processor;
    // Top-level groups only; the check on each group's subgroups below keeps the tree one level
    // deep.
    const auto groups = processor.getParameterTree().getSubgroups (false);
    const std::pair<const char*, const char*> expected[] = {{"grp_global", "Global"},
                                                            {"grp_front", "Front"},
                                                            {"grp_surround", "Surround"},
                                                            {"grp_height", "Height"},
                                                            {"grp_lfe", "LFE"},
                                                            {"grp_output", "Output"}};
    ASSERT_EQ (groups.size(), 6);
    for (int i = 0; i < groups.size(); ++i)
    {
        EXPECT_EQ (groups[i]->getID(), expected[i].first);
        EXPECT_EQ (groups[i]->getName(), expected[i].second);
        EXPECT_EQ (groups[i]->getSeparator(), "|");
        EXPECT_TRUE (groups[i]->getSubgroups (false).isEmpty());
    }
}

TEST (ParameterLayout, LrsRrsCorrelationDefaultsToNearestFloatOf164Degrees)
{
    SimpleGainAudioProcessor processor;
    // The default must equal the float quotient exactly, not just lie near the table's literal.
    EXPECT_EQ (processor.parameters.getRawParameterValue ("Correl-LrsRrs")->load(), 164.0f / 180.0f);
    EXPECT_NEAR (processor.parameters.getRawParameterValue ("Correl-LrsRrs")->load(), 0.91111112f, 1e-8f);
}

TEST (ParameterLayout, NormalisedValuesMapLinearlyAndSteppedOnesSnap)
{
    SimpleGainAudioProcessor processor;
    // At normalised 0.5 a linear range gives its midpoint, for example lfe_freq 40..140 gives 90
    // and out_gain -24..6 gives -9.
    const std::pair<const char*, float> middles[] = {{"ui_spread", 0.0f},
                                                     {"weight-LR", -35.0f},
                                                     {"lfe_freq", 90.0f},
                                                     {"lfe_gain", -30.0f},
                                                     {"out_gain", -9.0f},
                                                     {"ambiance", 0.5f}};
    for (const auto& [id, middle] : middles)
    {
        auto* parameter = processor.parameters.getParameter (id);
        parameter->setValueNotifyingHost (0.5f);
        EXPECT_FLOAT_EQ (processor.parameters.getRawParameterValue (id)->load(), middle) << id;
    }

    // Stepped values go to the nearest step: for lfe_mode 0..2, 0.2 maps to 0.4 and snaps to 0,
    // 0.3 maps to 0.6 and snaps to 1, 0.8 maps to 1.6 and snaps to 2.
    const std::tuple<const char*, float, float> snaps[] = {
        {"keep_LR", 0.3f, 0.0f},
        {"keep_LR", 0.6f, 1.0f},
        {"lfe_mode", 0.2f, 0.0f},
        {"lfe_mode", 0.3f, 1.0f},
        {"lfe_mode", 0.7f, 1.0f},
        {"lfe_mode", 0.8f, 2.0f},
    };
    for (const auto& [id, normalised, snapped] : snaps)
    {
        processor.parameters.getParameter (id)->setValueNotifyingHost (normalised);
        EXPECT_EQ (processor.parameters.getRawParameterValue (id)->load(), snapped) << id << " at " << normalised;
    }
}

TEST (ParameterLayout, ValueTextsUseTheDefaultConversion)
{
    SimpleGainAudioProcessor processor;
    auto* keep = processor.parameters.getParameter ("keep_LR");
    auto* mode = processor.parameters.getParameter ("lfe_mode");
    auto* weight = processor.parameters.getParameter ("weight-C");
    // The stepped parameters show whole numbers and the continuous weight shows seven decimals,
    // with its unit kept apart in the label.
    EXPECT_EQ (keep->getText (keep->getValue(), 100), "1");
    EXPECT_EQ (mode->getText (mode->getValue(), 100), "0");
    EXPECT_EQ (weight->getText (weight->getValue(), 100), "-8.0000000");
    EXPECT_EQ (weight->getLabel(), "dB");
}

TEST (ParameterLayout, ValuesAndTextsAreThoseOfTheFrameworksFloatParameter)
{
    // Each parameter against a framework float parameter of the same range,
    // default and label, both seen as a host sees a parameter.
    SimpleGainAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    ASSERT_EQ (parameters.size(), (int) std::size (expectedParameters));

    // The values outside 0..1 and the texts that are not numbers, empty or far beyond every range
    // check that edge cases are handled as the framework handles them.
    const float normalisedValues[] = {0.0f, 0.123f, 0.5f, 0.77f, 1.0f, -0.5f, 1.5f};
    const char* texts[] = {"-3.5", "0", "1", "0.25", "abc", "1e9", "-1e9", ""};
    for (int index = 0; index < parameters.size(); ++index)
    {
        const auto& expected = expectedParameters[index];
        SCOPED_TRACE (expected.id);
        // The reference uses the row's range with skew 1 and no symmetric skew, so any difference
        // comes from the processor's parameter class.
        juce::AudioParameterFloat framework (
            juce::ParameterID{expected.id, 0},
            expected.name,
            juce::NormalisableRange<float> (expected.start, expected.end, expected.interval, 1.0f, false),
            expected.defaultValue,
            juce::AudioParameterFloatAttributes().withLabel (expected.label));
        // Both parameters are then driven through the base interface, as a host drives them.
        juce::AudioProcessorParameter& reference = framework;
        auto& parameter = *parameters[index];

        EXPECT_EQ (parameter.getDefaultValue(), reference.getDefaultValue());
        EXPECT_EQ (parameter.getValue(), reference.getValue());
        for (const auto value : normalisedValues)
        {
            // Plain setValue on both, so listeners play no part in the comparison.
            parameter.setValue (value);
            reference.setValue (value);
            EXPECT_EQ (parameter.getValue(), reference.getValue()) << value;
            EXPECT_EQ (parameter.getCurrentValueAsText(), reference.getCurrentValueAsText()) << value;
            // Lengths 0 and 4 check that the text for a short display is cut the same way.
            EXPECT_EQ (parameter.getText (value, 0), reference.getText (value, 0)) << value;
            EXPECT_EQ (parameter.getText (value, 4), reference.getText (value, 4)) << value;
        }
        for (const auto* text : texts)
            EXPECT_EQ (parameter.getValueForText (text), reference.getValueForText (text)) << text;
    }
}
