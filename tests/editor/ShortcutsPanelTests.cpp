/*
 * Checks the shortcuts overlay: where its card and close box sit, which clicks and keys close it,
 * and how it paints over a blurred copy of the editor. The fixture supplies the panel and counts
 * the close requests it makes through onClose, so each case resets that count before acting. The
 * painting tests render the panel into images, either alone at the editor's 1.2 scale or over a
 * drawn editor, and then probe single pixels or count pixels near theme colours, always within a
 * tolerance.
 */
#include "MouseEventSupport.h"
#include "RenderTestSupport.h"
#include "ShortcutsPanelFixture.h"
#include "theme/BlurredBackdrop.h"
#include "theme/Theme.h"

#include <gtest/gtest.h>

using render_test::describe;
using render_test::near;

namespace
{
// The panel painted as the editor shows it: a 1.2 scale, over a dark grey.
juce::Image paintScaled (ShortcutsPanel& panel)
{
    // The image is the panel's size times the scale, so a 740 × 600 panel gives 888 × 720 pixels.
    const auto width = juce::roundToInt ((float) panel.getWidth() * 1.2f);
    const auto height = juce::roundToInt ((float) panel.getHeight() * 1.2f);
    return render_test::renderOver (juce::Colour (0xff303034u),
                                    width,
                                    height,
                                    [&] (juce::Graphics& g)
                                    {
                                        // The scale is added before painting, so the panel keeps
                                        // painting in its own design units and only the image
                                        // grows.
                                        g.addTransform (juce::AffineTransform::scale (1.2f));
                                        panel.paintEntireComponent (g, false);
                                    });
}

// A blurred "editor" of one colour.
juce::Image backdropOf (juce::Colour colour)
{
    // The 740 × 600 matches the panel's size, so the blurred image covers the whole panel.
    return createBlurredBackdrop (render_test::renderOver (colour, 740, 600, [] (juce::Graphics&) {}));
}
} // namespace

TEST_F (ShortcutsPanelFixture, CardAndCloseBoxAreCentred)
{
    // The card is centred in a 740 × 600 panel: (740 − 300) / 2 = 220 across and (600 − 268) / 2 =
    // 166 down.
    EXPECT_EQ (panel.shortcutsCard(), juce::Rectangle<float> (220.0f, 166.0f, 300.0f, 268.0f));
    // The close box is 24 square, 12 below the card's top (166 + 12 = 178), and its right side
    // ends 16 short of the card's right side (220 + 300 − 16 − 24 = 480).
    EXPECT_EQ (panel.shortcutsCloseBox(), juce::Rectangle<float> (480.0f, 178.0f, 24.0f, 24.0f));
    EXPECT_TRUE (panel.getWantsKeyboardFocus());
    EXPECT_FALSE (panel.isOpaque());
}

TEST_F (ShortcutsPanelFixture, ClicksOnTheCloseBoxOrOutsideTheCardClose)
{
    // The card's top left corner; every case is placed relative to it.
    const float x0 = 220.0f, y0 = 166.0f;

    // The cases probe both edges of each box. Left and top edges count as inside, and right and
    // bottom edges as outside. For example, x0 + 284 = 504 is exactly the close box's right edge
    // (480 + 24), so that click stays on the card.
    const std::tuple<const char*, juce::Point<float>, bool> cases[] = {
        {"card centre", {370.0f, 300.0f}, false},
        {"the cross", {x0 + 272.0f, y0 + 24.0f}, true},
        {"close box's top left", {x0 + 260.0f, y0 + 12.0f}, true},
        {"right of the close box, inside the card", {x0 + 284.0f, y0 + 24.0f}, false},
        {"below the close box", {x0 + 272.0f, y0 + 36.0f}, false},
        {"card's top left corner", {x0, y0}, false},
        {"just left of the card", {x0 - 1.0f, y0}, true},
        {"card's right edge (outside)", {x0 + 300.0f, y0 + 100.0f}, true},
        {"card's bottom edge (outside)", {x0 + 100.0f, y0 + 268.0f}, true},
        {"panel corner", {0.0f, 0.0f}, true},
    };

    for (const auto& [name, position, closes] : cases)
    {
        SCOPED_TRACE (name);
        // closesAt is the geometric answer, and the click that follows must agree with it by
        // sending exactly one close request or none.
        EXPECT_EQ (panel.closesAt (position), closes);

        closeRequests = 0;
        panel.mouseDown (mouseEventOn (panel, position, juce::ModifierKeys::leftButtonModifier));
        EXPECT_EQ (closeRequests, closes ? 1 : 0);
    }
}

