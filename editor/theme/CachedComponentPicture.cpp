/*
 * Draws the owner component through a CachedPicture of its whole painting, so unchanged paints
 * only copy an image. The picture is dropped on any invalidation, on releaseResources, or when the
 * owner's mouse-over or mouse-down state changes.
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

    picture.draw (
        g,
        owner.getLocalBounds(),
        [this] (juce::Graphics& pictureGraphics) { owner.paintEntireComponent (pictureGraphics, true); },
        pixelOriginOf (owner, g));
}

bool CachedComponentPicture::invalidateAll()
{
    picture.invalidate();
    return true;
}

// Any dirty region, however small, repaints the whole picture.
bool CachedComponentPicture::invalidate (const juce::Rectangle<int>&)
{
    return invalidateAll();
}

void CachedComponentPicture::releaseResources()
{
    picture.invalidate();
}
