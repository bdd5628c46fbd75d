/*
 * Exercises the panner's model without mouse gestures: its default speaker layout, values written
 * in from outside, values reported back, meter smoothing and the goniometer's point buffer. Levels
 * travel in both directions as normalised values where 0 is -70 dB and 1 is 0 dB. Angles travel as
 * 1 - azimuth/180. Writes made through update* send no reports, while setGroupLevel and the
 * notify* calls report through the callbacks the fixture's log records. Meters and goniometer
 * points change only through pushMeterLevel, pushSourceSamples and timerCallback, so each test
 * drives them by calling these directly.
 */
#include "PannerTestSupport.h"

#include <limits>

namespace
{
using PannerModel = PannerFixture;

TEST_F (PannerModel, StartsWithTheDefaultLayout)
{
    const auto& speakers = panner.getSpeakers();
    // Twelve speakers: the first eight at -20 dB, the height speakers from index 8 onward at -35
    // dB. C and LFE belong to no pair.
    ASSERT_EQ (speakers.size(), 12u);
    const char* names[] = {"L", "R", "C", "LFE", "Ls", "Rs", "Lrs", "Rrs", "Ltf", "Rtf", "Ltb", "Rtb"};
    const double azimuths[] = {30, -30, 0, 0, 110, -110, 150, -150, 45, -45, 120, -120};
    const int pairIndexes[] = {0, 0, -1, -1, 1, 1, 2, 2, 3, 3, 4, 4};
    for (size_t i = 0; i < speakers.size(); ++i)
    {
        EXPECT_EQ (speakers[i].name, names[i]);
        EXPECT_EQ (speakers[i].azimuth, azimuths[i]);
        EXPECT_EQ (speakers[i].level, i >= 8 ? -35.0 : -20.0);
        EXPECT_EQ (speakers[i].pairIndex, pairIndexes[i]);
        EXPECT_EQ (speakers[i].meter, 0.0f);
    }

    const auto& pairs = panner.getPairs();
    ASSERT_EQ (pairs.size(), 5u);
    for (const auto& pair : pairs)
    {
        // Each pair mirrors its azimuths and is named as its left speaker's group.
        EXPECT_EQ (speakers[(size_t) pair.leftIndex].azimuth, -speakers[(size_t) pair.rightIndex].azimuth);
        EXPECT_EQ (panner.groupNameOf (pair.leftIndex), pair.name);
    }
    EXPECT_TRUE (panner.showMeters);
    EXPECT_TRUE (panner.showSourceDots);
}

TEST_F (PannerModel, WritesValuesInWithoutReportingThem)
{
    // A written level is value × 70 - 70, so 0.5 gives -35 dB for both speakers of the pair, and 0
    // gives the -70 dB mute level.
    panner.updateSourceLevel ("Ls/Rs", 0.5f);
    EXPECT_DOUBLE_EQ (levelOf (panner, "Ls"), -35.0);
    EXPECT_DOUBLE_EQ (levelOf (panner, "Rs"), -35.0);

    panner.updateSourceLevel ("C", 0.0f);
    EXPECT_DOUBLE_EQ (levelOf (panner, "C"), -70.0);

    panner.updateSourceLevel ("Rtb", -1.0f); // limited to -90 dB
    EXPECT_DOUBLE_EQ (levelOf (panner, "Rtb"), -90.0);
    // A speaker name writes only that speaker, so Ltb keeps -35.
    EXPECT_DOUBLE_EQ (levelOf (panner, "Ltb"), -35.0);

    // An unknown name and an angle for the unpaired C are both ignored.
    panner.updateSourceLevel ("X", 1.0f);
    panner.updatePairAngle ("C", 0.5f);
    EXPECT_DOUBLE_EQ (azimuthOf (panner, "C"), 0.0);

    // A written angle is (1 - value) × 180, so 0.25 gives 135°, mirrored to -135° on the right.
    panner.updatePairAngle ("Ltb/Rtb", 0.25f);
    EXPECT_DOUBLE_EQ (azimuthOf (panner, "Ltb"), 135.0);
    EXPECT_DOUBLE_EQ (azimuthOf (panner, "Rtb"), -135.0);

    EXPECT_TRUE (log.entries.empty());

    // Writing in does not leave the callbacks suppressed.
    panner.setGroupLevel ("C", -6.0);
    panner.notifyPairAngleChanged (4);
    ASSERT_EQ (log.entries.size(), 2u);
    EXPECT_EQ (log.entries[0].kind, "level");
    EXPECT_EQ (log.entries[0].name, "C");
    EXPECT_EQ (log.entries[1].kind, "angle");
    EXPECT_EQ (log.entries[1].name, "Ltb/Rtb");
    EXPECT_FLOAT_EQ (log.entries[1].value, 0.25f);
}

// Reported levels are (dB + 70) / 70: -3 gives 0.9571429, -70 gives 0 and 0 gives 1.
TEST_F (PannerModel, ReportsLevelsAndAnglesAsNormalisedValues)
{
    setLevel ("C", -70.0);
    setLevel ("Ls/Rs", -3.0);
    panner.notifyLevelChanged (panner.findSpeakerIndex ("Rs"));
    panner.setGroupLevel ("C", -70.0);
    panner.setGroupLevel ("Ls", 0.0); // a speaker name addresses that speaker alone
    // Indexes -1 and 12 lie outside the twelve speakers and report nothing.
    panner.notifyLevelChanged (-1);
    panner.notifyLevelChanged (12);

    ASSERT_EQ (log.entries.size(), 3u);
    EXPECT_EQ (log.entries[0].name, "Ls/Rs");
    EXPECT_FLOAT_EQ (log.entries[0].value, 0.9571429f);
    EXPECT_EQ (log.entries[1].name, "C");
    EXPECT_FLOAT_EQ (log.entries[1].value, 0.0f);
    EXPECT_EQ (log.entries[2].name, "Ls/Rs");
    EXPECT_FLOAT_EQ (log.entries[2].value, 1.0f);
    // The "Ls" write changed only Ls, so Rs keeps -3 dB even though the report names the pair.
    EXPECT_DOUBLE_EQ (levelOf (panner, "Rs"), -3.0);

    // 30° gives 1 - 30/180 = 0.8333333, 180° gives 0 and 90° gives 0.5. Pair indexes 5 and -1 lie
    // outside the five pairs and read 0.5.
    EXPECT_FLOAT_EQ (panner.pairAngleNormalised (0), 0.8333333f);
    setAngle ("Lrs/Rrs", 180.0);
    EXPECT_FLOAT_EQ (panner.pairAngleNormalised (2), 0.0f);
    setAngle ("Lrs/Rrs", 90.0);
    EXPECT_FLOAT_EQ (panner.pairAngleNormalised (2), 0.5f);
    EXPECT_FLOAT_EQ (panner.pairAngleNormalised (5), 0.5f);
    EXPECT_FLOAT_EQ (panner.pairAngleNormalised (-1), 0.5f);
}

TEST_F (PannerModel, IgnoresValuesThatAreNotNumbers)
{
    // NaN levels and angles, and an infinite angle, leave every value as it was.
    const auto notANumber = std::numeric_limits<float>::quiet_NaN();
    panner.updateSourceLevel ("L/R", notANumber);
    panner.updateSourceLevel ("C", notANumber);
    panner.updatePairAngle ("L/R", notANumber);
    panner.updatePairAngle ("Ls/Rs", std::numeric_limits<float>::infinity());
    EXPECT_DOUBLE_EQ (levelOf (panner, "R"), -20.0);
    EXPECT_DOUBLE_EQ (levelOf (panner, "C"), -20.0);
    EXPECT_DOUBLE_EQ (azimuthOf (panner, "R"), -30.0);
    EXPECT_DOUBLE_EQ (azimuthOf (panner, "Ls"), 110.0);

    // Out-of-range levels are limited instead.
    panner.updateSourceLevel ("C", std::numeric_limits<float>::infinity());
    // Positive infinity is limited to the 0 dB top.
    EXPECT_DOUBLE_EQ (levelOf (panner, "C"), 0.0);

    // A meter fed a value that is not a number falls as from silence and keeps working.
    const auto meter = [&] { return panner.getSpeakers()[0].meter; };
    // The first push rises to 0.7. NaN then counts as a zero target and scales by the release
    // factor to 0.616. The next full peak rises again from there.
    panner.pushMeterLevel (SlotL, 1.0f);
    panner.pushMeterLevel (SlotL, notANumber);
    EXPECT_NEAR (meter(), 0.7f * 0.88f, 1.0e-6);
    panner.pushMeterLevel (SlotL, 1.0f);
    EXPECT_TRUE (std::isfinite (meter()));
    EXPECT_GT (meter(), 0.7f * 0.88f);
}

TEST_F (PannerModel, SkipsEmptyCallbacks)
{
    // bare has no callbacks attached. The setters still apply the value and simply skip reporting.
    PannerComponent bare;
    bare.setGroupLevel ("L/R", -3.0);
    bare.notifyPairAngleChanged (0);
    EXPECT_DOUBLE_EQ (levelOf (bare, "R"), -3.0);
}

TEST_F (PannerModel, SmoothsMetersWithFastAttackAndSlowRelease)
{
    const auto meter = [&] (const char* name)
    { return panner.getSpeakers()[(size_t) panner.findSpeakerIndex (name)].meter; };

    // The attack moves 0.7 of the way to the target on each push: 0 → 0.7 → 0.91 → 0.973.
    const float rising[] = {0.7f, 0.91f, 0.973f};
    for (const auto expected : rising)
    {
        panner.pushMeterLevel (SlotL, 1.0f);
        EXPECT_NEAR (meter ("L"), expected, 1.0e-6);
    }
    // Forty pushes settle exactly at 1, so a peak of 2 is treated as full scale.
    for (int i = 0; i < 40; ++i)
        panner.pushMeterLevel (SlotL, 2.0f); // above 0 dB counts as full
    EXPECT_FLOAT_EQ (meter ("L"), 1.0f);

    // Towards silence the meter is scaled by 0.88 on each push: 1 → 0.88 → 0.7744.
    const float falling[] = {0.88f, 0.7744f};
    for (const auto expected : falling)
    {
        panner.pushMeterLevel (SlotL, 0.0f);
        EXPECT_NEAR (meter ("L"), expected, 1.0e-6);
    }

    // -48 dB and negative peaks are silence; half scale (-6 dB) aims at 0.875.
    panner.pushMeterLevel (SlotR, 0.00398f);
    panner.pushMeterLevel (SlotC, -0.5f);
    panner.pushMeterLevel (SlotLFE, 0.5f);
    EXPECT_EQ (meter ("R"), 0.0f);
    EXPECT_EQ (meter ("C"), 0.0f);
    // A peak's target is 1 - (−dB)/48: 0.5 is -6.0206 dB, so the target is about 0.8746, and the
    // first push reaches 0.7 of it.
    EXPECT_NEAR (meter ("LFE"), 0.7f * (1.0f - 6.0206f / 48.0f), 1.0e-4);
}

TEST_F (PannerModel, CollectsGoniometerPointsEveryNthSample)
{
    // The left channel ramps through i/256 and the right stays at 0.25, so each dot shows which
    // sample it came from.
    std::vector<float> left (256), right (256);
    for (size_t i = 0; i < left.size(); ++i)
    {
        left[i] = (float) i / 256.0f;
        right[i] = 0.25f;
    }

    const struct
    {
        int count;
        int points;
    } cases[] = {{0, 0}, {1, 1}, {63, 63}, {64, 32}, {95, 48}, {100, 34}, {256, 32}};
    for (const auto& c : cases)
    {
        PannerComponent fresh;
        fresh.pushSourceSamples (left.data(), right.data(), c.count);
        EXPECT_EQ (fresh.getSourceDotWriteIndex(), c.points) << c.count << " samples";
        // The newest point has intensity 1, and the slot at the write index is still empty at 0.
        EXPECT_EQ (fresh.getSourceDotIntensities()[(size_t) c.points], 0.0f);
        if (c.points > 0)
        {
            EXPECT_EQ (fresh.getSourceDotIntensities()[(size_t) c.points - 1], 1.0f);
        }
    }

    // Points are (mid, side); with 100 samples every third pair is taken.
    panner.pushSourceSamples (left.data(), right.data(), 100);
    const auto& dots = panner.getSourceDots();
    // With step 3, dot 1 comes from sample 3 and dot 33 from sample 99. Each dot holds (mid,
    // side), halving the sum and the difference.
    EXPECT_EQ (dots[1], juce::Point<float> ((left[3] + 0.25f) * 0.5f, (left[3] - 0.25f) * 0.5f));
    EXPECT_EQ (dots[33], juce::Point<float> ((left[99] + 0.25f) * 0.5f, (left[99] - 0.25f) * 0.5f));

    // The ring wraps after 512 points.
    for (int i = 0; i < 14; ++i)
        panner.pushSourceSamples (left.data(), right.data(), 256);
    // 34 + 14 × 32 = 482. Adding 63 more gives 545 mod 512 = 33. Slot 0 receives sample 30, since
    // 482 + 30 = 512.
    EXPECT_EQ (panner.getSourceDotWriteIndex(), (34 + 14 * 32) % 512);
    panner.pushSourceSamples (left.data(), right.data(), 63);
    EXPECT_EQ (panner.getSourceDotWriteIndex(), (34 + 14 * 32 + 63) % 512);
    EXPECT_EQ (dots[0], juce::Point<float> ((left[30] + 0.25f) * 0.5f, (left[30] - 0.25f) * 0.5f));

    // Null buffers and a hidden goniometer add nothing.
    const auto before = panner.getSourceDotWriteIndex();
    // Null buffers and a hidden goniometer leave the write index where it was.
    panner.pushSourceSamples (nullptr, right.data(), 10);
    panner.pushSourceSamples (left.data(), nullptr, 10);
    panner.showSourceDots = false;
    panner.pushSourceSamples (left.data(), right.data(), 10);
    EXPECT_EQ (panner.getSourceDotWriteIndex(), before);
}

TEST_F (PannerModel, FadesGoniometerPointsOnEachTick)
{
    const float sample = 0.5f;
    panner.pushSourceSamples (&sample, &sample, 1);

    // Each tick scales every intensity by 0.95. 0.95^58 ≈ 0.051 stays above 0.05, and 0.95^59 ≈
    // 0.0485 falls below it.
    panner.timerCallback();
    EXPECT_FLOAT_EQ (panner.getSourceDotIntensities()[0], 0.95f);

    for (int tick = 1; tick < 58; ++tick)
        panner.timerCallback();
    EXPECT_GE (panner.getSourceDotIntensities()[0], 0.05f);
    panner.timerCallback();
    EXPECT_LT (panner.getSourceDotIntensities()[0], 0.05f);
    // An empty slot stays at 0 through every tick.
    EXPECT_EQ (panner.getSourceDotIntensities()[1], 0.0f);

    // The tick touches no meters, levels or angles.
    EXPECT_DOUBLE_EQ (levelOf (panner, "L"), -20.0);
    EXPECT_DOUBLE_EQ (azimuthOf (panner, "L"), 30.0);
}
} // namespace
