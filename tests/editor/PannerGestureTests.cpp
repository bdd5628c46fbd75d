// The panner's mouse handlers, fed with mouse events built here.
#include "ExactlyEqual.h"
#include "PannerTestSupport.h"

#include <functional>
#include <set>

namespace
{
// Modifier sets for the table-driven cases. As the tests below show, commandKey selects the fine
// step, shiftKey keeps a drag to the level and altKey keeps it to the angle.
const auto noKeys = juce::ModifierKeys();
const auto commandKey = juce::ModifierKeys (juce::ModifierKeys::commandModifier);
const auto shiftKey = juce::ModifierKeys (juce::ModifierKeys::shiftModifier);
const auto altKey = juce::ModifierKeys (juce::ModifierKeys::altModifier);

// The fixture's panner receives synthetic events straight into its handlers, so each test controls
// the exact position, modifiers and click count.
struct PannerGestures : PannerFixture
{
    juce::MouseEvent event (juce::Point<float> position, juce::ModifierKeys mods = {}, int clicks = 1)
    {
        return mouseEventOn (panner, position, mods, clicks);
    }

    // The left-button flag is added to the given modifiers so the event looks like a held left
    // button.
    void press (juce::Point<float> position, juce::ModifierKeys mods = {})
    {
        panner.mouseDown (event (position, mods.withFlags (juce::ModifierKeys::leftButtonModifier)));
    }

    void drag (juce::Point<float> position, juce::ModifierKeys mods = {})
    {
        panner.mouseDrag (event (position, mods.withFlags (juce::ModifierKeys::leftButtonModifier)));
    }

    // A button-up carries no button flag, so only the position is passed.
    void release (juce::Point<float> position)
    {
        panner.mouseUp (event (position));
    }

    // Smooth and inertial scrolling are off, so each call is one discrete notch. Positive deltaY
    // is upwards unless reversed is set.
    void wheel (juce::Point<float> position, float deltaX, float deltaY, bool reversed, juce::ModifierKeys mods = {})
    {
        juce::MouseWheelDetails details;
        details.deltaX = deltaX;
        details.deltaY = deltaY;
        details.isReversed = reversed;
        details.isSmooth = false;
        details.isInertial = false;
        panner.mouseWheelMove (event (position, mods), details);
    }

    // The row index is used without a check and must lie within getLegendRows().
    juce::Point<float> rowPoint (int row) const
    {
        return panner.getLegendRows()[(size_t) row].bounds.getCentre();
    }

