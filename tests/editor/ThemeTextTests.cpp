/*
 * Checks the theme's text drawing, which borrows glyphs from a fallback font for characters the
 * theme typeface lacks. It tests when a character counts as lacking, that borrowed glyphs keep the
 * theme font's height, style and baseline, and that text without such characters draws pixel for
 * pixel as Graphics::drawText does. Rendered images are compared against the framework's own
 * layout through glyphOnlyArea, which finds where a single glyph leaves ink. The last two tests
 * repeat these checks on the header and the shortcuts card as the editor paints them.
 */
#include "JuceCompat.h"
#include "MulishTypeface.h"
#include "RenderTestSupport.h"
#include "overlays/ShortcutsPanel.h"
#include "theme/EditorPainting.h"
#include "theme/ThemeText.h"

#include <gtest/gtest.h>

using render_test::describe;
using render_test::sameImages;

namespace
{
// These are the four characters the tests expect Mulish to lack, built from their code points.
const juce::String rightArrow = juce::String::charToString (0x2192);
const juce::String shiftKey = juce::String::charToString (0x21e7);
const juce::String optionKey = juce::String::charToString (0x2325);
const juce::String commandKey = juce::String::charToString (0x2318);

// The text as drawThemeText or Graphics::drawText draws it in white over black.
juce::Image renderText (const juce::String& text,
                        const juce::Font& font,
                        juce::Rectangle<float> area,
                        juce::Justification justification,
                        bool throughTheme)
{
    // The 240 × 40 canvas is white on black, so inkIn can count a pixel as ink simply by its
    // brightness.
    return render_test::renderOver (juce::Colours::black,
                                    240,
                                    40,
                                    [&] (juce::Graphics& g)
                                    {
                                        g.setColour (juce::Colours::white);
                                        g.setFont (font);

                                        // Both ways draw with the same font, area and
                                        // justification, so any difference in the images comes
                                        // from the drawing path alone.
                                        if (throughTheme)
                                            drawThemeText (g, text, area, justification, true);
                                        else
                                            g.drawText (text, area, justification, true);
                                    });
}

// This counts the pixels in area brighter than 0.25, with the area's right and bottom edges
// excluded.
int inkIn (const juce::Image& image, juce::Rectangle<int> area)
{
    int ink = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            ink += image.getPixelAt (x, y).getBrightness() > 0.25f ? 1 : 0;

    return ink;
}

// Where the glyph of character (its first occurrence) leaves ink when the line
// is laid out in area, cut off where the next character that the framework's
// own drawText draws after it begins: empty unless the glyph itself is drawn.
juce::Rectangle<float> glyphOnlyArea (const juce::Font& font,
                                      const juce::String& text,
                                      juce::Rectangle<float> area,
                                      juce::Justification justification,
                                      juce::juce_wchar character)
{
    // character must occur in text, because index is used unchecked to pick the glyph from the
    // arranged line.
    const auto index = text.indexOfChar (character);
    const auto line = arrangeLineWithFallback (font, text, area, justification, true);
    juce::Path outline;
    // The outline comes from the theme's line, so a glyph that draws nothing gives an outline with
    // empty bounds.
    line.begin()[index].createPath (outline);

    // The framework's own layout of the same text in the same area gives the place where the
    // following character begins.
    juce::GlyphArrangement plain;
    plain.addCurtailedLineOfText (font, text, 0.0f, 0.0f, area.getWidth(), true);
    plain.justifyGlyphs (
        0, plain.getNumGlyphs(), area.getX(), area.getY(), area.getWidth(), area.getHeight(), justification);
    // The glyph's own right side is the limit if no visible character follows it.
    auto limit = outline.getBounds().getRight();

    // Whitespace is skipped, since a space leaves no ink and does not bound the glyph. The first
    // visible glyph after it sets the cut.
    for (int i = index + 1; i < plain.getNumGlyphs(); ++i)
    {
        if (!plain.begin()[i].isWhitespace())
        {
            limit = std::min (limit, plain.begin()[i].getLeft());
            break;
        }
    }

    // The cut keeps the glyph's box from overlapping ink of the next character; for "Stereo →
    // 7.1.4" it ends where "7" begins.
    return outline.getBounds().withRight (limit);
}
} // namespace

