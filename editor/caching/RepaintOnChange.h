#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Narrows a component's repaint of its whole area to the part where what it
// would show has changed since the last one that went through, so that a
// component that asks for a repaint on every frame costs one pixel while it
// looks the same, and little while a small part of it moves. changedArea
// answers where (empty for nowhere) and remembers the look it was asked
// about. A repaint of part of the component, or of one that is not on the
// screen or has just come onto it, goes through as it is; painting is the
// component's own, with its children.
class RepaintOnChange : public juce::CachedComponentImage
{
public:
    RepaintOnChange (juce::Component& componentToPaint,
                     std::function<juce::Rectangle<int>()> areaChangedSinceLastAsked);

    void paint (juce::Graphics& g) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

private:
    juce::Component& owner;
    std::function<juce::Rectangle<int>()> changedArea;
    juce::uint32 shownOnPeer = 0; // the window it was last repainted on, 0 when off the screen
};
