/*
 * Checks the colours the theme look-and-feel reports and what its drawing methods paint: the combo
 * box arrow, linear sliders, the toggle switch, pill buttons, labels and glass panels. Most tests
 * render a single draw call into an image, over an opaque backdrop through
 * render_test::renderOver. They compare chosen pixels with expected colours within a small
 * tolerance, so the sampled coordinates pin down geometry as well as colour. The slider's fill
 * range and thumb position are also checked without drawing, through vantor::linearSliderMarks.
 * Each test builds its own look-and-feel, and rendered images are passed to render_test::save
 * under a name.
 */
#include "RenderTestSupport.h"
#include "theme/LookAndFeel.h"

#include <gtest/gtest.h>

using render_test::describe;
using render_test::near;

namespace
{
// An opaque black backdrop makes translucent drawing blend predictably. For example, a fill at 40%
// opacity reads as the backdrop interpolated 0.4 toward the fill colour.
const juce::Colour darkBackdrop (0xff000000u);

// The theme's five base colours, as the look-and-feel must draw them.
const juce::Colour paletteBackground (0xff050507u);
const juce::Colour paletteSurface (0xff161617u);
const juce::Colour paletteBorder (0xff2f3038u);
const juce::Colour paletteText (0xffeeeff4u);
const juce::Colour paletteSecondaryText (0xff888b99u);
} // namespace

// Every colour id the theme sets, with the colour it must report; the five
// base colours each stand behind several of them.
TEST (LookAndFeelColours, ThemeIdsAndFrameworkDefaults)
{
    vantor::LookAndFeel lnf;
    juce::LookAndFeel_V4 frameworkDefault;

    const std::pair<int, juce::Colour> themeIds[] = {
        {juce::ResizableWindow::backgroundColourId, paletteBackground},
        {juce::Label::textColourId, paletteText},
        {juce::Label::backgroundColourId, juce::Colour (0x00000000u)},
        {juce::Label::textWhenEditingColourId, paletteText},
        {juce::Label::backgroundWhenEditingColourId, juce::Colour (0xff0e0f14u)},
        {juce::Label::outlineWhenEditingColourId, juce::Colour (0xff585cfcu)},
        {juce::TextEditor::textColourId, paletteText},
        {juce::TextEditor::backgroundColourId, juce::Colour (0xff0e0f14u)},
        {juce::TextEditor::outlineColourId, paletteBorder},
        {juce::TextEditor::focusedOutlineColourId, juce::Colour (0xff585cfcu)},
        {juce::TextEditor::highlightColourId, juce::Colour (0x80161cfcu)},
        {juce::CaretComponent::caretColourId, paletteText},
        {juce::Slider::trackColourId, juce::Colour (0xff161cfcu)},
        {juce::Slider::backgroundColourId, juce::Colour (0xff2e2f37u)},
        {juce::TextButton::buttonColourId, paletteBorder},
        {juce::TextButton::textColourOffId, paletteText},
        {juce::TextButton::textColourOnId, paletteText},
        {juce::ToggleButton::textColourId, paletteText},
        {juce::ComboBox::textColourId, paletteText},
        {juce::ComboBox::backgroundColourId, paletteBorder},
        {juce::ComboBox::outlineColourId, juce::Colour (0x00000000u)},
        {juce::PopupMenu::backgroundColourId, juce::Colour (0xe628282cu)},
        {juce::PopupMenu::textColourId, paletteText},
        {juce::PopupMenu::headerTextColourId, paletteSecondaryText},
        {juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff161cfcu)},
        {juce::PopupMenu::highlightedTextColourId, juce::Colour (0xffffffffu)},
        {juce::AlertWindow::backgroundColourId, paletteSurface},
        {juce::AlertWindow::textColourId, paletteText},
        {juce::AlertWindow::outlineColourId, juce::Colour (0xff474853u)},
    };

    // Comparing getARGB values reports a mismatch as two integers, and the message names the id in
    // hex.
    for (const auto& [id, colour] : themeIds)
        EXPECT_EQ (lnf.findColour (id).getARGB(), colour.getARGB()) << "colour id 0x" << juce::String::toHexString (id);

    // Ids outside the theme keep the framework's dark scheme.
    const int otherIds[] = {
        juce::ScrollBar::thumbColourId, juce::Slider::thumbColourId, juce::ListBox::backgroundColourId};

    // Compared with a LookAndFeel_V4 made here, so an id the theme changes by mistake shows up as
    // a difference.
    for (const auto id : otherIds)
        EXPECT_EQ (lnf.findColour (id), frameworkDefault.findColour (id));
}

