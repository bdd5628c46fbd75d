/*
 * Wraps a CachedPicture as a component's cached image: paint redraws the picture only after an
 * invalidation or a change in whether the mouse is over or pressed on the component or its
 * children, then copies it, inside a transparency layer when the component is partly transparent.
 */
#include "CachedComponentPicture.h"

CachedComponentPicture::CachedComponentPicture (juce::Component& componentToDraw) : owner (componentToDraw)
{
}

void CachedComponentPicture::paint (juce::Graphics& g)
{
    const auto mouseOver = owner.isMouseOver (true);
    const auto mouseDown = owner.isMouseButtonDown (true);
    if (mouseOver != mouseWasOver || mouseDown != mouseWasDown)
    {
        mouseWasOver = mouseOver;
        mouseWasDown = mouseDown;
        picture.invalidate();
    }

    // The component's own opacity applies to the picture as it would to its painting.
    const auto alpha = owner.getAlpha();
    if (alpha < 1.0f)
        g.beginTransparencyLayer (alpha);

    picture.draw (
        g,
        owner.getLocalBounds(),
        [this] (juce::Graphics& pictureGraphics) { owner.paintEntireComponent (pictureGraphics, true); },
        pixelOriginOf (owner, g));

    if (alpha < 1.0f)
        g.endTransparencyLayer();
}

bool CachedComponentPicture::invalidateAll()
{
    picture.invalidate();
    return true;
}

bool CachedComponentPicture::invalidate (const juce::Rectangle<int>&)
{
    // Any dirty area discards the whole picture, since it is kept as a single image.
    return invalidateAll();
}

void CachedComponentPicture::releaseResources()
{
    picture.invalidate();
}
