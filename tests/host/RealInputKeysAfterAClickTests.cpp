// Keys pressed after the user has worked a control of the built plug-in's
// editor with the mouse, in a host window, with real X events: the arrows,
// Return and Space that follow, meant for the host or typed by mistake, change
// neither the mix nor the display, whichever control was clicked last. CTest
// runs these alone, and again under a window manager.

#include "EditorPlaces.h"
#include "HostedEditorWindow.h"
#include "PannerTestSupport.h"
#include "ParameterIds.h"
#include "RenderTestSupport.h"
#include "XInput.h"
#include "theme/Theme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace id = parameter_ids;
using namespace editor_places;

namespace
{
// Places in the editor, in design units.
const juce::Rectangle<float> keepLRToggle{16.0f, 50.0f, 112.0f, 26.0f};
const juce::Rectangle<float> metersToggle{480.0f, 50.0f, 104.0f, 26.0f};
const juce::Rectangle<float> goniometerToggle{590.0f, 50.0f, 134.0f, 26.0f};
const juce::Point<float> lfeModeBox{645.0f, 468.0f};
// The LFE mode box's open list, below it, and "Full No Sub", its second item.
const juce::Rectangle<float> lfeModeList{580.0f, 484.0f, 130.0f, 40.0f};
const juce::Point<float> fullNoSubItem{645.0f, 515.0f};
// The Divergence slider at 0 degrees, the middle of its track.
const juce::Point<float> divergenceAtZero{66.5f, 571.0f};
const juce::Point<float> pannerOrigin{8.0f, 42.0f};

const juce::String saveDialogName = "Save Preset";

// The keys pressed after the mouse has done its work, as X key names.
const char* const keysAfterTheClick[] = {"Left", "Right", "Up", "Down", "Return", "space"};

// A toggle is on when its switch shows the "on" green.
bool isOn (const HostedEditorWindow& window, juce::Rectangle<float> toggle)
{
    return render_test::countNear (window.grab(), pixelsOf (toggle), juce::Colour (switchOnColour), 40) > 100;
}

// The centre speaker at a level, in the editor's design units: straight
// ahead of the panner's centre.
juce::Point<float> centreSpeakerAt (float levelDb)
{
    PannerComponent panner;
    panner.setSize (pannerWidth, pannerHeight);
    return pannerOrigin + pointAt (panner, 0.0, distanceForLevel (levelDb));
}

// Presses the left button at one point and lets it go at another, moving on
// the way as a hand does.
void drag (const HostedEditorWindow& window, juce::Point<float> from, juce::Point<float> to)
{
    ASSERT_TRUE (x_input::moveTo (window.screenPointOf (from)));
    ASSERT_TRUE (x_input::xdotool ({"mousedown", "1"}));
    for (const auto part : {0.25f, 0.5f, 0.75f, 1.0f})
        ASSERT_TRUE (x_input::moveTo (window.screenPointOf (from + (to - from) * part)));
    ASSERT_TRUE (x_input::xdotool ({"mouseup", "1"}));
    x_input::settle();
}

bool reaches (const HostedEditorWindow& window, const char* parameterId, const std::function<bool (float)>& holds)
{
    return runMessageLoopUntil ([&] { return holds (window.valueOf (parameterId)); });
}

// Clicks a chevron, then drags the Divergence slider and the centre speaker:
// the edits that a key reaching the chevron afterwards would throw away.
void stepAndEdit (HostedEditorWindow& window, juce::Point<float> chevron)
{
    // A fresh instance shows "5.1 Speakers + Keep L/R"; either neighbour has
    // Keep L/R off, the centre at -8 dB and no divergence.
    ASSERT_TRUE (x_input::click (window.screenPointOf (chevron)));
    ASSERT_TRUE (reaches (window, id::keepLR, [] (float v) { return v < 0.5f; })) << "no preset was loaded";

    drag (window, divergenceAtZero, divergenceAtZero + juce::Point<float> (20.0f, 0.0f));
    ASSERT_TRUE (reaches (window, id::spread, [] (float v) { return v > 5.0f; })) << "the drag left Divergence";

    drag (window, centreSpeakerAt (-8.0f), centreSpeakerAt (-20.0f));
    ASSERT_TRUE (reaches (window, id::weightC, [] (float v) { return v < -14.0f; })) << "the drag left C";
}

// The pixels that differ visibly between two pictures of the editor: by more
// than the few levels by which a chevron drawn again after the pointer has
// passed over it may differ from its first drawing.
int visiblyChangedPixels (const juce::Image& a, const juce::Image& b)
{
    int count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += render_test::near (a.getPixelAt (x, y), b.getPixelAt (x, y), 32) ? 0 : 1;
    return count;
}

// The host's view of the plug-in: each of its parameters as 0..1.
std::vector<float> parameterValues (const HostedEditorWindow& window)
{
    std::vector<float> values;
    for (const auto* parameterId : id::all)
        values.push_back (window.parameter (parameterId).getValue());
    return values;
}

// The parameters whose change the host hears while it listens.
class ChangesHeardByTheHost : private juce::AudioProcessorParameter::Listener
{
public:
    explicit ChangesHeardByTheHost (const HostedEditorWindow& windowToWatch) : window (windowToWatch)
    {
        for (const auto* parameterId : id::all)
            window.parameter (parameterId).addListener (this);
    }

    ~ChangesHeardByTheHost() override
    {
        for (const auto* parameterId : id::all)
            window.parameter (parameterId).removeListener (this);
    }

