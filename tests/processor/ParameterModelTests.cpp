/*
 * Tests the model that turns base pair positions and weights into effective ones, first as free
 * functions and then through a processor. applySpreadAndTilt adds the spread to each pair's angle,
 * clamped to 0..180 degrees. It then shifts each weight by tiltOffsetDb at that post-spread angle,
 * clamped to -70..0 dB. setSourceAngle and setSourceLevel work backwards and write the base
 * parameter that yields a chosen effective value. Cases inside one processor test run in sequence
 * on the same processor, so each sees the parameters the earlier ones left.
 */
#include "ParameterModel.h"
#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace processor_test;
namespace id = parameter_ids;

namespace
{
// Gives every pair position one value and every weight one level, so any field can be checked
// against a single number.
PairValues uniformBase (float position, float weight)
{
    return {position, position, position, position, position, weight, weight, weight, weight, weight, weight};
}

// memcpy reads the bit pattern as a float without breaking strict aliasing.
float bitsToFloat (std::uint32_t bits)
{
    float value;
    std::memcpy (&value, &bits, sizeof value);
    return value;
}
} // namespace

TEST (ParameterModel, NoSpreadAndNoTiltGiveTheBaseValuesBitForBit)
{
    // Every float in 0..1 (a stride through their bit patterns) and every
    // weight in -70..0 must come back unchanged.
    const auto one = 0x3f800000u;
    // A stride of 997 passes through zero, subnormals and values near 1. It stops short of
    // 0x3f800000 itself, which 997 does not divide, so the last line checks 1.0 separately.
    for (std::uint32_t bits = 0; bits <= one; bits += 997)
    {
        const auto position = bitsToFloat (bits);
        const auto weight = -70.0f * position;
        const auto effective = applySpreadAndTilt (uniformBase (position, weight), 0.0f, 0.0f);
        ASSERT_EQ (effective.corrLR, position) << bits;
        ASSERT_EQ (effective.corrLtbRtb, position) << bits;
        ASSERT_EQ (effective.weightC, weight) << bits;
        ASSERT_EQ (effective.weightLtfRtf, weight) << bits;
    }
    EXPECT_EQ (applySpreadAndTilt (uniformBase (1.0f, 0.0f), 0.0f, 0.0f).corrLsRs, 1.0f);
}

TEST (ParameterModel, SpreadMovesEveryPairAndClampsAtTheEnds)
{
    struct Case
    {
        float base, spread, expected;
    };
    // Each position is times 180 plus the spread, clamped to 0..180, then divided back. 0.5 with
    // 30 is 90 + 30 = 120 degrees. 0.25 with -90 is -45, which clamps to 0.
    const Case cases[] = {
        {0.75f, 90.0f, 1.0f}, // 225 degrees clamped to 180
        {0.25f, -90.0f, 0.0f},
        {0.5f, 30.0f, 120.0f / 180.0f},
        {0.5f, -45.0f, 0.25f},
    };
    for (const auto& c : cases)
    {
        const auto effective = applySpreadAndTilt (uniformBase (c.base, 0.0f), c.spread, 0.0f);
        for (auto position :
             {effective.corrLR, effective.corrLsRs, effective.corrLrsRrs, effective.corrLtfRtf, effective.corrLtbRtb})
            EXPECT_FLOAT_EQ (position, c.expected) << c.base << " spread " << c.spread;
    }
}

