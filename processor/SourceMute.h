#pragma once

#include "SilenceFloor.h"

// When a source group counts as muted, and the levels in dB that muting and
// unmuting it write. The panner and the factory presets' reset of a group
// both go by these.
inline constexpr double muteThresholdDb = -69.5;       // at or below: muted
inline constexpr double mutedLevelDb = silenceFloorDb; // written when muting
// A group unmuted with no level of its own to go back to comes back here.
inline constexpr double unmutedLevelDb = -12.0;

constexpr bool isMuted (double levelDb)
{
    return levelDb <= muteThresholdDb;
}
