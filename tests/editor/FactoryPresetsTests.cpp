/*
 * Checks the factory preset table and its helpers against freshly built processors. The table must
 * list every parameter except the output gain exactly once, with a legal value. Names and values
 * may differ from the processor defaults only where a preset is meant to. The tests also cover
 * value lookup with a fallback, matching current values within a tolerance, and which value a
 * source group resets to. Helpers in the anonymous namespace read defaults from the parameter
 * tree, apply a preset through setParameter and compare floats bit for bit. Each test builds its
 * own processor, so no state carries from one test to the next.
 */
#include "ProcessorTestHelpers.h"
#include "SourceGroups.h"
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

using namespace processor_test;
namespace id = parameter_ids;

namespace
{
// Converts the parameter's normalised default back into its real range, so it compares directly
// with preset values stored in the parameter's own units. The cast result is dereferenced as it
// is, so callers pass only ids that name ranged parameters.
float defaultValue (const SimpleGainAudioProcessor& processor, const char* parameterId)
{
    const auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (processor.parameters.getParameter (parameterId));
    return parameter->convertFrom0to1 (parameter->getDefaultValue());
}

// Reads the current values as the editor does: 0 for an id that names no parameter.
int matchingPreset (const SimpleGainAudioProcessor& processor)
{
    // The lambda gives findMatchingFactoryPreset a reader of each raw, unnormalised value it asks
    // for. The cases below expect a preset index back, or -1 when nothing matches.
    return findMatchingFactoryPreset (
        [&] (const char* parameterId)
        {
            const auto* value = processor.parameters.getRawParameterValue (parameterId);
            return value != nullptr ? value->load() : 0.0f;
        });
}

void applyPreset (SimpleGainAudioProcessor& processor, int presetIndex)
{
    // Sets each listed value in turn. The index is cast to size_t and used directly, so callers
    // pass only 0 to numFactoryPresets - 1. No preset lists the output gain, so applying one
    // leaves that parameter as it was.
    for (const auto& value : factoryPresets[(size_t) presetIndex])
        setParameter (processor, value.parameterId, value.value);
}

// Copies the float's bytes into a 32-bit integer, which a pointer cast could not do within the
// aliasing rules. The comparison then pins the exact bit pattern.
std::uint32_t bitsOf (float value)
{
    std::uint32_t bits = 0;
    std::memcpy (&bits, &value, sizeof bits);
    return bits;
}
} // namespace

// Each id must name a ranged parameter, and each value must come back unchanged from
// snapToLegalValue. That means it lies inside the range and on its interval.
TEST (FactoryPresets, EachSetsEveryParameterButTheOutputGainOnceWithinItsRange)
{
    const SimpleGainAudioProcessor processor;
    for (const auto& preset : factoryPresets)
    {
        std::set<juce::String> ids;
        for (const auto& value : preset)
        {
            const auto* parameter =
                dynamic_cast<juce::RangedAudioParameter*> (processor.parameters.getParameter (value.parameterId));
            ASSERT_NE (parameter, nullptr) << preset.name << ": " << value.parameterId;
            EXPECT_EQ (parameter->getNormalisableRange().snapToLegalValue (value.value), value.value)
                << preset.name << ": " << value.parameterId;
            ids.insert (value.parameterId);
        }
        EXPECT_EQ (preset.end() - preset.begin(), factoryPresetSize) << preset.name;
        // The set matches the entry count only if no id repeats. For example, a preset of
        // factoryPresetSize entries that names one id twice gives a set one smaller.
        EXPECT_EQ (ids.size(), (size_t) factoryPresetSize) << preset.name;
        EXPECT_EQ (ids.count (id::outGain), 0u) << preset.name;
    }
}

// "5.1 Speakers + Keep L/R" is the defaults; the others differ from it only in
// Keep L/R and the levels of the rear surround and height pairs.
TEST (FactoryPresets, NamesAndValues)
{
    // Rows are checked by position: rows[i] is compared with factoryPresets[i], so the order of
    // the table is part of what is tested.
    struct Row
    {
        const char* name;
        float keepLR;
        float rearSurroundDb;
        float heightPairsDb;
    };
    const Row rows[] = {
        {"5.1 Speakers", 0.0f, -70.0f, -70.0f},
        {"5.1 Speakers + Keep L/R", 1.0f, -70.0f, -70.0f},
        {"7.1.4 Speakers", 0.0f, -12.0f, 0.0f},
        {"7.1.4 Speakers + Keep L/R", 1.0f, -12.0f, 0.0f},
    };
    const SimpleGainAudioProcessor processor;
    for (size_t index = 0; index < std::size (rows); ++index)
    {
        const auto& row = rows[index];
        const auto& preset = factoryPresets[index];
        EXPECT_STREQ (preset.name, row.name);

        // Only these four ids take their expected value from the row, and both height pairs share
        // heightPairsDb. Every other id must equal the processor default, so a preset value
        // changed without being listed here fails.
        const std::map<juce::String, float> differences{{id::keepLR, row.keepLR},
                                                        {id::weightLrsRrs, row.rearSurroundDb},
                                                        {id::weightLtfRtf, row.heightPairsDb},
                                                        {id::weightLtbRtb, row.heightPairsDb}};
        for (const auto& value : preset)
        {
            const auto difference = differences.find (value.parameterId);
            const auto expected =
                difference != differences.end() ? difference->second : defaultValue (processor, value.parameterId);
            EXPECT_EQ (value.value, expected) << row.name << ": " << value.parameterId;
        }
    }
}