TEST (ThemeText, TellsWhichCharactersATypefaceLacks)
{
    SKIP_OR_FAIL_WITHOUT_MULISH();

    // When the framework substitutes missing glyphs on its own, there is nothing for
    // typefaceLacksCharacter to decide.
    if (juce_compat::frameworkFallsBackForMissingGlyphs)
        GTEST_SKIP() << "the framework draws such characters from other typefaces itself";

    for (const auto style : {juce::Font::plain, juce::Font::bold})
    {
        SCOPED_TRACE (style);
        const auto mulish = makeThemeFont (12.0f, style);
        const auto fallback = makeFallbackFont (mulish);
        ASSERT_EQ (fallback.getTypefacePtr()->getName(), "DejaVu Sans") << "run scripts/install-deps.sh";

        const std::pair<juce::juce_wchar, bool> mulishCases[] = {
            {0x2192, true}, // rightwards arrow
            {0x21e7, true}, // shift key
            {0x2325, true}, // option key
            {0x2318, true}, // command key
            {'A', false},
            {'g', false},
            {'7', false},
            {'.', false},
            {0x00b1, false}, // plus-minus
            {0x2026, false}, // ellipsis
            {' ', false},    // whitespace never counts as lacking
            {'\t', false},
        };

        for (const auto& [character, lacks] : mulishCases)
        {
            // The call is repeated to check that a cached answer matches the first one.
            EXPECT_EQ (typefaceLacksCharacter (mulish, character), lacks)
                << "U+" << juce::String::toHexString ((int) character);
            // Asked again, the remembered answer is the same.
            EXPECT_EQ (typefaceLacksCharacter (mulish, character), lacks);
        }

        // The fallback must have all four, or a borrowed glyph would be missing there too.
        for (const auto character : {0x2192, 0x21e7, 0x2325, 0x2318})
            EXPECT_FALSE (typefaceLacksCharacter (fallback, (juce::juce_wchar) character));
    }
}

TEST (ThemeText, BorrowedGlyphsTakeTheFallbackAtTheThemeFontsHeightAndStyle)
{
    // Two heights and both weights show that the fallback follows the theme font rather than a
    // fixed size.
    for (const auto& [height, style] : {std::pair<float, int> (12.0f, juce::Font::plain),
                                        std::pair<float, int> (12.0f, juce::Font::bold),
                                        std::pair<float, int> (14.0f, juce::Font::bold)})
    {
        SCOPED_TRACE (height);
        const auto font = makeThemeFont (height, style);
        const auto text = shiftKey + " Shift";
        const auto line =
            arrangeLineWithFallback (font, text, {0.0f, 0.0f, 150.0f, 26.0f}, juce::Justification::centredLeft, true);
        // There is one glyph per character, so glyph 0 is the key, glyph 1 the space and glyph 2
        // the "S".
        ASSERT_EQ (line.getNumGlyphs(), text.length());

        // Whether the key is borrowed is asked of the font, so the test also passes where the
        // theme typeface has the glyph.
        const auto borrowed = typefaceLacksCharacter (font, 0x21e7);

        // Each glyph has the outline of its character in the font it is meant to
        // come from, at the font's height and style.
        for (const auto& glyph : line)
        {
            // Only the key glyph, and only when lacking, is expected to come from the fallback.
            // Every other glyph must match the theme font.
            const auto fromFallback = glyph.getCharacter() == 0x21e7 && borrowed;
            juce::GlyphArrangement expected;
            // Each expected outline is laid out alone at the glyph's own left position and
            // baseline, so only the outline's shape and scale are compared.
            expected.addLineOfText (fromFallback ? makeFallbackFont (font) : font,
                                    juce::String::charToString (glyph.getCharacter()),
                                    glyph.getLeft(),
                                    glyph.getBaselineY());
            juce::Path expectedOutline, outline;
            expected.createPath (expectedOutline);
            glyph.createPath (outline);
            EXPECT_EQ (outline, expectedOutline) << juce::String::charToString (glyph.getCharacter());
        }

        // "Shift" still follows the key glyph on the same baseline.
        EXPECT_FLOAT_EQ (line.begin()[0].getBaselineY(), line.begin()[2].getBaselineY());
        // The key glyph must end before "Shift" begins, with no overlap.
        EXPECT_LE (line.begin()[0].getRight(), line.begin()[2].getLeft());
    }
}

