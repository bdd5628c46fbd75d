/*
 * Checks the engine's filter coefficient functions and UpmixEngine's handling of sample rate and
 * cutoff. prewarp gives K = tan (pi fc / fs), which feeds computeCrossoverCoefficients (first- and
 * second-order low and high passes) and computeAllpassCoefficients. The tests compare the
 * coefficients with values worked out by hand. They also require that recomputing coefficients
 * keeps each filter's state, and that low pass plus high pass equals the allpass. Finally they
 * check how prepare falls back on a bad sample rate and how the LFE cutoff is clamped.
 */
#include "UpmixEngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// For 80 Hz at 48 kHz: pi * 80 / 48000 = 0.0052359878, and the tangent of that is 0.0052360356.
double prewarp (double cutoff, double sampleRate)
{
    return std::tan ((cutoff * 3.141592653589793) / sampleRate);
}

TEST (UpmixEngineFilters, CrossoverAndAllpassCoefficientsAt80HzAnd48kHz)
{
    const double K = prewarp (80.0, 48000.0);
    EXPECT_NEAR (K, 0.0052360356, 1.0e-10);

    CrossoverFilter crossover;
    computeCrossoverCoefficients (crossover, K);
    // a = 1 / (K + 1) = 0.9947912377, so a K = 0.0052087623; the first-order low pass uses the
    // same value for b0 and b1.
    EXPECT_NEAR (crossover.lowPass1.b0, 0.0052087623, 1.0e-10);
    EXPECT_EQ (crossover.lowPass1.b1, crossover.lowPass1.b0);
    // (K - 1) a = -0.9895824753, and both first-order filters share this pole.
    EXPECT_NEAR (crossover.lowPass1.a1, -0.9895824753, 1.0e-10);
    EXPECT_EQ (crossover.highPass1.a1, crossover.lowPass1.a1);
    EXPECT_EQ (crossover.highPass1.b1, -crossover.highPass1.b0);
    // d = 1 / (K^2 + K + 1), and d K^2 = 0.0000272725; the second-order low pass has numerator d
    // K^2 times (1, 2, 1).
    EXPECT_NEAR (crossover.lowPass2.b0, 0.0000272725, 1.0e-10);
    EXPECT_NEAR (crossover.lowPass2.a1, -1.9894736693, 1.0e-10);
    EXPECT_NEAR (crossover.lowPass2.a2, 0.9895827594, 1.0e-10);
    EXPECT_EQ (crossover.highPass2.a1, crossover.lowPass2.a1);
    EXPECT_EQ (crossover.highPass2.a2, crossover.lowPass2.a2);
    // The second-order high pass has numerator d times (1, -2, 1) and the same denominator as the
    // low pass.
    EXPECT_EQ (crossover.highPass2.b1, -2.0 * crossover.highPass2.b0);

    BiquadSection allpass;
    computeAllpassCoefficients (allpass, K);
    // The allpass numerator is its denominator in reverse (a2, a1, 1), so its gain is one at every
    // frequency.
    EXPECT_NEAR (allpass.b0, 0.9895827594, 1.0e-10);
    EXPECT_NEAR (allpass.b1, -1.9894736693, 1.0e-10);
    EXPECT_EQ (allpass.b2, 1.0);
    EXPECT_EQ (allpass.a1, allpass.b1);
    EXPECT_EQ (allpass.a2, allpass.b0);
}

// Worked out apart from the code, at 40 significant digits, from
// K = tan (pi fc / fs), a = 1 / (K + 1), d = 1 / (K^2 + K + 1).
struct CoefficientCase
{
    double sampleRate;
    double cutoff;
    double K;
    double lowPass1B0;    // a K
    double firstOrderA1;  // (K - 1) a
    double highPass1B0;   // a
    double lowPass2B0;    // d K^2
    double highPass2B0;   // d
    double secondOrderA1; // 2 (K^2 - 1) d, also the allpass's b1
    double secondOrderA2; // (1 - K + K^2) d, also the allpass's b0
};

// Each computed coefficient lies within a few rounding steps of its worked value.
void expectWorked (double actual, double worked, const char* name)
{
    // The tolerance is relative to the worked value, so tiny values such as lowPass2B0 are held
    // just as tightly as values near 2.
    EXPECT_NEAR (actual, worked, std::abs (worked) * 1.0e-12) << name;
}

