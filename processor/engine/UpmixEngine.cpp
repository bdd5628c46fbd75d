#include "UpmixEngine.h"

#include "DoublePair.h"
#include "ExactlyEqual.h"
#include "StereoSections.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double fallbackSampleRate = 48000.0;
constexpr double glideTimeSeconds = 0.01;
constexpr double minCrossoverFrequency = 10.0;
constexpr double maxCrossoverFraction = 0.45; // of the sample rate
constexpr double midScale = 0.70710678;
constexpr std::size_t paddedMatrixRows = numMatrixRows + 1;
constexpr std::int32_t chunkSize = 64;
constexpr std::size_t slotPairsPerGroup = 3;

// What the first pass over a chunk of a block leaves for the output slots.
struct Chunk
{
    DoublePair feeds[chunkSize];
    DoublePair keep[chunkSize]; // the keep path of outputs L and R
};

// One glide step of two matrix rows.
DoublePair glideStep (DoublePair current, DoublePair target, DoublePair glide)
{
    return (target - current) * glide + current;
}

// Glides the rows of six output slots (from firstSlot on, in both feeds) and
// mixes the feeds into those slots. The front group (slots L to Rs) adds the
// keep path to L and R and skips the LFE, which has a path of its own.
template <bool isFrontGroup>
void mixSlotGroup (std::size_t firstSlot,
                   double* c,
                   const double* target,
                   DoublePair glide,
                   const Chunk& chunk,
                   float* const* out,
                   std::int32_t chunkStart,
                   std::int32_t chunkLength)
{
    DoublePair leftRows[slotPairsPerGroup];
    DoublePair rightRows[slotPairsPerGroup];
    DoublePair leftTargets[slotPairsPerGroup];
    DoublePair rightTargets[slotPairsPerGroup];
    for (std::size_t pair = 0; pair < slotPairsPerGroup; ++pair)
    {
        const std::size_t slot = firstSlot + 2 * pair;
        leftRows[pair] = DoublePair::load (c + slot);
        rightRows[pair] = DoublePair::load (c + slot + rightFeedRowOffset);
        leftTargets[pair] = DoublePair::load (target + slot);
        rightTargets[pair] = DoublePair::load (target + slot + rightFeedRowOffset);
    }

    for (std::int32_t i = 0; i < chunkLength; ++i)
    {
        const std::int32_t n = chunkStart + i;
        DoublePair mixed[slotPairsPerGroup];
        const DoublePair leftFeed = chunk.feeds[i].firstInBoth();
        const DoublePair rightFeed = chunk.feeds[i].secondInBoth();
        for (std::size_t pair = 0; pair < slotPairsPerGroup; ++pair)
        {
            leftRows[pair] = glideStep (leftRows[pair], leftTargets[pair], glide);
            rightRows[pair] = glideStep (rightRows[pair], rightTargets[pair], glide);
            mixed[pair] = leftFeed * leftRows[pair] + rightFeed * rightRows[pair];
        }

        for (std::size_t pair = 0; pair < slotPairsPerGroup; ++pair)
        {
            const std::size_t slot = firstSlot + 2 * pair;
            if (isFrontGroup && slot == SlotL)
            {
                (chunk.keep[i] + mixed[pair]).storeAsFloats (out[SlotL] + n, out[SlotR] + n);
            }
            else if (isFrontGroup && slot == SlotC)
            {
                mixed[pair].storeFirstAsFloat (out[SlotC] + n);
            }
            else
            {
                mixed[pair].storeAsFloats (out[slot] + n, out[slot + 1] + n);
            }
        }
    }

    for (std::size_t pair = 0; pair < slotPairsPerGroup; ++pair)
    {
        const std::size_t slot = firstSlot + 2 * pair;
        leftRows[pair].store (c + slot);
        rightRows[pair].store (c + slot + rightFeedRowOffset);
    }
}
} // namespace

void UpmixEngine::prepare (double newSampleRate)
{
    sampleRate = newSampleRate > 0.0 ? newSampleRate : fallbackSampleRate;
    smoothingCoefficient = 1.0 - std::exp (-1.0 / (sampleRate * glideTimeSeconds));

    for (auto* crossover : {&crossoverLeft, &crossoverRight, &crossoverMid})
        crossover->reset();
    allpassLeft.reset();
    allpassRight.reset();

    lastCrossoverFrequency = -1.0;
    firstUpdate = true;
    setParameters (params, true);
}

void UpmixEngine::setParameters (const UpmixParams& record, bool force)
{
    if (!force && record == params)
        return;

    params = record;
    updateMatrix();

    if (firstUpdate)
    {
        currentMatrix = targetMatrix;
        firstUpdate = false;
    }
}

void UpmixEngine::updateFilterCoefficients()
{
    // The upper bound is applied last so that it wins at absurdly low sample
    // rates: a cut-off at or above Nyquist would make the filters unstable.
    double cutoff = static_cast<double> (params.lfeFreqHz);
    if (cutoff < minCrossoverFrequency)
        cutoff = minCrossoverFrequency;
    if (cutoff > maxCrossoverFraction * sampleRate)
        cutoff = maxCrossoverFraction * sampleRate;

    if (exactlyEqual (cutoff, lastCrossoverFrequency)) // a cut-off that is not a number never matches
        return;

    lastCrossoverFrequency = cutoff;
    const double K = std::tan ((cutoff * 3.141592653589793) / sampleRate);
    computeCrossoverCoefficients (crossoverLeft, K);
    computeCrossoverCoefficients (crossoverRight, K);
    computeCrossoverCoefficients (crossoverMid, K);
    computeAllpassCoefficients (allpassLeft, K);
    computeAllpassCoefficients (allpassRight, K);
}

