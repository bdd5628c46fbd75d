#pragma once

#include "SilenceFloor.h"

#include <array>
#include <cstddef>
#include <string_view>

// The plug-in's twenty parameters and six groups, written once: everything
// the host sees of them (id, name, group, range, step, default, unit label) in
// the order the host sees them. The parameter layout, the processor's value
// pointers, the ids and the saved state are all read from here.
namespace parameter_table
{
// One enumerator per parameter, in host order.
enum class Parameter : int
{
    spread,
    tilt,
    keepLR,
    correlLR,
    weightLR,
    weightC,
    correlLsRs,
    weightLsRs,
    correlLrsRrs,
    weightLrsRrs,
    heightLevel,
    ambiance,
    correlLtfRtf,
    weightLtfRtf,
    correlLtbRtb,
    weightLtbRtb,
    lfeFreq,
    lfeGain,
    lfeMode,
    outGain,
    count
};

inline constexpr int numParameters = static_cast<int> (Parameter::count);

// One enumerator per group, in host order.
enum class Group : int
{
    global,
    front,
    surround,
    height,
    lfe,
    output,
    count
};

inline constexpr int numGroups = static_cast<int> (Group::count);

struct GroupEntry
{
    Group group;
    const char* id;
    const char* name;
};

// A parameter as the host sees it: a float in real units over a range that
// maps linearly onto 0..1; an interval of 0 makes it continuous.
struct ParameterEntry
{
    Parameter parameter;
    const char* id;
    const char* name;
    Group group;
    float start;
    float end;
    float interval;
    float defaultValue;
    const char* label;
};

inline constexpr std::array<GroupEntry, numGroups> groups{{
    {Group::global, "grp_global", "Global"},
    {Group::front, "grp_front", "Front"},
    {Group::surround, "grp_surround", "Surround"},
    {Group::height, "grp_height", "Height"},
    {Group::lfe, "grp_lfe", "LFE"},
    {Group::output, "grp_output", "Output"},
}};

// Short names for the table below.
inline constexpr float dbFloor = silenceFloorDb;
using P = Parameter;
using G = Group;

// Columns: parameter, id, name, group, start, end, interval, default, unit
// label. The ids are the keys of the host's automation, the saved state and
// the presets: they must never change.
// clang-format off
inline constexpr std::array<ParameterEntry, numParameters> entries{{
    {P::spread,       "ui_spread",     "Divergence",          G::global,   -90.0f,  90.0f,  0.0f, 0.0f,            ""},
    {P::tilt,         "ui_tilt",       "Tilt",                G::global,   -1.0f,   1.0f,   0.0f, 0.0f,            ""},
    {P::keepLR,       "keep_LR",       "Keep L/R",            G::global,   0.0f,    1.0f,   1.0f, 1.0f,            ""},
    {P::correlLR,     "Correl-LR",     "L/R Correlation",     G::front,    0.0f,    1.0f,   0.0f, 0.5f,            ""},
    {P::weightLR,     "weight-LR",     "L/R Weight",          G::front,    dbFloor, 0.0f,   0.0f, 0.0f,            "dB"},
    {P::weightC,      "weight-C",      "Center Weight",       G::front,    dbFloor, 0.0f,   0.0f, -8.0f,           "dB"},
    {P::correlLsRs,   "Correl-LsRs",   "Ls/Rs Correlation",   G::surround, 0.0f,    1.0f,   0.0f, 0.75f,           ""},
    {P::weightLsRs,   "weight-LsRs",   "Ls/Rs Weight",        G::surround, dbFloor, 0.0f,   0.0f, -3.0f,           "dB"},
    {P::correlLrsRrs, "Correl-LrsRrs", "Lrs/Rrs Correlation", G::surround, 0.0f,    1.0f,   0.0f, 164.0f / 180.0f, ""},
    {P::weightLrsRrs, "weight-LrsRrs", "Lrs/Rrs Weight",      G::surround, dbFloor, 0.0f,   0.0f, dbFloor,         "dB"},
    {P::heightLevel,  "height_level",  "Height Level",        G::height,   dbFloor, 0.0f,   0.0f, -25.0f,          "dB"},
    {P::ambiance,     "ambiance",      "Ambiance",            G::height,   0.0f,    1.0f,   0.0f, 0.5f,            ""},
    {P::correlLtfRtf, "Correl-LtfRtf", "Ltf/Rtf Correlation", G::height,   0.0f,    1.0f,   0.0f, 0.25f,           ""},
    {P::weightLtfRtf, "weight-LtfRtf", "Ltf/Rtf Weight",      G::height,   dbFloor, 0.0f,   0.0f, dbFloor,         "dB"},
    {P::correlLtbRtb, "Correl-LtbRtb", "Ltb/Rtb Correlation", G::height,   0.0f,    1.0f,   0.0f, 0.75f,           ""},
    {P::weightLtbRtb, "weight-LtbRtb", "Ltb/Rtb Weight",      G::height,   dbFloor, 0.0f,   0.0f, dbFloor,         "dB"},
    {P::lfeFreq,      "lfe_freq",      "Cutoff",              G::lfe,      40.0f,   140.0f, 0.0f, 80.0f,           "Hz"},
    {P::lfeGain,      "lfe_gain",      "Gain",                G::lfe,      dbFloor, 10.0f,  0.0f, -10.0f,          "dB"},
    {P::lfeMode,      "lfe_mode",      "Mode",                G::lfe,      0.0f,    2.0f,   1.0f, 0.0f,            ""},
    {P::outGain,      "out_gain",      "Output",              G::output,   -24.0f,  6.0f,   0.0f, 0.0f,            "dB"},
}};
// clang-format on

constexpr std::size_t indexOf (Parameter parameter)
{
    return static_cast<std::size_t> (parameter);
}

constexpr const ParameterEntry& entryOf (Parameter parameter)
{
    return entries[indexOf (parameter)];
}

// Each entry stands at its enumerator's place and has an id, so an entry left
// out or put in the wrong place fails to compile.
constexpr bool everyEntryInItsPlace()
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (indexOf (entries[i].parameter) != i || entries[i].id == nullptr)
            return false;
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (static_cast<std::size_t> (groups[i].group) != i || groups[i].id == nullptr)
            return false;
    return true;
}

// The host sees the parameters group by group: the table must list each
// group's parameters together, the groups in their order, for the host's
// order to be the table's.
constexpr bool groupsFollowEachOther()
{
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (entries[i].group < entries[i - 1].group)
            return false;
    return true;
}

constexpr bool idsAreDistinct()
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            if (std::string_view (entries[i].id) == std::string_view (entries[j].id))
                return false;
    return true;
}

static_assert (everyEntryInItsPlace());
static_assert (groupsFollowEachOther());
static_assert (idsAreDistinct());
} // namespace parameter_table
