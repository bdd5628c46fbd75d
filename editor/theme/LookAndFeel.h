#pragma once

#include "Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vantor
{
// Sizes of the popup-menu drawing that differ between the plain theme and the
// glass menus.
struct PopupMenuMetrics
{
    float headerFontHeight;
    int headerTextInset;
    float separatorInset;
    int itemBackgroundInset;
    float itemCornerSize;
    float itemFontHeight;
    int itemTextInset;
};

inline constexpr PopupMenuMetrics plainMenuMetrics{11.5f, 12, 8.0f, 5, 5.0f, 13.0f, 13};

// Where a linear slider's value fill lies along its track and where its thumb
// starts, in the slider's own coordinates.
struct LinearSliderMarks
{
    juce::Range<float> fill; // empty when no fill is drawn
    float thumbX;
};

// The fill runs from the fill start (the track's left end; the position of 0
// on a range symmetric about zero; the slider's "fillFrom" property when set)
// to sliderPos, and is left out when it would be 0.5 long or less. The 2-wide
// thumb is kept inside the track.
LinearSliderMarks linearSliderMarks (juce::Slider& slider, float x, float width, float sliderPos);

// The plug-in's dark theme: the theme's colour ids, the "Mulish" fonts and its
// own drawing of buttons, switches, combo boxes, labels, sliders and menus.
class LookAndFeel : public juce::LookAndFeel_V4
{
public:
    LookAndFeel();
    ~LookAndFeel() override = default;

    // The theme with its popup menus drawn at the given sizes.
    explicit LookAndFeel (const PopupMenuMetrics& menuMetrics);

    // Sets the theme's colour ids on this look-and-feel.
    void applyThemeColours();

    void drawButtonBackground (
        juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool highlighted, bool down) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&,
                            const juce::Rectangle<int>& area,
                            bool isSeparator,
                            bool isActive,
                            bool isHighlighted,
                            bool isTicked,
                            bool hasSubMenu,
                            const juce::String& text,
                            const juce::String& shortcutKeyText,
                            const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawPopupMenuSectionHeader (juce::Graphics&,
                                     const juce::Rectangle<int>& area,
                                     const juce::String& sectionName) override;
    juce::Font getPopupMenuFont() override;

    void drawComboBox (juce::Graphics&,
                       int width,
                       int height,
                       bool isButtonDown,
                       int buttonX,
                       int buttonY,
                       int buttonW,
                       int buttonH,
                       juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Font getLabelFont (juce::Label&) override;

    void drawLinearSlider (juce::Graphics&,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPos,
                           float minSliderPos,
                           float maxSliderPos,
                           juce::Slider::SliderStyle,
                           juce::Slider&) override;
    int getSliderThumbRadius (juce::Slider&) override;
    juce::Font getSliderPopupFont (juce::Slider&) override;

    // The palette every drawing operation reads; the theme palette for the
    // look-and-feel's whole life.
    const ThemePalette* const palette;

private:
    const PopupMenuMetrics menuMetrics;
};
} // namespace vantor
