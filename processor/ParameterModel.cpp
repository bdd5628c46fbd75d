/*
 * Turns base pair values into effective ones. Divergence moves each of the five positions by the
 * same number of degrees; tilt then shifts each weight in dB by an amount that depends on its
 * source's effective angle, with the centre at angle 0. Callers that turn an effective value back
 * into a base one apply the same helpers with the shift and offset negated.
 */
#include "ParameterModel.h"

#include "ParameterIds.h"
#include "SilenceFloor.h"

#include <algorithm>
#include <cmath>

// Must follow pair index order, the order positionsOf uses.
const std::array<const char*, numPairs> pairCorrelIds{parameter_ids::correlLR,
                                                      parameter_ids::correlLsRs,
                                                      parameter_ids::correlLrsRrs,
                                                      parameter_ids::correlLtfRtf,
                                                      parameter_ids::correlLtbRtb};

const std::array<const char*, numSources> sourceWeightIds{parameter_ids::weightLR,
                                                          parameter_ids::weightC,
                                                          parameter_ids::weightLsRs,
                                                          parameter_ids::weightLrsRrs,
                                                          parameter_ids::weightLtfRtf,
                                                          parameter_ids::weightLtbRtb};

// Source 0 maps to pair 0, the centre to -1, and sources 2 to 5 to pairs 1 to 4.
const std::array<int, numSources> sourcePairIndex{0, -1, 1, 2, 3, 4};

std::array<float, numPairs> positionsOf (const PairValues& values)
{
    return {values.corrLR, values.corrLsRs, values.corrLrsRrs, values.corrLtfRtf, values.corrLtbRtb};
}

std::array<float, numSources> weightsOf (const PairValues& values)
{
    return {values.weightLR,
            values.weightC,
            values.weightLsRs,
            values.weightLrsRrs,
            values.weightLtfRtf,
            values.weightLtbRtb};
}

float sourceAngle (int sourceIndex, const std::array<float, numPairs>& positions)
{
    // The source index must lie within 0..5; it is not checked here. Source 2 at position 0.75
    // gives 135 degrees.
    const auto pair = sourcePairIndex[(size_t) sourceIndex];
    return pair < 0 ? 0.0f : positions[(size_t) pair] * 180.0f;
}

float tiltOffsetDb (float tilt, float angleDegrees)
{
    // Angle 45 gives proportion 0.25, factor -0.5, so tilt 1 gives -12 dB; 90 gives 0, and 180
    // gives +24.
    const auto proportion = std::clamp (std::abs (angleDegrees) / 180.0f, 0.0f, 1.0f);
    return tilt * 24.0f * (2.0f * proportion - 1.0f);
}

// Position 0.75 shifted by +90 degrees gives 225, which is clamped to 180 and returned as 1.0.
float shiftPosition (float position, float degrees)
{
    // In double precision the product with 180 is exact, so that a shift of 0
    // gives back every position bit for bit.
    const auto angle = std::clamp ((double) position * 180.0 + (double) degrees, 0.0, 180.0);
    return (float) (angle / 180.0);
}

float offsetWeight (float weightDb, float offsetDb)
{
    // A silent weight stays silent whatever the offset: -70 under a +24 dB offset stays -70.
    if (weightDb <= silenceFloorDb)
        return silenceFloorDb;

    // A weight of -3 under +24 dB gives 0, the top of the range.
    return std::clamp (weightDb + offsetDb, silenceFloorDb, 0.0f);
}

PairValues applySpreadAndTilt (const PairValues& base, float spreadDegrees, float tilt)
{
    PairValues effective;
    effective.corrLR = shiftPosition (base.corrLR, spreadDegrees);
    effective.corrLsRs = shiftPosition (base.corrLsRs, spreadDegrees);
    effective.corrLrsRrs = shiftPosition (base.corrLrsRrs, spreadDegrees);
    effective.corrLtfRtf = shiftPosition (base.corrLtfRtf, spreadDegrees);
    effective.corrLtbRtb = shiftPosition (base.corrLtbRtb, spreadDegrees);

    // Positions are shifted first, because tilt takes the effective angles rather than the base
    // ones.
    const auto positions = positionsOf (effective);
    const auto weight = [&] (float baseWeight, int sourceIndex)
    { return offsetWeight (baseWeight, tiltOffsetDb (tilt, sourceAngle (sourceIndex, positions))); };

    // These source indices must match the order of sourceWeightIds and weightsOf.
    effective.weightLR = weight (base.weightLR, 0);
    effective.weightC = weight (base.weightC, 1);
    effective.weightLsRs = weight (base.weightLsRs, 2);
    effective.weightLrsRrs = weight (base.weightLrsRrs, 3);
    effective.weightLtfRtf = weight (base.weightLtfRtf, 4);
    effective.weightLtbRtb = weight (base.weightLtbRtb, 5);
    return effective;
}
