#include "FilterSections.h"

// Bilinear transforms of 1 / (1 + s) and 1 / (1 + s + s^2) (and their
// high-pass twins); the two together make a third-order Butterworth.
void computeCrossoverCoefficients (CrossoverFilter& filter, double K)
{
    const double a = 1.0 / (K + 1.0);
    filter.lowPass1.b0 = a * K;
    filter.lowPass1.b1 = a * K;
    filter.lowPass1.a1 = (K - 1.0) * a;
    filter.highPass1.b0 = a;
    filter.highPass1.b1 = -a;
    filter.highPass1.a1 = (K - 1.0) * a;

    const double k2 = K * K;
    const double d = 1.0 / (k2 + (K + 1.0));
    const double a1 = ((k2 - 1.0) + (k2 - 1.0)) * d;
    const double a2 = ((1.0 - K) + k2) * d;
    filter.lowPass2.b0 = d * k2;
    filter.lowPass2.b1 = d * k2 + d * k2;
    filter.lowPass2.b2 = d * k2;
    filter.lowPass2.a1 = a1;
    filter.lowPass2.a2 = a2;
    filter.highPass2.b0 = d;
    filter.highPass2.b1 = d * -2.0;
    filter.highPass2.b2 = d;
    filter.highPass2.a1 = a1;
    filter.highPass2.a2 = a2;
}

// (1 - s + s^2) / (1 + s + s^2): since 1 + s^3 = (1 + s)(1 - s + s^2), this is
// the low-pass plus the high-pass of the crossover.
void computeAllpassCoefficients (BiquadSection& allpass, double K)
{
    const double d = 1.0 / ((K + 1.0) + K * K);
    allpass.b0 = ((1.0 - K) + K * K) * d;
    allpass.a2 = allpass.b0;
    allpass.b1 = ((K * K - 1.0) + (K * K - 1.0)) * d;
    allpass.a1 = allpass.b1;
    allpass.b2 = 1.0;
}
