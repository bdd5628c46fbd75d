#pragma once

#include <array>

// The five pair positions and the six weights, either as the parameters store
// them (base values) or with divergence and tilt applied (effective values).
struct PairValues
{
    float corrLR = 0.0f; // pair positions 0..1, angle = position x 180 degrees
    float corrLsRs = 0.0f;
    float corrLrsRrs = 0.0f;
    float corrLtfRtf = 0.0f;
    float corrLtbRtb = 0.0f;
    float weightLR = 0.0f; // weights in dB, -70 or below = silent
    float weightC = 0.0f;
    float weightLsRs = 0.0f;
    float weightLrsRrs = 0.0f;
    float weightLtfRtf = 0.0f;
    float weightLtbRtb = 0.0f;
};

inline constexpr int numPairs = 5;   // pair index: 0 L/R, 1 Ls/Rs, 2 Lrs/Rrs, 3 Ltf/Rtf, 4 Ltb/Rtb
inline constexpr int numSources = 6; // source index: 0 L/R, 1 C, 2 Ls/Rs, 3 Lrs/Rrs, 4 Ltf/Rtf, 5 Ltb/Rtb

// The correlation parameter of each pair index.
extern const std::array<const char*, numPairs> pairCorrelIds;

// The weight parameter of each source index.
extern const std::array<const char*, numSources> sourceWeightIds;

// The pair index of each source index; -1 for the centre, which has no pair
// and counts as angle 0.
extern const std::array<int, numSources> sourcePairIndex;

// The angle in degrees of a source index's group, from the five effective
// positions: the angle of its pair, or 0 for the centre.
float sourceAngle (int sourceIndex, const std::array<float, numPairs>& positions);

// The five positions in pair index order, and the six weights in source index order.
std::array<float, numPairs> positionsOf (const PairValues&);
std::array<float, numSources> weightsOf (const PairValues&);

// Level shift of the tilt for a group at the given angle in degrees: up to
// 24 dB down at the front (0 degrees) and up at the rear (180) for tilt 1.
float tiltOffsetDb (float tilt, float angleDegrees);

// The effective values of base values under a divergence (degrees) and a tilt.
PairValues applySpreadAndTilt (const PairValues& base, float spreadDegrees, float tilt);

// Moves a position (0..1) by a number of degrees, clamped to 0..180 degrees.
// With 0 degrees the position comes back unchanged.
float shiftPosition (float position, float degrees);

// Adds a level offset to a weight in dB: -70 or below stays -70, anything else
// is clamped to -70..0.
float offsetWeight (float weightDb, float offsetDb);