TEST_F (ShortcutsPanelFixture, OnlyAPlainEscapeCloses)
{
    const auto escape = juce::KeyPress::escapeKey;

    const std::tuple<const char*, juce::KeyPress, bool> cases[] = {
        {"Escape", juce::KeyPress (escape), true},
        {"Shift+Escape", juce::KeyPress (escape, juce::ModifierKeys::shiftModifier, 0), false},
        {"Ctrl+Escape", juce::KeyPress (escape, juce::ModifierKeys::commandModifier, 0), false},
        {"Alt+Escape", juce::KeyPress (escape, juce::ModifierKeys::altModifier, 0), false},
        {"a", juce::KeyPress ('a'), false},
        {"Return", juce::KeyPress (juce::KeyPress::returnKey), false},
    };

    for (const auto& [name, key, closes] : cases)
    {
        SCOPED_TRACE (name);
        closeRequests = 0;
        // keyPressed returns whether the key was used up, so a key that does not close the panel
        // must also be passed on.
        EXPECT_EQ (panel.keyPressed (key), closes);
        EXPECT_EQ (closeRequests, closes ? 1 : 0);
    }

    // Escape is used up even when nobody listens.
    panel.onClose = nullptr;
    // With onClose cleared, both the key and a click in the panel's corner, which would close, run
    // with no listener to tell.
    EXPECT_TRUE (panel.keyPressed (juce::KeyPress (escape)));
    panel.mouseDown (mouseEventOn (panel, {0.0f, 0.0f}, juce::ModifierKeys::leftButtonModifier));
}

