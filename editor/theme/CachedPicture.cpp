/*
 * Keeps one image of a painter's output at the physical pixel scale. draw re-renders it only when
 * the image is null, the area has changed or the scale has changed.
 */
#include "CachedPicture.h"

void CachedPicture::draw (juce::Graphics& g, juce::Rectangle<int> area, const Painter& paint)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    // Nothing is drawn and the image is kept; a zero scale would divide by zero below.
    if (area.isEmpty() || scale <= 0.0f)
        return;

    if (image.isNull() || area != pictureArea || !juce::approximatelyEqual (scale, pixelScale))
    {
        pictureArea = area;
        pixelScale = scale;
        // Whole pixels, so that the picture lands on the pixel grid.
        pixelArea = (area.toFloat() * scale).getSmallestIntegerContainer();
        // For example, area 10,10 100x20 at scale 1.25 spans 12.5 to 137.5 by 12.5 to 37.5, giving
        // pixelArea 12,12 126x26.
        image =
            juce::Image (juce::Image::ARGB, pixelArea.getWidth(), pixelArea.getHeight(), true, juce::NativeImageType());

        juce::Graphics pictureGraphics (image);
        pictureGraphics.addTransform (
            juce::AffineTransform::scale (scale).translated ((float) -pixelArea.getX(), (float) -pixelArea.getY()));
        paint (pictureGraphics);
    }

    // One image pixel per physical pixel: a plain copy, no resampling.
    const juce::Graphics::ScopedSaveState savedState (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (
        image,
        juce::AffineTransform::translation ((float) pixelArea.getX(), (float) pixelArea.getY()).scaled (1.0f / scale));
}

void CachedPicture::invalidate()
{
    image = {};
}
