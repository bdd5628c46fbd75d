#pragma once

// The engine's filter building blocks, all in double precision. The step
// functions are inline because the engine runs them once per sample.

// First-order section: y = b0 x + state, state = b1 x - a1 y.
struct FirstOrderSection
{
    double b0 = 1.0;
    double b1 = 0.0;
    double a1 = 0.0;
    double state = 0.0;

    double process (double x)
    {
        const double y = b0 * x + state;
        state = b1 * x - a1 * y;
        return y;
    }

    void reset()
    {
        state = 0.0;
    }
};

// Second-order section in transposed direct form II.
struct BiquadSection
{
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double z1 = 0.0;
    double z2 = 0.0;

    double process (double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

    void reset()
    {
        z1 = 0.0;
        z2 = 0.0;
    }
};

// Third-order Butterworth low-pass and high-pass at one cut-off, each made of a
// first-order and a second-order section.
struct CrossoverFilter
{
    FirstOrderSection lowPass1;
    FirstOrderSection highPass1;
    BiquadSection lowPass2;
    BiquadSection highPass2;

    double processLowPass (double x)
    {
        return lowPass2.process (lowPass1.process (x));
    }

    double processHighPass (double x)
    {
        return highPass2.process (highPass1.process (x));
    }

    void reset()
    {
        lowPass1.reset();
        highPass1.reset();
        lowPass2.reset();
        highPass2.reset();
    }
};

// Sets the coefficients of all four sections from the prewarped cut-off
// K = tan (pi fc / fs); the states are left alone.
void computeCrossoverCoefficients (CrossoverFilter& filter, double K);

// Sets a second-order allpass whose response is the sum of the crossover's
// low-pass and high-pass at the same K; the states are left alone.
void computeAllpassCoefficients (BiquadSection& allpass, double K);