// The combo box's arrow is drawn in the palette's secondary text colour: its
// most covered pixel, over a black backdrop and the box's faint panel.
TEST (LookAndFeelColours, ComboBoxArrowIsSecondaryText)
{
    vantor::LookAndFeel lnf;
    juce::ComboBox box;
    box.setSize (100, 24);
    const auto image = render_test::renderOver (
        darkBackdrop, 100, 24, [&] (juce::Graphics& g) { lnf.drawComboBox (g, 100, 24, false, 0, 0, 0, 0, box); });
    render_test::save (image, "combo_box_arrow");

    // The chevron spans x 81.5..88.5 and y 10.25..13.75.
    auto brightest = darkBackdrop;
    // Rows 9..15 and columns 80..90 cover the chevron with a pixel to spare. The brightest pixel
    // is the one the stroke covers most, so partial coverage at the edges does not pull the colour
    // down.
    for (int y = 9; y <= 15; ++y)
        for (int x = 80; x <= 90; ++x)
            if (image.getPixelAt (x, y).getBrightness() > brightest.getBrightness())
                brightest = image.getPixelAt (x, y);
    EXPECT_TRUE (near (brightest, paletteSecondaryText, 12)) << describe (brightest);
}

//==============================================================================
TEST (SliderFillRule, FillStartAndSpanTable)
{
    struct Case
    {
        const char* name;
        double minimum, maximum;
        bool hasFillFrom;
        double fillFrom;
        float sliderPos;
        float fillStart, fillEnd; // equal when no fill is drawn
    };

    // Track from x = 10, 100 wide.
    const Case cases[] = {
        {"plain range fills from the left end", 0.0, 1.0, false, 0.0, 60.0f, 10.0f, 60.0f},
        {"symmetric range fills from 0 rightwards", -24.0, 24.0, false, 0.0, 85.0f, 60.0f, 85.0f},
        {"symmetric range fills from 0 leftwards", -24.0, 24.0, false, 0.0, 35.0f, 35.0f, 60.0f},
        {"fillFrom on an asymmetric range", -24.0, 6.0, true, 0.0, 70.0f, 70.0f, 90.0f},
        {"fillFrom wins over the symmetric rule", -24.0, 24.0, true, -24.0, 85.0f, 10.0f, 85.0f},
        {"span of exactly 0.5 draws no fill", 0.0, 1.0, false, 0.0, 10.5f, 0.0f, 0.0f},
        {"span just over 0.5 draws a fill", 0.0, 1.0, false, 0.0, 10.75f, 10.0f, 10.75f},
        {"value at 0 of a symmetric range draws no fill", -24.0, 24.0, false, 0.0, 60.4f, 0.0f, 0.0f},
        {"value at fillFrom draws no fill", -24.0, 6.0, true, 0.0, 90.0f, 0.0f, 0.0f},
    };

    // The track runs from x 10 and is 100 wide. A 0..1 range at 60 fills 10..60. A symmetric
    // -24..24 range fills from its centre at 60 toward the thumb on either side. fillFrom 0 on
    // -24..6 sits at 10 + 100 * 24/30 = 90, so a thumb at 70 fills 70..90. A span of 0.5 or less
    // draws nothing, for example 10..10.5 or 60..60.4.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::Slider slider;
        slider.setRange (c.minimum, c.maximum);

        if (c.hasFillFrom)
            slider.getProperties().set ("fillFrom", c.fillFrom);

        // Takes the track's start x, its width and the slider position in pixels, and returns the
        // fill range and thumb x without drawing anything.
        const auto marks = vantor::linearSliderMarks (slider, 10.0f, 100.0f, c.sliderPos);
        EXPECT_NEAR (marks.fill.getStart(), c.fillStart, 1e-4f);
        EXPECT_NEAR (marks.fill.getEnd(), c.fillEnd, 1e-4f);
    }
}

