/*
 * Turns a loudspeaker angle into cosine pan-law shares for centre, left and right, and a decibel
 * weight into linear gain, with the silence floor giving 0.
 */
#include "PanLaw.h"

#include "SilenceFloor.h"

#include <cmath>

namespace
{
constexpr double panQuarterTurn = 1.5707963; // the pan law's own rounding of pi / 2
constexpr double maxPanPosition = 0.99;
} // namespace

PanShares computePanShares (double angleDegrees)
{
    const double x = angleDegrees / 180.0;
    const double m = x > maxPanPosition ? maxPanPosition : (x < -maxPanPosition ? -maxPanPosition : x);
    PanShares shares;
    shares.centre = std::cos (m * panQuarterTurn);
    // For -90 degrees, m = -0.5: centre and left are both cos(0.785) ≈ 0.707, right 0.
    shares.left = m < 0.0 ? std::cos ((-1.0 - m) * panQuarterTurn) : 0.0;
    shares.right = m > 0.0 ? std::cos ((1.0 - m) * panQuarterTurn) : 0.0;
    return shares;
}

double decibelsToGain (double decibels)
{
    return decibels > silenceFloorDb ? std::pow (10.0, decibels / 20.0) : 0.0;
}
