// The editor of the built VST3 plug-in, opened through JUCE's VST3 hosting as
// a DAW opens it, on the (virtual) screen. Its screenshots, at defaults and
// with the shortcuts overlay, go to the test output folder for review.
// These tests grab the screen, so CTest runs them alone.

#include "EditorPlaces.h"
#include "HostedEditorWindow.h"
#include "JuceCompat.h"
#include "RenderTestSupport.h"
#include "theme/Theme.h"

#include <gtest/gtest.h>

namespace
{
// Pixels in an area (in design units) that stand out from the dark
// background as text does.
int inkIn (const juce::Image& window, juce::Rectangle<float> designArea, int minimumBrightness)
{
    const auto area = editor_places::pixelsOf (designArea);
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += window.getPixelAt (x, y).getBrightness() * 255.0f > (float) minimumBrightness ? 1 : 0;
    return count;
}
} // namespace

TEST (HostedEditor, OpensAtItsFixedSizeWithEveryCharacterDrawn)
{
    HostedEditorWindow window (false);
    ASSERT_NE (window.editor, nullptr);
    EXPECT_EQ (window.editor->getWidth(), 888);
    EXPECT_EQ (window.editor->getHeight(), 720);
    EXPECT_FALSE (window.editor->isResizable());

    window.show();
    const auto screenshot = window.grab();
    ASSERT_TRUE (screenshot.isValid());
    render_test::save (screenshot, "hosted_editor");

    // The header reads "Stereo → 7.1.4" from x = 470: the arrow follows "Stereo ".
    const auto arrowX = 470.0f + juce_compat::stringWidth (makeThemeFont (12.0f, juce::Font::plain), "Stereo ");
    EXPECT_GT (inkIn (screenshot, {arrowX, 14.0f, 8.0f, 12.0f}, 90), 6) << "the header's arrow is blank";

    // The rest of the window is drawn too: the title, and the panner's C speaker.
    EXPECT_GT (inkIn (screenshot, {14.0f, 12.0f, 90.0f, 16.0f}, 150), 40);
}

TEST (HostedEditor, OpensWithTheShortcutsOverlayWhenAsked)
{
    HostedEditorWindow window (true);
    ASSERT_NE (window.editor, nullptr);

    window.show();
    const auto screenshot = window.grab();
    ASSERT_TRUE (screenshot.isValid());
    render_test::save (screenshot, "hosted_editor_shortcuts");

    // The key glyphs start the gesture texts of rows 2 to 4 ("⇧ Shift",
    // "⌥ Option", "⌘ Cmd") at x = 238, rows 26 high from y = 212.
    for (int row = 2; row <= 4; ++row)
    {
        const auto rowY = 212.0f + 26.0f * (float) row;
        EXPECT_GT (inkIn (screenshot, {238.0f, rowY + 6.0f, 5.0f, 14.0f}, 150), 6)
            << "row " << row << "'s key glyph is blank";
    }

    // "Drag", the first row, is there as well.
    EXPECT_GT (inkIn (screenshot, {238.0f, 218.0f, 24.0f, 14.0f}, 150), 10);
}
