#pragma once

#include "CachedPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Keeps what a component paints, with its children, as a picture on the
// physical pixels it lands on, so that a component lying over one that
// repaints on every frame (the toggles and the LFE box over the panner) is
// copied each time rather than painted again. The picture is painted afresh
// when the component repaints itself, and when the mouse comes onto it or its
// children or leaves them, or a button goes down or up there (a look that
// follows the mouse needs that, and not every component repaints for it).
class CachedComponentPicture : public juce::CachedComponentImage
{
public:
    explicit CachedComponentPicture (juce::Component& componentToDraw);

    void paint (juce::Graphics& g) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

    const CachedPicture& getPicture() const
    {
        return picture;
    }

private:
    juce::Component& owner;
    CachedPicture picture;
    bool mouseWasOver = false;
    bool mouseWasDown = false;
};