TEST (UpmixEngineFilters, CoefficientsAtOtherRatesAndCutoffs)
{
    // Three rate and cutoff pairs that differ from the 80 Hz at 48 kHz case, with cutoffs from 80
    // Hz to 250 Hz.
    const CoefficientCase cases[] = {{44100.0,
                                      80.0,
                                      0.0056990959926574394418,
                                      0.0056668003534717786667,
                                      -0.98866639929305644267,
                                      0.99433319964652822133,
                                      0.000032294596211033896987,
                                      0.99430108805734641135,
                                      -1.9885375869222707549,
                                      0.9886667653071148905},
                                     {48000.0,
                                      150.0,
                                      0.0098177924667856934901,
                                      0.0097223405450232392186,
                                      -0.98055531890995352156,
                                      0.99027765945497676078,
                                      0.000095442811562672202617,
                                      0.99018314457093067536,
                                      -1.9801754035187360063,
                                      0.98055717476498669512},
                                     {96000.0,
                                      250.0,
                                      0.0081814134037938763704,
                                      0.0081150210617075525861,
                                      -0.98376995787658489483,
                                      0.99188497893829244741,
                                      0.000066387934435870313524,
                                      0.99181912974334276745,
                                      -1.9835054836178137943,
                                      0.98377103535555727552}};
    for (const auto& worked : cases)
    {
        SCOPED_TRACE (testing::Message() << worked.cutoff << " Hz at " << worked.sampleRate << " Hz");
        const double K = prewarp (worked.cutoff, worked.sampleRate);
        expectWorked (K, worked.K, "K");

        CrossoverFilter crossover;
        computeCrossoverCoefficients (crossover, K);
        expectWorked (crossover.lowPass1.b0, worked.lowPass1B0, "lowPass1.b0");
        expectWorked (crossover.lowPass1.b1, worked.lowPass1B0, "lowPass1.b1");
        expectWorked (crossover.lowPass1.a1, worked.firstOrderA1, "lowPass1.a1");
        expectWorked (crossover.highPass1.b0, worked.highPass1B0, "highPass1.b0");
        expectWorked (crossover.highPass1.b1, -worked.highPass1B0, "highPass1.b1");
        expectWorked (crossover.highPass1.a1, worked.firstOrderA1, "highPass1.a1");
        expectWorked (crossover.lowPass2.b0, worked.lowPass2B0, "lowPass2.b0");
        // The low-pass numerator (1, 2, 1) scaled by d K^2 gives b1 = 2 b0 and b2 = b0.
        expectWorked (crossover.lowPass2.b1, 2.0 * worked.lowPass2B0, "lowPass2.b1");
        expectWorked (crossover.lowPass2.b2, worked.lowPass2B0, "lowPass2.b2");
        expectWorked (crossover.lowPass2.a1, worked.secondOrderA1, "lowPass2.a1");
        expectWorked (crossover.lowPass2.a2, worked.secondOrderA2, "lowPass2.a2");
        expectWorked (crossover.highPass2.b0, worked.highPass2B0, "highPass2.b0");
        expectWorked (crossover.highPass2.b1, -2.0 * worked.highPass2B0, "highPass2.b1");
        expectWorked (crossover.highPass2.b2, worked.highPass2B0, "highPass2.b2");
        expectWorked (crossover.highPass2.a1, worked.secondOrderA1, "highPass2.a1");
        expectWorked (crossover.highPass2.a2, worked.secondOrderA2, "highPass2.a2");

        BiquadSection allpass;
        computeAllpassCoefficients (allpass, K);
        expectWorked (allpass.b0, worked.secondOrderA2, "allpass.b0");
        expectWorked (allpass.b1, worked.secondOrderA1, "allpass.b1");
        EXPECT_EQ (allpass.b2, 1.0);
        expectWorked (allpass.a1, worked.secondOrderA1, "allpass.a1");
        expectWorked (allpass.a2, worked.secondOrderA2, "allpass.a2");
    }
}

TEST (UpmixEngineFilters, CoefficientsLeaveTheStatesAlone)
{
    CrossoverFilter crossover;
    BiquadSection allpass;
    computeCrossoverCoefficients (crossover, prewarp (80.0, 48000.0));
    computeAllpassCoefficients (allpass, prewarp (80.0, 48000.0));
    // One sample of input makes the filter states non-zero, so the check below can tell whether
    // they were kept.
    crossover.processLowPass (1.0);
    crossover.processHighPass (1.0);
    allpass.process (1.0);
    const double lowState = crossover.lowPass2.z1;
    const double allpassState = allpass.z2;

    // A new cutoff must change only the coefficients; if it cleared the states, the output would
    // jump whenever the crossover moves.
    computeCrossoverCoefficients (crossover, prewarp (120.0, 48000.0));
    computeAllpassCoefficients (allpass, prewarp (120.0, 48000.0));
    EXPECT_EQ (crossover.lowPass2.z1, lowState);
    EXPECT_EQ (allpass.z2, allpassState);
}

