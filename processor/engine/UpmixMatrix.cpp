// The target matrix: the pan law with its normalisation, the layout rules, the
// "Keep L/R" option and the LFE modes.

#include "UpmixEngine.h"

#include "PanLaw.h"
#include "SilenceFloor.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>

namespace
{
// Length of computePairGains' local arrays; the bed passes seven sources and the heights four.
constexpr std::int32_t maxPanSources = 8;
constexpr std::int32_t bedSlots[] = {SlotL, SlotR, SlotC, SlotLs, SlotRs, SlotLrs, SlotRrs};
constexpr std::int32_t heightSlots[] = {SlotLtf, SlotRtf, SlotLtb, SlotRtb};

constexpr double halfPi = 1.5707963267948966;
constexpr double sumFloor = 1.0e-12;
constexpr double maxNormaliser = 2.0;
constexpr double panOutputScale = 0.705;
constexpr double heightFoldScale = 0.70710678;

double clampUnit (double value)
{
    if (value > 1.0)
        return 1.0;
    if (value < 0.0)
        return 0.0;
    return value;
}

// Degrees of a pair position 0..1.
double pairAngle (float position)
{
    return clampUnit (static_cast<double> (position)) * 180.0;
}

// target / sum rounded to three decimals (halves away from zero) and capped;
// 0 when nothing contributes.
double normaliser (double target, double sum)
{
    // For target 0.707 and sum 0.5 the result is 1.414; for sum 0.3 the ratio 2.357 is capped to
    // 2.0.
    if (sum < sumFloor)
        return 0.0;
    return std::min (std::round (target / sum * 1000.0) * 0.001, maxNormaliser);
}
} // namespace

void UpmixEngine::computePairGains (const PanSource* sources,
                                    std::int32_t count,
                                    const std::int32_t* slots,
                                    double scale,
                                    double midFactor,
                                    double sideFactor)
{
    // The shares and weights live in arrays of maxPanSources, so count must lie in 1..8.
    assert (count >= 1 && count <= maxPanSources);

    PanShares shares[maxPanSources];
    double linearWeight[maxPanSources]{};
    double centreSum = 0.0;
    double leftSum = 0.0;
    double rightSum = 0.0;

    for (std::int32_t i = 0; i < count; ++i)
    {
        // Each slot has one source, so its last results serve while that source stands still.
        const auto slot = static_cast<std::size_t> (slots[i]);
        shares[i] = panSharesCache[slot].get (sources[i].angleDegrees, computePanShares);
        linearWeight[i] = sourceGainCache[slot].get (sources[i].weightDb, decibelsToGain);

        // Each side's sum collects every source's share of that side times its linear weight.
        centreSum += shares[i].centre * linearWeight[i];
        leftSum += shares[i].left * linearWeight[i];
        rightSum += shares[i].right * linearWeight[i];
    }

    // The norms scale the sums to 1.41 for the centre and 0.707 per side; e.g. one 0 dB source at
    // 0 degrees gives centreSum 1, centreNorm 1.41 and both side norms 0.
    const double centreNorm = normaliser (1.41, centreSum);
    const double leftNorm = normaliser (0.707, leftSum);
    const double rightNorm = normaliser (0.707, rightSum);
    const double outputScale = scale * panOutputScale;

    for (std::int32_t i = 0; i < count; ++i)
    {
        const double sourceScale = outputScale * linearWeight[i];
        // The centre share feeds both gains alike, the left share adds to the left gain and
        // subtracts from the right, the right share the other way; the centred source above gets
        // 1.41 x 0.705 ≈ 0.994 in both.
        const double leftGain =
            (centreNorm * shares[i].centre + leftNorm * shares[i].left - rightNorm * shares[i].right) * sourceScale;
        const double rightGain =
            (centreNorm * shares[i].centre - leftNorm * shares[i].left + rightNorm * shares[i].right) * sourceScale;
        // With both factors 1, side + mid gives back leftGain and mid - side rightGain, so the bed
        // keeps its gains; the heights reweight mid and side by ambiance.
        const double mid = (rightGain + leftGain) * 0.5 * midFactor;
        const double side = (leftGain - rightGain) * 0.5 * sideFactor;
        // Row slot is the left feed's gain into that slot, row slot + 12 the right feed's.
        targetMatrix[static_cast<std::size_t> (slots[i])] = side + mid;
        targetMatrix[static_cast<std::size_t> (slots[i] + rightFeedRowOffset)] = mid - side;
    }
}