TEST (ParameterModel, TiltShiftsWeightsByTheirEffectiveAngle)
{
    // For tilt 1 the offset is -24 dB at 0 degrees, 0 at 90 and +24 at 180, and it scales with the
    // tilt. -180 reads as 180, so tilt -0.5 gives -12. 400 gives the same as 180.
    EXPECT_FLOAT_EQ (tiltOffsetDb (1.0f, 0.0f), -24.0f);
    EXPECT_FLOAT_EQ (tiltOffsetDb (1.0f, 90.0f), 0.0f);
    EXPECT_FLOAT_EQ (tiltOffsetDb (1.0f, 180.0f), 24.0f);
    EXPECT_FLOAT_EQ (tiltOffsetDb (-0.5f, -180.0f), -12.0f);
    EXPECT_FLOAT_EQ (tiltOffsetDb (1.0f, 400.0f), 24.0f);

    PairValues base = uniformBase (0.5f, 0.0f);
    base.corrLR = 0.25f;
    base.corrLrsRrs = 1.0f;
    auto effective = applySpreadAndTilt (base, 0.0f, 1.0f);
    // The centre takes the 0-degree offset, -24, and LR at 45 degrees takes half of it.
    EXPECT_FLOAT_EQ (effective.weightC, -24.0f);
    EXPECT_FLOAT_EQ (effective.weightLR, -12.0f);
    EXPECT_FLOAT_EQ (effective.weightLsRs, 0.0f);   // 90 degrees
    EXPECT_FLOAT_EQ (effective.weightLrsRrs, 0.0f); // +24 clamped to 0
    EXPECT_FLOAT_EQ (effective.weightLtfRtf, 0.0f);

    // The angle is the one after the spread: 0.25 + 45 degrees is 90.
    effective = applySpreadAndTilt (base, 45.0f, 1.0f);
    EXPECT_FLOAT_EQ (effective.weightLR, 0.0f);

    // A silent group stays silent at any tilt; -69 at the rear with tilt -1
    // falls to the floor.
    base = uniformBase (1.0f, -70.0f);
    base.weightLR = -69.0f;
    // At tilt -1 the centre would rise to -46, and at tilt 1 it would fall to -94; it stays at -70
    // either way.
    for (auto tilt : {-1.0f, 0.0f, 1.0f})
        EXPECT_EQ (applySpreadAndTilt (base, 0.0f, tilt).weightC, -70.0f) << tilt;
    EXPECT_EQ (applySpreadAndTilt (base, 0.0f, -1.0f).weightLR, -70.0f);
}

class ParameterModelProcessor : public ::testing::Test
{
protected:
    SimpleGainAudioProcessor processor;
};

TEST_F (ParameterModelProcessor, EffectiveValuesComeFromTheParameters)
{
    // By default LR sits at 90 degrees and the centre at -8 dB. Spread 30 moves LR to 120, and
    // tilt 0.5 takes 12 dB off the centre.
    setParameter (processor, id::spread, 30.0f);
    setParameter (processor, id::tilt, 0.5f);
    setParameter (processor, id::correlLtfRtf, 0.2f);
    setParameter (processor, id::weightLtfRtf, -10.0f);

    const auto effective = processor.computeEffectiveValues();
    EXPECT_NEAR (effective.corrLR, 120.0f / 180.0f, 1e-5f);
    // 0.2 is 36 degrees, or 66 after the spread, and the tilt offset is taken at those 66 degrees.
    EXPECT_NEAR (effective.corrLtfRtf, (36.0f + 30.0f) / 180.0f, 1e-5f);
    EXPECT_NEAR (effective.weightLtfRtf, -10.0f + tiltOffsetDb (0.5f, 66.0f), 1e-4f);
    EXPECT_NEAR (effective.weightC, -8.0f - 12.0f, 1e-4f);
    EXPECT_EQ (effective.weightLrsRrs, -70.0f);
}

TEST_F (ParameterModelProcessor, SetSourceAngleWritesTheBaseThatGivesTheChosenPosition)
{
    setParameter (processor, id::spread, 30.0f);
    // 0.1 is 18 degrees, so the base would need 18 - 30 = -12.
    processor.setSourceAngle (0, 0.1f);
    // No effective angle lies below the divergence: the base clamps at 0.
    EXPECT_EQ (parameterValue (processor, id::correlLR), 0.0f);
    EXPECT_NEAR (processor.computeEffectiveValues().corrLR, 30.0f / 180.0f, 1e-6f);

    struct Case
    {
        int pair;
        float spread, position;
    };
    const Case cases[] = {{1, 30.0f, 0.6f}, {2, -20.0f, 0.3f}, {3, 0.0f, 0.77f}, {4, 90.0f, 1.0f}, {4, -60.0f, 0.2f}};
    for (const auto& c : cases)
    {
        setParameter (processor, id::spread, c.spread);
        processor.setSourceAngle (c.pair, c.position);
        const auto effective = processor.computeEffectiveValues();
        const float positions[] = {
            effective.corrLR, effective.corrLsRs, effective.corrLrsRrs, effective.corrLtfRtf, effective.corrLtbRtb};
        EXPECT_NEAR (positions[c.pair], c.position, 1e-5f) << "pair " << c.pair << " spread " << c.spread;
    }
}

