#pragma once

#include "SilenceFloor.h"

// A source group's level as a value from 0 to 1, the unit in which the panner
// reports and shows a level and in which setSourceLevel takes it: 0 is the
// silence floor (-70 dB), 1 is 0 dB. The arithmetic is done in the type given
// (float or double).
template <typename Value> constexpr Value sourceLevelOfDb (Value levelDb)
{
    return (levelDb - (Value) silenceFloorDb) / -(Value) silenceFloorDb;
}

template <typename Value> constexpr Value dbOfSourceLevel (Value sourceLevel)
{
    return sourceLevel * -(Value) silenceFloorDb + (Value) silenceFloorDb;
}
