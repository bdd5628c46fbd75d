#pragma once

// A level in dB at or below this floor is silence: every weight, the height
// level and the LFE gain. It is also the bottom of those parameters' ranges.
inline constexpr float silenceFloorDb = -70.0f;
