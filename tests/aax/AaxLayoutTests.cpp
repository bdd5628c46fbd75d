/*
 * Checks the mapping between JUCE channel sets and AAX stem formats, the plug-in ids derived from
 * an input/output pair, and which main-bus pairs SimpleGainAudioProcessor accepts. Stem formats
 * are converted both ways and the round trip must be exact; the id tests compare nativePluginId
 * and audioSuitePluginId with expected four-character codes; the layout tests ask
 * fullLayoutForMainBuses about each pair and check the processor's own layout is left as it was.
 */
#include "AaxBusLayouts.h"
#include "AaxChannelSets.h"
#include "AaxDescriptionText.h"
#include "AaxPluginIds.h"
#include "AaxStemFormats.h"
#include "SimpleGainAudioProcessor.h"

#include <gtest/gtest.h>

#include <set>

using namespace vantor::aax;
using S = juce::AudioChannelSet;

namespace
{
// 5.1 with side surrounds instead of the rear ones of create5point1, a set that has no stem format
// and no id character.
S fivePointOneSide()
{
    return S::channelSetWithChannels (
        {S::left, S::right, S::centre, S::LFE, S::leftSurroundSide, S::rightSurroundSide});
}
} // namespace

TEST (AaxStemFormats, EveryFormatMapsToADistinctSetWithItsChannelCountAndBack)
{
    const auto& formats = describedStemFormats();
    ASSERT_EQ (formats.size(), 34u);

    std::set<StemFormat> seenFormats;
    std::vector<S> seenSets;
    for (const auto format : formats)
    {
        SCOPED_TRACE (format);
        const auto set = channelSetForStemFormat (format);

        // The low 16 bits of a format are its channel count: 0x001A000C gives 12, the size of
        // 7.1.4.
        EXPECT_EQ (set.size(), format & 0xffff);
        EXPECT_EQ (stemFormatForChannelSet (set), format);
        // insert reports a repeated format, and the linear search catches two formats mapping to
        // the same set.
        EXPECT_TRUE (seenFormats.insert (format).second);
        EXPECT_EQ (std::find (seenSets.begin(), seenSets.end(), set), seenSets.end());
        seenSets.push_back (set);
    }
}

TEST (AaxStemFormats, NamedFormatsAndSetsWithoutAFormat)
{
    EXPECT_EQ (stemFormatForChannelSet (S::stereo()), 0x00010002);
    EXPECT_EQ (stemFormatForChannelSet (S::create5point1()), 0x00060006);
    EXPECT_EQ (stemFormatForChannelSet (S::create7point1()), 0x000C0008);
    EXPECT_EQ (stemFormatForChannelSet (S::create7point1point2()), 0x000D000A);
    EXPECT_EQ (stemFormatForChannelSet (S::create7point1point4()), 0x001A000C);
    EXPECT_EQ (stemFormatForChannelSet (S::disabled()), stem::none);

    // A set without a format gives an empty optional, unlike disabled, which maps to stem::none;
    // the other way round, stem::none and a format outside the list both give a disabled set.
    EXPECT_FALSE (stemFormatForChannelSet (fivePointOneSide()).has_value());
    EXPECT_FALSE (stemFormatForChannelSet (S::discreteChannels (5)).has_value());
    EXPECT_TRUE (channelSetForStemFormat (stem::none).isDisabled());
    EXPECT_TRUE (channelSetForStemFormat (makeStemFormat (99, 3)).isDisabled());
}

TEST (AaxPluginIds, CharactersAdvanceByChannelSetPositions)
{
    struct Case
    {
        S input, output;
        TypeId native, audioSuite;
    };
    // Each id is "jc" (native) or "jy" (AudioSuite) followed by one character for the input set
    // and one for the output. From these cases, disabled gives 'a', mono 'b' and stereo 'c', so
    // stereo to 5.1 gives "jcch".
    const Case cases[]{
        {S::stereo(), S::create5point1(), fourCharCode ("jcch"), fourCharCode ("jych")},
        {S::stereo(), S::create7point1point4(), fourCharCode ("jccy"), fourCharCode ("jycy")},
        {S::create7point1point4(), S::create7point1point4(), fourCharCode ("jcyy"), fourCharCode ("jyyy")},
        {S::disabled(), S::mono(), fourCharCode ("jcab"), fourCharCode ("jyab")},
        {S::create7point0(), S::create7point0SDDS(), fourCharCode ("jckm"), fourCharCode ("jykm")},
        {S::ambisonic (7), channel_sets::surround906(), fourCharCode ("jcID"), fourCharCode ("jyID")},
        // A set outside the list leaves its character alone.
        {fivePointOneSide(), S::create7point1point4(), fourCharCode ("jcay"), fourCharCode ("jyay")},
        {S::stereo(), S::discreteChannels (3), fourCharCode ("jcca"), fourCharCode ("jyca")},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (fourCharText (c.native));
        EXPECT_EQ (nativePluginId (c.input, c.output), c.native);
        EXPECT_EQ (audioSuitePluginId (c.input, c.output), c.audioSuite);
    }
}

TEST (AaxBusLayouts, PairsTheProcessorAcceptsOrRefuses)
{
    SimpleGainAudioProcessor processor;

    struct Case
    {
        const char* name;
        S input, output;
        bool accepted;
    };
    const Case cases[]{
        {"stereo to 7.1.4", S::stereo(), S::create7point1point4(), true},
        {"stereo to 5.1", S::stereo(), S::create5point1(), true},
        {"7.1.2 to 7.1.2", S::create7point1point2(), S::create7point1point2(), true},
        {"5.1 to 5.1", S::create5point1(), S::create5point1(), true},
        {"5.1 to 7.1.4", S::create5point1(), S::create7point1point4(), false},
        {"7.1 to 7.1.4", S::create7point1(), S::create7point1point4(), false},
        {"mono to 7.1.4", S::mono(), S::create7point1point4(), false},
        {"mono to mono", S::mono(), S::mono(), false},
        {"stereo to stereo", S::stereo(), S::stereo(), false},
        {"stereo to 7.1.6", S::stereo(), S::create7point1point6(), false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A layout comes back only for a pair the processor accepts, and then its main buses are
        // exactly the requested sets.
        const auto layout = fullLayoutForMainBuses (processor, c.input, c.output);
        ASSERT_EQ (layout.has_value(), c.accepted);
        if (layout.has_value())
        {
            EXPECT_EQ (layout->getMainInputChannelSet(), c.input);
            EXPECT_EQ (layout->getMainOutputChannelSet(), c.output);
        }
    }

    // Asking leaves the processor's own layout as it was.
    EXPECT_EQ (processor.getBusesLayout().getMainInputChannelSet(), S::stereo());
    EXPECT_EQ (processor.getBusesLayout().getMainOutputChannelSet(), S::create7point1point4());
}
