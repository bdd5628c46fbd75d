#pragma once

#include "LookAndFeel.h"

// The look-and-feel the editor installs: the theme, with popup menus opened
// inside a parent component and painted as frosted glass over a blurred
// capture of that parent, at 1.2 times the theme's menu sizes.
class GlassMenuLnf : public vantor::LookAndFeel
{
public:
    GlassMenuLnf();
    ~GlassMenuLnf() override = default;

    // Captures parentComponent and keeps its blurred copy as the backdrop of
    // the next menus; does nothing without a parent component.
    void captureParentSnapshot();

    // Options for a menu opened from target (a button): inside
    // parentComponent over a fresh backdrop when there is one, else the
    // framework's own placement.
    juce::PopupMenu::Options getGlassMenuOptions (juce::Component* target);

    const juce::Image& getBlurredSnapshot() const noexcept
    {
        return blurredSnapshot;
    }

    void drawPopupMenuBackgroundWithOptions (juce::Graphics&,
                                             int width,
                                             int height,
                                             const juce::PopupMenu::Options&) override;
    void getIdealPopupMenuItemSize (const juce::String& text,
                                    bool isSeparator,
                                    int standardMenuItemHeight,
                                    int& idealWidth,
                                    int& idealHeight) override;
    void preparePopupMenuWindow (juce::Component& window) override;

    // A combo box's list: the framework's options, inside parentComponent
    // over a fresh backdrop, at least as wide as the box shows in the parent.
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    // The component captured for the backdrop and used as the parent of every
    // menu (the editor); not owned.
    juce::Component* parentComponent = nullptr;

private:
    juce::PopupMenu::Options withGlassParent (juce::PopupMenu::Options options);

    juce::Image blurredSnapshot;
    juce::Component::SafePointer<juce::Component> popupWindow;
};
