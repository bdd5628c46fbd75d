#pragma once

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
// the channel map and the editor's speakers use the same order.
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
