/*
 * Each named id is read at compile time from the table entry at its enumerator's place, which the
 * table's static_assert guarantees holds that parameter, so these constants and the table cannot
 * disagree. The detail templates turn an index sequence over the table into one static array of
 * every id, which `all` refers to without copying. The pointers point at the table's string
 * literals.
 */
#pragma once

#include "ParameterTable.h"

#include <cstddef>
#include <utility>

// The text ids of the plug-in's twenty parameters by name, and all of them in
// host order, as read from the parameter table.
namespace parameter_ids
{
namespace detail
{
// Being constexpr, this lookup is done during compilation for every named id below.
constexpr const char* idOf (parameter_table::Parameter parameter)
{
    return parameter_table::entryOf (parameter).id;
}

// Only declared: only the index_sequence specialisation is defined, so any other argument fails to
// compile.
template <typename Indices> struct AllIds;

template <std::size_t... index> struct AllIds<std::index_sequence<index...>>
{
    // The pack expands to entries[0].id through entries[count - 1].id, here 0 to 19, giving the
    // ids in table order, which is host order.
    static constexpr const char* ids[] = {parameter_table::entries[index].id...};
};
} // namespace detail

using parameter_table::Parameter;

inline constexpr const char* spread = detail::idOf (Parameter::spread);
inline constexpr const char* tilt = detail::idOf (Parameter::tilt);
inline constexpr const char* keepLR = detail::idOf (Parameter::keepLR);
inline constexpr const char* correlLR = detail::idOf (Parameter::correlLR);
inline constexpr const char* weightLR = detail::idOf (Parameter::weightLR);
inline constexpr const char* weightC = detail::idOf (Parameter::weightC);
inline constexpr const char* correlLsRs = detail::idOf (Parameter::correlLsRs);
inline constexpr const char* weightLsRs = detail::idOf (Parameter::weightLsRs);
inline constexpr const char* correlLrsRrs = detail::idOf (Parameter::correlLrsRrs);
inline constexpr const char* weightLrsRrs = detail::idOf (Parameter::weightLrsRrs);
inline constexpr const char* heightLevel = detail::idOf (Parameter::heightLevel);
inline constexpr const char* ambiance = detail::idOf (Parameter::ambiance);
inline constexpr const char* correlLtfRtf = detail::idOf (Parameter::correlLtfRtf);
inline constexpr const char* weightLtfRtf = detail::idOf (Parameter::weightLtfRtf);
inline constexpr const char* correlLtbRtb = detail::idOf (Parameter::correlLtbRtb);
inline constexpr const char* weightLtbRtb = detail::idOf (Parameter::weightLtbRtb);
inline constexpr const char* lfeFreq = detail::idOf (Parameter::lfeFreq);
inline constexpr const char* lfeGain = detail::idOf (Parameter::lfeGain);
inline constexpr const char* lfeMode = detail::idOf (Parameter::lfeMode);
inline constexpr const char* outGain = detail::idOf (Parameter::outGain);

// Equal to the table's parameter count, so `all` has exactly one id per table entry.
inline constexpr int count = parameter_table::numParameters;

// Every id, in the order the host sees the parameters.
inline constexpr const auto& all = detail::AllIds<std::make_index_sequence<count>>::ids;
} // namespace parameter_ids
