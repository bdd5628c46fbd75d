#include "GlassMenuLnf.h"

#include "BlurredBackdrop.h"
#include "JuceCompat.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float glassMenuScale = 1.2f;
constexpr float glassCornerSize = 9.0f;
constexpr vantor::PopupMenuMetrics glassMenuMetrics{13.8f, 14, 9.6f, 6, 6.0f, 15.6f, 16};

int roundHalfToEven (double value)
{
    return (int) std::nearbyint (value);
}
} // namespace

GlassMenuLnf::GlassMenuLnf() : vantor::LookAndFeel (glassMenuMetrics)
{
}

void GlassMenuLnf::captureParentSnapshot()
{
    if (parentComponent == nullptr)
        return;

    const auto capture = parentComponent->createComponentSnapshot (parentComponent->getLocalBounds(), true, 1.0f);
    blurredSnapshot = createBlurredBackdrop (capture);
}

juce::PopupMenu::Options GlassMenuLnf::getGlassMenuOptions (juce::Component* target)
{
    return withGlassParent (juce::PopupMenu::Options().withTargetComponent (target));
}

juce::PopupMenu::Options GlassMenuLnf::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    auto options = withGlassParent (vantor::LookAndFeel::getOptionsForComboBoxPopupMenu (box, label));

    // The list opens unscaled inside the parent, so it must be at least as wide
    // as the box appears there (the box itself may carry a scale).
    if (parentComponent != nullptr)
        options = options.withMinimumWidth (parentComponent->getLocalArea (&box, box.getLocalBounds()).getWidth());

    return options;
}

juce::PopupMenu::Options GlassMenuLnf::withGlassParent (juce::PopupMenu::Options options)
{
    if (parentComponent == nullptr)
        return options;

    captureParentSnapshot();
    return options.withParentComponent (parentComponent);
}

void GlassMenuLnf::preparePopupMenuWindow (juce::Component& window)
{
    popupWindow = &window;

    // The framework makes a menu window opaque (painted white first) where the
    // desktop cannot show translucent windows; a menu inside its parent is no
    // desktop window, so its rounded corners show the parent there too.
    if (window.getParentComponent() != nullptr)
        window.setOpaque (false);
}

void GlassMenuLnf::drawPopupMenuBackgroundWithOptions (juce::Graphics& g,
                                                       int width,
                                                       int height,
                                                       const juce::PopupMenu::Options& options)
{
    if (blurredSnapshot.isNull() || popupWindow == nullptr || parentComponent == nullptr ||
        options.getParentComponent() == nullptr)
    {
        drawPopupMenuBackground (g, width, height);
        return;
    }

    // The backdrop is drawn where the parent lies relative to the newest menu
    // window, so that it lines up with the real parent behind the menu.
    const auto offset = parentComponent->getLocalPoint (popupWindow.getComponent(), juce::Point<float>());
    const juce::Rectangle<float> panel (
        0.5f, 0.5f, std::max (0.0f, (float) width - 1.0f), std::max (0.0f, (float) height - 1.0f));

    {
        const juce::Graphics::ScopedSaveState savedState (g);
        juce::Path clip;
        clip.addRoundedRectangle (panel, glassCornerSize);
        g.reduceClipRegion (clip);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (
            blurredSnapshot,
            juce::Rectangle<float> (
                -offset.x, -offset.y, (float) parentComponent->getWidth(), (float) parentComponent->getHeight()),
            juce::RectanglePlacement::stretchToFit);
    }

    drawGlassPanel (g, panel, glassCornerSize, juce::Colour (0xff1f1f22u), 0.72f);
    g.setColour (juce::Colour (0x99000000u));
    g.drawRoundedRectangle (panel, glassCornerSize, 0.5f);
}

void GlassMenuLnf::getIdealPopupMenuItemSize (
    const juce::String& text, bool isSeparator, int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        idealWidth = 50;
        idealHeight = standardMenuItemHeight > 0 ? standardMenuItemHeight / 10 : 10;
    }
    else
    {
        auto font = getPopupMenuFont();

        if (standardMenuItemHeight > 0 && font.getHeight() > (float) standardMenuItemHeight / 1.3f)
            font.setHeight ((float) standardMenuItemHeight / 1.3f);

        idealHeight = standardMenuItemHeight > 0 ? standardMenuItemHeight : juce::roundToInt (font.getHeight() * 1.3f);
        idealWidth = (int) std::ceil (juce_compat::stringWidth (font, text)) + 2 * idealHeight;
    }

    idealWidth = roundHalfToEven (glassMenuScale * idealWidth);
    idealHeight = roundHalfToEven (glassMenuScale * idealHeight);
}
