#pragma once

#include "ParameterModel.h"

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

// The six source groups of the panner: the five mirrored speaker pairs and the
// centre. The panner names its pairs and its legend rows after them and
// reports edits by these names; the editor maps them onto the processor's
// parameters. Their order is the processor's source order (source index i is
// the i-th group), which the legend follows too.
namespace source_group_names
{
inline constexpr const char* frontPair = "L/R";
inline constexpr const char* centre = "C";
inline constexpr const char* surroundPair = "Ls/Rs";
inline constexpr const char* rearSurroundPair = "Lrs/Rrs";
inline constexpr const char* frontHeightPair = "Ltf/Rtf";
inline constexpr const char* rearHeightPair = "Ltb/Rtb";

inline constexpr std::array<const char*, numSources> inSourceOrder{
    frontPair, centre, surroundPair, rearSurroundPair, frontHeightPair, rearHeightPair};
} // namespace source_group_names

// A source group with the parameters that its edits write.
struct SourceGroup
{
    const char* name;
    const char* correlId; // nullptr for the centre, which is no pair
    const char* weightId;
};

// Row i is the group of source index i.
extern const std::array<SourceGroup, numSources> sourceGroupTable;

// The row of the named group, or nullptr when no group has that name.
const SourceGroup* findSourceGroup (const juce::String& groupName);

// The source index of a group name; -1 for any other name.
int sourceIndexOf (const juce::String& groupName);

// The parameters an edit of a source group writes: its pair's angle, if it
// has one, then its level.
std::vector<juce::String> parametersOfGroup (int source);
