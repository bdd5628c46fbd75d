#pragma once

// The pan law of one loudspeaker position: its centre share and its share of
// the left or the right side.
struct PanShares
{
    double centre = 1.0;
    double left = 0.0;
    double right = 0.0;
};

// Shares of a position in degrees (0 = centre, negative = left, magnitude up
// to 180; the law stops at 0.99 of 180 degrees).
PanShares computePanShares (double angleDegrees);

// 10^(dB / 20), or 0 at the silence floor and below.
double decibelsToGain (double decibels);