// The crossover's low-pass and high-pass add up to the allpass: this ties the
// three filters (and the engine's LFE and main paths) together.
TEST (UpmixEngineFilters, LowPassPlusHighPassEqualsAllpass)
{
    // 5000 Hz tests the identity far from the cutoffs used elsewhere.
    for (double cutoff : {40.0, 80.0, 140.0, 5000.0})
    {
        SCOPED_TRACE (cutoff);
        const double K = prewarp (cutoff, 48000.0);
        CrossoverFilter crossover;
        BiquadSection allpass;
        computeCrossoverCoefficients (crossover, K);
        computeAllpassCoefficients (allpass, K);

        double largestError = 0.0;
        for (float sample : makeNoise (48000, 7))
        {
            const double x = sample;
            // Both halves take the same input sample, and their sum is compared with the allpass
            // output for that same sample.
            const double sum = crossover.processLowPass (x) + crossover.processHighPass (x);
            largestError = std::max (largestError, std::abs (sum - allpass.process (x)));
        }
        // Up to rounding, the sum of the two halves equals the allpass for every sample of the
        // noise.
        EXPECT_LT (largestError, 1.0e-9);
    }
}

// Default-constructed sections return their input exactly, before any coefficients are computed.
TEST (UpmixEngineFilters, SectionsStartAsPassThrough)
{
    CrossoverFilter crossover;
    BiquadSection allpass;
    for (double x : {0.25, -1.0, 0.5})
    {
        EXPECT_EQ (crossover.processLowPass (x), x);
        EXPECT_EQ (crossover.processHighPass (x), x);
        EXPECT_EQ (allpass.process (x), x);
    }
}

struct GlideCase
{
    double sampleRate;
    double expectedSampleRate;
    double expectedCoefficient;
};

TEST (UpmixEngineFilters, GlideCoefficientFollowsTheSampleRate)
{
    // A zero, negative or NaN rate falls back to 48000 Hz, and the coefficient is then the one for
    // 48000 Hz.
    const GlideCase cases[] = {{48000.0, 48000.0, 0.0020811647},
                               {44100.0, 44100.0, 0.0022650047},
                               {0.0, 48000.0, 0.0020811647},
                               {-44100.0, 48000.0, 0.0020811647},
                               {std::numeric_limits<double>::quiet_NaN(), 48000.0, 0.0020811647}};
    for (const auto& glideCase : cases)
    {
        SCOPED_TRACE (glideCase.sampleRate);
        UpmixEngine engine;
        engine.prepare (glideCase.sampleRate);
        EXPECT_EQ (engine.getSampleRate(), glideCase.expectedSampleRate);
        EXPECT_NEAR (engine.getSmoothingCoefficient(), glideCase.expectedCoefficient, 1.0e-10);
    }
}

struct CutoffCase
{
    double sampleRate;
    float requested;
    double expected;
};

// Between 10 Hz and 0.45 x the sample rate; the upper bound wins when the two
// cross.
TEST (UpmixEngineFilters, CutoffIsClamped)
{
    // At 200 Hz the upper bound is 0.45 x 200 = 90, so 140 and 90.5 both give 90, while 40 passes
    // unchanged. At 20 Hz the upper bound of 9 lies below the 10 Hz floor, so both 80 and 5 give
    // 9.
    const CutoffCase cases[] = {{48000.0, 80.0f, 80.0},
                                {48000.0, 5.0f, 10.0},
                                {200.0, 140.0f, 90.0},
                                {200.0, 90.5f, 90.0},
                                {200.0, 40.0f, 40.0},
                                {20.0, 80.0f, 9.0},
                                {20.0, 5.0f, 9.0}};
    for (const auto& cutoffCase : cases)
    {
        SCOPED_TRACE (testing::Message() << cutoffCase.sampleRate << " Hz, " << cutoffCase.requested << " Hz");
        UpmixEngine engine;
        engine.prepare (cutoffCase.sampleRate);
        // Starts from the default record so that only lfeFreqHz differs between cases.
        UpmixParams record = parameterDefaultRecord();
        record.lfeFreqHz = cutoffCase.requested;
        engine.setParameters (record, true);
        EngineOutputs outputs (1);
        // One sample is processed before the crossover frequency is read.
        engine.process (nullptr, nullptr, outputs.pointers.data(), 1);
        EXPECT_EQ (engine.getCrossoverFrequency(), cutoffCase.expected);
    }
}
} // namespace
