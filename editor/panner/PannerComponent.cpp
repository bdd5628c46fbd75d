/*
 * Sets up the panner's repaint filtering and default layout, then fades the goniometer dots on
 * each 16 ms tick and asks for a full repaint.
 */
#include "PannerComponent.h"
#include "caching/RepaintOnChange.h"

namespace
{
constexpr int timerIntervalMs = 16;
} // namespace

PannerComponent::PannerComponent()
{
    setCachedComponentImage (new RepaintOnChange (*this, [this] { return areaChangedSinceLastRepaint(); }));
    startTimer (timerIntervalMs);
    buildDefaultLayout();
}

PannerComponent::~PannerComponent()
{
    stopTimer();
}

void PannerComponent::timerCallback()
{
    for (auto& intensity : sourceDotIntensities)
        intensity *= sourceDotDecay;

    repaint();
}
