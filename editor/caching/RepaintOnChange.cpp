#include "RepaintOnChange.h"

#include <utility>

RepaintOnChange::RepaintOnChange (juce::Component& componentToPaint,
                                  std::function<juce::Rectangle<int>()> areaChangedSinceLastAsked) :
    owner (componentToPaint),
    changedArea (std::move (areaChangedSinceLastAsked))
{
}

void RepaintOnChange::paint (juce::Graphics& g)
{
    owner.paintEntireComponent (g, false);
}

bool RepaintOnChange::invalidateAll()
{
    // A component that is not on the screen, or has just come onto it or onto
    // another window, shows nothing of its own yet there.
    const auto* peer = owner.isShowing() ? owner.getPeer() : nullptr;
    const auto peerId = peer != nullptr ? peer->getUniqueID() : 0u;
    const auto newlyShown = peerId == 0u || peerId != std::exchange (shownOnPeer, peerId);

    const auto area = changedArea();
    if (newlyShown || area.contains (owner.getLocalBounds()))
        return true;

    // Only this part goes on to the window. When nothing changed, one pixel
    // still does: each frame the window receives is also when the framework
    // sends the display server the requests that it has queued since the last
    // one (Linux), such as a new popup window or a change of keyboard focus.
    owner.repaint (area.isEmpty() ? juce::Rectangle<int> (1, 1) : area);
    return false;
}

bool RepaintOnChange::invalidate (const juce::Rectangle<int>&)
{
    return true;
}

void RepaintOnChange::releaseResources()
{
}