TEST_F (ShortcutsPanelFixture, CardOverTheBlurredEditor)
{
    // The "editor" behind: grey with a bright red band across the middle.
    const juce::Colour editorGrey (0xff303034u);
    // The band runs from y 250 to 350, so it crosses the card, which spans y 166 to 434.
    auto editor = render_test::renderOver (editorGrey,
                                           740,
                                           600,
                                           [] (juce::Graphics& g)
                                           {
                                               g.setColour (juce::Colour (0xffff2020u));
                                               g.fillRect (0, 250, 740, 100);
                                           });
    // The panel paints the blurred copy inside its card, while the sharp editor is drawn beneath
    // it.
    panel.backdrop = createBlurredBackdrop (editor);

    const auto image = render_test::render (740,
                                            600,
                                            [&] (juce::Graphics& g)
                                            {
                                                g.drawImageAt (editor, 0, 0);
                                                panel.paintEntireComponent (g, false);
                                            });
    render_test::save (image, "shortcuts_card");

    // Outside the card, far from its shadow: the live editor under the veil.
    const auto veiled = editorGrey.interpolatedWith (juce::Colours::black, 0.2f);
    // At (20, 20) nothing but the veil covers the grey: the editor colour moved 20 % of the way
    // towards black.
    EXPECT_TRUE (near (image.getPixelAt (20, 20), veiled, 2)) << describe (image.getPixelAt (20, 20));
    EXPECT_TRUE (
        near (image.getPixelAt (20, 300), juce::Colour (0xffff2020u).interpolatedWith (juce::Colours::black, 0.2f), 2));

    // Inside the card the blurred red band shows through the glass, dimmed.
    const auto cardRed = image.getPixelAt (300, 300);
    // The point (300, 300) lies in the card and in the red band, and (300, 200) lies in the card
    // above the band. The first must stay reddish but dimmer than full red, and the second close
    // to neutral grey.
    const auto cardGrey = image.getPixelAt (300, 200);
    EXPECT_GT (cardRed.getRed(), cardRed.getGreen() + 20) << describe (cardRed);
    EXPECT_LT (cardRed.getRed(), 200);
    EXPECT_LT (std::abs (cardGrey.getRed() - cardGrey.getGreen()), 12) << describe (cardGrey);

    // Title, close cross and rows.
    const juce::Colour textColour (0xffeeeff4u);
    // The title box starts 18 in from the card's left side (220 + 18 = 238) and level with the
    // close box.
    EXPECT_GT (render_test::countNear (image, {238, 178, 80, 24}, textColour, 40), 10);
    // (491, 189) is near the centre of the close box (480 + 11, 178 + 11), where the cross is
    // drawn.
    EXPECT_TRUE (near (image.getPixelAt (491, 189), juce::Colour (0xff888b99u), 40))
        << describe (image.getPixelAt (491, 189));
    // The rows are 26 high from y 212. The shortcut's name sits on the left, and its description,
    // in the dimmer colour, from x 352.
    EXPECT_GT (render_test::countNear (image, {238, 212, 100, 26}, textColour, 40), 10); // "Drag"
    EXPECT_GT (render_test::countNear (image, {352, 212, 150, 26}, juce::Colour (0xff9a9dabu), 40), 10);
    // 394 = 212 + 7 × 26, the eighth and last row; the band from 422 down must hold no text colour
    // at all.
    EXPECT_GT (render_test::countNear (image, {238, 394, 100, 26}, textColour, 40), 10); // "Click a row"
    EXPECT_EQ (render_test::countNear (image, {238, 422, 260, 10}, textColour, 60), 0);  // below the last row

    // Row separators are lighter than the card just below them.
    EXPECT_GT (image.getPixelAt (250, 238).getBrightness(), image.getPixelAt (250, 240).getBrightness());
}

// A separator at y 238 = 212 + 26 lies between the first two rows.
TEST_F (ShortcutsPanelFixture, CardFollowsItsBackdropAndSize)
{
    // Inside the card, below the rows: what shows through the glass.
    const juce::Point<int> cardInside (444, 514);

    // cardInside is in image pixels at the 1.2 scale: 444 / 1.2 = 370 is the card's centre across,
    // and 514 / 1.2 ≈ 428 is just above its bottom edge at 434.
    panel.backdrop = backdropOf (juce::Colour (0xffe02020u));
    const auto red = paintScaled (panel).getPixelAt (cardInside.x, cardInside.y);
    EXPECT_GT (red.getRed(), red.getBlue() + 10) << describe (red);

    // Painting again shows the same; a new backdrop shows at once.
    EXPECT_EQ (paintScaled (panel).getPixelAt (cardInside.x, cardInside.y), red);
    // Only the backdrop changes between paints, so a colour change at the same pixel shows that
    // nothing painted before is reused.
    panel.backdrop = backdropOf (juce::Colour (0xff2040e0u));
    const auto blue = paintScaled (panel).getPixelAt (cardInside.x, cardInside.y);
    EXPECT_GT (blue.getBlue(), blue.getRed() + 10) << describe (blue);

    // A larger panel centres the card anew: (300, 216) at 900 x 700.
    panel.setSize (900, 700);
    // At 900 × 700 the card's corner (300, 216) scales to (360, 259). The probe at (276, 240) is
    // left of it and picks up only the veiled grey, and the title is looked for from 378 = (300 +
    // 15) × 1.2.
    const auto image = paintScaled (panel);
    const auto veiled = juce::Colour (0xff303034u).interpolatedWith (juce::Colours::black, 0.2f);
    EXPECT_TRUE (near (image.getPixelAt (276, 240), veiled, 2)) << describe (image.getPixelAt (276, 240));
    EXPECT_GT (render_test::countNear (image, {378, 262, 90, 26}, juce::Colour (themePalette.text), 40), 10)
        << "the title";
}