TEST (FactoryPresets, RearSurroundPositionIsTheFloatNearest164Degrees)
{
    for (int index = 0; index < numFactoryPresets; ++index)
        EXPECT_EQ (bitsOf (factoryPresetValue (index, id::correlLrsRrs, 0.0f)), 0x3F693E94u) << index;
}

TEST (FactoryPresets, ValueLookupFallsBackForUnknownPresetsAndIds)
{
    struct Case
    {
        int presetIndex;
        juce::String parameterId;
        float expected;
    };
    // Known index and id return the stored preset value. The fallback 5 comes back for the output
    // gain, which no preset lists, for indices -1 and 4 outside the four presets, and for an id in
    // the wrong case or an empty id. So ids are matched exactly.
    const Case cases[] = {
        {0, id::weightLrsRrs, -70.0f},
        {2, id::weightLrsRrs, -12.0f},
        {3, id::lfeGain, -10.0f},
        {1, id::outGain, 5.0f},
        {-1, id::weightC, 5.0f},
        {4, id::weightC, 5.0f},
        {0, "WEIGHT-C", 5.0f},
        {0, "", 5.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ (factoryPresetValue (c.presetIndex, c.parameterId, 5.0f), c.expected)
            << c.presetIndex << " " << c.parameterId;
}

TEST (FactoryPresets, MatchingAllowsATolerance)
{
    struct Case
    {
        const char* what;
        int appliedPreset; // -1: the defaults of a fresh processor
        const char* nudgedId;
        float nudge;
        int expected;
    };
    // A fresh processor already matches preset 1, the defaults. Changing the output gain by -6
    // still matches, because no preset includes it. The nudges of 0.0009 and 0.0011 bracket the
    // matching tolerance on the centre weight, the rear position, a height weight and the LFE
    // cutoff.
    const Case cases[] = {
        {"fresh processor", -1, nullptr, 0.0f, 1},
        {"5.1", 0, nullptr, 0.0f, 0},
        {"7.1.4", 2, nullptr, 0.0f, 2},
        {"7.1.4 + Keep L/R", 3, nullptr, 0.0f, 3},
        {"output gain is no part of a preset", 2, id::outGain, -6.0f, 2},
        {"centre within", 1, id::weightC, -0.0009f, 1},
        {"centre beyond", 1, id::weightC, -0.0011f, -1},
        {"rear position within", 2, id::correlLrsRrs, 0.0009f, 2},
        {"rear position beyond", 2, id::correlLrsRrs, -0.0011f, -1},
        {"height within", 3, id::weightLtbRtb, -0.0009f, 3},
        {"height beyond", 3, id::weightLtbRtb, -0.0011f, -1},
        {"cutoff beyond", 0, id::lfeFreq, 0.0011f, -1},
    };
    for (const auto& c : cases)
    {
        SimpleGainAudioProcessor processor;
        if (c.appliedPreset >= 0)
            applyPreset (processor, c.appliedPreset);
        if (c.nudgedId != nullptr)
            setParameter (processor, c.nudgedId, parameterValue (processor, c.nudgedId) + c.nudge);

        EXPECT_EQ (matchingPreset (processor), c.expected) << c.what;
    }
}

TEST (FactoryPresets, ResettingASourceGroupTakesTheSelectedPresetOrTheDefaults)
{
    const SimpleGainAudioProcessor processor;
    // Supplies the processor's default as the fallback, so each case checks how sourceResetValue
    // chooses between the selected preset and the defaults.
    const auto resetValue = [&] (int selectedPreset, const char* parameterId)
    { return sourceResetValue (selectedPreset, parameterId, defaultValue (processor, parameterId)); };

    struct Case
    {
        const char* group;
        int selectedPreset;
        float correl;
        float weight;
    };
    // Lrs/Rrs gives 164/180 and -12 with preset 2 selected. It gives the same with preset 0 and
    // with no selection (-1), because a muted weight is not kept. Ltf/Rtf under preset 3 gives
    // 0.25 and 0. The last two rows fall back to the defaults.
    const Case cases[] = {
        {"Lrs/Rrs", 2, 164.0f / 180.0f, -12.0f},
        {"Lrs/Rrs", 0, 164.0f / 180.0f, -12.0f}, // the preset's silent -70 comes back at -12
        {"Lrs/Rrs", -1, 164.0f / 180.0f, -12.0f},
        {"Ltf/Rtf", 3, 0.25f, 0.0f},
        {"Ls/Rs", -1, 0.75f, -3.0f},
        {"C", -1, 0.0f, -8.0f},
    };
    for (const auto& c : cases)
    {
        const auto* group = findSourceGroup (c.group);
        ASSERT_NE (group, nullptr) << c.group;
        // A group without a position parameter has a null correlId, and only its weight is
        // checked.
        if (group->correlId != nullptr)
        {
            EXPECT_EQ (resetValue (c.selectedPreset, group->correlId), c.correl) << c.group << " " << c.selectedPreset;
        }
        EXPECT_EQ (resetValue (c.selectedPreset, group->weightId), c.weight) << c.group << " " << c.selectedPreset;
    }

    // Only a source weight at or below the mute threshold is brought back.
    EXPECT_EQ (sourceResetValue (-1, id::weightLR, -69.5f), -12.0f);
    // -69.5 is brought back to -12 but -69.4 is kept, so the mute threshold lies between them. The
    // height level and LFE gain stay at -70, since they are not source weights.
    EXPECT_EQ (sourceResetValue (-1, id::weightLR, -69.4f), -69.4f);
    EXPECT_EQ (sourceResetValue (-1, id::heightLevel, -70.0f), -70.0f);
    EXPECT_EQ (sourceResetValue (-1, id::lfeGain, -70.0f), -70.0f);
}
