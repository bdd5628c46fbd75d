/*
 * Implements the theme's look-and-feel. The constructor points palette at the theme palette and
 * sets the framework's colour ids, and each drawing override then paints its control from the
 * palette, the fixed theme colours and fonts from makeThemeFont. Popup-menu items, separators and
 * headers take their sizes from the PopupMenuMetrics given at construction, so one class draws
 * both plain and scaled menus. Disabled controls are dimmed by multiplying alpha, and outlined
 * shapes use half-unit-inset bounds. linearSliderMarks keeps the slider geometry apart from the
 * painting, so drawLinearSlider only paints what it returns.
 */
#include "LookAndFeel.h"

#include "caching/ScopedClip.h"

#include <algorithm>
#include <cmath>

namespace vantor
{
namespace
{
// Font style bits as plain ints, the form makeThemeFont takes.
constexpr int plainStyle = juce::Font::plain;
constexpr int boldStyle = juce::Font::bold;

// Alpha factor of a component's drawing: 1 while it is enabled (with its
// parents), dimmingFactor while it is not.
float enabledFactor (const juce::Component& component, float dimmingFactor)
{
    return component.isEnabled() ? 1.0f : dimmingFactor;
}

// The component's bounds inset by half a unit, so that 1-unit outlines fall on
// whole pixels.
juce::Rectangle<float> halfInsetBounds (float width, float height)
{
    // Example: a 100x24 component gives {0.5, 0.5, 99, 23}, and a zero-wide one gets width 0
    // rather than -1.
    return {0.5f, 0.5f, std::max (0.0f, width - 1.0f), std::max (0.0f, height - 1.0f)};
}
} // namespace

LinearSliderMarks linearSliderMarks (juce::Slider& slider, float x, float width, float sliderPos)
{
    auto fillStart = x;

    // A range symmetric about zero, such as -12..12, fills from the position of 0; with a linear
    // mapping that is proportion 0.5, so on a 200-wide track at x = 10 the fill starts at 110.
    if (std::abs (slider.getMinimum() + slider.getMaximum()) < 1e-6)
        fillStart = x + width * (float) slider.valueToProportionOfLength (0.0);

    const auto& properties = slider.getProperties();

    // The property takes precedence over the symmetric-range start; its value is converted to
    // double, so it must hold a number in the slider's value units.
    if (properties.contains ("fillFrom"))
        fillStart = x + width * (float) slider.valueToProportionOfLength ((double) properties["fillFrom"]);

    // The fill runs between the thumb and the start in either direction, so a value below the
    // start fills leftwards from it.
    const auto lo = std::min (sliderPos, fillStart);
    const auto length = std::max (sliderPos, fillStart) - lo;

    LinearSliderMarks marks;
    // Example: with lo 110 and sliderPos 110.4 the length is 0.4, so the range stays empty and no
    // fill is drawn at or very near the start value.
    marks.fill = length > 0.5f ? juce::Range<float> (lo, lo + length) : juce::Range<float>();
    // The 2-wide thumb starts 1 before sliderPos and is clamped to [x, x + width - 2]; with x 10,
    // width 200 and sliderPos 210, thumbX is min(209, 208) = 208.
    marks.thumbX = std::max (x, std::min (sliderPos - 1.0f, x + width - 2.0f));
    return marks;
}

// The default theme draws its menus at the plain sizes.
LookAndFeel::LookAndFeel() : LookAndFeel (plainMenuMetrics)
{
}

// applyThemeColours runs in the body, after palette has been set, because it reads the palette.
LookAndFeel::LookAndFeel (const PopupMenuMetrics& metrics) : palette (&themePalette), menuMetrics (metrics)
{
    applyThemeColours();
}

// It only sets colour ids, so calling it again puts back the theme's colours on this
// look-and-feel.
void LookAndFeel::applyThemeColours()
{
    const juce::Colour text (palette->text);
    const juce::Colour border (palette->border);
    // Fully transparent: labels paint no background under their text and combo boxes get no
    // outline.
    const juce::Colour transparent (0x00000000u);

    setColour (juce::ResizableWindow::backgroundColourId, juce::Colour (palette->background));
    setColour (juce::Label::textColourId, text);
    setColour (juce::Label::backgroundColourId, transparent);
    setColour (juce::Label::textWhenEditingColourId, text);
    setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (editingBackgroundColour));
    setColour (juce::Label::outlineWhenEditingColourId, juce::Colour (accentBrightColour));
    setColour (juce::TextEditor::textColourId, text);
    setColour (juce::TextEditor::backgroundColourId, juce::Colour (editingBackgroundColour));
    setColour (juce::TextEditor::outlineColourId, border);
    setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (accentBrightColour));
    setColour (juce::TextEditor::highlightColourId, juce::Colour (accentHalfColour));
    setColour (juce::CaretComponent::caretColourId, text);
    setColour (juce::Slider::trackColourId, juce::Colour (accentColour));
    setColour (juce::Slider::backgroundColourId, juce::Colour (sliderTrackColour));
    setColour (juce::TextButton::buttonColourId, border);
    setColour (juce::TextButton::textColourOffId, text);
    setColour (juce::TextButton::textColourOnId, text);
    setColour (juce::ToggleButton::textColourId, text);
    setColour (juce::ComboBox::textColourId, text);
    setColour (juce::ComboBox::backgroundColourId, border);
    setColour (juce::ComboBox::outlineColourId, transparent);
    // The same 0.9 alpha that drawPopupMenuBackground paints the menu colour with.
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (popupMenuColour).withAlpha (0.9f));
    setColour (juce::PopupMenu::textColourId, text);
    setColour (juce::PopupMenu::headerTextColourId, juce::Colour (palette->secondaryText));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (accentColour));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
    setColour (juce::AlertWindow::backgroundColourId, juce::Colour (palette->surface));
    setColour (juce::AlertWindow::textColourId, text);
    setColour (juce::AlertWindow::outlineColourId, juce::Colour (alertOutlineColour));
}

