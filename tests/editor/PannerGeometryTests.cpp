/*
 * Tests of the panner's geometry: the curve between a level in dB and a fraction of the circle's
 * radius, where speakers and muted speakers are drawn, which speaker or legend row a point hits,
 * and name lookups. The curve tests call static functions of PannerComponent directly; the others
 * use PannerFixture and its helpers setLevel, setAngle and speakerPoint. Expected coordinates
 * follow from the fixture's default size and speaker layout, so changing either moves them.
 */
#include "PannerTestSupport.h"

namespace
{
// From -40 dB down to -69.4 dB the fraction stays at 0.14, and from -69.5 dB it is 0, so the step
// to muted lies between those two levels.
TEST (PannerLevelCurve, MapsLevelsToRadiusFractions)
{
    const struct
    {
        double levelDb;
        double fraction;
    } cases[] = {
        {0.0, 1.0},
        {-6.0, 0.7924},
        {-20.0, 0.4047},
        {-40.0, 0.14},
        {-50.0, 0.14},
        {-69.4, 0.14},
        {-69.5, 0.0},
        {-70.0, 0.0},
        {-90.0, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR (PannerComponent::levelToRadius (c.levelDb), c.fraction, 1.0e-4) << c.levelDb << " dB";
}

// The inverse clamps: fractions up to 0.1119 read as -70 dB, fractions from muteZoneFraction up to
// 0.14 read as -40 dB, and fractions beyond 1 read as 0 dB.
TEST (PannerLevelCurve, MapsRadiusFractionsBackToLevels)
{
    const struct
    {
        double fraction;
        double levelDb;
    } cases[] = {
        {0.0, -70.0},
        {0.05, -70.0},
        {0.1119, -70.0},
        {panner::muteZoneFraction, -40.0},
        {0.13, -40.0},
        {0.14, -40.0},
        {0.5, -16.03},
        {1.0, 0.0},
        {1.2, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR (PannerComponent::radiusToLevel (c.fraction), c.levelDb, 0.01) << "fraction " << c.fraction;
}

TEST (PannerLevelCurve, InverseRecoversEveryEditableLevel)
{
    // Every tenth of a dB from -40 to 0 must survive the round trip; below -40 the curve is flat,
    // so those levels cannot be recovered.
    for (int tenths = -400; tenths <= 0; ++tenths)
    {
        const auto levelDb = tenths / 10.0;
        EXPECT_NEAR (PannerComponent::radiusToLevel (PannerComponent::levelToRadius (levelDb)), levelDb, 1.0e-9);
    }
}

using PannerGeometry = PannerFixture;

TEST_F (PannerGeometry, CentreFollowsTheComponentSize)
{
    // The centre is not the component's middle: for 500 by 300 the middle would be 250, 150.
    EXPECT_EQ (panner.pannerCentre(), juce::Point<float> (398.0f, 228.0f));
    panner.setSize (500, 300);
    EXPECT_EQ (panner.pannerCentre(), juce::Point<float> (286.0f, 154.0f));
}

TEST_F (PannerGeometry, PlacesSpeakersByAzimuthAndLevel)
{
    const auto centre = panner.pannerCentre();
    setLevel ("L/R", 0.0);
    setLevel ("Ls/Rs", 0.0);

    // L at 0 dB lies on the full radius of 180 at 30 degrees left of ahead: 180 times sin 30 gives
    // 90, and 180 times cos 30 gives 155.88 upward, since y grows downward.
    const auto l = panner.speakerPosition (panner.findSpeakerIndex ("L"));
    EXPECT_NEAR (l.x, centre.x - 90.0f, 1.0e-3);
    EXPECT_NEAR (l.y, centre.y - 155.88f, 1.0e-2);
    EXPECT_FLOAT_EQ (l.radius, 180.0f);
    EXPECT_FALSE (l.muted);

    const auto rs = panner.speakerPosition (panner.findSpeakerIndex ("Rs"));
    // 169.14 is 180 times sin 110 and 61.56 is 180 times cos 70, so Rs sits 110 degrees to the
    // right, behind the centre line.
    EXPECT_NEAR (rs.x, centre.x + 169.14f, 1.0e-2);
    EXPECT_NEAR (rs.y, centre.y + 61.56f, 1.0e-2);

    const auto c = panner.speakerPosition (panner.findSpeakerIndex ("C"));
    // 72.85 is 180 times 0.4047, the fraction for -20 dB, so C is at -20 dB here.
    EXPECT_NEAR (c.radius, 72.85f, 1.0e-2);
    EXPECT_NEAR (c.x, centre.x, 1.0e-4);

    setLevel ("C", -70.0);
    const auto muted = panner.speakerPosition (panner.findSpeakerIndex ("C"));
    EXPECT_TRUE (muted.muted);
    EXPECT_EQ (juce::Point<float> (muted.x, muted.y), centre);
}

TEST_F (PannerGeometry, SpreadsMutedSpeakersEvenlyOnTheRing)
{
    const auto centre = panner.pannerCentre();
    const auto ringPoint = [&] (const char* name) { return panner.mutedRingPosition (panner.findSpeakerIndex (name)); };
    const auto expectNear = [] (juce::Point<float> actual, juce::Point<float> expected)
    {
        EXPECT_NEAR (actual.x, expected.x, 1.0e-4);
        EXPECT_NEAR (actual.y, expected.y, 1.0e-4);
    };

    setLevel ("C", -70.0);
    panner.updateSourceLevel ("Ls", 0.0f);
    // Two muted speakers sit 9 units out on opposite sides, C at angle 0 to the right.
    expectNear (ringPoint ("C"), centre + juce::Point<float> (9.0f, 0.0f));
    expectNear (ringPoint ("Ls"), centre + juce::Point<float> (-9.0f, 0.0f));

    // A third muted speaker: 0, 120 and 240 degrees, clockwise on screen.
    panner.updateSourceLevel ("Lrs", 0.0f);
    expectNear (ringPoint ("C"), centre + juce::Point<float> (9.0f, 0.0f));
    // 9 times cos 120 gives -4.5 and 9 times sin 120 gives 7.7942; with y downward that is
    // clockwise.
    expectNear (ringPoint ("Ls"), centre + juce::Point<float> (-4.5f, 7.7942f));
    expectNear (ringPoint ("Lrs"), centre + juce::Point<float> (-4.5f, -7.7942f));

    // A muted LFE takes no place on the ring.
    panner.updateSourceLevel ("LFE", 0.0f);
    // Ls keeps its place, so the ring still has three slots.
    expectNear (ringPoint ("Ls"), centre + juce::Point<float> (-4.5f, 7.7942f));
}

TEST_F (PannerGeometry, HitTestsSpeakersWithinTheirRadius)
{
    const auto index = [&] (const char* name) { return panner.findSpeakerIndex (name); };
    const auto c = speakerPoint ("C");
    const auto ltf = speakerPoint ("Ltf");
    const auto centre = panner.pannerCentre();

    const struct
    {
        juce::Point<float> point;
        int expected;
        const char* what;
    } cases[] = {
        {c, index ("C"), "on a floor speaker"},
        {c + juce::Point<float> (16.0f, 0.0f), index ("C"), "16 units from a floor speaker"},
        {c + juce::Point<float> (0.0f, -17.0f), -1, "17 units from a floor speaker"},
        {ltf + juce::Point<float> (0.0f, -17.5f), index ("Ltf"), "17.5 units from a height speaker"},
        {ltf + juce::Point<float> (0.0f, -17.7f), -1, "17.7 units from a height speaker"},
        {centre, -1, "the centre, where only the LFE sits"},
        {{10.0f, 10.0f}, -1, "empty space"},
    };
    // Floor speakers answer within 16 but not 17 units, height speakers within 17.5 but not 17.7;
    // -1 means no speaker.
    for (const auto& c2 : cases)
        EXPECT_EQ (panner.speakerAt (c2.point), c2.expected) << c2.what;
}

TEST_F (PannerGeometry, PrefersAHeightSpeakerWhereSpeakersOverlap)
{
    // L at 0 dB and Ltf 20.9 units further in, both at 30 degrees.
    setLevel ("L/R", 0.0);
    setAngle ("Ltf/Rtf", 30.0);
    // radiusToLevel turns the wanted radius, 20.9 units inside L's 180, into the level to set.
    panner.setGroupLevel ("Ltf/Rtf", PannerComponent::radiusToLevel ((180.0 - 20.9) / 180.0));

    const auto point = pointAt (panner, azimuthOf (panner, "L"), 170.0); // 10 from L, 10.9 from Ltf
    // Ltf wins though L is nearer, so the choice is not by distance alone.
    EXPECT_EQ (panner.speakerAt (point), panner.findSpeakerIndex ("Ltf"));

    // 3 units further out the floor speaker wins (7 against 13.9 units).
    EXPECT_EQ (panner.speakerAt (pointAt (panner, azimuthOf (panner, "L"), 173.0)), panner.findSpeakerIndex ("L"));
}

TEST_F (PannerGeometry, KeepsTheLowerIndexOnATie)
{
    // C and L/R at the same place: straight ahead at 0 dB.
    setAngle ("L/R", 0.0);
    setLevel ("L/R", 0.0);
    setLevel ("C", 0.0);
    // L's index, lower than C's 2, wins when both are equally near.
    EXPECT_EQ (panner.speakerAt (speakerPoint ("C")), panner.findSpeakerIndex ("L"));
}

TEST_F (PannerGeometry, HitsMutedSpeakersOnlyInsideTheMuteZone)
{
    const auto centre = panner.pannerCentre();
    setLevel ("C", -70.0);
    EXPECT_EQ (panner.speakerAt (centre), panner.findSpeakerIndex ("C"));
    EXPECT_EQ (panner.speakerAt (centre + juce::Point<float> (0.0f, 20.0f)), panner.findSpeakerIndex ("C"));
    // A muted speaker answers within 20 units of the centre but not at 20.2.
    EXPECT_EQ (panner.speakerAt (centre + juce::Point<float> (0.0f, 20.2f)), -1);

    // The nearest muted speaker wins.
    panner.updateSourceLevel ("Ls", 0.0f);
    // With C at +9 and Ls at -9 on the ring, each point goes to the nearer of the two.
    EXPECT_EQ (panner.speakerAt (centre + juce::Point<float> (-5.0f, 2.0f)), panner.findSpeakerIndex ("Ls"));
    EXPECT_EQ (panner.speakerAt (centre + juce::Point<float> (3.0f, 0.0f)), panner.findSpeakerIndex ("C"));

    // An unmuted speaker in reach beats the muted ring.
    setLevel ("Ltf/Rtf", 0.0);
    setLevel ("L/R", -40.0);
    // At -40 dB L sits at fraction 0.14, 25.2 units out at 30 degrees, about 14 units from this
    // point, so it is in reach and wins over the muted ring.
    EXPECT_EQ (panner.speakerAt (centre + juce::Point<float> (-5.0f, -10.0f)), panner.findSpeakerIndex ("L"));
}

TEST_F (PannerGeometry, PlacesLegendRowsAboveTheBottomEdge)
{
    const auto rows = panner.getLegendRows();
    ASSERT_EQ (rows.size(), 6u);

    const char* names[] = {"L/R", "C", "Ls/Rs", "Lrs/Rrs", "Ltf/Rtf", "Ltb/Rtb"};
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ (rows[i].name, names[i]);
        // Rows start at x 6 and y 332, are 152 wide and 17 tall, one every 18 units, and take the
        // colour of their group's first speaker.
        EXPECT_EQ (rows[i].bounds, juce::Rectangle<float> (6.0f, 332.0f + 18.0f * (float) i, 152.0f, 17.0f));
        EXPECT_EQ (rows[i].colour, panner.getSpeakers()[(size_t) panner.speakersOfGroup (names[i]).front()].colour);
    }

    const auto h = (float) pannerHeight;
    const struct
    {
        juce::Point<float> point;
        int row;
    } cases[] = {
        {{6.0f, h - 116.0f}, 0},
        {{157.9f, h - 99.1f}, 0},
        {{158.0f, h - 116.0f}, -1},
        {{5.9f, h - 116.0f}, -1},
        {{6.0f, h - 99.0f}, -1},
        {{6.0f, h - 98.0f}, 1},
        {{100.0f, h - 9.5f}, 5},
        {{100.0f, h - 9.0f}, -1},
        {{100.0f, h - 8.0f}, -1},
    };
    // Each row includes its left and top edges but not its right and bottom ones, so the one unit
    // gap between rows hits nothing.
    for (const auto& c : cases)
        EXPECT_EQ (panner.legendRowAt (c.point), c.row) << c.point.toString();
}

TEST_F (PannerGeometry, LooksUpGroupsAndSpeakersByName)
{
    EXPECT_EQ (panner.speakersOfGroup ("Ls/Rs"), (std::vector<int>{4, 5}));
    EXPECT_EQ (panner.speakersOfGroup ("C"), (std::vector<int>{2}));
    EXPECT_EQ (panner.speakersOfGroup ("Ls"), (std::vector<int>{4}));
    EXPECT_TRUE (panner.speakersOfGroup ("X").empty());
    // Names match only exactly and case-sensitively; a single speaker's name gives that speaker
    // alone.
    EXPECT_TRUE (panner.speakersOfGroup ("ls/rs").empty());

    EXPECT_EQ (panner.groupNameOf (5), "Ls/Rs");
    EXPECT_EQ (panner.groupNameOf (2), "C");
    EXPECT_EQ (panner.groupNameOf (3), "LFE");
    EXPECT_EQ (panner.groupNameOf (-1), "");
    // Indices outside 0 to 11 give an empty name.
    EXPECT_EQ (panner.groupNameOf (12), "");

    EXPECT_EQ (panner.findPairIndex ("Ltb/Rtb"), 4);
    // Pair indices count pairs only, so C, a single speaker, has none.
    EXPECT_EQ (panner.findPairIndex ("C"), -1);
    EXPECT_EQ (panner.findSpeakerIndex ("Rtb"), 11);
    EXPECT_EQ (panner.findSpeakerIndex ("L/R"), -1);
}
} // namespace
