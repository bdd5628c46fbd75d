// Keys typed into the built plug-in's editor in a host window, with real X
// events: a value typed into a slider's value text (a number, or a slip that
// holds none), and Escape on the shortcuts overlay. CTest runs these alone,
// and again under a window manager.

#include "EditorPlaces.h"
#include "HostedEditorWindow.h"
#include "ParameterIds.h"
#include "RenderTestSupport.h"
#include "TextFieldOnScreen.h"
#include "XInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace id = parameter_ids;
using namespace editor_places;

namespace
{
// Places in the editor, in design units.
// "Shortcuts…", the first item of the settings menu.
const juce::Point<float> shortcutsItem{652.0f, 46.0f};
// The shortcuts card, and a place inside it that does nothing when clicked.
const juce::Rectangle<float> shortcutsCard{220.0f, 166.0f, 300.0f, 268.0f};
const juce::Point<float> insideTheCard{370.0f, 300.0f};

// The value text of the slider in a column (0 Divergence ... 6 Output).
juce::Rectangle<float> valueLabelAreaOfColumn (int column)
{
    return {24.0f + 101.0f * (float) column, 533.0f, 93.0f, 24.0f};
}

// The card covers a good part of its area with glass and text.
bool cardShows (const HostedEditorWindow& window, const juce::Image& withoutOverlay)
{
    return render_test::countChanged (window.grab(), withoutOverlay, pixelsOf (shortcutsCard)) > 20000;
}

bool cardGone (const HostedEditorWindow& window, const juce::Image& withoutOverlay)
{
    return render_test::countChanged (window.grab(), withoutOverlay, pixelsOf (shortcutsCard)) < 200;
}
} // namespace

TEST (RealInputValueLabel, ATypedNumberReachesTheHostAndATextWithoutOneChangesNothing)
{
    HostedEditorWindow window;
    window.show();

    // A fresh instance has Height at -25 dB and Cutoff at 80 Hz. A text
    // without a digit is a slip: the value stays, and so does its text.
    // Numbers come between the slips, so that none of these starts at 0.
    const struct
    {
        int column;
        const char* typed; // UTF-8
        const char* parameterId;
        std::optional<float> expected; // none: the value as it was
    } cases[] = {
        {2, "", id::heightLevel, std::nullopt},
        {2, "-12.5 dB", id::heightLevel, -12.5f},
        {2, "abc", id::heightLevel, std::nullopt},
        {2, "\xe2\x88\x92\x36", id::heightLevel, -6.0f}, // "−6", with U+2212 MINUS SIGN
        {2, "nan", id::heightLevel, std::nullopt},
        {2, "-1,5", id::heightLevel, -1.5f},
        {2, "inf", id::heightLevel, std::nullopt},
        {2, "-", id::heightLevel, std::nullopt},
        {5, "", id::lfeFreq, std::nullopt},
        {5, "120 Hz", id::lfeFreq, 120.0f},
        {5, "abc", id::lfeFreq, std::nullopt},
        {5, "500", id::lfeFreq, 140.0f}, // beyond the range: the largest value
        {6, "-3", id::outGain, -3.0f},
    };

    for (const auto& c : cases)
    {
        const auto typed = juce::String::fromUTF8 (c.typed);
        SCOPED_TRACE ("typed \"" + typed + "\" for " + c.parameterId);
        const auto before = window.valueOf (c.parameterId);
        const auto label = valueLabelAreaOfColumn (c.column);
        // The label may still be drawing the value the case before typed.
        ASSERT_TRUE (window.waitUntilStill());
        const auto labelBefore = window.grab();

        // The double-click selects the value's text: what is typed replaces it.
        ASSERT_TRUE (x_input::click (window.screenPointOf (label.getCentre()), 2));
        ASSERT_TRUE (window.waitUntilPluginHasKeyboard());
        // It may open without the keyboard, where a window manager holds that
        // for a moment: the keys typed reach the field all the same.
        ASSERT_TRUE (runMessageLoopUntil (
            [&] { return showsTextSelected (window.grab().getClippedImage (pixelsOf (label)), false); }))
            << "the double-click did not open the value for typing";
        ASSERT_TRUE (x_input::key ("BackSpace"));
        if (typed.isNotEmpty())
        {
            ASSERT_TRUE (x_input::type (typed));
        }
        ASSERT_TRUE (x_input::key ("Return"));

        if (c.expected.has_value())
        {
            EXPECT_TRUE (
                runMessageLoopUntil ([&] { return std::abs (window.valueOf (c.parameterId) - *c.expected) < 1.0e-3f; }))
                << "the host has " << window.valueOf (c.parameterId);
            continue;
        }

        ASSERT_TRUE (window.waitUntilPluginCaughtUp());
        EXPECT_EQ (window.valueOf (c.parameterId), before);
        ASSERT_TRUE (window.waitUntilStill());
        EXPECT_EQ (render_test::countChanged (window.grab(), labelBefore, pixelsOf (label)), 0)
            << "the label does not show the value's text again";
    }
}

TEST (RealInputShortcuts, EscapeClosesTheOverlayOpenedFromTheMenu)
{
    HostedEditorWindow window;
    window.show();
    const auto withoutOverlay = window.grab();

    ASSERT_TRUE (window.chooseInMenu (
        settingsButton, settingsMenu, shortcutsItem, [&] { return cardShows (window, withoutOverlay); }))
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
    EXPECT_TRUE (runMessageLoopUntil (
        [&] { return render_test::countChanged (window.grab(), withOverlay, pixelsOf (shortcutsCard)) > 20000; }))
        << "Escape left the overlay open";
}
