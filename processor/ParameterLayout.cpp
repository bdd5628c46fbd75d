/*
 * Builds the host's parameter layout from the table: one group per group entry in table order,
 * each holding that group's parameters in table order, each a FloatParameter over its table range.
 * The table asserts that the groups follow each other, so this order matches the table's.
 */
#include "FloatParameter.h"
#include "ParameterTable.h"
#include "SimpleGainAudioProcessor.h"

#include <memory>

namespace
{
std::unique_ptr<FloatParameter> makeParameter (const parameter_table::ParameterEntry& entry)
{
    // Skew 1 without symmetric skew keeps the mapping onto 0..1 linear; an interval of 1 makes
    // keepLR and lfeMode step through whole numbers.
    const juce::NormalisableRange<float> range (entry.start, entry.end, entry.interval, 1.0f, false);
    return std::make_unique<FloatParameter> (
        juce::ParameterID{entry.id, 0}, entry.name, range, entry.defaultValue, entry.label);
}

std::unique_ptr<juce::AudioProcessorParameterGroup> makeGroup (const parameter_table::GroupEntry& group)
{
    // The "|" separates the names of nested groups.
    auto made = std::make_unique<juce::AudioProcessorParameterGroup> (group.id, group.name, "|");
    // Every entry is scanned once per group, which keeps each group's parameters in table order.
    for (const auto& entry : parameter_table::entries)
        if (entry.group == group.group)
            made->addChild (makeParameter (entry));
    return made;
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout SimpleGainAudioProcessor::createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    for (const auto& group : parameter_table::groups)
        layout.add (makeGroup (group));
    return layout;
}