    // Presses on L and drags along its own direction to the given distance.
    void dragLFromCentre (double distance, juce::ModifierKeys mods)
    {
        // L's default azimuth is 30°, so the pointer moves along L's own direction: only the
        // distance, and with it the level, changes.
        press (speakerPoint ("L"), mods);
        drag (pointAt (panner, 30.0, distance), mods);
    }
};

TEST_F (PannerGestures, DragSetsTheLevelInSnappedSteps)
{
    // Distances 90, 144 and 162 are fractions 0.5, 0.8 and 0.9 of 180. A distance of 250 lies past
    // the outer circle and reads 0 dB, and 22 lies just past the mute zone and reads the -40 dB
    // floor.
    const struct
    {
        double startDb;
        double distance;
        juce::ModifierKeys mods;
        double expectedDb;
        const char* what;
    } cases[] = {
        {-20.0, 90.0, noKeys, -16.0, "fraction 0.5 reads -16.03"},
        {-20.0, 144.0, noKeys, -6.0, "fraction 0.8 reads -5.77"},
        {-20.0, 162.0, noKeys, -3.0, "fraction 0.9 reads -2.81"},
        {-20.0, 90.0, commandKey, -16.0, "fraction 0.5, fine"},
        {-20.0, 250.0, noKeys, 0.0, "beyond the outer circle"},
        {-20.0, 22.0, noKeys, -40.0, "just outside the mute zone"},
        {-20.0, distanceForLevel (-2.6), noKeys, -3.0, "-2.6 snaps to 3"},
        {-20.0, distanceForLevel (-3.7), noKeys, -3.0, "-3.7 snaps to 3"},
        {-20.0, distanceForLevel (-4.1), noKeys, -4.0, "-4.1 rounds to -4"},
        {-20.0, distanceForLevel (-4.3), noKeys, -4.5, "-4.3 rounds to -4.5"},
        {-20.0, distanceForLevel (-2.6), commandKey, -2.6, "-2.6, fine"},
        {-20.0, distanceForLevel (-3.7), commandKey, -3.7, "-3.7, fine"},
        {-20.0, distanceForLevel (-4.1), commandKey, -4.1, "-4.1, fine"},
        {-20.0, distanceForLevel (-4.3), commandKey, -4.3, "-4.3, fine"},
        {-4.0, distanceForLevel (-4.39), noKeys, -4.0, "within 0.4 dB stays"},
        {-4.0, distanceForLevel (-3.61), noKeys, -4.0, "within 0.4 dB above stays"},
        {-4.0, distanceForLevel (-4.41), noKeys, -4.5, "beyond 0.4 dB follows"},
        {-4.0, distanceForLevel (-4.07), commandKey, -4.0, "within 0.08 dB stays, fine"},
        {-4.0, distanceForLevel (-4.09), commandKey, -4.1, "beyond 0.08 dB follows, fine"},
    };

    // A plain drag snaps to a multiple of 3 dB when within 1 dB of it, and otherwise rounds to
    // half a decibel. The fine step is a tenth. Starting from -4, a plain drag keeps its level
    // while the reading stays within 0.4 dB, and a fine drag within 0.08 dB.
    for (const auto& c : cases)
    {
        // Each case gets a fresh panner, so no selection or held level from one drag carries into
        // the next. The level is set before the log is attached, so the setup itself is not
        // logged.
        PannerComponent fresh;
        fresh.setSize (pannerWidth, pannerHeight);
        fresh.setGroupLevel ("L/R", c.startDb);
        PannerCallbackLog freshLog;
        freshLog.attach (fresh);

        // speakerPoint takes no panner, so the press position is read from fresh itself.
        const auto place = fresh.speakerPosition (fresh.findSpeakerIndex ("L"));
        fresh.mouseDown (mouseEventOn (fresh, {place.x, place.y}, c.mods));
        fresh.mouseDrag (mouseEventOn (fresh, pointAt (fresh, 30.0, c.distance), c.mods));

        EXPECT_NEAR (levelOf (fresh, "L"), c.expectedDb, 1.0e-9) << c.what;
        // Dragging one speaker of a pair sets its partner to the same level.
        EXPECT_EQ (levelOf (fresh, "R"), levelOf (fresh, "L")) << c.what;
        // A drag that ends on the starting level sends no report. Otherwise exactly one level
        // report names the pair.
        if (exactlyEqual (c.expectedDb, c.startDb))
        {
            EXPECT_TRUE (freshLog.entries.empty()) << c.what;
        }
        else
        {
            ASSERT_EQ (freshLog.entries.size(), 1u) << c.what;
            EXPECT_EQ (freshLog.entries[0].kind, "level");
            EXPECT_EQ (freshLog.entries[0].name, "L/R");
            EXPECT_FLOAT_EQ (freshLog.entries[0].value, levelValue (c.expectedDb)) << c.what;
        }
    }
}

TEST_F (PannerGestures, PlainDragReachesOnlyHalfDecibelsAwayFromTheSnap)
{
    // The set keeps each distinct level once, so the checks below cover every value the sweep
    // produced.
    std::set<double> reached;
    press (speakerPoint ("C"));
    // C points at 0°, so only the distance changes. The sweep runs outwards in 0.05 px steps and
    // then back, crossing every snap boundary from both sides.
    for (double distance = 21.0; distance <= 185.0; distance += 0.05)
    {
        drag (pointAt (panner, 0.0, distance));
        reached.insert (levelOf (panner, "C"));
    }
    for (double distance = 185.0; distance >= 21.0; distance -= 0.05)
    {
        drag (pointAt (panner, 0.0, distance));
        reached.insert (levelOf (panner, "C"));
    }

    for (const auto level : reached)
    {
        // Every level must be a whole number of half decibels and must not lie strictly between 0
        // and 1 dB from a multiple of 3. For example, -2.5 is 0.5 from -3 and would fail, while
        // -1.0 is exactly 1 from 0 and passes.
        const auto halfSteps = level * 2.0;
        EXPECT_EQ (halfSteps, std::round (halfSteps)) << level;
        const auto fromSnap = std::abs (level - 3.0 * std::round (level / 3.0));
        EXPECT_FALSE (fromSnap > 0.0 && fromSnap < 1.0) << level;
    }
    // 0 dB is the outer end and -40 dB the inner floor. -1 and -4.5 show that levels right at the
    // edge of the snap band are reachable.
    EXPECT_EQ (reached.count (0.0), 1u);
    EXPECT_EQ (reached.count (-40.0), 1u);
    EXPECT_EQ (reached.count (-1.0), 1u);
    EXPECT_EQ (reached.count (-4.5), 1u);
}

TEST_F (PannerGestures, DragSetsThePairAngleFromThePointersDirection)
{
    // R is dragged with alt, so only the pair angle changes. The pointer's direction is mirrored
    // onto the positive side (-90 gives 90, -150 gives 150) and rounded to a whole degree. From
    // 30°, a pointer at 30.7° leaves the angle, while one at 30.9° moves it. From 29°, a pointer
    // at 30.4° lands on 30.
    const struct
    {
        double startAngle;
        double pointerAngle;
        double expectedAngle;
    } cases[] = {
        {30.0, 90.0, 90.0},
        {30.0, -90.0, 90.0},
        {30.0, 0.0, 0.0},
        {30.0, 180.0, 180.0},
        {30.0, -150.0, 150.0},
        {30.0, 30.7, 30.0},
        {30.0, 29.3, 30.0},
        {30.0, 30.9, 31.0},
        {29.0, 30.4, 30.0},
        {29.0, 31.6, 32.0},
    };
    for (const auto& c : cases)
    {
        setAngle ("L/R", c.startAngle);
        const auto before = azimuthOf (panner, "L");
        // Clearing here means the assertions below count only the gesture's reports.
        log.entries.clear();

        press (speakerPoint ("R"), altKey);
        drag (pointAt (panner, c.pointerAngle, 120.0), altKey);
        release (pointAt (panner, c.pointerAngle, 120.0));

        // A case counts as moved when the expected angle is more than half a degree from the
        // start. An unmoved case must keep the exact starting azimuth and send nothing.
        const auto moved = std::abs (c.expectedAngle - c.startAngle) > 0.5;
        EXPECT_NEAR (azimuthOf (panner, "L"), moved ? c.expectedAngle : before, 1.0e-12) << c.pointerAngle;
        EXPECT_EQ (azimuthOf (panner, "R"), -azimuthOf (panner, "L"));
        ASSERT_EQ (log.entries.size(), moved ? 1u : 0u) << c.pointerAngle;
        if (moved)
        {
            EXPECT_EQ (log.entries[0].kind, "angle");
            EXPECT_EQ (log.entries[0].name, "L/R");
            // 90° reports 0.5 and 0° reports 1.
            EXPECT_FLOAT_EQ (log.entries[0].value, (float) (1.0 - c.expectedAngle / 180.0));
        }
    }
    // Alt drags never touch the level, so L keeps its default -20 dB after every case.
    EXPECT_DOUBLE_EQ (levelOf (panner, "L"), -20.0);
}

TEST_F (PannerGestures, ReportsTheLevelBeforeTheAngle)
{
    // The first drag reports only -16 dB. The second, at 60° and distance 144, changes both
    // values, and its -6 dB level report precedes the angle report.
    dragLFromCentre (90.0, noKeys);
    drag (pointAt (panner, 60.0, 144.0));

    ASSERT_EQ (log.entries.size(), 3u);
    EXPECT_EQ (log.entries[0].kind, "level");
    EXPECT_FLOAT_EQ (log.entries[0].value, levelValue (-16.0));
    EXPECT_EQ (log.entries[1].kind, "level");
    EXPECT_FLOAT_EQ (log.entries[1].value, levelValue (-6.0));
    EXPECT_EQ (log.entries[2].kind, "angle");
    EXPECT_FLOAT_EQ (log.entries[2].value, (float) (1.0 - 60.0 / 180.0));
}

TEST_F (PannerGestures, ModifierKeysRestrictTheDrag)
{
    // 90° and distance 90 read -16 dB, with a new direction for every speaker.
    const auto target = pointAt (panner, 90.0, 90.0);
    const auto dragWith = [&] (const char* speaker, juce::ModifierKeys mods)
    {
        press (speakerPoint (speaker), mods);
        drag (target, mods);
        release (target);
    };

    // Shift keeps the drag to the level: partner Rs follows to -16 while Ls keeps its 110°
    // azimuth.
    dragWith ("Ls", shiftKey);
    EXPECT_DOUBLE_EQ (levelOf (panner, "Rs"), -16.0);
    EXPECT_DOUBLE_EQ (azimuthOf (panner, "Ls"), 110.0);

    // Alt keeps the drag to the angle: Lrs turns to 90° and keeps -20 dB.
    dragWith ("Lrs", altKey);
    EXPECT_DOUBLE_EQ (levelOf (panner, "Lrs"), -20.0);
    EXPECT_DOUBLE_EQ (azimuthOf (panner, "Lrs"), 90.0);

    // Alt on C, which has no pair, and shift with alt together, change nothing and report nothing.
    log.entries.clear();
    dragWith ("C", altKey);
    dragWith ("L", juce::ModifierKeys (juce::ModifierKeys::shiftModifier | juce::ModifierKeys::altModifier));
    EXPECT_TRUE (log.entries.empty());
    EXPECT_DOUBLE_EQ (levelOf (panner, "C"), -20.0);
    EXPECT_DOUBLE_EQ (levelOf (panner, "L"), -20.0);
    EXPECT_DOUBLE_EQ (azimuthOf (panner, "L"), 30.0);

    // Shift keeps the fine step of the command key.
    dragWith ("C", juce::ModifierKeys (juce::ModifierKeys::shiftModifier | juce::ModifierKeys::commandModifier));
    EXPECT_NEAR (levelOf (panner, "C"), -16.0, 1.0e-9);
}

TEST_F (PannerGestures, DragIntoTheMuteZoneMutesAndRemembers)
{
    // The level held when the mute happens is the one remembered.
    setLevel ("L/R", -12.0);
    // Distance 10 is inside the mute zone. The pair goes to -70 dB, reported as 0, and -12 is
    // remembered.
    dragLFromCentre (10.0, noKeys);
    EXPECT_EQ (levelOf (panner, "L"), -70.0);
    EXPECT_EQ (levelOf (panner, "R"), -70.0);
    EXPECT_EQ (panner.getRememberedLevels().at ("L/R"), -12.0);
    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (log.entries[0].name, "L/R");
    EXPECT_EQ (log.entries[0].value, 0.0f);

    // Further moves inside the zone send nothing and keep the remembered level.
    drag (pointAt (panner, 30.0, 15.0));
    EXPECT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (panner.getRememberedLevels().at ("L/R"), -12.0);

    // Leaving the zone takes the level from the distance, at once.
    drag (pointAt (panner, 30.0, distanceForLevel (-30.1)));
    // -30.1 is within 1 dB of -30 and snaps to it.
    EXPECT_EQ (levelOf (panner, "L"), -30.0);
    ASSERT_EQ (log.entries.size(), 2u);
    EXPECT_FLOAT_EQ (log.entries[1].value, levelValue (-30.0));
}

TEST_F (PannerGestures, MutedSpeakersArePickedOnTheRing)
{
    // A press 9 px right of the centre selects the muted C, which is picked on the ring there
    // rather than at its azimuth and distance.
    setLevel ("C", -70.0);
    const auto centre = panner.pannerCentre();
    press (centre + juce::Point<float> (9.0f, 0.0f));
    EXPECT_EQ (panner.getSelectedSpeaker(), panner.findSpeakerIndex ("C"));

    // The first step out of the zone sets the level even right next to the inner ring.
    drag (pointAt (panner, 0.0, 21.0));
    EXPECT_EQ (levelOf (panner, "C"), -40.0);
    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_FLOAT_EQ (log.entries[0].value, levelValue (-40.0));
    // C was muted by setLevel rather than by a drag, so no level is remembered for it.
    EXPECT_FALSE (panner.getRememberedLevels().count ("C"));
}

TEST_F (PannerGestures, PressOnEmptySpaceDropsTheSelection)
{
    press (speakerPoint ("C"));
    EXPECT_EQ (panner.getSelectedSpeaker(), panner.findSpeakerIndex ("C"));
    // A press on empty space clears the selection, so the following drag edits nothing.
    press ({20.0f, 20.0f});
    EXPECT_EQ (panner.getSelectedSpeaker(), -1);
    drag (pointAt (panner, 0.0, 150.0));
    EXPECT_TRUE (log.entries.empty());

    press (speakerPoint ("C"));
    // Releasing over another speaker drops the selection and moves the hover to that speaker.
    release (speakerPoint ("Ls"));
    EXPECT_EQ (panner.getSelectedSpeaker(), -1);
    EXPECT_EQ (panner.getHoveredSpeaker(), panner.findSpeakerIndex ("Ls"));
}

TEST_F (PannerGestures, LegendRowsMuteAndRestoreTheirGroup)
{
    // Row 4 is the Ltf/Rtf row, as the report names below confirm.
    const auto ltfRow = rowPoint (4);

    // The first click mutes the group, reported as 0, and remembers its -35 dB.
    press (ltfRow);
    release (ltfRow);
    EXPECT_EQ (levelOf (panner, "Ltf"), -70.0);
    EXPECT_EQ (levelOf (panner, "Rtf"), -70.0);

    // A press alone toggles the row: this one restores -35 dB, reported as 0.5, which is (-35 +
    // 70) / 70. A row press selects no speaker.
    press (ltfRow);
    EXPECT_EQ (levelOf (panner, "Rtf"), -35.0);
    EXPECT_EQ (panner.getSelectedSpeaker(), -1);
    drag (pointAt (panner, 0.0, 150.0)); // a drag after a row click edits nothing
    release (ltfRow);

    // C was muted from outside: it comes back at -12 dB.
    panner.updateSourceLevel ("C", 0.0f);
    // Row 1 is C's row. With no remembered level, the restore uses -12 dB.
    press (rowPoint (1));

    ASSERT_EQ (log.entries.size(), 3u);
    EXPECT_EQ (log.entries[0].name, "Ltf/Rtf");
    EXPECT_EQ (log.entries[0].value, 0.0f);
    EXPECT_EQ (log.entries[1].name, "Ltf/Rtf");
    EXPECT_FLOAT_EQ (log.entries[1].value, 0.5f);
    EXPECT_EQ (log.entries[2].name, "C");
    EXPECT_FLOAT_EQ (log.entries[2].value, levelValue (-12.0));
    EXPECT_EQ (levelOf (panner, "C"), -12.0);

    // The remembered level stays, and a later mute replaces it.
    EXPECT_EQ (panner.getRememberedLevels().at ("Ltf/Rtf"), -35.0);
    // Muting at -7.5 replaces the remembered -35, so the second press restores -7.5.
    setLevel ("Ltf/Rtf", -7.5);
    press (ltfRow);
    press (ltfRow);
    EXPECT_EQ (levelOf (panner, "Ltf"), -7.5);
}

TEST_F (PannerGestures, WheelStepsTheLevelOfTheGroupUnderThePointer)
{
    // Each case wheels the group's last speaker, 3 px off its centre. Plain notches step 1 dB.
    // Command notches first round to a tenth and then step 0.1, so -12.34 becomes -12.3 and then
    // -12.4 down or -12.2 up. Steps stop at 0 dB and at the -40 dB floor. A downward notch leaves
    // a level already below the floor where it is, and an upward notch lifts it straight to -40.
    const struct
    {
        const char* group;
        double startDb;
        float deltaX;
        float deltaY;
        bool reversed;
        juce::ModifierKeys mods;
        double expectedDb;
        const char* what;
    } cases[] = {
        {"L/R", -12.0, 0.0f, 0.2f, false, noKeys, -11.0, "up"},
        {"L/R", -12.0, 0.0f, -0.01f, false, noKeys, -13.0, "down, however small"},
        {"L/R", -12.0, 0.0f, 3.0f, true, noKeys, -13.0, "reversed"},
        {"L/R", -12.0, 0.5f, 0.0f, false, noKeys, -11.0, "horizontal only"},
        {"L/R", -12.0, -0.5f, 0.2f, false, noKeys, -11.0, "vertical wins"},
        {"L/R", -0.5, 0.0f, 0.2f, false, noKeys, 0.0, "up to the top"},
        {"L/R", 0.0, 0.0f, 0.2f, false, noKeys, 0.0, "at the top"},
        {"L/R", -12.34, 0.0f, -0.2f, false, commandKey, -12.4, "fine, to the nearest tenth"},
        {"L/R", -12.34, 0.0f, 0.2f, false, commandKey, -12.2, "fine up"},
        {"L/R", -39.5, 0.0f, -0.2f, false, noKeys, -40.0, "down to the floor"},
        {"L/R", -40.0, 0.0f, -0.2f, false, noKeys, -40.0, "at the floor"},
        {"L/R", -55.0, 0.0f, -0.2f, false, noKeys, -55.0, "down below the floor is never louder"},
        {"L/R", -55.0, 0.0f, -0.2f, false, commandKey, -55.0, "fine down below the floor is never louder"},
        {"L/R", -40.05, 0.0f, -0.2f, false, commandKey, -40.05, "fine down just below the floor"},
        {"L/R", -69.0, 0.0f, -0.2f, false, noKeys, -69.0, "down just above mute"},
        {"L/R", -55.0, 0.0f, 0.2f, false, noKeys, -40.0, "up from below the floor"},
        {"C", -20.0, 0.0f, 0.2f, false, noKeys, -19.0, "a single speaker"},
    };

    for (const auto& c : cases)
    {
        setLevel (c.group, c.startDb);
        // back() is the right speaker of a pair, or the only speaker of a single group.
        const auto speaker = panner.speakersOfGroup (c.group).back();
        const auto place = panner.speakerPosition (speaker);
        wheel ({place.x + 3.0f, place.y}, c.deltaX, c.deltaY, c.reversed, c.mods);

        EXPECT_NEAR (panner.getSpeakers()[(size_t) speaker].level, c.expectedDb, 1.0e-9) << c.what;
        // Every notch sends exactly one report, even at 0 dB or at the floor, where the level does
        // not change.
        ASSERT_EQ (log.entries.size(), 1u) << c.what;
        EXPECT_EQ (log.entries[0].name, c.group) << c.what;
        EXPECT_FLOAT_EQ (log.entries[0].value, levelValue (c.expectedDb)) << c.what;
        // The wheeled speaker also becomes the hovered one.
        EXPECT_EQ (panner.getHoveredSpeaker(), speaker) << c.what;
        log.entries.clear();
    }
}

TEST_F (PannerGestures, WheelIgnoresMutedSpeakersEmptySpaceAndStillWheels)
{
    // A notch with zero delta, a notch over empty space, and a notch over a muted speaker near the
    // centre all do nothing: the wheel does not pick muted speakers on the ring.
    wheel (speakerPoint ("C"), 0.0f, 0.0f, false);
    wheel ({20.0f, 20.0f}, 0.0f, 0.5f, false);
    setLevel ("C", -70.0);
    wheel (panner.pannerCentre() + juce::Point<float> (9.0f, 0.0f), 0.0f, 0.5f, false);

    EXPECT_TRUE (log.entries.empty());
    EXPECT_EQ (levelOf (panner, "C"), -70.0);
    EXPECT_EQ (panner.getHoveredSpeaker(), -1);
}

TEST_F (PannerGestures, AWheelRunWithThePointerAtRestKeepsSteppingItsSpeaker)
{
    // Each step moves the speaker inwards or outwards, out from under the
    // pointer; the framework reports a move at the same place after every notch.
    const struct
    {
        const char* speaker;
        const char* group;
        double startDb;
        int notches; // positive upwards
        double expectedDb;
    } runs[] = {
        {"Ls", "Ls/Rs", -3.0, -5, -8.0},
        {"C", "C", -8.0, -40, -40.0},
        {"R", "L/R", -20.0, 6, -14.0},
        {"Ltf", "Ltf/Rtf", -12.0, -8, -20.0},
    };

    for (const auto& run : runs)
    {
        setLevel (run.group, run.startDb);
        const auto speaker = panner.findSpeakerIndex (run.speaker);
        const auto rest = speakerPoint (run.speaker);
        // The first move records where the pointer rests before the run starts.
        panner.mouseMove (event (rest));

        // Each notch is followed by a move at the same point, as the framework sends one. The run
        // keeps acting on its speaker even after that speaker has stepped away from the pointer.
        for (int notch = 0; notch < std::abs (run.notches); ++notch)
        {
            wheel (rest, 0.0f, run.notches > 0 ? 0.2f : -0.2f, false);
            panner.mouseMove (event (rest));
        }

        EXPECT_NEAR (levelOf (panner, run.speaker), run.expectedDb, 1.0e-9) << run.speaker;
        // Shows the speaker really left the pointer, so the hover is kept by the run and not by
        // position.
        EXPECT_NE (panner.speakerAt (rest), speaker) << run.speaker << " is still under the pointer";
        EXPECT_EQ (log.entries.size(), (size_t) std::abs (run.notches)) << run.speaker;
        for (const auto& entry : log.entries)
            EXPECT_EQ (entry.name, run.group);
        EXPECT_EQ (panner.getHoveredSpeaker(), speaker) << run.speaker;
        log.entries.clear();
    }
}

TEST_F (PannerGestures, MovingLeavingOrClickingEndsAWheelRun)
{
    // After the run, C has left the place where the pointer rests; the next
    // notch there acts on what lies under the pointer: nothing.
    const struct
    {
        const char* what;
        std::function<void (juce::Point<float> rest)> interrupt;
    } interruptions[] = {
        {"a move away and back",
         [this] (juce::Point<float> rest)
         {
             panner.mouseMove (event (rest + juce::Point<float> (1.0f, 0.0f)));
             panner.mouseMove (event (rest));
         }},
        {"leaving and coming back",
         [this] (juce::Point<float> rest)
         {
             panner.mouseExit (event ({-5.0f, -5.0f}));
             panner.mouseMove (event (rest));
         }},
        {"a click where the pointer rests",
         [this] (juce::Point<float> rest)
         {
             press (rest);
             release (rest);
         }},
    };

    // Every interruption starts from C at -8 dB and ten notches down to -18, which moves C away
    // from the rest point.
    for (const auto& [what, interrupt] : interruptions)
    {
        setLevel ("C", -8.0);
        const auto rest = speakerPoint ("C");
        for (int notch = 0; notch < 10; ++notch)
            wheel (rest, 0.0f, -0.2f, false);
        ASSERT_NEAR (levelOf (panner, "C"), -18.0, 1.0e-9) << what;
        log.entries.clear();

        // After the interruption, the next notch at the same point finds nothing under it, so the
        // level and log stay unchanged.
        interrupt (rest);
        wheel (rest, 0.0f, -0.2f, false);

        EXPECT_NEAR (levelOf (panner, "C"), -18.0, 1.0e-9) << what;
        EXPECT_TRUE (log.entries.empty()) << what;
    }
}

TEST_F (PannerGestures, DoubleClickAsksForTheGroupOfTheSpeaker)
{
    // A double-click on a paired speaker asks for the pair's group, on a single speaker for that
    // speaker's name, and on empty space for nothing.
    panner.mouseDoubleClick (event (speakerPoint ("Rs"), noKeys, 2));
    panner.mouseDoubleClick (event (speakerPoint ("C"), noKeys, 2));
    panner.mouseDoubleClick (event ({20.0f, 20.0f}, noKeys, 2));

    ASSERT_EQ (log.entries.size(), 2u);
    EXPECT_EQ (log.entries[0].kind, "double");
    EXPECT_EQ (log.entries[0].name, "Ls/Rs");
    EXPECT_EQ (log.entries[1].name, "C");
}

TEST_F (PannerGestures, HoverFollowsThePointer)
{
    // A speaker under the pointer sets the hovered speaker and a pointing-hand cursor.
    panner.mouseMove (event (speakerPoint ("Ltb")));
    EXPECT_EQ (panner.getHoveredSpeaker(), panner.findSpeakerIndex ("Ltb"));
    EXPECT_EQ (panner.getHoveredRow(), "");
    EXPECT_TRUE (panner.getMouseCursor() == juce::MouseCursor::PointingHandCursor);

    // A legend row takes the hover from the speaker and keeps the pointing hand.
    panner.mouseMove (event (rowPoint (2)));
    EXPECT_EQ (panner.getHoveredSpeaker(), -1);
    EXPECT_EQ (panner.getHoveredRow(), "Ls/Rs");
    EXPECT_TRUE (panner.getMouseCursor() == juce::MouseCursor::PointingHandCursor);

    // Empty space clears the row and returns the normal cursor.
    panner.mouseMove (event ({20.0f, 20.0f}));
    EXPECT_EQ (panner.getHoveredRow(), "");
    EXPECT_TRUE (panner.getMouseCursor() == juce::MouseCursor::NormalCursor);

    panner.mouseMove (event (rowPoint (0)));
    // Leaving clears both hovers but keeps the cursor last set by the row. No hover change sends a
    // report.
    panner.mouseExit (event ({-5.0f, -5.0f}));
    EXPECT_EQ (panner.getHoveredSpeaker(), -1);
    EXPECT_EQ (panner.getHoveredRow(), "");
    EXPECT_TRUE (panner.getMouseCursor() == juce::MouseCursor::PointingHandCursor);
    EXPECT_TRUE (log.entries.empty());
}
} // namespace