//==============================================================================
void LookAndFeel::drawButtonBackground (
    juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour, bool highlighted, bool down)
{
    // A pill shape: the corner radius is half the height.
    const auto r = halfInsetBounds ((float) button.getWidth(), (float) button.getHeight());
    const auto cornerSize = r.getHeight() / 2.0f;
    const auto enabled = enabledFactor (button, 0.4f);

    // A visible button colour gives a filled pill with no outline; a fully transparent one draws
    // an outlined clear button instead.
    if (backgroundColour.getAlpha() != 0)
    {
        // Pressed darkens and hover brightens; pressed wins when both hold.
        const auto fill = down ? backgroundColour.darker (0.2f)
                               : (highlighted ? backgroundColour.brighter (0.12f) : backgroundColour);
        g.setColour (fill.withMultipliedAlpha (enabled));
        g.fillRoundedRectangle (r, cornerSize);
        return;
    }

    if (down || highlighted)
    {
        // A faint white wash over the transparent body, stronger when pressed than on hover.
        g.setColour (juce::Colour (down ? 0x1fffffffu : 0x12ffffffu));
        g.fillRoundedRectangle (r, cornerSize);
    }

    // The outline is dimmed for a disabled button, but the wash above is not.
    g.setColour (juce::Colour (clearButtonOutlineColour).withMultipliedAlpha (enabled));
    g.drawRoundedRectangle (r, cornerSize, 1.0f);
}

juce::Font LookAndFeel::getTextButtonFont (juce::TextButton&, int)
{
    return makeThemeFont (12.5f, plainStyle);
}

void LookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // A toggled-on button uses textColourOnId; the theme sets both ids to the same text colour.
    const auto colourId =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
    g.setColour (button.findColour (colourId).withMultipliedAlpha (enabledFactor (button, 0.45f)));
    g.setFont (makeThemeFont (12.5f, plainStyle));
    // 8-unit margins on each side; the width is clamped at 0 for buttons narrower than 16.
    g.drawText (button.getButtonText(),
                juce::Rectangle<int> (8, 0, std::max (0, button.getWidth() - 16), std::max (0, button.getHeight())),
                juce::Justification::centred,
                false);
}

void LookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool highlighted, bool)
{
    const auto width = button.getWidth();
    const auto height = button.getHeight();
    const auto r = halfInsetBounds ((float) width, (float) height);
    // The whole button is a glass pill, brighter on hover, with the switch drawn at its right end.
    drawGlassPanel (g, r, r.getHeight() / 2.0f, juce::Colours::white, highlighted ? 0.09f : 0.055f);

    g.setColour (juce::Colour (palette->text));
    g.setFont (makeThemeFont (12.5f, plainStyle));
    // The text starts 12 in and ends at width - 41 (12 + 41 = 53), 5.5 before the switch track,
    // which starts at r.getRight() - 35 = width - 35.5.
    g.drawText (button.getButtonText(),
                juce::Rectangle<int> (12, 0, std::max (0, width - 53), std::max (0, height - 1)),
                juce::Justification::centredLeft,
                false);

    const auto on = button.getToggleState();
    // A 30x17 track whose right end is 5 inside r, vertically centred; the 8.5 radius makes it a
    // full pill.
    const juce::Rectangle<float> track (r.getRight() - 35.0f, r.getCentreY() - 8.5f, 30.0f, 17.0f);
    g.setColour (juce::Colour (on ? switchOnColour : 0x29ffffffu));
    g.fillRoundedRectangle (track, 8.5f);

    juce::Path knob;
    // The 14-wide knob sits 1.5 inside the track: at 1.5 when off and at 14.5 (30 - 14 - 1.5) when
    // on.
    knob.addEllipse (track.getX() + (on ? 14.5f : 1.5f), track.getY() + 1.5f, 14.0f, 14.0f);
    const juce::DropShadow knobShadow (juce::Colour (0x59000000u), 3, {0, 1});
    {
        const auto shadowArea = knob.getBounds() + knobShadow.offset.toFloat();
        // The inner block ends this ScopedClip before the knob is filled; its area is the knob's
        // bounds moved by the shadow offset and grown by the shadow radius plus one.
        const ScopedClip clip (g, shadowArea.expanded ((float) knobShadow.radius + 1.0f));
        knobShadow.drawForPath (g, knob);
    }
    // The knob is filled after its shadow, so it lies on top of it.
    g.setColour (juce::Colours::white);
    g.fillPath (knob);
}

//==============================================================================
juce::Font LookAndFeel::getAlertWindowTitleFont()
{
    return makeThemeFont (15.0f, boldStyle);
}

juce::Font LookAndFeel::getAlertWindowMessageFont()
{
    return makeThemeFont (13.0f, plainStyle);
}

juce::Font LookAndFeel::getAlertWindowFont()
{
    return makeThemeFont (12.5f, plainStyle);
}

//==============================================================================
void LookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // Filling with transparent would change no pixel, so nothing is cleared
    // here: where the platform allows translucent windows, the framework
    // clears the menu window before painting it.
    drawGlassPanel (g, halfInsetBounds ((float) width, (float) height), 8.0f, juce::Colour (popupMenuColour), 0.9f);
}

juce::Font LookAndFeel::getPopupMenuFont()
{
    return makeThemeFont (menuMetrics.itemFontHeight, plainStyle);
}