TEST (SliderFillRule, ThumbStaysOnTheTrack)
{
    juce::Slider slider;
    slider.setRange (0.0, 1.0);

    // A thumb at 60 gives 59, one at 110 is held at 108 = 10 + 100 - 2, and one at -50 is held at
    // 10. This fits a thumb 2 wide, centred on sliderPos and kept within the track.
    const std::tuple<float, float, float> cases[] = {
        // track width, sliderPos, thumb x (track starts at 10)
        {100.0f, 60.0f, 59.0f},
        {100.0f, 10.0f, 10.0f},
        {100.0f, 110.0f, 108.0f},
        {100.0f, -50.0f, 10.0f},
        {2.0f, 11.0f, 10.0f},
        {1.0f, 11.0f, 10.0f}, // narrower than the thumb: it sits at the track's start
    };

    for (const auto& [width, sliderPos, thumbX] : cases)
        EXPECT_FLOAT_EQ (vantor::linearSliderMarks (slider, 10.0f, width, sliderPos).thumbX, thumbX)
            << "width " << width << ", sliderPos " << sliderPos;
}

//==============================================================================
namespace
{
// A slider of -24..6 at -6 drawn on a 120 x 20 image, its track from x 10 to 110.
juce::Image renderSlider (bool withFillFrom, bool enabled, const juce::String& imageName)
{
    vantor::LookAndFeel lnf;
    juce::Slider slider;
    slider.setRange (-24.0, 6.0);
    slider.setValue (-6.0, juce::dontSendNotification);
    slider.setEnabled (enabled);
    slider.setLookAndFeel (&lnf);

    if (withFillFrom)
        slider.getProperties().set ("fillFrom", 0.0);

    // The track starts at x 10 and is 100 wide. Value -6 on -24..6 maps to 10 + 100 * 18/30 = 70,
    // the sliderPos passed here.
    const auto image = render_test::renderOver (
        darkBackdrop,
        120,
        20,
        [&] (juce::Graphics& g)
        { lnf.drawLinearSlider (g, 10, 0, 100, 20, 70.0f, 10.0f, 110.0f, juce::Slider::LinearHorizontal, slider); });
    slider.setLookAndFeel (nullptr);
    render_test::save (image, imageName);
    return image;
}
} // namespace

TEST (LookAndFeelRender, SliderFillFollowsFillFrom)
{
    const juce::Colour accent (0xff161cfcu);
    const juce::Colour track (0xff2e2f37u);

    // Row 9 crosses the 2-high track and the 4-high fill; the thumb is at x 69..70.
    const auto plain = renderSlider (false, true, "slider_plain");
    EXPECT_TRUE (near (plain.getPixelAt (40, 9), accent, 2)) << describe (plain.getPixelAt (40, 9));
    EXPECT_TRUE (near (plain.getPixelAt (80, 9), track, 2)) << describe (plain.getPixelAt (80, 9));
    EXPECT_TRUE (near (plain.getPixelAt (69, 4), paletteText, 2));
    EXPECT_TRUE (near (plain.getPixelAt (40, 4), darkBackdrop, 0)); // the track is thin

    // With fillFrom 0 at x 90, the fill runs 70..90, so x 40 and x 95 show track and x 80 shows
    // accent.
    const auto fromZero = renderSlider (true, true, "slider_fill_from");
    EXPECT_TRUE (near (fromZero.getPixelAt (40, 9), track, 2)) << describe (fromZero.getPixelAt (40, 9));
    EXPECT_TRUE (near (fromZero.getPixelAt (80, 9), accent, 2)) << describe (fromZero.getPixelAt (80, 9));
    EXPECT_TRUE (near (fromZero.getPixelAt (95, 9), track, 2)) << describe (fromZero.getPixelAt (95, 9));
}

TEST (LookAndFeelRender, DisabledSliderDimsOnlyItsFill)
{
    const auto image = renderSlider (false, false, "slider_disabled");
    const auto fill = image.getPixelAt (40, 8); // a fill row outside the track
    // A disabled fill is the accent blended 40% over the backdrop. The thumb at x 69 keeps the
    // full text colour, so only the fill is dimmed.
    const auto expected = darkBackdrop.interpolatedWith (juce::Colour (0xff161cfcu), 0.4f);
    EXPECT_TRUE (near (fill, expected, 3)) << describe (fill);
    EXPECT_TRUE (near (image.getPixelAt (69, 4), paletteText, 2));
}

//==============================================================================
namespace
{
juce::Image renderToggle (bool on, const juce::String& imageName)
{
    vantor::LookAndFeel lnf;
    juce::ToggleButton toggle ("Meters");
    toggle.setSize (120, 24);
    toggle.setToggleState (on, juce::dontSendNotification);
    const auto image = render_test::renderOver (
        paletteSurface, 120, 24, [&] (juce::Graphics& g) { lnf.drawToggleButton (g, toggle, false, false); });
    render_test::save (image, imageName);
    return image;
}
} // namespace

