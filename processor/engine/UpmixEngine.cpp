#include "UpmixEngine.h"

#include <cmath>

namespace
{
constexpr double fallbackSampleRate = 48000.0;
constexpr double glideTimeSeconds = 0.01;
constexpr double minCrossoverFrequency = 10.0;
constexpr double maxCrossoverFraction = 0.45; // of the sample rate
constexpr double midScale = 0.70710678;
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
    double cutoff = static_cast<double> (params.lfeFreqHz);
    if (cutoff > maxCrossoverFraction * sampleRate)
        cutoff = maxCrossoverFraction * sampleRate;
    else if (cutoff < minCrossoverFrequency)
        cutoff = minCrossoverFrequency;

    if (cutoff == lastCrossoverFrequency) // a cut-off that is not a number never matches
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

    auto& c = currentMatrix;

    for (std::int32_t i = 0; i < numSamples; ++i)
    {
        const double left = inLeft != nullptr ? static_cast<double> (inLeft[i]) : 0.0;
        const double right = inRight != nullptr ? static_cast<double> (inRight[i]) : 0.0;

        // The glide comes first: this sample already uses the moved coefficients.
        for (std::size_t row = 0; row < numMatrixRows; ++row)
            c[row] = (targetMatrix[row] - c[row]) * smoothingCoefficient + c[row];

        const double highPassedLeft = crossoverLeft.processHighPass (left);
        const double highPassedRight = crossoverRight.processHighPass (right);
        const double allpassedLeft = allpassLeft.process (left);
        const double allpassedRight = allpassRight.process (right);
        const double midSignal = (right + left) * midScale;
        const double lfe = crossoverMid.processLowPass (midSignal);

        const double leftFeed =
            highPassedLeft * c[mainHighPassedRow] + left * c[mainRawRow] + allpassedLeft * c[mainAllpassedRow];
        const double rightFeed =
            highPassedRight * c[mainHighPassedRow] + right * c[mainRawRow] + allpassedRight * c[mainAllpassedRow];

        outputs[SlotL][i] =
            static_cast<float> (c[keepGainRow] * (allpassedLeft * c[keepAllpassedRow] + left * c[keepRawRow]) +
                                (c[SlotL + rightFeedRowOffset] * rightFeed + c[SlotL] * leftFeed));
        outputs[SlotR][i] =
            static_cast<float> (c[keepGainRow] * (allpassedRight * c[keepAllpassedRow] + right * c[keepRawRow]) +
                                (c[SlotR + rightFeedRowOffset] * rightFeed + c[SlotR] * leftFeed));
        outputs[SlotC][i] = static_cast<float> (rightFeed * c[SlotC + rightFeedRowOffset] + leftFeed * c[SlotC]);
        outputs[SlotLFE][i] = static_cast<float> (lfe * c[lfeGainRow]);

        for (std::size_t slot = SlotLs; slot < numOutputSlots; ++slot)
            outputs[slot][i] = static_cast<float> (rightFeed * c[slot + rightFeedRowOffset] + leftFeed * c[slot]);
    }
}