void LookAndFeel::drawPopupMenuItem (juce::Graphics& g,
                                     const juce::Rectangle<int>& area,
                                     bool isSeparator,
                                     bool isActive,
                                     bool isHighlighted,
                                     bool isTicked,
                                     bool,
                                     const juce::String& text,
                                     const juce::String&,
                                     const juce::Drawable*,
                                     const juce::Colour*)
{
    // Submenu arrows, shortcut texts, icons and items' own colours are not shown.

    if (isSeparator)
    {
        // Separators are inset separatorInset from both sides; an item no wider than twice that
        // gets none.
        const auto x0 = (float) area.getX() + menuMetrics.separatorInset;
        const auto x1 = (float) area.getRight() - menuMetrics.separatorInset;

        if (x1 > x0)
        {
            g.setColour (juce::Colour (0x1affffffu));
            // A 1-unit line at the item's vertical middle, found by integer division of the
            // height.
            g.fillRect (juce::Rectangle<float> (x0, (float) (area.getY() + area.getHeight() / 2), x1 - x0, 1.0f));
        }

        return;
    }

    const auto inset = menuMetrics.itemBackgroundInset;
    // Highlight and tick backgrounds are inset itemBackgroundInset from each side and half a unit
    // from top and bottom, leaving a 1-unit gap between neighbouring items. Example with the plain
    // metrics and a 100x24 item at 0,0: r is {5, 0.5, 90, 23}.
    const juce::Rectangle<float> r ((float) (area.getX() + inset),
                                    (float) area.getY() + 0.5f,
                                    (float) std::max (0, area.getWidth() - 2 * inset),
                                    std::max (0.0f, (float) area.getHeight() - 1.0f));
    juce::Colour textColour;

    // An inactive item never shows the highlight, even when the mouse is over it.
    if (isHighlighted && isActive)
    {
        g.setColour (juce::Colour (highlightedMenuItemColour));
        g.fillRoundedRectangle (r, menuMetrics.itemCornerSize);
        textColour = juce::Colours::white;
    }
    else
    {
        // A ticked item shows a faint background instead of a tick mark.
        if (isTicked)
        {
            g.setColour (juce::Colour (0x17ffffffu));
            g.fillRoundedRectangle (r, menuMetrics.itemCornerSize);
        }

        // Inactive items use the secondary text colour at about 60% alpha (0x99 of 0xff).
        textColour = isActive ? juce::Colour (palette->text)
                              : juce::Colour (palette->secondaryText).withAlpha ((juce::uint8) 0x99);
    }

    const auto textInset = menuMetrics.itemTextInset;
    g.setColour (textColour);
    g.setFont (makeThemeFont (menuMetrics.itemFontHeight, plainStyle));
    // The text is inset itemTextInset on each side and ends with an ellipsis when it does not fit.
    g.drawText (text,
                juce::Rectangle<int> (area.getX() + textInset,
                                      area.getY(),
                                      std::max (0, area.getWidth() - 2 * textInset),
                                      std::max (0, area.getHeight())),
                juce::Justification::centredLeft,
                true);
}

void LookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g,
                                              const juce::Rectangle<int>& area,
                                              const juce::String& sectionName)
{
    // Headers take their own inset and font height from menuMetrics, not the item ones.
    const auto inset = menuMetrics.headerTextInset;
    g.setColour (juce::Colour (palette->secondaryText));
    g.setFont (makeThemeFont (menuMetrics.headerFontHeight, plainStyle));
    g.drawText (sectionName,
                juce::Rectangle<int> (
                    area.getX() + inset, area.getY(), std::max (0, area.getWidth() - 2 * inset), area.getHeight()),
                juce::Justification::centredLeft,
                true);
}

