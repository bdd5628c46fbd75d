/*
 * Builds once, at static initialisation, a table that joins each source index to its group name
 * and the parameter IDs its edits write; name lookups scan it linearly, and a row's offset from
 * the table's start is its source index.
 */
#include "SourceGroups.h"

#include <algorithm>

const std::array<SourceGroup, numSources> sourceGroupTable = []
{
    std::array<SourceGroup, numSources> table{};
    for (size_t source = 0; source < table.size(); ++source)
    {
        // A negative pair index marks the centre, which is no pair and so gets no angle parameter.
        const auto pair = sourcePairIndex[source];
        table[source] = {source_group_names::inSourceOrder[source],
                         pair < 0 ? nullptr : pairCorrelIds[(size_t) pair],
                         sourceWeightIds[source]};
    }
    return table;
}();

const SourceGroup* findSourceGroup (const juce::String& groupName)
{
    const auto row = std::find_if (sourceGroupTable.begin(),
                                   sourceGroupTable.end(),
                                   [&] (const SourceGroup& group) { return groupName == group.name; });
    return row != sourceGroupTable.end() ? &*row : nullptr;
}

int sourceIndexOf (const juce::String& groupName)
{
    const auto* group = findSourceGroup (groupName);
    return group != nullptr ? (int) (group - sourceGroupTable.data()) : -1;
}

std::vector<juce::String> parametersOfGroup (int source)
{
    // source must lie in 0 to numSources - 1.
    const auto& group = sourceGroupTable[(size_t) source];
    std::vector<juce::String> ids;
    if (group.correlId != nullptr)
        ids.emplace_back (group.correlId);
    ids.emplace_back (group.weightId);
    return ids;
}
