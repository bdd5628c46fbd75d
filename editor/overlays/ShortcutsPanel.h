#pragma once

#include "caching/CachedPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// The overlay that lists the panner's mouse gestures on a glass card over a
// blurred picture of the editor. A click outside the card, a click on its
// close box or Escape asks the owner to close it through onClose.
class ShortcutsPanel : public juce::Component
{
public:
    ShortcutsPanel();
    ~ShortcutsPanel() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void parentHierarchyChanged() override;

    // Takes the keyboard focus, so that Escape reaches the panel: at once when
    // the panel is showing, else as soon as it is (the editor opens the overlay
    // from its constructor, before the host puts the editor on screen). The
    // request stands until the panel holds the focus.
    void takeKeyboardFocusWhenShowing();

    // The card (300 x 268, centred) and its close box, in the panel's coordinates.
    juce::Rectangle<float> shortcutsCard() const;
    juce::Rectangle<float> shortcutsCloseBox() const;

    // Whether a click at this point closes the overlay: on the close box or
    // anywhere outside the card.
    bool closesAt (juce::Point<float> position) const;

    // Asked to close the overlay; the owner must not delete the panel inside
    // this call.
    std::function<void()> onClose;

    // A blurred snapshot of the editor, drawn inside the card.
    juce::Image backdrop;

private:
    struct ShowingWatcher;

    // Everything drawn over the veil: the card's shadows, the backdrop seen
    // through the card, the glass, the outline, the title, the cross and the rows.
    void paintCard (juce::Graphics&) const;
    juce::Rectangle<int> cardPictureArea() const;

    void grantPendingFocus();

    // The card drawn once per size, display scale and backdrop.
    CachedPicture cardPicture;
    juce::Image pictureBackdrop;

    bool focusPending = false;
    std::unique_ptr<ShowingWatcher> showingWatcher;
};
