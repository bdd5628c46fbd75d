// The source groups: their names, their order and their parameters, as the
// processor, the panner and the presets take them.

#include "ProcessorTestHelpers.h"
#include "SourceGroups.h"
#include "panner/PannerComponent.h"

#include <gtest/gtest.h>

using namespace processor_test;

TEST (SourceGroups, NameTheirParametersInSourceOrder)
{
    struct Row
    {
        const char* name;
        const char* correlId;
        const char* weightId;
    };
    const Row rows[] = {
        {"L/R", "Correl-LR", "weight-LR"},
        {"C", nullptr, "weight-C"},
        {"Ls/Rs", "Correl-LsRs", "weight-LsRs"},
        {"Lrs/Rrs", "Correl-LrsRrs", "weight-LrsRrs"},
        {"Ltf/Rtf", "Correl-LtfRtf", "weight-LtfRtf"},
        {"Ltb/Rtb", "Correl-LtbRtb", "weight-LtbRtb"},
    };
    ASSERT_EQ (sourceGroupTable.size(), std::size (rows));
    for (size_t source = 0; source < std::size (rows); ++source)
    {
        const auto& group = sourceGroupTable[source];
        EXPECT_STREQ (group.name, rows[source].name);
        EXPECT_STREQ (group.correlId, rows[source].correlId) << group.name;
        EXPECT_STREQ (group.weightId, rows[source].weightId) << group.name;
        EXPECT_EQ (findSourceGroup (group.name), &group);
        EXPECT_EQ (sourceIndexOf (group.name), (int) source);

        // An edit writes the angle first, then the level.
        std::vector<juce::String> written;
        if (rows[source].correlId != nullptr)
            written.emplace_back (rows[source].correlId);
        written.emplace_back (rows[source].weightId);
        EXPECT_EQ (parametersOfGroup ((int) source), written) << group.name;

        // The row is the processor's source index: a level set through it
        // lands on the row's weight.
        SimpleGainAudioProcessor processor;
        processor.setSourceLevel ((int) source, 50.0f / 70.0f);
        EXPECT_NEAR (parameterValue (processor, group.weightId), -20.0f, 1e-4f) << group.name;
    }

    for (const auto* unknown : {"lrs/rrs", "LFE", "Ls", ""})
    {
        EXPECT_EQ (findSourceGroup (unknown), nullptr) << unknown;
        EXPECT_EQ (sourceIndexOf (unknown), -1) << unknown;
    }
}

TEST (SourceGroups, AreThePannersGroupsInTheProcessorsPairOrder)
{
    const PannerComponent panner;

    // The legend lists the groups in source order.
    juce::StringArray legend;
    for (const auto& row : panner.getLegendRows())
        legend.add (row.name);
    EXPECT_EQ (legend, juce::StringArray (source_group_names::inSourceOrder.data(), numSources));

    // The panner's pair i is the processor's pair i; the centre is one speaker.
    for (int source = 0; source < numSources; ++source)
    {
        const auto* name = source_group_names::inSourceOrder[(size_t) source];
        EXPECT_EQ (panner.findPairIndex (name), sourcePairIndex[(size_t) source]) << name;
        EXPECT_EQ (panner.speakersOfGroup (name).size(), sourcePairIndex[(size_t) source] >= 0 ? 2u : 1u) << name;
    }
}