TEST (LookAndFeelRender, ToggleSwitchOnAndOff)
{
    // Track (84.5, 3.5, 30, 17); knob centre at (106, 12) when on, (93, 12) when off.
    const juce::Colour green (0xff30d158u);

    const auto on = renderToggle (true, "toggle_on");
    EXPECT_TRUE (near (on.getPixelAt (106, 12), juce::Colours::white, 2)) << describe (on.getPixelAt (106, 12));
    EXPECT_TRUE (near (on.getPixelAt (89, 12), green, 2)) << describe (on.getPixelAt (89, 12));
    // When on, the off-knob position x 93 must not come within 40 of white, so the knob has moved
    // rather than being drawn in both places.
    EXPECT_FALSE (near (on.getPixelAt (93, 12), juce::Colours::white, 40));

    const auto off = renderToggle (false, "toggle_off");
    EXPECT_TRUE (near (off.getPixelAt (93, 12), juce::Colours::white, 2)) << describe (off.getPixelAt (93, 12));
    EXPECT_FALSE (near (off.getPixelAt (106, 12), juce::Colours::white, 40));
    // Off draws no green anywhere, so the green track appears only in the on state.
    EXPECT_EQ (render_test::countNear (off, off.getBounds(), green, 30), 0);

    // The label is drawn left of the switch.
    const auto surface = paletteSurface;
    const juce::Rectangle<int> textArea (12, 0, 60, 24);
    // More than 20 of the 1440 pixels in the 60 x 24 text area must differ from the surface, which
    // shows the label is drawn to the left of the switch.
    EXPECT_GT (textArea.getWidth() * textArea.getHeight() - render_test::countNear (on, textArea, surface, 25), 20);
}

//==============================================================================
namespace
{
struct PillState
{
    const char* name;
    bool highlighted;
    bool down;
    bool enabled;
};

juce::Image renderPill (juce::Colour background, const PillState& state)
{
    vantor::LookAndFeel lnf;
    juce::TextButton button;
    button.setSize (100, 30);
    button.setEnabled (state.enabled);
    return render_test::renderOver (
        darkBackdrop,
        100,
        30,
        [&] (juce::Graphics& g) { lnf.drawButtonBackground (g, button, background, state.highlighted, state.down); });
}
} // namespace

TEST (LookAndFeelRender, PillButtonStates)
{
    // Row 0 at mid-width is the pill's top outline; row 15 is its vertical centre.
    const auto outlinePixel = [] (const juce::Image& image) { return image.getPixelAt (50, 0); };
    const auto centrePixel = [] (const juce::Image& image) { return image.getPixelAt (50, 15); };
    const juce::Colour outline (0xff8a8b95u);

    struct Case
    {
        PillState state;
        juce::Colour clearCentre;  // transparent background: the white wash
        juce::Colour clearOutline; // transparent background: the grey outline
    };

    // With a transparent background, the centre shows only the white wash over black: nothing at
    // rest, brighter on hover, brighter still when down. A disabled pill keeps its outline but
    // blends it 0x66/255 of the way from the backdrop.
    const Case clearCases[] = {
        {{"clear_rest", false, false, true}, darkBackdrop, outline},
        {{"clear_hover", true, false, true}, juce::Colour (0xff121212u), outline},
        {{"clear_down", false, true, true}, juce::Colour (0xff1f1f1fu), outline},
        {{"clear_disabled", false, false, false}, darkBackdrop, darkBackdrop.interpolatedWith (outline, 0x66 / 255.0f)},
    };

    for (const auto& c : clearCases)
    {
        SCOPED_TRACE (c.state.name);
        const auto image = renderPill (juce::Colours::transparentBlack, c.state);
        render_test::save (image, juce::String ("pill_") + c.state.name);
        EXPECT_TRUE (near (centrePixel (image), c.clearCentre, 2)) << describe (centrePixel (image));
        EXPECT_TRUE (near (outlinePixel (image), c.clearOutline, 3)) << describe (outlinePixel (image));
    }

    const juce::Colour fill (themePalette.border);
    // A filled pill's centre is the background itself: brightened by 0.12 on hover, darkened by
    // 0.2 when down, and blended 40% over the backdrop when disabled.
    const std::pair<PillState, juce::Colour> filledCases[] = {
        {{"filled_rest", false, false, true}, fill},
        {{"filled_hover", true, false, true}, fill.brighter (0.12f)},
        {{"filled_down", false, true, true}, fill.darker (0.2f)},
        {{"filled_disabled", false, false, false}, darkBackdrop.interpolatedWith (fill, 0.4f)},
    };

    for (const auto& [state, expectedFill] : filledCases)
    {
        SCOPED_TRACE (state.name);
        const auto image = renderPill (fill, state);
        render_test::save (image, juce::String ("pill_") + state.name);
        EXPECT_TRUE (near (centrePixel (image), expectedFill, 2)) << describe (centrePixel (image));
        // No outline: no pixel of the border is lighter than the fill.
        EXPECT_EQ (render_test::countNear (image, image.getBounds(), outline, 20), 0);
    }
}

