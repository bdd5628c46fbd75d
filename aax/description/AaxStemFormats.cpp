/*
 * Maps between AAX stem formats and JUCE channel sets through one static table, which also fixes
 * the order in which the description tries formats. Both lookups scan the table and return the
 * first match, and describedStemFormats copies the formats out once. The disabled set and stem
 * none are handled outside the table.
 */
#include "AaxStemFormats.h"

#include "AaxChannelSets.h"

namespace vantor::aax
{
namespace
{
// One table row: a format and the channel set it stands for.
struct StemFormatEntry
{
    StemFormat format;
    juce::AudioChannelSet set;
};

// Every stem format in the order the description tries them. The indices not
// fixed by the formats above are this layer's own.
const std::vector<StemFormatEntry>& stemFormatTable()
{
    namespace S = channel_sets;
    // Built once, on first use. Each format packs an index and a channel count, for example
    // makeStemFormat (5, 5) is 0x00050005; the count matches the set's channels, such as 16 for
    // third-order ambisonics.
    static const std::vector<StemFormatEntry> table{
        {makeStemFormat (0, 1), juce::AudioChannelSet::mono()},
        {stem::stereo, juce::AudioChannelSet::stereo()},
        {makeStemFormat (2, 3), juce::AudioChannelSet::createLCR()},
        {makeStemFormat (3, 4), juce::AudioChannelSet::createLCRS()},
        {makeStemFormat (4, 4), juce::AudioChannelSet::quadraphonic()},
        {makeStemFormat (5, 5), juce::AudioChannelSet::create5point0()},
        {stem::surround51, juce::AudioChannelSet::create5point1()},
        {makeStemFormat (7, 6), juce::AudioChannelSet::create6point0()},
        {makeStemFormat (8, 7), juce::AudioChannelSet::create6point1()},
        {makeStemFormat (9, 7), juce::AudioChannelSet::create7point0SDDS()},
        {makeStemFormat (10, 8), juce::AudioChannelSet::create7point1SDDS()},
        {makeStemFormat (11, 7), juce::AudioChannelSet::create7point0()},
        {stem::surround71, juce::AudioChannelSet::create7point1()},
        {makeStemFormat (14, 9), juce::AudioChannelSet::create7point0point2()},
        {stem::surround712, juce::AudioChannelSet::create7point1point2()},
        {makeStemFormat (15, 4), juce::AudioChannelSet::ambisonic (1)},
        {makeStemFormat (16, 9), juce::AudioChannelSet::ambisonic (2)},
        {makeStemFormat (17, 16), juce::AudioChannelSet::ambisonic (3)},
        {makeStemFormat (20, 7), S::surround502()},
        {makeStemFormat (21, 8), juce::AudioChannelSet::create5point1point2()},
        {makeStemFormat (22, 9), S::surround504()},
        {makeStemFormat (23, 10), juce::AudioChannelSet::create5point1point4()},
        {makeStemFormat (25, 11), juce::AudioChannelSet::create7point0point4()},
        {stem::surround714, juce::AudioChannelSet::create7point1point4()},
        {makeStemFormat (27, 13), S::surround706()},
        {makeStemFormat (28, 14), juce::AudioChannelSet::create7point1point6()},
        {makeStemFormat (29, 13), S::surround904()},
        {makeStemFormat (30, 14), S::surround914()},
        {makeStemFormat (31, 15), S::surround906()},
        {makeStemFormat (32, 16), juce::AudioChannelSet::create9point1point6()},
        {makeStemFormat (33, 25), juce::AudioChannelSet::ambisonic (4)},
        {makeStemFormat (34, 36), juce::AudioChannelSet::ambisonic (5)},
        {makeStemFormat (35, 49), juce::AudioChannelSet::ambisonic (6)},
        {makeStemFormat (36, 64), juce::AudioChannelSet::ambisonic (7)},
    };
    return table;
}
} // namespace

const std::vector<StemFormat>& describedStemFormats()
{
    // Copied from the table once, with the same 34 formats in the same order, and kept for the
    // life of the process.
    static const auto formats = []
    {
        std::vector<StemFormat> result;
        for (const auto& entry : stemFormatTable())
            result.push_back (entry.format);
        return result;
    }();
    return formats;
}

juce::AudioChannelSet channelSetForStemFormat (StemFormat format)
{
    // Stem none has no row, so it falls through to disabled, as does any unknown format.
    for (const auto& entry : stemFormatTable())
        if (entry.format == format)
            return entry.set;

    return juce::AudioChannelSet::disabled();
}

std::optional<StemFormat> stemFormatForChannelSet (const juce::AudioChannelSet& set)
{
    // Checked before the table, which holds no disabled set.
    if (set.isDisabled())
        return stem::none;

    // The first row whose set equals the requested one wins; a layout with no row gives nothing.
    for (const auto& entry : stemFormatTable())
        if (entry.set == set)
            return entry.format;

    return std::nullopt;
}
} // namespace vantor::aax
