#pragma once

#include <array>
#include <cstdint>

// The output layouts the plug-in serves; also the first field of the engine's
// parameter record.
enum OutputLayoutKind : std::int32_t
{
    Layout714 = 0,
    Layout712 = 1,
    Layout71 = 2,
    Layout51 = 3
};

// The engine's twelve output channels, in the order it writes them. Meters,
// the channel map and the editor's speakers use the same order, and the
// speakers take their names from outputSlotNames.
enum OutputSlot : std::int32_t
{
    SlotL = 0,
    SlotR,
    SlotC,
    SlotLFE,
    SlotLs,
    SlotRs,
    SlotLrs,
    SlotRrs,
    SlotLtf,
    SlotRtf,
    SlotLtb,
    SlotRtb,
    numOutputSlots
};

// The label of each output slot, listed beside the slot it names: the names
// of the editor's speakers, under which it shows their meters.
struct OutputSlotName
{
    OutputSlot slot;
    const char* name;
};

inline constexpr std::array<OutputSlotName, numOutputSlots> outputSlotNames{{
    {SlotL, "L"},
    {SlotR, "R"},
    {SlotC, "C"},
    {SlotLFE, "LFE"},
    {SlotLs, "Ls"},
    {SlotRs, "Rs"},
    {SlotLrs, "Lrs"},
    {SlotRrs, "Rrs"},
    {SlotLtf, "Ltf"},
    {SlotRtf, "Rtf"},
    {SlotLtb, "Ltb"},
    {SlotRtb, "Rtb"},
}};

// Whether a table with a row for each output slot, each row naming the slot
// it stands for, lists the slots in slot order: row i is slot i.
template <typename Row> constexpr bool isInSlotOrder (const std::array<Row, numOutputSlots>& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].slot != (OutputSlot) i)
            return false;
    return true;
}

static_assert (isInSlotOrder (outputSlotNames), "outputSlotNames must name every slot, in slot order");