TEST (ThemeText, TextsWithoutMissingCharactersDrawAsBefore)
{
    const std::tuple<const char*, juce::Font, juce::Rectangle<float>, juce::Justification> cases[] = {
        {"Vantor Upmix", makeThemeFont (15.0f, juce::Font::bold), {14, 0, 90, 40}, juce::Justification::centredLeft},
        {"LFE", makeThemeFont (11.5f, juce::Font::plain), {20, 8, 28, 24}, juce::Justification::centredRight},
        {"Divergence", makeThemeFont (12.5f, juce::Font::bold), {24, 10, 85, 20}, juce::Justification::centredLeft},
        {"preset value", makeThemeFont (12.0f, juce::Font::plain), {4, 6, 150, 26}, juce::Justification::centredRight},
        {"Cut off with an ellipsis",
         makeThemeFont (12.0f, juce::Font::plain),
         {4, 6, 60, 26},
         juce::Justification::centredLeft},
        {"Centred", makeThemeFont (12.5f, juce::Font::plain), {0, 0, 240, 40}, juce::Justification::centred},
    };

    for (const auto& [text, font, area, justification] : cases)
    {
        SCOPED_TRACE (text);
        // The cases vary in size, weight, justification and a line that must be cut with an
        // ellipsis.
        const auto viaTheme = renderText (text, font, area, justification, true);
        const auto plain = renderText (text, font, area, justification, false);
        // The images must be identical over the whole canvas, and more than 20 ink pixels show
        // that something was drawn.
        EXPECT_TRUE (sameImages (viaTheme, plain, viaTheme.getBounds()));
        EXPECT_GT (inkIn (viaTheme, viaTheme.getBounds()), 20);
    }
}

TEST (ThemeText, MissingCharactersLeaveInkAndKeepTheLayout)
{
    const auto font = makeThemeFont (12.0f, juce::Font::plain);
    const juce::Rectangle<float> area (10.0f, 0.0f, 160.0f, 40.0f);

    for (const auto& [prefix, character] : {std::pair<juce::String, juce::juce_wchar> ("Stereo ", 0x2192),
                                            std::pair<juce::String, juce::juce_wchar> ("Key ", 0x21e7),
                                            std::pair<juce::String, juce::juce_wchar> ("Key ", 0x2325),
                                            std::pair<juce::String, juce::juce_wchar> ("Key ", 0x2318)})
    {
        const auto text = prefix + juce::String::charToString (character) + " 7.1.4";
        SCOPED_TRACE (text);
        const auto viaTheme = renderText (text, font, area, juce::Justification::centredLeft, true);
        const auto plain = renderText (text, font, area, juce::Justification::centredLeft, false);

        // Rounding outwards to whole pixels keeps the glyph's antialiased edges inside the counted
        // box.
        const auto glyphArea =
            glyphOnlyArea (font, text, area, juce::Justification::centredLeft, character).getSmallestIntegerContainer();
        ASSERT_FALSE (glyphArea.isEmpty());
        EXPECT_GT (inkIn (viaTheme, glyphArea), 4) << "the glyph is blank";

        // The text before the borrowed glyph sits exactly where the framework puts it.
        const auto beforeGlyph = viaTheme.getBounds().withRight (glyphArea.getX() - 1);
        // The compared region stops one pixel short of the glyph's box, so it holds only the
        // prefix text, which must match the framework's placement exactly.
        EXPECT_TRUE (sameImages (viaTheme, plain, beforeGlyph));
    }
}