//==============================================================================
void LookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    // The pill brightens while the mouse is over the box or any of its children, such as its
    // label.
    drawGlassPanel (g,
                    halfInsetBounds ((float) width, (float) height),
                    (float) height / 2.0f,
                    juce::Colours::white,
                    box.isMouseOver (true) ? 0.1f : 0.065f);

    // A 7-wide, 3.5-tall chevron centred 15 from the right edge; mitered joins and butt caps keep
    // its point sharp.
    const auto cx = (float) width - 15.0f;
    const auto cy = (float) height / 2.0f;
    juce::Path arrow;
    arrow.startNewSubPath (cx - 3.5f, cy - 1.75f);
    arrow.lineTo (cx, cy + 1.75f);
    arrow.lineTo (cx + 3.5f, cy - 1.75f);
    g.setColour (juce::Colour (palette->secondaryText));
    g.strokePath (arrow, juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

juce::Font LookAndFeel::getComboBoxFont (juce::ComboBox&)
{
    return makeThemeFont (12.5f, plainStyle);
}

void LookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label starts 12 in and leaves 22 on the right (12 + 22 = 34), clear of the chevron that
    // spans width - 18.5 to width - 11.5.
    label.setBounds (12, 0, box.getWidth() - 34, box.getHeight());
    // Set here as well, so the label's font matches getComboBoxFont at 12.5.
    label.setFont (makeThemeFont (12.5f, plainStyle));
}

//==============================================================================
void LookAndFeel::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // The background is filled even while the label is being edited.
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // While editing, the label's text editor shows the text, so drawing it here as well would show
    // it twice.
    if (label.isBeingEdited())
        return;

    g.setColour (label.findColour (juce::Label::textColourId).withMultipliedAlpha (enabledFactor (label, 0.5f)));
    g.setFont (getLabelFont (label));
    // Fitted to one line, squeezed horizontally no further than the label's minimum scale.
    g.drawFittedText (label.getText(),
                      label.getBorderSize().subtractedFrom (label.getLocalBounds()),
                      label.getJustificationType(),
                      1,
                      label.getMinimumHorizontalScale());
}

juce::Font LookAndFeel::getLabelFont (juce::Label& label)
{
    // The label's height and boldness are kept but its typeface becomes the theme's; any style
    // without "Bold" in its name, italic included, becomes plain.
    const auto labelFont = label.getFont();
    return makeThemeFont (labelFont.getHeight(),
                          labelFont.getTypefaceStyle().contains ("Bold") ? boldStyle : plainStyle);
}

//==============================================================================
void LookAndFeel::drawLinearSlider (juce::Graphics& g,
                                    int x,
                                    int y,
                                    int width,
                                    int height,
                                    float sliderPos,
                                    float,
                                    float,
                                    juce::Slider::SliderStyle,
                                    juce::Slider& slider)
{
    const auto left = (float) x;
    const auto trackWidth = (float) width;
    // The track is drawn 2 tall, centred vertically in the area the framework passes.
    const auto cy = (float) y + (float) height / 2.0f;

    g.setColour (juce::Colour (sliderTrackColour));
    g.fillRoundedRectangle (left, cy - 1.0f, trackWidth, 2.0f, 1.0f);

    const auto marks = linearSliderMarks (slider, left, trackWidth, sliderPos);

    // No fill when linearSliderMarks leaves the range empty.
    if (!marks.fill.isEmpty())
    {
        // Only the fill is dimmed for a disabled slider; track and thumb keep their colours.
        g.setColour (
            slider.findColour (juce::Slider::trackColourId).withMultipliedAlpha (enabledFactor (slider, 0.4f)));
        g.fillRoundedRectangle (marks.fill.getStart(), cy - 2.0f, marks.fill.getLength(), 4.0f, 1.0f);
    }

    g.setColour (juce::Colour (palette->text));
    // A 2x14 vertical bar, centred on the track line.
    g.fillRoundedRectangle (marks.thumbX, cy - 7.0f, 2.0f, 14.0f, 1.0f);
}

int LookAndFeel::getSliderThumbRadius (juce::Slider&)
{
    // The radius of 1 matches the 2-wide bar thumb used by drawLinearSlider.
    return 1;
}

juce::Font LookAndFeel::getSliderPopupFont (juce::Slider&)
{
    return makeThemeFont (13.0f, boldStyle);
}
} // namespace vantor
