// Keys typed into the built plug-in's editor in a host window, with real X
// events: a value typed into a slider's value text, and Escape on the
// shortcuts overlay. CTest runs these alone, and again under a window manager.

#include "HostedEditorWindow.h"
#include "ParameterIds.h"
#include "XInput.h"

#include <gtest/gtest.h>

#include <cmath>

namespace id = ParameterIds;

namespace
{
// Places in the editor, in design units.
const juce::Point<float> settingsButton{716.0f, 20.0f};
// "Shortcuts…", the first item of the settings menu, which opens under the button.
const juce::Point<float> shortcutsItem{652.0f, 46.0f};
// The shortcuts card, and a place inside it that does nothing when clicked.
const juce::Rectangle<int> shortcutsCard{220, 166, 300, 268};
const juce::Point<float> insideTheCard{370.0f, 300.0f};

constexpr float designScale = 1.2f;

// The value text of the slider in a column (0 Divergence ... 6 Output).
juce::Point<float> valueLabelOfColumn (int column)
{
    return {24.0f + 101.0f * (float) column + 30.0f, 545.0f};
}

// The pixels that differ between two pictures of the editor, in an area in design units.
int changedPixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> designArea)
{
    const auto area = (designArea.toFloat() * designScale).getSmallestIntegerContainer();
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
    return count;
}

// The card covers a good part of its area with glass and text.
bool cardShows (const HostedEditorWindow& window, const juce::Image& withoutOverlay)
{
    return changedPixels (window.grab(), withoutOverlay, shortcutsCard) > 20000;
}

bool cardGone (const HostedEditorWindow& window, const juce::Image& withoutOverlay)
{
    return changedPixels (window.grab(), withoutOverlay, shortcutsCard) < 200;
}
} // namespace

TEST (RealInputValueLabel, ATypedValueReachesTheHost)
{
    HostedEditorWindow window;
    window.show();

    const struct
    {
        int column;
        const char* typed;
        const char* parameterId;
        float expected;
    } cases[] = {
        {6, "-3", id::outGain, -3.0f},
        {5, "120 Hz", id::lfeFreq, 120.0f},
        {2, "-12.5 dB", id::heightLevel, -12.5f},
        {5, "500", id::lfeFreq, 140.0f}, // beyond the range: the largest value
    };

    for (const auto& c : cases)
    {
        ASSERT_TRUE (x_input::click (window.screenPointOf (valueLabelOfColumn (c.column)), 2));
        ASSERT_TRUE (window.waitUntilPluginHasKeyboard());
        ASSERT_TRUE (x_input::type (c.typed));
        ASSERT_TRUE (x_input::key ("Return"));
        EXPECT_TRUE (
            runMessageLoopUntil ([&] { return std::abs (window.valueOf (c.parameterId) - c.expected) < 1.0e-3f; }))
            << "typed " << c.typed << ", the host has " << c.parameterId << " = " << window.valueOf (c.parameterId);
    }
}

TEST (RealInputShortcuts, EscapeClosesTheOverlayOpenedFromTheMenu)
{
    HostedEditorWindow window;
    window.show();
    const auto withoutOverlay = window.grab();

    ASSERT_TRUE (x_input::click (window.screenPointOf (settingsButton)));
    ASSERT_TRUE (x_input::click (window.screenPointOf (shortcutsItem)));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return cardShows (window, withoutOverlay); }))
        << "\"Shortcuts...\" did not open the overlay";

    ASSERT_TRUE (window.waitUntilPluginHasKeyboard());
    ASSERT_TRUE (x_input::key ("Escape"));
    EXPECT_TRUE (runMessageLoopUntil ([&] { return cardGone (window, withoutOverlay); }))
        << "Escape left the overlay open";
}

TEST (RealInputShortcuts, EscapeClosesTheOverlayTheEditorOpenedWith)
{
    HostedEditorWindow window (true);
    window.show();

    // This host (JUCE's VST3 hosting) keeps the keyboard when it brings its
    // window to the front: the X input focus rests on the host's own key
    // window, whose keys the host's editor window swallows, until a click
    // into the plug-in's window moves the focus there. A click inside the
    // card does nothing else.
    ASSERT_TRUE (x_input::click (window.screenPointOf (insideTheCard)));
    ASSERT_TRUE (window.waitUntilPluginHasKeyboard());
    const auto withOverlay = window.grab();

    ASSERT_TRUE (x_input::key ("Escape"));
    EXPECT_TRUE (
        runMessageLoopUntil ([&] { return changedPixels (window.grab(), withOverlay, shortcutsCard) > 20000; }))
        << "Escape left the overlay open";
}
