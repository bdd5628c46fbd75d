/*
 * Fills the panel with a dimming veil and draws a centred card listing the panner's gestures, kept
 * in a cached picture that is painted again when the backdrop image changes. A click on the close
 * box or outside the card, or a plain Escape, calls onClose. takeKeyboardFocusWhenShowing marks
 * focus as pending, and grantPendingFocus then tries to grab it when asked, when the hierarchy
 * changes and when the watcher reports a change of visibility. The pending mark clears only once
 * the panel really holds the focus.
 */
#include "ShortcutsPanel.h"

#include "theme/Theme.h"
#include "theme/ThemeText.h"

#include <array>
#include <cmath>
#include <vector>

namespace
{
constexpr float cardWidth = 300.0f;
constexpr float cardHeight = 268.0f;
constexpr float cardCornerSize = 12.0f;
constexpr float rowHeight = 26.0f;
const juce::Colour veilColour (0x33000000u);

// The card's outer and inner shadows, drawn in this order.
std::array<juce::DropShadow, 2> cardShadows()
{
    // A large, soft outer shadow and a close, tight inner one; cardPictureArea reads the same
    // list, so the picture always covers both.
    return {juce::DropShadow (juce::Colours::black.withAlpha (0.45f), 40, {0, 18}),
            juce::DropShadow (juce::Colours::black.withAlpha (0.35f), 6, {0, 2})};
}

struct ShortcutRow
{
    juce::String gesture;
    juce::String meaning;
};

// The gestures of the panner and what they do, in the card's order.
std::vector<ShortcutRow> shortcutRows()
{
    // Each modifier row shows its key's symbol before its name.
    const auto glyph = [] (juce::juce_wchar character, const char* name)
    { return juce::String::charToString (character) + " " + name; };

    return {{"Drag", "angle and level"},
            {"Drop at centre", "off"},
            {glyph (0x21e7, "Shift"), "level only"},
            {glyph (0x2325, "Option"), "angle only"},
            {glyph (0x2318, "Cmd"), "fine adjust"},
            {"Wheel", juce::String::charToString (0x00b1) + "1 dB"},
            {"Double click", "preset value"},
            {"Click a row", "mute / unmute"}};
}

// A text box whose position is cut to whole units.
juce::Rectangle<float> textBox (float x, float y, float width, float height)
{
    // Flooring places text on whole units even when the card is centred at a half: in a panel 801
    // wide the card starts at 250.5, and the title box at 268.
    return {std::floor (x), std::floor (y), width, height};
}

bool containsHalfOpen (juce::Rectangle<float> area, juce::Point<float> p)
{
    // Half-open: a point exactly on the right or bottom edge counts as outside, so a click on the
    // card's right edge closes the panel.
    return p.x >= area.getX() && p.x < area.getRight() && p.y >= area.getY() && p.y < area.getBottom();
}
} // namespace

// Tells the panel whenever it starts or stops showing because it or one of
// its parents was shown or hidden.
struct ShortcutsPanel::ShowingWatcher final : juce::ComponentMovementWatcher
{
    explicit ShowingWatcher (ShortcutsPanel& watchedPanel) :
        juce::ComponentMovementWatcher (&watchedPanel), panel (watchedPanel)
    {
    }

    using juce::ComponentMovementWatcher::componentMovedOrResized;
    using juce::ComponentMovementWatcher::componentVisibilityChanged;

    // Moves, resizes and peer changes need nothing; the using declarations keep the base class's
    // other overloads visible.
    void componentMovedOrResized (bool, bool) override
    {
    }

    void componentPeerChanged() override
    {
    }

    void componentVisibilityChanged() override
    {
        panel.grantPendingFocus();
    }

    ShortcutsPanel& panel;
};

ShortcutsPanel::ShortcutsPanel() : showingWatcher (std::make_unique<ShowingWatcher> (*this))
{
    // The panel must be able to take focus for Escape to reach keyPressed.
    setWantsKeyboardFocus (true);
}

ShortcutsPanel::~ShortcutsPanel() = default;

juce::Rectangle<float> ShortcutsPanel::shortcutsCard() const
{
    return {((float) getWidth() - cardWidth) * 0.5f, ((float) getHeight() - cardHeight) * 0.5f, cardWidth, cardHeight};
}

juce::Rectangle<float> ShortcutsPanel::shortcutsCloseBox() const
{
    const auto card = shortcutsCard();
    // The 24 by 24 box at (260, 12) in the card surrounds the cross drawn from (268, 20) to (276,
    // 28).
    return {card.getX() + 260.0f, card.getY() + 12.0f, 24.0f, 24.0f};
}

bool ShortcutsPanel::closesAt (juce::Point<float> position) const
{
    // Clicks on the card outside the close box do nothing.
    return containsHalfOpen (shortcutsCloseBox(), position) || !containsHalfOpen (shortcutsCard(), position);
}

void ShortcutsPanel::mouseDown (const juce::MouseEvent& event)
{
    if (closesAt (event.position) && onClose)
        onClose();
}