TEST_F (ParameterModelProcessor, SetSourceLevelWritesTheBaseThatGivesTheChosenLevel)
{
    setParameter (processor, id::tilt, 0.5f);
    // Source 1 is the centre, as the weights array below orders the sources. Level 1.0 asks for 0
    // dB.
    processor.setSourceLevel (1, 1.0f);
    // The centre would need +12 dB of base: clamped to 0, so it plays at -12.
    EXPECT_EQ (parameterValue (processor, id::weightC), 0.0f);
    EXPECT_NEAR (processor.computeEffectiveValues().weightC, -12.0f, 1e-5f);

    setParameter (processor, id::tilt, -0.3f);
    setParameter (processor, id::spread, 20.0f);
    for (int source = 0; source < numSources; ++source)
    {
        // Levels map linearly onto -70..0 dB: 0.6 * 70 - 70 = -28.
        processor.setSourceLevel (source, 0.6f); // -28 dB
        const auto effective = processor.computeEffectiveValues();
        const float weights[] = {effective.weightLR,
                                 effective.weightC,
                                 effective.weightLsRs,
                                 effective.weightLrsRrs,
                                 effective.weightLtfRtf,
                                 effective.weightLtbRtb};
        EXPECT_NEAR (weights[source], -28.0f, 1e-3f) << "source " << source;

        processor.setSourceLevel (source, 0.0f);
        EXPECT_EQ (parameterValue (processor, sourceWeightIds[(size_t) source]), -70.0f) << "source " << source;
    }
}

TEST_F (ParameterModelProcessor, OutOfRangeIndicesAndUnknownIdsChangeNothing)
{
    // Pairs run 0..4 and sources 0..5, and each call below lands just past one end.
    const auto before = allParameterValues (processor);
    processor.setSourceAngle (5, 0.3f);
    processor.setSourceAngle (-1, 0.3f);
    processor.setSourceLevel (6, 0.3f);
    processor.setSourceLevel (-1, 0.3f);
    processor.setParameterByIdNotifyingHost ("no_such_parameter", 0.3f);
    processor.setParameterByIdNotifyingHost (id::weightC, std::nanf (""));
    EXPECT_EQ (allParameterValues (processor), before);
}

TEST_F (ParameterModelProcessor, SetParameterByIdTakesRealUnitsAndSnapsToTheStep)
{
    // Values are in the parameter's own units and round to its step: 1.4 becomes 1 and 1.6 becomes
    // 2. 500 Hz lies past the range and lands on its top, 140.
    processor.setParameterByIdNotifyingHost (id::lfeMode, 1.4f);
    EXPECT_EQ (parameterValue (processor, id::lfeMode), 1.0f);
    processor.setParameterByIdNotifyingHost (id::lfeMode, 1.6f);
    EXPECT_EQ (parameterValue (processor, id::lfeMode), 2.0f);
    processor.setParameterByIdNotifyingHost (id::keepLR, 0.2f);
    EXPECT_EQ (parameterValue (processor, id::keepLR), 0.0f);
    processor.setParameterByIdNotifyingHost (id::lfeFreq, 500.0f);
    EXPECT_EQ (parameterValue (processor, id::lfeFreq), 140.0f);
    processor.setParameterByIdNotifyingHost (id::outGain, -12.0f);
    EXPECT_NEAR (parameterValue (processor, id::outGain), -12.0f, 1e-5f);
}