void UpmixEngine::process (const float* inLeft, const float* inRight, float* const* outputs, std::int32_t numSamples)
{
    updateFilterCoefficients();

    if (numSamples <= 0)
        return;

    // The work goes in passes over chunks of the block: the filters with the
    // control rows and the feeds, then the output slots in two groups. Each
    // matrix row glides exactly as if all rows moved together at the start of
    // every sample, since the rows do not depend on one another; splitting the
    // work this way keeps each pass's rows and states in registers. The
    // matrices get a zero row 31 so that rows go in pairs.
    alignas (16) double c[paddedMatrixRows];
    alignas (16) double target[paddedMatrixRows];
    std::copy (currentMatrix.begin(), currentMatrix.end(), c);
    std::copy (targetMatrix.begin(), targetMatrix.end(), target);
    c[numMatrixRows] = 0.0;
    target[numMatrixRows] = 0.0;
    const DoublePair glide = DoublePair::broadcast (smoothingCoefficient);

    StereoFirstOrderSection highPass1 (crossoverLeft.highPass1, crossoverRight.highPass1);
    StereoBiquadSection highPass2 (crossoverLeft.highPass2, crossoverRight.highPass2);
    StereoBiquadSection allpass (allpassLeft, allpassRight);
    FirstOrderSection lowPass1 = crossoverMid.lowPass1;
    BiquadSection lowPass2 = crossoverMid.lowPass2;

    float* out[numOutputSlots];
    std::copy (outputs, outputs + numOutputSlots, out);

    Chunk chunk;

    for (std::int32_t chunkStart = 0; chunkStart < numSamples; chunkStart += chunkSize)
    {
        const std::int32_t chunkLength = std::min (chunkSize, numSamples - chunkStart);

        // First pass: the filters, the control rows, the feeds and the LFE output.
        DoublePair keepGainAndMainRaw = DoublePair::load (c + keepGainRow);
        DoublePair mainHighPassedAndAllpassed = DoublePair::load (c + mainHighPassedRow);
        DoublePair keepRawAndAllpassed = DoublePair::load (c + keepRawRow);
        DoublePair lfeGain = DoublePair::load (c + lfeGainRow);
        const DoublePair keepGainAndMainRawTarget = DoublePair::load (target + keepGainRow);
        const DoublePair mainHighPassedAndAllpassedTarget = DoublePair::load (target + mainHighPassedRow);
        const DoublePair keepRawAndAllpassedTarget = DoublePair::load (target + keepRawRow);
        const DoublePair lfeGainTarget = DoublePair::load (target + lfeGainRow);

        for (std::int32_t i = 0; i < chunkLength; ++i)
        {
            const std::int32_t n = chunkStart + i;
            const float left = inLeft != nullptr ? inLeft[n] : 0.0f;
            const float right = inRight != nullptr ? inRight[n] : 0.0f;
            const DoublePair input = DoublePair::ofFloats (left, right);

            keepGainAndMainRaw = glideStep (keepGainAndMainRaw, keepGainAndMainRawTarget, glide);
            mainHighPassedAndAllpassed =
                glideStep (mainHighPassedAndAllpassed, mainHighPassedAndAllpassedTarget, glide);
            keepRawAndAllpassed = glideStep (keepRawAndAllpassed, keepRawAndAllpassedTarget, glide);
            lfeGain = glideStep (lfeGain, lfeGainTarget, glide);

            const DoublePair highPassed = highPass2.process (highPass1.process (input));
            const DoublePair allpassed = allpass.process (input);
            const double midSignal = (static_cast<double> (right) + static_cast<double> (left)) * midScale;
            const double lfe = lowPass2.process (lowPass1.process (midSignal));

            const DoublePair feeds = highPassed * mainHighPassedAndAllpassed.firstInBoth() +
                                     input * keepGainAndMainRaw.secondInBoth() +
                                     allpassed * mainHighPassedAndAllpassed.secondInBoth();
            chunk.feeds[i] = feeds;
            chunk.keep[i] = keepGainAndMainRaw.firstInBoth() * (allpassed * keepRawAndAllpassed.secondInBoth() +
                                                                input * keepRawAndAllpassed.firstInBoth());
            out[SlotLFE][n] = static_cast<float> (lfe * lfeGain.firstLane());
        }

        keepGainAndMainRaw.store (c + keepGainRow);
        mainHighPassedAndAllpassed.store (c + mainHighPassedRow);
        keepRawAndAllpassed.store (c + keepRawRow);
        lfeGain.store (c + lfeGainRow);

        // Then the other eleven output slots.
        mixSlotGroup<true> (SlotL, c, target, glide, chunk, out, chunkStart, chunkLength);
        mixSlotGroup<false> (SlotLrs, c, target, glide, chunk, out, chunkStart, chunkLength);
    }

    std::copy (c, c + numMatrixRows, currentMatrix.begin());
    highPass1.storeStates (crossoverLeft.highPass1, crossoverRight.highPass1);
    highPass2.storeStates (crossoverLeft.highPass2, crossoverRight.highPass2);
    allpass.storeStates (allpassLeft, allpassRight);
    crossoverMid.lowPass1.state = lowPass1.state;
    crossoverMid.lowPass2.z1 = lowPass2.z1;
    crossoverMid.lowPass2.z2 = lowPass2.z2;
}
