// The panner in a window of its own, driven by mouse events that enter through
// the window's peer as the platform's event loop delivers them: hit testing,
// mouse-source state, drag and double-click detection are the framework's own.
#include "DesktopWindowSupport.h"
#include "PannerTestSupport.h"

namespace
{
// The clock starts at the current time and advances 20 ms with each event, so presses at one place
// fall close enough together for the framework to join them into a double click.
struct PannerOnScreen : ::testing::Test
{
    PannerComponent panner;
    PannerCallbackLog log;
    juce::int64 clock = juce::Time::currentTimeMillis();

    PannerOnScreen()
    {
        desktop_test::openDisplayIgnoringXErrors();
        panner.setBounds (40, 40, pannerWidth, pannerHeight);
        panner.setVisible (true);
        panner.addToDesktop (0);
        // The log records the panner's level, angle and double-click callbacks in the order they
        // fire.
        log.attach (panner);
    }

    ~PannerOnScreen() override
    {
        // currentModifiers is static, so a test that ends with a button held would otherwise pass
        // it on to the next test.
        juce::ModifierKeys::currentModifiers = {};
        panner.removeFromDesktop();
    }

    void send (juce::Point<float> position, juce::ModifierKeys mods)
    {
        ASSERT_NE (panner.getPeer(), nullptr);
        // The global modifiers are set before the event so they agree with the flags the event
        // carries.
        juce::ModifierKeys::currentModifiers = mods;
        clock += 20;
        panner.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                            position,
                                            mods,
                                            juce::MouseInputSource::defaultPressure,
                                            juce::MouseInputSource::defaultOrientation,
                                            clock);
    }

    void move (juce::Point<float> position, juce::ModifierKeys keys = {})
    {
        send (position, keys);
    }

    void press (juce::Point<float> position, juce::ModifierKeys keys = {})
    {
        // Pressing again at another place while the button is held reaches the panner as a drag,
        // which the drag test uses.
        send (position, keys.withFlags (juce::ModifierKeys::leftButtonModifier));
    }

    void release (juce::Point<float> position, juce::ModifierKeys keys = {})
    {
        // Drops the mouse buttons but keeps any keyboard modifiers passed in.
        send (position, keys.withoutMouseButtons());
    }

    void click (juce::Point<float> position)
    {
        // The move comes first so the panner hovers the point before the press, as it would under
        // a real pointer.
        move (position);
        press (position);
        release (position);
    }

    // One notch of a wheel, as the X server reports it.
    void wheelNotch (juce::Point<float> position, bool up, juce::ModifierKeys keys = {})
    {
        ASSERT_NE (panner.getPeer(), nullptr);
        juce::ModifierKeys::currentModifiers = keys;
        juce::MouseWheelDetails wheel;
        wheel.deltaX = 0.0f;
        // A notch is ±50/256 of wheel travel. With the default step this moves a group by 1 dB,
        // and with the command key held by 0.1 dB.
        wheel.deltaY = (up ? 50.0f : -50.0f) / 256.0f;
        wheel.isReversed = false;
        wheel.isSmooth = false;
        wheel.isInertial = false;
        clock += 20;
        panner.getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, position, clock, wheel);
    }

    juce::Point<float> speakerPoint (const char* name) const
    {
        const auto place = panner.speakerPosition (panner.findSpeakerIndex (name));
        return {place.x, place.y};
    }
};

TEST_F (PannerOnScreen, DragMovesAPairInLevelAndAngle)
{
    const auto start = speakerPoint ("L");
    move (start);
    EXPECT_EQ (panner.getHoveredSpeaker(), panner.findSpeakerIndex ("L"));
    EXPECT_TRUE (panner.getMouseCursor() == juce::MouseCursor::PointingHandCursor);

    press (start);
    EXPECT_EQ (panner.getSelectedSpeaker(), panner.findSpeakerIndex ("L"));
    // Pulling L outward along 30 degrees to distance 144 lands the pair at −6 dB.
    for (const auto distance : {100.0, 120.0, 144.0})
        press (pointAt (panner, 30.0, distance));
    // Then swinging to 60 degrees at the same distance changes only the angle.
    press (pointAt (panner, 60.0, 144.0));
    release (pointAt (panner, 60.0, 144.0));

    EXPECT_EQ (levelOf (panner, "R"), -6.0);
    EXPECT_EQ (azimuthOf (panner, "L"), 60.0);
    EXPECT_EQ (azimuthOf (panner, "R"), -60.0);
    EXPECT_EQ (panner.getSelectedSpeaker(), -1);
    EXPECT_EQ (panner.getHoveredSpeaker(), panner.findSpeakerIndex ("L"));

    ASSERT_GE (log.entries.size(), 2u);
    EXPECT_EQ (log.entries.back().kind, "angle");
    EXPECT_EQ (log.entries.back().name, "L/R");
    // The angle is reported normalised as 1 − azimuth/180, so 60 degrees gives 0.667.
    EXPECT_FLOAT_EQ (log.entries.back().value, (float) (1.0 - 60.0 / 180.0));
    const auto& lastLevel = log.entries[log.entries.size() - 2];
    EXPECT_EQ (lastLevel.kind, "level");
    EXPECT_FLOAT_EQ (lastLevel.value, levelValue (-6.0));
}

