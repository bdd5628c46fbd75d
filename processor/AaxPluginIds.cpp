/*
 * Turns a main input/output pair into a four-character AAX plug-in id. It looks up each set's
 * position in a fixed table and advances a letter by that position. The table is built once, on
 * first use, and its order must not change, since every position becomes part of an id a host
 * knows. The processor's id function picks the native or AudioSuite variant.
 */
#include "AaxPluginIds.h"

#include "AaxChannelSets.h"
#include "SimpleGainAudioProcessor.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vantor::aax
{
namespace
{
constexpr std::string_view validCharacters{"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"};

const std::array<juce::AudioChannelSet, 35>& idChannelSets()
{
    namespace C = channel_sets;
    using S = juce::AudioChannelSet;
    // Function-local static, so the sets are created on the first call and reused afterwards.
    // Inserting or reordering entries changes the id of every set after the change.
    static const std::array<juce::AudioChannelSet, 35> sets{
        S::disabled(),
        S::mono(),
        S::stereo(),
        S::createLCR(),
        S::createLCRS(),
        S::quadraphonic(),
        S::create5point0(),
        S::create5point1(),
        S::create6point0(),
        S::create6point1(),
        S::create7point0(),
        S::create7point1(),
        S::create7point0SDDS(),
        S::create7point1SDDS(),
        S::create7point0point2(),
        S::create7point1point2(),
        S::ambisonic (1),
        S::ambisonic (2),
        S::ambisonic (3),
        C::surround502(),
        S::create5point1point2(),
        C::surround504(),
        S::create5point1point4(),
        S::create7point0point4(),
        S::create7point1point4(),
        C::surround706(),
        S::create7point1point6(),
        C::surround904(),
        C::surround914(),
        C::surround906(),
        S::create9point1point6(),
        S::ambisonic (4),
        S::ambisonic (5),
        S::ambisonic (6),
        S::ambisonic (7),
    };
    return sets;
}

char advance (char base, const juce::AudioChannelSet& set)
{
    const auto& sets = idChannelSets();
    // A set not in the table yields position 35, which the check below turns into an unchanged
    // base. For example, stereo is at 2, so advance('a', stereo) gives 'c', and
    // create7point1point4 is at 24, giving 'y'.
    const auto position = (size_t) std::distance (sets.begin(), std::find (sets.begin(), sets.end(), set));
    const auto index = validCharacters.find (base) + position;

    if (position >= sets.size() || index >= validCharacters.size())
        return base;

    return validCharacters[index];
}

std::uint32_t pluginId (char second, const juce::AudioChannelSet& mainInput, const juce::AudioChannelSet& mainOutput)
{
    // With a stereo input and a 7.1.4 output, the native code is 'j', 'c', 'c', 'y'.
    const char code[4]{'j', second, advance ('a', mainInput), advance ('a', mainOutput)};
    return juce::ByteOrder::bigEndianInt (code);
}
} // namespace

std::uint32_t nativePluginId (const juce::AudioChannelSet& mainInput, const juce::AudioChannelSet& mainOutput)
{
    return pluginId ('c', mainInput, mainOutput);
}

std::uint32_t audioSuitePluginId (const juce::AudioChannelSet& mainInput, const juce::AudioChannelSet& mainOutput)
{
    return pluginId ('y', mainInput, mainOutput);
}
} // namespace vantor::aax

juce::int32 SimpleGainAudioProcessor::VANTOR_AAX_PLUGIN_ID_FUNCTION (const juce::AudioChannelSet& mainInput,
                                                                     const juce::AudioChannelSet& mainOutput,
                                                                     bool idForAudioSuite) const
{
    using namespace vantor::aax;
    const auto id =
        idForAudioSuite ? audioSuitePluginId (mainInput, mainOutput) : nativePluginId (mainInput, mainOutput);
    return (juce::int32) id;
}
