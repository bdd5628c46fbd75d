#include "CachedPicture.h"

#include <cmath>

namespace
{
// The scale that g applies. The context reports it as the square root of its
// transform's determinant, a hair off the scale itself (1.2 comes back as
// 1.1999999), which would move an edge that lies on a pixel boundary to the
// pixel before; to five decimals it is exact for any scale a display or a
// component uses.
float physicalScaleOf (juce::Graphics& g)
{
    return std::round (g.getInternalContext().getPhysicalPixelScaleFactor() * 1.0e5f) / 1.0e5f;
}

juce::Point<float> fractionOf (juce::Point<float> point)
{
    return {point.x - std::floor (point.x), point.y - std::floor (point.y)};
}
} // namespace

void CachedPicture::draw (juce::Graphics& g,
                          juce::Rectangle<int> area,
                          const Painter& paint,
                          juce::Point<float> pixelOrigin)
{
    const auto scale = physicalScaleOf (g);

    if (area.isEmpty() || scale <= 0.0f)
        return;

    const auto fraction = fractionOf (pixelOrigin);

    if (image.isNull() || area != pictureArea || !juce::approximatelyEqual (scale, pixelScale) ||
        fraction.getDistanceFrom (pixelFraction) > 1.0e-3f)
    {
        pictureArea = area;
        pixelScale = scale;
        pixelFraction = fraction;
        // Whole physical pixels, counted from the one g's origin lies in,
        // with the corners placed as the context places them. An opaque
        // picture reaches a pixel further right and down, so that it covers
        // every pixel the area touches however an edge on a pixel boundary is
        // rounded; the clip cuts off what does not belong.
        pixelArea = area.toFloat()
                        .transformedBy (juce::AffineTransform::scale (scale).translated (fraction))
                        .getSmallestIntegerContainer();
        if (opaque)
            pixelArea.setSize (pixelArea.getWidth() + 1, pixelArea.getHeight() + 1);
        image = juce::Image (opaque ? juce::Image::RGB : juce::Image::ARGB,
                             pixelArea.getWidth(),
                             pixelArea.getHeight(),
                             true,
                             juce::NativeImageType());

        juce::Graphics pictureGraphics (image);
        pictureGraphics.addTransform (
            juce::AffineTransform::scale (scale).translated (fraction - pixelArea.getPosition().toFloat()));
        paint (pictureGraphics);
        ++paintCount;
    }

    // One image pixel per physical pixel: a plain copy, no resampling, and
    // at full opacity whatever colour the context was last given.
    const juce::Graphics::ScopedSaveState savedState (g);
    g.setOpacity (1.0f);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (
        image, juce::AffineTransform::translation (pixelArea.getPosition().toFloat() - fraction).scaled (1.0f / scale));
}

void CachedPicture::invalidate()
{
    image = {};
}

void CachedPicture::setOpaque (bool shouldBeOpaque)
{
    if (opaque != shouldBeOpaque)
        invalidate();

    opaque = shouldBeOpaque;
}

juce::Point<float> pixelOriginOf (const juce::Component& component, juce::Graphics& g)
{
    const auto* topLevel = component.getTopLevelComponent();
    const auto origin = topLevel->getLocalPoint (&component, juce::Point<float>());
    const auto unit = topLevel->getLocalPoint (&component, juce::Point<float> (1.0f, 0.0f)) - origin;

    // g's scale holds the component's own scale in its top-level component and
    // whatever scales the top-level component (the display, a snapshot).
    const auto componentScale = unit.getDistanceFromOrigin();
    if (componentScale <= 0.0f)
        return {};

    return origin * (physicalScaleOf (g) / componentScale);
}