    juce::StringArray changed;

private:
    void parameterValueChanged (int index, float) override
    {
        changed.addIfNotAlreadyThere (id::all[index]);
    }

    void parameterGestureChanged (int, bool) override
    {
    }

    const HostedEditorWindow& window;
};

struct MouseWork
{
    const char* control;
    // Works the control with the mouse and checks that it did its job.
    std::function<void (HostedEditorWindow&)> work;
};

// In a fresh editor: the mouse works a control, then the keys are pressed
// with the pointer resting on the panner; the keys change nothing the host
// hears or the user sees.
void expectKeysChangeNothingAfter (const MouseWork& mouse)
{
    HostedEditorWindow window;
    window.show();

    mouse.work (window);
    if (::testing::Test::HasFatalFailure())
        return;

    // The user leaves the pointer on the panner, whose empty space takes a
    // click as any part of the window does.
    ASSERT_TRUE (x_input::click (window.screenPointOf (emptySpace)));
    ASSERT_TRUE (window.waitUntilPluginHasKeyboard());
    ASSERT_TRUE (window.waitUntilStill());
    const auto values = parameterValues (window);
    const auto picture = window.grab();
    const auto metersOn = isOn (window, metersToggle);
    const auto goniometerOn = isOn (window, goniometerToggle);

    ChangesHeardByTheHost heard (window);
    for (const auto* keyName : keysAfterTheClick)
        ASSERT_TRUE (x_input::key (keyName));
    EXPECT_TRUE (window.waitUntilPluginCaughtUp())
        << "the editor no longer answers the mouse: a menu or a dialog opened";
    EXPECT_TRUE (window.waitUntilStill());

    EXPECT_TRUE (heard.changed.isEmpty()) << "the keys changed " << heard.changed.joinIntoString (", ");
    EXPECT_EQ (parameterValues (window), values);
    EXPECT_EQ (isOn (window, metersToggle), metersOn) << "the keys switched Meters";
    EXPECT_EQ (isOn (window, goniometerToggle), goniometerOn) << "the keys switched Goniometer";
    const auto after = window.grab();
    const auto changed = visiblyChangedPixels (after, picture);
    EXPECT_EQ (changed, 0) << "the keys changed what the editor shows";
    if (changed > 0)
        render_test::save (
            after, "keys_after_a_click_on_" + juce::File::createLegalFileName (mouse.control).replace (" ", "_"));
}
} // namespace

TEST (RealInputKeysAfterAClick, ChangeNothingWhicheverControlWasClicked)
{
    const MouseWork table[] = {
        {"the LFE mode box",
         [] (HostedEditorWindow& window)
         {
             ASSERT_TRUE (window.chooseInMenu (
                 lfeModeBox, lfeModeList, fullNoSubItem, [&] { return window.valueOf (id::lfeMode) == 1.0f; }))
                 << "no \"Full No Sub\"";
         }},
        {"Keep L/R",
         [] (HostedEditorWindow& window)
         {
             ASSERT_TRUE (x_input::click (window.screenPointOf (keepLRToggle.getCentre())));
             ASSERT_TRUE (reaches (window, id::keepLR, [] (float v) { return v < 0.5f; })) << "Keep L/R stayed on";
         }},
        {"Meters",
         [] (HostedEditorWindow& window)
         {
             ASSERT_TRUE (x_input::click (window.screenPointOf (metersToggle.getCentre())));
             ASSERT_TRUE (runMessageLoopUntil ([&] { return !isOn (window, metersToggle); })) << "Meters stayed on";
         }},
        {"Goniometer",
         [] (HostedEditorWindow& window)
         {
             ASSERT_TRUE (x_input::click (window.screenPointOf (goniometerToggle.getCentre())));
             ASSERT_TRUE (runMessageLoopUntil ([&] { return !isOn (window, goniometerToggle); }))
                 << "Goniometer stayed on";
         }},
        {"the previous chevron", [] (HostedEditorWindow& window) { stepAndEdit (window, previousChevron); }},
        {"the next chevron", [] (HostedEditorWindow& window) { stepAndEdit (window, nextChevron); }},
        {"Save",
         [] (HostedEditorWindow& window)
         {
             // The dialog's own Escape closes it again.
             ASSERT_TRUE (x_input::click (window.screenPointOf (saveButton)));
             ASSERT_TRUE (x_input::waitForFocusedWindow (saveDialogName)) << "the dialog never had the keyboard";
             ASSERT_TRUE (x_input::key ("Escape"));
             ASSERT_TRUE (x_input::waitUntilGone (saveDialogName)) << "the dialog stayed open";
         }},
        {"the settings button",
         [] (HostedEditorWindow& window)
         {
             // The menu opens over the editor, and a click elsewhere closes it.
             ASSERT_TRUE (x_input::moveTo (window.screenPointOf (emptySpace)));
             ASSERT_TRUE (window.waitUntilStill());
             const auto before = window.grab();
             ASSERT_TRUE (window.openMenu (settingsButton, settingsMenu)) << "the menu did not open";
             ASSERT_TRUE (x_input::click (window.screenPointOf (emptySpace)));
             ASSERT_TRUE (runMessageLoopUntil ([&] { return visiblyChangedPixels (window.grab(), before) == 0; }))
                 << "the menu stayed open";
         }},
    };

    for (const auto& row : table)
    {
        SCOPED_TRACE (row.control);
        expectKeysChangeNothingAfter (row);
    }
}