TEST (ThemeText, CurtailedLinesWithBorrowedGlyphsEndInAnEllipsisInsideTheBox)
{
    const auto font = makeThemeFont (12.0f, juce::Font::plain);
    const auto text = "Stereo " + rightArrow + " 7.1.4 and a long tail";

    for (const auto width : {40.0f, 60.0f, 90.0f})
    {
        SCOPED_TRACE (width);
        const auto line =
            arrangeLineWithFallback (font, text, {5.0f, 0.0f, width, 40.0f}, juce::Justification::centredLeft, true);
        ASSERT_GE (line.getNumGlyphs(), 3);
        // The line may overrun the box by at most one unit: for width 40, starting at x 5, it must
        // end by 46.
        EXPECT_LE (line.getBoundingBox (0, -1, true).getRight(), 5.0f + width + 1.0f);

        // The ellipsis is made of three '.' glyphs, and they must be the line's last three.
        for (int i = line.getNumGlyphs() - 3; i < line.getNumGlyphs(); ++i)
            EXPECT_EQ (line.begin()[i].getCharacter(), (juce::juce_wchar) '.');
    }

    // Without ellipses the line is only cut; a line that fits is left whole.
    const auto cut = arrangeLineWithFallback (font, text, {0.0f, 0.0f, 60.0f, 40.0f}, juce::Justification::left, false);
    ASSERT_GT (cut.getNumGlyphs(), 0);
    // Fewer glyphs than characters shows the text was cut, and the loop below checks that the
    // glyphs kept are its leading characters, unchanged.
    EXPECT_LT (cut.getNumGlyphs(), text.length());

    for (int i = 0; i < cut.getNumGlyphs(); ++i)
        EXPECT_EQ (cut.begin()[i].getCharacter(), text[i]);

    // At 400 units wide the whole text fits, so no glyph is dropped or replaced by dots.
    EXPECT_EQ (arrangeLineWithFallback (font, text, {0.0f, 0.0f, 400.0f, 40.0f}, juce::Justification::left, true)
                   .getNumGlyphs(),
               text.length());
}

TEST (ThemeText, EditorHeaderArrowLeavesInk)
{
    juce::Image backgroundImage;
    const auto window = render_test::render (
        888,
        720,
        [&] (juce::Graphics& g) {
            paintEditor (g, backgroundImage, {themePalette, 1.2f, 12, juce::Rectangle<int> (570, 456, 150, 24)});
        });

    const juce::Rectangle<float> layoutTextBox (470.0f, 0.0f, 100.0f, 40.0f);
    const auto text = "Stereo " + rightArrow + " 7.1.4";
    const auto arrow = glyphOnlyArea (
        makeThemeFont (12.0f, juce::Font::plain), text, layoutTextBox, juce::Justification::centredLeft, 0x2192);
    ASSERT_FALSE (arrow.isEmpty());

    // The arrow's area is found in design units and scaled by 1.2 into the 888 × 720 window's
    // pixels.
    const auto arrowPixels = (arrow * 1.2f).getSmallestIntegerContainer();
    const auto ink = render_test::countNear (window, arrowPixels, juce::Colour (themePalette.secondaryText), 50);
    EXPECT_GT (ink, 4) << "the header's arrow is blank; "
                       << describe (window.getPixelAt (arrowPixels.getCentreX(), arrowPixels.getCentreY()));
}

TEST (ThemeText, ShortcutsCardKeyGlyphsLeaveInk)
{
    // The card as the editor shows it: 740 x 600 design units at 1.2.
    ShortcutsPanel panel;
    panel.setSize (740, 600);
    const auto image = render_test::renderOver (juce::Colour (0xff202024u),
                                                888,
                                                720,
                                                [&] (juce::Graphics& g)
                                                {
                                                    g.addTransform (juce::AffineTransform::scale (1.2f));
                                                    panel.paintEntireComponent (g, false);
                                                });
    render_test::save (image, "shortcuts_card_key_glyphs");

    const auto gestureFont = makeThemeFont (12.0f, juce::Font::bold);
    const std::tuple<int, juce::String, juce::juce_wchar> rows[] = {
        {2, shiftKey + " Shift", 0x21e7}, {3, optionKey + " Option", 0x2325}, {4, commandKey + " Cmd", 0x2318}};

    for (const auto& [row, gesture, key] : rows)
    {
        SCOPED_TRACE (gesture);
        // Rows are 26 high from y 212 and start 238 across, so row 2 (the Shift row) sits at y 212
        // + 52 = 264.
        const juce::Rectangle<float> gestureBox (238.0f, 212.0f + 26.0f * (float) row, 150.0f, 26.0f);
        const auto glyph = glyphOnlyArea (gestureFont, gesture, gestureBox, juce::Justification::centredLeft, key);
        ASSERT_FALSE (glyph.isEmpty());
        // The glyph must start within 12 units of the row's left side at 238, so the key glyph
        // comes before its label.
        EXPECT_LT (glyph.getX(), 250.0f) << "the key glyph starts the row";

        const auto pixels = (glyph * 1.2f).getSmallestIntegerContainer();
        EXPECT_GT (render_test::countNear (image, pixels, juce::Colour (themePalette.text), 60), 4)
            << "the key glyph is blank";
    }
}
