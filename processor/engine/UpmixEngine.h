#pragma once

#include "CachedResult.h"
#include "FilterSections.h"
#include "PanLaw.h"
#include "SilenceFloor.h"
#include "UpmixParams.h"

#include <array>
#include <cstdint>

// The coefficient matrix: rows 0..11 are the gains from the left feed into the
// twelve output slots, rows 12..23 those from the right feed, and the rows
// below control the keep path, the main feeds and the LFE.
enum MatrixRow : std::int32_t
{
    keepGainRow = 24,       // weight of the keep path added to outputs L and R
    mainRawRow = 25,        // unfiltered input in the main feeds
    mainHighPassedRow = 26, // high-passed input in the main feeds
    mainAllpassedRow = 27,  // allpassed input in the main feeds
    keepRawRow = 28,        // unfiltered input in the keep path
    keepAllpassedRow = 29,  // allpassed input in the keep path
    lfeGainRow = 30,        // linear gain of the LFE output
    numMatrixRows = 31
};

constexpr std::int32_t rightFeedRowOffset = 12;

using CoefficientMatrix = std::array<double, numMatrixRows>;

// One loudspeaker position for the pan law.
struct PanSource
{
    double angleDegrees = 0.0;        // 0 = centre, negative = left member of a pair, magnitude up to 180
    double weightDb = silenceFloorDb; // at or below the floor = silent
};

// The upmix DSP: one stereo input to the twelve outputs of OutputSlot order,
// sample by sample in double precision. The coefficient matrix glides towards
// the one computed from the latest parameter record with a 10 ms time constant.
// Not thread-safe: the owner calls it from one thread at a time.
class UpmixEngine
{
public:
    // Readies the engine for a run at the given sample rate (48000 when it is not
    // above 0): new glide factor, cleared filter states, and the stored record
    // re-applied so that the coefficients start from its matrix.
    void prepare (double newSampleRate);

    // Takes a parameter record; the target matrix is recomputed when the record
    // differs from the stored one or when force is set.
    void setParameters (const UpmixParams& record, bool force);

    // Processes one block. Either input may be null (read as silence); outputs
    // holds twelve buffers in OutputSlot order with room for numSamples each,
    // all of which are written.
    void process (const float* inLeft, const float* inRight, float* const* outputs, std::int32_t numSamples);

    const UpmixParams& getParameters() const
    {
        return params;
    }

    const CoefficientMatrix& getTargetMatrix() const
    {
        return targetMatrix;
    }

    const CoefficientMatrix& getCurrentMatrix() const
    {
        return currentMatrix;
    }

    double getSampleRate() const
    {
        return sampleRate;
    }

    double getSmoothingCoefficient() const
    {
        return smoothingCoefficient;
    }

    // Cut-off the filter coefficients were last computed for, -1 when none.
    double getCrossoverFrequency() const
    {
        return lastCrossoverFrequency;
    }

private:
    void updateMatrix();
    void computePairGains (const PanSource* sources,
                           std::int32_t count,
                           const std::int32_t* slots,
                           double scale,
                           double midFactor,
                           double sideFactor);
    void updateFilterCoefficients();

    CoefficientMatrix targetMatrix{};
    CoefficientMatrix currentMatrix{};
    CrossoverFilter crossoverLeft;
    CrossoverFilter crossoverRight;
    CrossoverFilter crossoverMid;
    BiquadSection allpassLeft;
    BiquadSection allpassRight;
    UpmixParams params;
    double sampleRate = 48000.0;
    double smoothingCoefficient = 0.002;
    double lastCrossoverFrequency = -1.0;
    bool firstUpdate = true;

    // Mid and side factors of the height outputs for one ambiance.
    struct HeightBalance
    {
        double midFactor = 0.0;
        double sideFactor = 0.0;
    };

    // The matrix's costly intermediate results (cosines and powers), reused
    // while their inputs stay the same: one source per output slot.
    std::array<CachedResult<PanShares>, numOutputSlots> panSharesCache;
    std::array<CachedResult<double>, numOutputSlots> sourceGainCache;
    CachedResult<HeightBalance> ambianceCache;
    CachedResult<double> heightLevelCache;
    CachedResult<double> lfeGainCache;
};
