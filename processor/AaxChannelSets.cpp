/*
 * Builds immersive channel sets by appending channel types, in list order, to a framework-created
 * base set or to another set built here. The base is taken by value, so each call returns a fresh
 * set. surround914 and surround906 both start from surround904.
 */
#include "AaxChannelSets.h"

namespace vantor::aax::channel_sets
{
namespace
{
using S = juce::AudioChannelSet;

// Copies the base and adds each type after its existing channels, in the order listed.
juce::AudioChannelSet withChannels (juce::AudioChannelSet set, std::initializer_list<S::ChannelType> types)
{
    for (auto type : types)
        set.addChannel (type);
    return set;
}
} // namespace

juce::AudioChannelSet surround502()
{
    return withChannels (S::create5point0(), {S::topSideLeft, S::topSideRight});
}

juce::AudioChannelSet surround504()
{
    return withChannels (S::create5point0(), {S::topFrontLeft, S::topFrontRight, S::topRearLeft, S::topRearRight});
}

juce::AudioChannelSet surround706()
{
    return withChannels (S::create7point0point4(), {S::topSideLeft, S::topSideRight});
}

juce::AudioChannelSet surround904()
{
    return withChannels (S::create7point0point4(), {S::wideLeft, S::wideRight});
}

juce::AudioChannelSet surround914()
{
    return withChannels (surround904(), {S::LFE});
}

juce::AudioChannelSet surround906()
{
    return withChannels (surround904(), {S::topSideLeft, S::topSideRight});
}
} // namespace vantor::aax::channel_sets