TEST_F (PannerOnScreen, WheelNotchStepsTheGroup)
{
    const auto c = speakerPoint ("C");
    move (c);
    wheelNotch (c, true);
    // C starts at −20 dB: one notch up gives −19, then one notch down with the command key gives
    // −19.1.
    EXPECT_NEAR (levelOf (panner, "C"), -19.0, 1.0e-9);
    wheelNotch (c, false, juce::ModifierKeys (juce::ModifierKeys::commandModifier));
    EXPECT_NEAR (levelOf (panner, "C"), -19.1, 1.0e-9);

    ASSERT_EQ (log.entries.size(), 2u);
    EXPECT_EQ (log.entries[0].name, "C");
    EXPECT_FLOAT_EQ (log.entries[0].value, levelValue (-19.0));
    EXPECT_FLOAT_EQ (log.entries[1].value, levelValue (-19.1));
}

TEST_F (PannerOnScreen, WheelNotchesAtRestKeepSteppingTheirSpeaker)
{
    // The framework follows every notch with a move at the same place; the
    // speaker, moving inwards, leaves the pointer after the first notches.
    panner.updateSourceLevel ("Ls/Rs", (float) ((-3.0 + 70.0) / 70.0));
    const auto ls = speakerPoint ("Ls");
    move (ls);
    for (int notch = 0; notch < 5; ++notch)
    {
        wheelNotch (ls, false);
        // Running the loop lets the framework's follow-up move arrive before the next notch.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }

    // Five 1 dB notches down from −3 dB, even though the speaker has left the pointer.
    EXPECT_NEAR (levelOf (panner, "Ls"), -8.0, 1.0e-9);
    EXPECT_NE (panner.speakerAt (ls), panner.findSpeakerIndex ("Ls"));
    ASSERT_EQ (log.entries.size(), 5u);
    EXPECT_FLOAT_EQ (log.entries.back().value, levelValue (-8.0));
}

TEST_F (PannerOnScreen, DoubleClickOnASpeakerAsksForItsGroup)
{
    const auto rs = speakerPoint ("Rs");
    click (rs);
    press (rs);
    release (rs);

    // A single entry: the first click of the pair reports nothing, and the double click leaves the
    // level at −20 dB.
    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (log.entries[0].kind, "double");
    EXPECT_EQ (log.entries[0].name, "Ls/Rs");
    EXPECT_EQ (levelOf (panner, "Rs"), -20.0);
}

TEST_F (PannerOnScreen, LegendClickMutesAndDoubleClickRestores)
{
    // Row 1 of the legend is the C group.
    const auto cRow = panner.getLegendRows()[1].bounds.getCentre();
    click (cRow);
    EXPECT_EQ (levelOf (panner, "C"), -70.0);
    EXPECT_EQ (panner.getHoveredRow(), "C");
    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (log.entries[0].name, "C");
    // A mute is reported as a normalised value of 0.
    EXPECT_EQ (log.entries[0].value, 0.0f);

    // Both presses of a double click toggle: muted and back again.
    press (cRow);
    release (cRow);
    press (cRow);
    release (cRow);
    EXPECT_EQ (levelOf (panner, "C"), -70.0);
    click (cRow);
    EXPECT_EQ (levelOf (panner, "C"), -20.0);
    // Four entries: the first mute, the two toggles of the double click, and the restore.
    ASSERT_EQ (log.entries.size(), 4u);
    EXPECT_FLOAT_EQ (log.entries[3].value, levelValue (-20.0));
}
} // namespace
