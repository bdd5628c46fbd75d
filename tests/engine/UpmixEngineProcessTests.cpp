#include "UpmixEngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace
{
constexpr double testSampleRate = 48000.0;

// Makes the record the engine's stored one and prepares again, so that the
// current matrix starts on its target and no glide is under way.
void settle (UpmixEngine& engine, const UpmixParams& record)
{
    engine.prepare (testSampleRate);
    engine.setParameters (record, true);
    engine.prepare (testSampleRate);
}

// The per-sample processing written out plainly, one row and one channel at
// a time, as the reference for the engine's arithmetic.
class PlainUpmix
{
public:
    explicit PlainUpmix (const UpmixEngine& engine) :
        current (engine.getCurrentMatrix()), smoothing (engine.getSmoothingCoefficient())
    {
    }

    const CoefficientMatrix& getCurrentMatrix() const
    {
        return current;
    }

    void setTarget (const CoefficientMatrix& newTarget)
    {
        target = newTarget;
    }

    void setCutoff (double cutoff)
    {
        const double K = std::tan ((cutoff * 3.141592653589793) / testSampleRate);
        for (auto* crossover : {&crossoverLeft, &crossoverRight, &crossoverMid})
            computeCrossoverCoefficients (*crossover, K);
        computeAllpassCoefficients (allpassLeft, K);
        computeAllpassCoefficients (allpassRight, K);
    }

    void process (const float* inLeft, const float* inRight, float* const* outputs, std::int32_t numSamples)
    {
        auto& c = current;
        for (std::int32_t i = 0; i < numSamples; ++i)
        {
            const double L = inLeft[i];
            const double R = inRight[i];
            for (std::size_t row = 0; row < numMatrixRows; ++row)
                c[row] = (target[row] - c[row]) * smoothing + c[row];

            const double hpL = crossoverLeft.highPass2.process (crossoverLeft.highPass1.process (L));
            const double hpR = crossoverRight.highPass2.process (crossoverRight.highPass1.process (R));
            const double apL = allpassLeft.process (L);
            const double apR = allpassRight.process (R);
            const double midSignal = (R + L) * 0.70710678;
            const double lfe = crossoverMid.lowPass2.process (crossoverMid.lowPass1.process (midSignal));

            const double leftFeed = hpL * c[26] + L * c[25] + apL * c[27];
            const double rightFeed = hpR * c[26] + R * c[25] + apR * c[27];
            outputs[0][i] =
                static_cast<float> (c[24] * (apL * c[29] + L * c[28]) + (c[12] * rightFeed + c[0] * leftFeed));
            outputs[1][i] =
                static_cast<float> (c[24] * (apR * c[29] + R * c[28]) + (c[13] * rightFeed + c[1] * leftFeed));
            outputs[3][i] = static_cast<float> (lfe * c[30]);
            for (std::size_t k : {2u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u})
                outputs[k][i] = static_cast<float> (rightFeed * c[k + 12] + leftFeed * c[k]);
        }
    }

private:
    CoefficientMatrix current;
    CoefficientMatrix target{};
    double smoothing;
    CrossoverFilter crossoverLeft, crossoverRight, crossoverMid;
    BiquadSection allpassLeft, allpassRight;
};

// Blocks of awkward lengths with a new record (and cut-off) for each, so that
// the glide is always under way: the gliding matrix and every output sample
// must be bit for bit the plain computation's.
TEST (UpmixEngineProcess, OutputIsExactlyThePlainPerSampleArithmetic)
{
    UpmixEngine engine;
    engine.prepare (testSampleRate);
    engine.setParameters (busyRecord(), true);
    PlainUpmix plain (engine);

    const std::int32_t blockLengths[] = {1, 63, 64, 65, 512, 129, 7, 300};
    const auto left = makeNoise (4096, 61);
    const auto right = makeNoise (4096, 62);
    EngineOutputs engineOutputs (512);
    EngineOutputs plainOutputs (512);
    std::size_t position = 0;
    std::int32_t blockIndex = 0;

    for (std::int32_t round = 0; round < 3; ++round)
    {
        for (std::int32_t length : blockLengths)
        {
            UpmixParams record = busyRecord();
            record.lfeMode = blockIndex % 3;
            record.keepLR = blockIndex % 2 == 0;
            record.corrLsRs = 0.6f + 0.05f * static_cast<float> (blockIndex % 5);
            record.lfeFreqHz = 60.0f + 10.0f * static_cast<float> (blockIndex % 4);
            ++blockIndex;

            engine.setParameters (record, false);
            plain.setTarget (engine.getTargetMatrix());
            plain.setCutoff (record.lfeFreqHz);

            const auto count = static_cast<std::size_t> (length);
            position = position + count > left.size() ? 0 : position;
            engine.process (left.data() + position, right.data() + position, engineOutputs.pointers.data(), length);
            plain.process (left.data() + position, right.data() + position, plainOutputs.pointers.data(), length);
            position += count;

            ASSERT_EQ (engine.getCurrentMatrix(), plain.getCurrentMatrix()) << "block " << blockIndex;
            for (std::size_t slot = 0; slot < numOutputSlots; ++slot)
                for (std::size_t i = 0; i < count; ++i)
                    ASSERT_EQ (engineOutputs.buffers[slot][i], plainOutputs.buffers[slot][i])
                        << "block " << blockIndex << ", slot " << slot << ", sample " << i;
        }
    }
}

struct SteadyCase
{
    const char* name;
    std::function<void (UpmixParams&)> change; // applied to the parameter defaults
    float left;                                // constant inputs, or the peaks of one tone on both
    float right;
    double toneHz;                                         // 0: constant inputs
    std::vector<std::pair<std::int32_t, double>> expected; // per slot: the last sample, or the tone's peak
};

// The rows of the parameter defaults' matrix, worked out by hand from the pan
// law: C takes 0.168119 of both feeds, Ls 0.353724 of the left feed and
// -0.124908 of the right one, Rs the mirror image; with keep off, L takes
// 0.557335 of the left feed and 0.039881 of the right one, R the mirror image.
constexpr double rowC = 0.168119;
constexpr double rowLsLeft = 0.353724;
constexpr double rowLsRight = -0.124908;
constexpr double rowLLeft = 0.557335;
constexpr double rowLRight = 0.039881;
constexpr double lfeGainMinus10Db = 0.316228;

// Once the filters have settled, a constant passes the allpass and the
// low-pass unchanged and the high-pass removes it; a tone at the cut-off comes
// out of either crossover half 3 dB down (the third-order Butterworth's corner).
const std::vector<SteadyCase> steadyCases = {
    {"full band, keep off",
     [] (UpmixParams& p)
     {
         p.keepLR = false;
         p.lfeMode = 1;
     },
     0.5f,
     -0.25f,
     0.0,
     {{SlotL, rowLLeft * 0.5 + rowLRight * -0.25},
      {SlotR, rowLRight * 0.5 + rowLLeft * -0.25},
      {SlotC, rowC * 0.5 + rowC * -0.25},
      {SlotLFE, 0.0},
      {SlotLs, rowLsLeft * 0.5 + rowLsRight * -0.25},
      {SlotRs, rowLsRight * 0.5 + rowLsLeft * -0.25},
      {SlotLrs, 0.0},
      {SlotLtf, 0.0}}},
    {"full band with sub, keep on",
     [] (UpmixParams& p)
     {
         p.lfeMode = 2;
         p.lfeGainDb = 0.0f;
     },
     0.5f,
     0.25f,
     0.0,
     {{SlotL, 0.5},
      {SlotR, 0.25},
      {SlotC, rowC * 0.75},
      {SlotLFE, 0.75 * 0.70710678},
      {SlotLs, rowLsLeft * 0.5 + rowLsRight * 0.25},
      {SlotRs, rowLsRight * 0.5 + rowLsLeft * 0.25}}},
    {"reduced with sub, keep on (the defaults)",
     [] (UpmixParams&) {},
     0.5f,
     0.25f,
     0.0,
     {{SlotL, 0.5},
      {SlotR, 0.25},
      {SlotC, 0.0},
      {SlotLFE, 0.75 * 0.70710678 * lfeGainMinus10Db},
      {SlotLs, 0.0},
      {SlotRs, 0.0}}},
    {"tone at the cut-off, reduced with sub, keep off",
     [] (UpmixParams& p)
     {
         p.keepLR = false;
         p.lfeGainDb = 0.0f;
     },
     0.5f,
     0.5f,
     80.0,
     {{SlotL, (rowLLeft + rowLRight) * 0.5 * std::sqrt (0.5)},
      {SlotC, rowC * 2.0 * 0.5 * std::sqrt (0.5)},
      {SlotLFE, 2.0 * 0.5 * 0.70710678 * std::sqrt (0.5)},
      {SlotLs, (rowLsLeft + rowLsRight) * 0.5 * std::sqrt (0.5)}}},
};

// The level a steady output settles at: its last sample for constant inputs,
// the peak of its last tenth for a tone.
double settledLevel (const std::vector<float>& output, double toneHz)
{
    if (toneHz <= 0.0)
        return output.back();
    float peak = 0.0f;
    for (std::size_t i = output.size() - output.size() / 10; i < output.size(); ++i)
        peak = std::max (peak, std::abs (output[i]));
    return peak;
}

// The plain computation above is the reference for the engine's arithmetic; a
// rule misread in both would pass that comparison, so both must also give
// these worked values. The worked rows carry six decimals, and a sampled
// tone's peak falls short of the true one by up to 1.4e-5 of it.
TEST (UpmixEngineProcess, SteadyInputsGiveTheWorkedOutputs)
{
    for (const auto& steady : steadyCases)
    {
        SCOPED_TRACE (steady.name);
        const UpmixParams record = parameterDefaultsWith (steady.change);
        UpmixEngine engine;
        settle (engine, record);
        PlainUpmix plain (engine);
        plain.setTarget (engine.getTargetMatrix());
        plain.setCutoff (record.lfeFreqHz);

        std::vector<float> left (48000, steady.left);
        std::vector<float> right (left.size(), steady.right);
        for (std::size_t i = 0; steady.toneHz > 0.0 && i < left.size(); ++i)
        {
            const double phase = std::sin (2.0 * 3.141592653589793 * steady.toneHz * double (i) / testSampleRate);
            left[i] = static_cast<float> (steady.left * phase);
            right[i] = static_cast<float> (steady.right * phase);
        }

        EngineOutputs plainOutputs (left.size());
        plain.process (
            left.data(), right.data(), plainOutputs.pointers.data(), static_cast<std::int32_t> (left.size()));
        const auto engineOutputs = runEngine (engine, left.data(), right.data(), left.size());

        const double tolerance = steady.toneHz > 0.0 ? 2.0e-5 : 1.0e-6;
        for (const auto& [slot, expected] : steady.expected)
        {
            SCOPED_TRACE (testing::Message() << "slot " << slot);
            const auto index = static_cast<std::size_t> (slot);
            EXPECT_NEAR (settledLevel (plainOutputs.buffers[index], steady.toneHz), expected, tolerance) << "plain";
            EXPECT_NEAR (settledLevel (engineOutputs.buffers[index], steady.toneHz), expected, tolerance) << "engine";
        }
    }
}

TEST (UpmixEngineProcess, SilenceInGivesExactSilenceOut)
{
    UpmixEngine engine;
    settle (engine, busyRecord());
    const std::vector<float> silence (3000, 0.0f);
    const auto outputs = runEngine (engine, silence.data(), silence.data(), silence.size());
    for (const auto& channel : outputs.buffers)
        for (float sample : channel)
            ASSERT_EQ (sample, 0.0f);
}

TEST (UpmixEngineProcess, NullInputsReadAsSilence)
{
    const auto noise = makeNoise (2000, 3);
    const std::vector<float> silence (noise.size(), 0.0f);

    UpmixEngine withNull;
    UpmixEngine withZeros;
    settle (withNull, busyRecord());
    settle (withZeros, busyRecord());
    EXPECT_EQ (runEngine (withNull, nullptr, noise.data(), noise.size()).buffers,
               runEngine (withZeros, silence.data(), noise.data(), noise.size()).buffers);
    EXPECT_EQ (runEngine (withNull, noise.data(), nullptr, noise.size()).buffers,
               runEngine (withZeros, noise.data(), silence.data(), noise.size()).buffers);

    UpmixEngine withoutInputs;
    settle (withoutInputs, busyRecord());
    const auto nothing = runEngine (withoutInputs, nullptr, nullptr, noise.size());
    for (const auto& channel : nothing.buffers)
        for (float sample : channel)
            ASSERT_EQ (sample, 0.0f);
}

TEST (UpmixEngineProcess, SameInputAndParametersGiveIdenticalOutput)
{
    const auto left = makeNoise (5000, 11);
    const auto right = makeNoise (5000, 12);
    UpmixEngine first;
    UpmixEngine second;
    for (auto* engine : {&first, &second})
    {
        engine->prepare (testSampleRate);
        engine->setParameters (busyRecord(), true);
    }
    EXPECT_EQ (runEngine (first, left.data(), right.data(), left.size()).buffers,
               runEngine (second, left.data(), right.data(), left.size()).buffers);
}

// The first record after prepare is snapped into place; the next one glides,
// leaving (1 - c)^n of the step after n samples.
TEST (UpmixEngineProcess, FirstRecordSnapsAndTheNextOneGlides)
{
    UpmixEngine engine;
    engine.prepare (testSampleRate);

    UpmixEngine defaultRecordEngine;
    defaultRecordEngine.setParameters (UpmixParams{}, true);
    EXPECT_EQ (engine.getCurrentMatrix(), defaultRecordEngine.getTargetMatrix());
    EXPECT_EQ (engine.getCurrentMatrix(), engine.getTargetMatrix());

    const CoefficientMatrix start = engine.getCurrentMatrix();
    engine.setParameters (busyRecord(), true);
    EXPECT_EQ (engine.getCurrentMatrix(), start);
    const CoefficientMatrix target = engine.getTargetMatrix();

    constexpr std::int32_t steps = 480;
    const std::vector<float> silence (steps, 0.0f);
    runEngine (engine, silence.data(), silence.data(), silence.size());

    const double remaining = std::pow (1.0 - engine.getSmoothingCoefficient(), steps);
    EXPECT_NEAR (remaining, 0.368, 0.001);
    std::int32_t glidingRows = 0;
    for (std::size_t row = 0; row < numMatrixRows; ++row)
    {
        const double step = target[row] - start[row];
        if (std::abs (step) < 1.0e-3)
            continue;
        ++glidingRows;
        SCOPED_TRACE (row);
        EXPECT_NEAR ((target[row] - engine.getCurrentMatrix()[row]) / step, remaining, 1.0e-9);
    }
    EXPECT_GT (glidingRows, 10);

    // A later preparation starts from the record last given.
    engine.prepare (testSampleRate);
    EXPECT_EQ (engine.getCurrentMatrix(), target);
}

// The glide is applied before the sample is computed, so even the first
// sample after a change moves.
TEST (UpmixEngineProcess, GlideAppliesBeforeTheFirstSample)
{
    UpmixEngine engine;
    UpmixParams record = parameterDefaultRecord();
    record.lfeMode = 2;
    record.lfeGainDb = -70.0f;
    settle (engine, record);

    record.lfeGainDb = 0.0f;
    engine.setParameters (record, false);
    const float one = 1.0f;
    EngineOutputs outputs (1);
    engine.process (&one, &one, outputs.pointers.data(), 1);

    // The LFE's first sample is the low-pass's first output times the moved gain.
    CrossoverFilter lowPass;
    computeCrossoverCoefficients (lowPass, std::tan ((80.0 * 3.141592653589793) / testSampleRate));
    const double lfe = lowPass.processLowPass ((1.0 + 1.0) * 0.70710678);
    EXPECT_EQ (outputs.buffers[SlotLFE][0], static_cast<float> (lfe * engine.getSmoothingCoefficient()));
}

TEST (UpmixEngineProcess, FullBandModeWithKeepPassesLeftAndRightThrough)
{
    UpmixParams record = parameterDefaultRecord();
    record.lfeMode = 1;
    record.lfeGainDb = 10.0f;
    UpmixEngine engine;
    settle (engine, record);

    const auto left = makeNoise (3000, 21);
    const auto right = makeNoise (3000, 22);
    const auto outputs = runEngine (engine, left.data(), right.data(), left.size());
    EXPECT_EQ (outputs.buffers[SlotL], left);
    EXPECT_EQ (outputs.buffers[SlotR], right);
    for (float sample : outputs.buffers[SlotLFE])
        ASSERT_EQ (sample, 0.0f);
}

TEST (UpmixEngineProcess, ReducedModeWithKeepGivesTheAllpassedInputs)
{
    UpmixEngine engine;
    settle (engine, parameterDefaultRecord());

    const auto left = makeNoise (3000, 31);
    const auto right = makeNoise (3000, 32);
    const auto outputs = runEngine (engine, left.data(), right.data(), left.size());

    const double K = std::tan ((80.0 * 3.141592653589793) / testSampleRate);
    BiquadSection allpassLeft;
    BiquadSection allpassRight;
    computeAllpassCoefficients (allpassLeft, K);
    computeAllpassCoefficients (allpassRight, K);
    for (std::size_t i = 0; i < left.size(); ++i)
    {
        ASSERT_FLOAT_EQ (outputs.buffers[SlotL][i], static_cast<float> (allpassLeft.process (left[i]))) << i;
        ASSERT_FLOAT_EQ (outputs.buffers[SlotR][i], static_cast<float> (allpassRight.process (right[i]))) << i;
    }
}

// With the unfiltered input in the feeds, every slot is its two matrix rows
// applied to the input, and the slots come out in OutputSlot order.
TEST (UpmixEngineProcess, EverySlotMixesTheFeedsWithItsRows)
{
    UpmixParams record = busyRecord();
    record.lfeMode = 1;
    UpmixEngine engine;
    settle (engine, record);
    const auto& c = engine.getTargetMatrix();

    const auto left = makeNoise (700, 41);
    const auto right = makeNoise (700, 42);
    const auto outputs = runEngine (engine, left.data(), right.data(), left.size());
    for (std::size_t slot = 0; slot < numOutputSlots; ++slot)
    {
        SCOPED_TRACE (slot);
        for (std::size_t i = 0; i < left.size(); ++i)
        {
            const double expected =
                slot == SlotLFE ? 0.0 : double (right[i]) * c[slot + rightFeedRowOffset] + double (left[i]) * c[slot];
            ASSERT_FLOAT_EQ (outputs.buffers[slot][i], static_cast<float> (expected)) << i;
        }
    }
    EXPECT_NE (c[SlotLtf], 0.0);
    EXPECT_NE (c[SlotRrs], 0.0);
}

TEST (UpmixEngineProcess, PureSideInputGivesNoLfe)
{
    UpmixParams record = busyRecord();
    record.lfeGainDb = 10.0f;
    UpmixEngine engine;
    settle (engine, record);

    const auto left = makeNoise (3000, 51);
    std::vector<float> right (left.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        right[i] = -left[i];
    const auto outputs = runEngine (engine, left.data(), right.data(), left.size());
    for (float sample : outputs.buffers[SlotLFE])
        ASSERT_EQ (sample, 0.0f);
}

TEST (UpmixEngineProcess, LfeCarriesTheLowPassedMid)
{
    UpmixParams record = busyRecord();
    record.lfeGainDb = 0.0f;
    UpmixEngine engine;
    settle (engine, record);

    // A 40 Hz tone on both inputs: the LFE carries it at about 0.707 x 2.
    std::vector<float> tone (48000);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float> (0.5 * std::sin (2.0 * 3.141592653589793 * 40.0 * double (i) / testSampleRate));
    const auto outputs = runEngine (engine, tone.data(), tone.data(), tone.size());
    float peak = 0.0f;
    for (std::size_t i = tone.size() / 2; i < tone.size(); ++i)
        peak = std::max (peak, std::abs (outputs.buffers[SlotLFE][i]));
    EXPECT_NEAR (peak, 0.70710678 * 0.5 * 2.0, 0.02);
}

TEST (UpmixEngineProcess, EmptyBlockUpdatesTheCutoffAndWritesNothing)
{
    UpmixEngine engine;
    UpmixParams record = parameterDefaultRecord();
    settle (engine, record);
    EXPECT_EQ (engine.getCrossoverFrequency(), -1.0);

    record.lfeFreqHz = 120.0f;
    engine.setParameters (record, false);
    EXPECT_EQ (engine.getParameters().lfeFreqHz, 120.0f);

    const float input[] = {0.5f};
    EngineOutputs outputs (1);
    engine.process (input, input, outputs.pointers.data(), 0);
    EXPECT_EQ (engine.getCrossoverFrequency(), 120.0);

    record.lfeFreqHz = 60.0f;
    engine.setParameters (record, false);
    engine.process (input, input, outputs.pointers.data(), -5);
    EXPECT_EQ (engine.getCrossoverFrequency(), 60.0);

    for (const auto& channel : outputs.buffers)
        EXPECT_EQ (channel[0], EngineOutputs::sentinel);
}

TEST (UpmixEngineProcess, RecordComparisonTakesMinusZeroAsZeroAndNaNAsChanged)
{
    const UpmixParams record = parameterDefaultRecord();
    EXPECT_EQ (record, parameterDefaultRecord());

    UpmixParams negativeZero = record;
    negativeZero.weightLR = -0.0f;
    EXPECT_EQ (negativeZero, record);

    UpmixParams notANumber = record;
    notANumber.ambiance = std::nanf ("");
    EXPECT_NE (notANumber, notANumber);
}

// A field that the comparison leaves out would make setParameters ignore a
// change to it: each field in turn moves by the smallest step it can take.
TEST (UpmixEngineProcess, RecordComparisonSeesAChangeToEveryField)
{
    UpmixParams record = parameterDefaultRecord();
    record.weightLR = -3.0f; // every float away from 0, so that its next float up is a normal number

    for (const auto& field : upmixParamsFields())
    {
        SCOPED_TRACE (field.name);
        UpmixParams changed = record;
        field.nudge (changed);
        ASSERT_NE (field.read (changed), field.read (record));

        EXPECT_FALSE (changed == record);
        EXPECT_FALSE (record == changed);
        EXPECT_TRUE (changed != record);

        UpmixEngine engine;
        settle (engine, record);
        engine.setParameters (changed, false);
        EXPECT_EQ (field.read (engine.getParameters()), field.read (changed)) << "the change was ignored";
    }
}
} // namespace
