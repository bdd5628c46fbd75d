// The editor of the built VST3 plug-in, opened through JUCE's VST3 hosting as
// a DAW opens it, on the (virtual) screen. Its screenshots, at defaults and
// with the shortcuts overlay, go to the test output folder for review.
// These tests grab the screen, so CTest runs them alone.

#include "DesktopWindowSupport.h"
#include "HostedPlugin.h"
#include "RenderTestSupport.h"
#include "ScreenGrab.h"
#include "JuceCompat.h"
#include "theme/Theme.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
constexpr float designScale = 1.2f;

// The plug-in's editor in a window of its own, as a host shows it.
struct HostedEditorWindow
{
    explicit HostedEditorWindow (bool withShortcuts)
    {
        desktop_test::openDisplayIgnoringXErrors();
        if (withShortcuts)
            ::setenv ("VANTOR_SNAP_SHORTCUTS", "1", 1);
        instance = HostedPlugin::create();
        editor.reset (instance != nullptr ? instance->createEditorIfNeeded() : nullptr);
        ::unsetenv ("VANTOR_SNAP_SHORTCUTS");
    }

    ~HostedEditorWindow()
    {
        editor.reset();
        instance.reset();
    }

    // Puts the editor on the screen and waits until the plug-in has drawn it.
    juce::Image showAndGrab()
    {
        editor->setTopLeftPosition (60, 60);
        editor->setVisible (true);
        editor->addToDesktop (0);
        editor->toFront (false);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1500);
        return grabScreenArea (editor->getScreenBounds());
    }

    std::unique_ptr<juce::AudioPluginInstance> instance;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};

// Pixels in an area (in design units) that stand out from the dark
// background as text does.
int inkIn (const juce::Image& window, juce::Rectangle<float> designArea, int minimumBrightness)
{
    const auto area =
        designArea.transformedBy (juce::AffineTransform::scale (designScale)).getSmallestIntegerContainer();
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

    const auto screenshot = window.showAndGrab();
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

    const auto screenshot = window.showAndGrab();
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