TEST (LookAndFeelRender, DisabledTextDims)
{
    vantor::LookAndFeel lnf;

    // Rendered over transparency, the highest alpha in the image gives the text's strongest
    // coverage times its colour alpha.
    const auto brightestText = [&] (bool enabled)
    {
        juce::Label label ({}, "Divergence");
        label.setSize (100, 24);
        label.setEnabled (enabled);
        const auto image = render_test::render (100, 24, [&] (juce::Graphics& g) { lnf.drawLabel (g, label); });
        int alpha = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                alpha = std::max (alpha, (int) image.getPixelAt (x, y).getAlpha());

        return alpha;
    };

    // Where a glyph covers a whole pixel the enabled text is opaque. How near
    // the brightest pixel comes to full cover depends on where the framework
    // places and rasterises the glyphs, which differs between JUCE versions.
    const auto enabled = brightestText (true);
    EXPECT_GE (enabled, 248);
    // The disabled peak alpha is half the enabled one, within 2, so disabled text is drawn at
    // about half opacity.
    EXPECT_NEAR (brightestText (false), enabled / 2.0, 2.0);
}

TEST (LookAndFeelRender, LabelBeingEditedPaintsOnlyItsBackground)
{
    vantor::LookAndFeel lnf;
    juce::Label label ({}, "12.0 dB");
    label.setSize (80, 20);
    label.setColour (juce::Label::backgroundColourId, juce::Colour (0xff102030u));
    label.setEditable (true);
    // showEditor puts the label into editing, and drawLabel must then paint only the background.
    // All 1600 pixels of the 80 x 20 image must equal it exactly.
    label.showEditor();
    ASSERT_TRUE (label.isBeingEdited());

    const auto image = render_test::render (80, 20, [&] (juce::Graphics& g) { lnf.drawLabel (g, label); });
    EXPECT_EQ (render_test::countNear (image, image.getBounds(), juce::Colour (0xff102030u), 0), 80 * 20);
}

TEST (LookAndFeelRender, GlassPanelRimIsBrightestAtTheTop)
{
    const juce::Colour panelColour (0xff26262au);
    const auto image =
        render_test::renderOver (darkBackdrop,
                                 200,
                                 100,
                                 [&] (juce::Graphics& g) {
                                     // The interior is expected to be the backdrop interpolated
                                     // 0.62 toward the panel colour, so the last argument acts as
                                     // the fill opacity. Row 10 is the panel's top edge and row 89
                                     // its bottom edge (10 + 80 - 1).
                                     drawGlassPanel (g, {10.0f, 10.0f, 180.0f, 80.0f}, 8.0f, panelColour, 0.62f);
                                 });
    render_test::save (image, "glass_panel");

    const auto interior = image.getPixelAt (100, 50);
    EXPECT_TRUE (near (interior, darkBackdrop.interpolatedWith (panelColour, 0.62f), 2)) << describe (interior);

    const auto topRim = image.getPixelAt (100, 10).getBrightness();
    const auto bottomRim = image.getPixelAt (100, 89).getBrightness();
    EXPECT_GT (topRim, bottomRim);
    EXPECT_GT (bottomRim, interior.getBrightness());
    // (10, 10) lies outside the arc of the 8-unit corner. (5, 50) is outside the panel entirely
    // and must be untouched, with a tolerance of 0.
    EXPECT_TRUE (near (image.getPixelAt (10, 10), darkBackdrop, 2)); // the corner is rounded off
    EXPECT_TRUE (near (image.getPixelAt (5, 50), darkBackdrop, 0));
}