bool ShortcutsPanel::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();

    // Only a plain Escape closes the panel; with Shift, Command or Alt, false is returned so that
    // the key goes on to other handlers.
    if (key.getKeyCode() != juce::KeyPress::escapeKey || modifiers.isShiftDown() || modifiers.isCommandDown() ||
        modifiers.isAltDown())
        return false;

    if (onClose)
        onClose();

    return true;
}

void ShortcutsPanel::takeKeyboardFocusWhenShowing()
{
    focusPending = true;
    grantPendingFocus();
}

void ShortcutsPanel::parentHierarchyChanged()
{
    // A window that has just been put on screen can only take the focus once it
    // is mapped, which the framework reports as a change of hierarchy.
    grantPendingFocus();
}

void ShortcutsPanel::grantPendingFocus()
{
    if (!focusPending || !isShowing())
        return;

    grabKeyboardFocus();
    // If the grab did not take, because the window is not mapped yet, the pending mark stays for
    // the next chance.
    focusPending = !hasKeyboardFocus (false);
}

void ShortcutsPanel::paint (juce::Graphics& g)
{
    g.fillAll (veilColour);

    // Image equality compares the shared image, so assigning a different backdrop repaints the
    // card, while the veil is filled afresh on every paint.
    if (backdrop != pictureBackdrop)
    {
        pictureBackdrop = backdrop;
        cardPicture.invalidate();
    }

    cardPicture.draw (g, cardPictureArea(), [this] (juce::Graphics& pictureGraphics) { paintCard (pictureGraphics); });
}

juce::Rectangle<int> ShortcutsPanel::cardPictureArea() const
{
    // The card is rounded outward to whole pixels before the shadows are added.
    const auto card = shortcutsCard().getSmallestIntegerContainer();
    auto area = card.expanded (1);

    // The area each shadow covers, as juce::DropShadow works it out.
    for (const auto& shadow : cardShadows())
        area = area.getUnion ((card + shadow.offset).expanded (shadow.radius + 1));

    // Clipped to the panel, so the picture is never larger than the component.
    return area.getIntersection (getLocalBounds());
}

void ShortcutsPanel::paintCard (juce::Graphics& g) const
{
    const auto card = shortcutsCard();
    const auto x0 = card.getX();
    const auto y0 = card.getY();
    juce::Path cardPath;
    cardPath.addRoundedRectangle (card, cardCornerSize);

    // Shadows go first, so that the card body covers their inner part.
    for (const auto& shadow : cardShadows())
        shadow.drawForPath (g, cardPath);

    if (backdrop.isValid())
    {
        // The saved state restores the clip and the resampling quality once the backdrop is drawn.
        const juce::Graphics::ScopedSaveState savedState (g);
        g.reduceClipRegion (cardPath);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        // The image is stretched over the whole panel and seen only through the card's shape, so
        // the card shows the part of it that lies under the card.
        g.drawImage (backdrop, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
    }

    drawGlassPanel (g, card, cardCornerSize, juce::Colour (0xff1f1f22u), 0.72f);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    // The hairline lies half a pixel outside the card, its corner widened to match.
    g.drawRoundedRectangle (card.expanded (0.5f), cardCornerSize + 0.5f, 0.5f);

    const juce::Colour textColour (themePalette.text);
    g.setColour (textColour);
    g.setFont (makeThemeFont (14.0f, juce::Font::bold));
    drawThemeText (
        g, "Shortcuts", textBox (x0 + 18.0f, y0 + 12.0f, 200.0f, 24.0f), juce::Justification::centredLeft, true);

    g.setColour (juce::Colour (themePalette.secondaryText));
    // Two diagonals crossing at (272, 24) draw the close cross in the middle of the close box.
    g.drawLine (x0 + 268.0f, y0 + 20.0f, x0 + 276.0f, y0 + 28.0f, 1.4f);
    g.drawLine (x0 + 276.0f, y0 + 20.0f, x0 + 268.0f, y0 + 28.0f, 1.4f);

    const auto gestureFont = makeThemeFont (12.0f, juce::Font::bold);
    const auto meaningFont = makeThemeFont (12.0f, juce::Font::plain);
    // Rows start 46 below the card's top: eight rows of 26 end at 254, inside the height of 268.
    auto y = y0 + 46.0f;

    for (const auto& row : shortcutRows())
    {
        g.setColour (juce::Colour (0x12ffffffu));
        // A faint separator line runs along the top of each row, from 18 to 282.
        g.fillRect (juce::Rectangle<float> (x0 + 18.0f, y, 264.0f, 1.0f));

        g.setColour (textColour);
        g.setFont (gestureFont);
        drawThemeText (
            g, row.gesture, textBox (x0 + 18.0f, y, 150.0f, rowHeight), juce::Justification::centredLeft, true);

        g.setColour (juce::Colour (0xff9a9dabu));
        g.setFont (meaningFont);
        // The meaning box ends at 282, as the separator does; it overlaps the gesture box, but the
        // two texts are justified to opposite sides.
        drawThemeText (
            g, row.meaning, textBox (x0 + 132.0f, y, 150.0f, rowHeight), juce::Justification::centredRight, true);

        y += rowHeight;
    }
}
