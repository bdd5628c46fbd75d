/*
 * Checks the theme's font maker and the look-and-feel's font getters. Fonts must resolve to the
 * Mulish typeface, carry the asked height and boldness, and drop italics, underlining and other
 * typefaces where the theme imposes its own. Only the first test needs the typeface to be
 * installed and is guarded by the skip-or-fail check; the others read the fonts' own settings or
 * layout numbers.
 */
#include "theme/LookAndFeel.h"

#include "JuceCompat.h"
#include "MulishTypeface.h"

#include <gtest/gtest.h>

namespace
{
// One expected font: the getter or case it came from, the height it must have and whether it must
// be bold.
struct FontCase
{
    const char* name;
    juce::Font font;
    float height;
    bool bold;
};
} // namespace

TEST (ThemeFont, ResolvesToTheInstalledMulishTypeface)
{
    SKIP_OR_FAIL_WITHOUT_MULISH();

    // A bold style must exist, or a bold request could silently fall back to the regular face.
    EXPECT_TRUE (juce::Font::findAllTypefaceStyles ("Mulish").contains ("Bold"));

    for (const auto style : {juce::Font::plain, juce::Font::bold})
    {
        const auto font = makeThemeFont (13.0f, style);
        const auto typeface = font.getTypefacePtr();
        ASSERT_NE (typeface, nullptr);
        EXPECT_EQ (typeface->getName(), "Mulish");
        EXPECT_EQ (typeface->getStyle(), style == juce::Font::bold ? "Bold" : "Regular");
        // A width above 40 for the sample string shows that glyphs were actually measured.
        EXPECT_GT (juce_compat::stringWidth (font, "Vantor Upmix"), 40.0f);
    }

    // Bold glyphs of the same height are wider than regular ones.
    EXPECT_GT (juce_compat::stringWidth (makeThemeFont (13.0f, juce::Font::bold), "Divergence"),
               juce_compat::stringWidth (makeThemeFont (13.0f, juce::Font::plain), "Divergence"));
}

TEST (ThemeFont, CarriesNameHeightAndStyle)
{
    // This runs without the skip check, since it reads only the name, height and style the font
    // was made with.
    const auto plain = makeThemeFont (12.5f, juce::Font::plain);
    EXPECT_EQ (plain.getTypefaceName(), "Mulish");
    EXPECT_FLOAT_EQ (plain.getHeight(), 12.5f);
    EXPECT_FALSE (plain.isBold());

    const auto bold = makeThemeFont (15.0f, juce::Font::bold);
    EXPECT_FLOAT_EQ (bold.getHeight(), 15.0f);
    EXPECT_TRUE (bold.isBold());
    EXPECT_FALSE (bold.isItalic());
}

TEST (LookAndFeelFonts, GettersGiveTheThemeSizesAndStyles)
{
    vantor::LookAndFeel lnf;
    juce::TextButton button;
    juce::ComboBox box;
    juce::Slider slider;

    // Three sizes are in use: 12.5 for buttons, boxes and alert text, 13 for messages and menus,
    // and 15 bold for alert titles; the slider popup is the only bold 13.
    const FontCase cases[] = {
        {"getTextButtonFont", lnf.getTextButtonFont (button, 30), 12.5f, false},
        {"getComboBoxFont", lnf.getComboBoxFont (box), 12.5f, false},
        {"getAlertWindowFont", lnf.getAlertWindowFont(), 12.5f, false},
        {"getAlertWindowMessageFont", lnf.getAlertWindowMessageFont(), 13.0f, false},
        {"getPopupMenuFont", lnf.getPopupMenuFont(), 13.0f, false},
        {"getSliderPopupFont", lnf.getSliderPopupFont (slider), 13.0f, true},
        {"getAlertWindowTitleFont", lnf.getAlertWindowTitleFont(), 15.0f, true},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EXPECT_EQ (c.font.getTypefaceName(), "Mulish");
        EXPECT_FLOAT_EQ (c.font.getHeight(), c.height);
        EXPECT_EQ (c.font.isBold(), c.bold);
    }

    // The slider thumb radius is pinned to 1 here as well.
    EXPECT_EQ (lnf.getSliderThumbRadius (slider), 1);
}

TEST (LookAndFeelFonts, LabelFontKeepsOnlyHeightAndBoldness)
{
    vantor::LookAndFeel lnf;

    // The fonts given to the label.
    const FontCase cases[] = {
        {"theme plain", makeThemeFont (14.0f, juce::Font::plain), 14.0f, false},
        {"other typeface, italic", juce_compat::makeFont ("DejaVu Serif", 14.0f, juce::Font::italic), 14.0f, false},
        {"bold italic",
         juce_compat::makeFont ("DejaVu Sans", 14.0f, juce::Font::bold | juce::Font::italic),
         14.0f,
         true},
        {"bold, underlined",
         juce_compat::makeFont ("Mulish", 19.0f, juce::Font::bold | juce::Font::underlined),
         19.0f,
         true},
    };

    // Whatever typeface or style the label was given, the getter keeps only its height and whether
    // it is bold.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::Label label;
        label.setFont (c.font);
        const auto font = lnf.getLabelFont (label);
        EXPECT_EQ (font.getTypefaceName(), "Mulish");
        EXPECT_FLOAT_EQ (font.getHeight(), c.height);
        EXPECT_EQ (font.isBold(), c.bold);
        EXPECT_FALSE (font.isItalic());
        EXPECT_FALSE (font.isUnderlined());
    }
}

TEST (LookAndFeelFonts, ComboBoxTextIsPlacedInsideThePill)
{
    vantor::LookAndFeel lnf;
    juce::ComboBox box;
    box.setSize (150, 24);
    juce::Label label;
    lnf.positionComboBoxText (box, label);
    // In a 150 × 24 box the text is placed 12 in from the left and 22 short of the right, at full
    // height, in the combo box's 12.5 font.
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (12, 0, 116, 24));
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 12.5f);
    EXPECT_EQ (label.getFont().getTypefaceName(), "Mulish");
}