void UpmixEngine::updateMatrix()
{
    const bool heightsOn = params.layoutKind == Layout714 || params.layoutKind == Layout712;

    const double frontAngle = pairAngle (params.corrLR);
    const double surroundAngle = pairAngle (params.corrLsRs);
    const double rearAngle = pairAngle (params.corrLrsRrs);
    // 5.1 has no rear pair: a weight at the floor gives linear weight 0, so those rows become 0
    // and add nothing to the sums.
    const double rearWeight =
        params.layoutKind == Layout51 ? silenceFloorDb : static_cast<double> (params.weightLrsRrs);
    // Left members take the negated angle; the order must match bedSlots, of which the
    // static_assert checks only the length.
    const PanSource bed[] = {{-frontAngle, params.weightLR},
                             {frontAngle, params.weightLR},
                             {0.0, params.weightC},
                             {-surroundAngle, params.weightLsRs},
                             {surroundAngle, params.weightLsRs},
                             {-rearAngle, rearWeight},
                             {rearAngle, rearWeight}};
    static_assert (std::size (bed) == std::size (bedSlots));
    computePairGains (bed, static_cast<std::int32_t> (std::size (bed)), bedSlots, 1.0, 1.0, 1.0);

    const double frontHeightAngle = pairAngle (params.corrLtfRtf);
    const double rearHeightAngle = pairAngle (params.corrLtbRtb);
    // Without heights both height pairs sit at the floor, so all four height slots get zero gains.
    const double frontHeightWeight = heightsOn ? static_cast<double> (params.weightLtfRtf) : silenceFloorDb;
    const double rearHeightWeight = heightsOn ? static_cast<double> (params.weightLtbRtb) : silenceFloorDb;
    const PanSource heights[] = {{-frontHeightAngle, frontHeightWeight},
                                 {frontHeightAngle, frontHeightWeight},
                                 {-rearHeightAngle, rearHeightWeight},
                                 {rearHeightAngle, rearHeightWeight}};
    static_assert (std::size (heights) == std::size (heightSlots));
    // Ambiance is clamped to 0..1 and turned into an angle: 0 gives mid factor 1.414 and side 0,
    // 0.5 gives both factors 1.
    const HeightBalance& balance = ambianceCache.get (
        clampUnit (static_cast<double> (params.ambiance)),
        [] (double ambiance)
        {
            const double angle = ambiance * halfPi;
            return HeightBalance{std::sqrt (2.0) * std::cos (angle), std::sqrt (2.0) * std::sin (angle)};
        });
    // heightLevelDb scales every height gain; at the floor it silences them all.
    computePairGains (heights,
                      static_cast<std::int32_t> (std::size (heights)),
                      heightSlots,
                      heightLevelCache.get (params.heightLevelDb, decibelsToGain),
                      balance.midFactor,
                      balance.sideFactor);

    // 7.1.2 has one height pair: the rear heights fold into the front ones.
    if (params.layoutKind == Layout712)
    {
        // For Ltf/Rtf in both feeds, e.g. front 0.5 and rear 0.3 become front 0.566 and rear 0.
        for (std::int32_t i = 0; i < 2; ++i)
        {
            for (std::int32_t base : {0, rightFeedRowOffset})
            {
                auto& front = targetMatrix[static_cast<std::size_t> (SlotLtf + i + base)];
                auto& rear = targetMatrix[static_cast<std::size_t> (SlotLtb + i + base)];
                front = (rear + front) * heightFoldScale;
                rear = 0.0;
            }
        }
    }

    // The LFE output comes from the crossover alone.
    targetMatrix[SlotLFE] = 0.0;
    targetMatrix[SlotLFE + rightFeedRowOffset] = 0.0;

    // Keep L/R takes the feeds out of L and R and sets the keep weight to 1, so process adds the
    // keep path there instead.
    if (params.keepLR)
    {
        targetMatrix[SlotL] = 0.0;
        targetMatrix[SlotR] = 0.0;
        targetMatrix[SlotL + rightFeedRowOffset] = 0.0;
        targetMatrix[SlotR + rightFeedRowOffset] = 0.0;
        targetMatrix[keepGainRow] = 1.0;
    }
    else
    {
        targetMatrix[keepGainRow] = 0.0;
    }

    // Clamping keeps the index into modeRows in range: a mode of 5 acts as 2.
    const std::int32_t lfeMode = std::clamp (params.lfeMode, 0, 2);
    const double lfeGain = lfeGainCache.get (params.lfeGainDb, decibelsToGain);
    // mainRaw, mainHighPassed, mainAllpassed, keepRaw, keepAllpassed, lfeGain
    const double modeRows[3][6] = {{0.0, 1.0, 0.0, 0.0, 1.0, lfeGain},  // "Reduced + Sub"
                                   {1.0, 0.0, 0.0, 1.0, 0.0, 0.0},      // "Full No Sub"
                                   {0.0, 0.0, 1.0, 0.0, 1.0, lfeGain}}; // "Full + Sub"
    // The six values land in rows 25..30 in enum order; mode 1 sends unfiltered input to the feeds
    // and keep path and zeroes the LFE gain.
    std::copy (std::begin (modeRows[lfeMode]), std::end (modeRows[lfeMode]), targetMatrix.begin() + mainRawRow);
}
