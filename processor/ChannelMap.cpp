/*
 * Decides which output layout a host's main output set is, and maps each engine output slot and
 * the two engine inputs onto host channel indices. classifyOutputLayout compares the set against
 * reference sets built by layoutSet. channelMapFor then asks channelTypeForSlot which channel type
 * each slot wants and looks that type up in the actual output set. The host's channel order
 * therefore decides the indices.
 */
#include "ChannelMap.h"

namespace
{
using ChannelType = juce::AudioChannelSet::ChannelType;

juce::AudioChannelSet withChannels (juce::AudioChannelSet set, std::initializer_list<ChannelType> types)
{
    for (auto type : types)
        set.addChannel (type);
    return set;
}

juce::AudioChannelSet makeSet (std::initializer_list<ChannelType> types)
{
    return withChannels ({}, types);
}

// Reference sets for classification. sidePairFor51 selects the 5.1 variant whose surround pair is
// the side pair rather than the plain surround pair.
juce::AudioChannelSet layoutSet (OutputLayoutKind kind, bool sidePairFor51 = false)
{
    using S = juce::AudioChannelSet;
    const auto set71 = makeSet ({S::left,
                                 S::right,
                                 S::centre,
                                 S::LFE,
                                 S::leftSurroundSide,
                                 S::rightSurroundSide,
                                 S::leftSurroundRear,
                                 S::rightSurroundRear});
    switch (kind)
    {
        case Layout714:
            return withChannels (set71, {S::topFrontLeft, S::topFrontRight, S::topRearLeft, S::topRearRight});
        case Layout712: return withChannels (set71, {S::topSideLeft, S::topSideRight});
        case Layout71: return set71;
        case Layout51:
            return sidePairFor51
                       ? makeSet ({S::left, S::right, S::centre, S::LFE, S::leftSurroundSide, S::rightSurroundSide})
                       : makeSet ({S::left, S::right, S::centre, S::LFE, S::leftSurround, S::rightSurround});
    }
    // Reached only for a value outside the four kinds; an empty set matches no real output.
    return {};
}

// How many slots, counted from the first, a layout routes: 12 for 7.1.4 down to 6 for 5.1. Slots
// past that count stay unrouted.
int numRoutedSlots (OutputLayoutKind kind)
{
    switch (kind)
    {
        case Layout714: return 12;
        case Layout712: return 10;
        case Layout71: return 8;
        case Layout51: return 6;
    }
    return 0;
}

// The channel type each slot seeks in the output set. In the 7.1 family the
// VST3 build sends the first surround pair to the rear channels and the second
// to the side channels; every other wrapper does it the other way about.
ChannelType
channelTypeForSlot (OutputSlot slot, OutputLayoutKind kind, const juce::AudioChannelSet& outputSet, bool isVST3)
{
    using S = juce::AudioChannelSet;
    const auto firstLeft = isVST3 ? S::leftSurroundRear : S::leftSurroundSide;
    const auto firstRight = isVST3 ? S::rightSurroundRear : S::rightSurroundSide;
    const auto secondLeft = isVST3 ? S::leftSurroundSide : S::leftSurroundRear;
    const auto secondRight = isVST3 ? S::rightSurroundSide : S::rightSurroundRear;

    switch (slot)
    {
        case SlotL: return S::left;
        case SlotR: return S::right;
        case SlotC: return S::centre;
        case SlotLFE: return S::LFE;
        // In 5.1 the slot takes whichever surround pair the host set has, trying plain surround
        // first, so both 5.1 variants are served.
        case SlotLs:
            if (kind == Layout51)
                return outputSet.getChannelIndexForType (S::leftSurround) >= 0 ? S::leftSurround : S::leftSurroundSide;
            return firstLeft;
        case SlotRs:
            if (kind == Layout51)
                return outputSet.getChannelIndexForType (S::rightSurround) >= 0 ? S::rightSurround
                                                                                : S::rightSurroundSide;
            return firstRight;
        case SlotLrs: return secondLeft;
        case SlotRrs: return secondRight;
        // In 7.1.2 the height pair is the top side pair, so these slots look for it instead of the
        // top front pair.
        case SlotLtf: return kind == Layout712 ? S::topSideLeft : S::topFrontLeft;
        case SlotRtf: return kind == Layout712 ? S::topSideRight : S::topFrontRight;
        case SlotLtb: return S::topRearLeft;
        case SlotRtb: return S::topRearRight;
        case numOutputSlots: break;
    }
    return S::unknown;
}
} // namespace

bool operator== (const ChannelMap& a, const ChannelMap& b)
{
    return a.layoutKind == b.layoutKind && a.outputMap == b.outputMap && a.inputLeftIndex == b.inputLeftIndex &&
           a.inputRightIndex == b.inputRightIndex;
}

std::optional<OutputLayoutKind> classifyOutputLayout (const juce::AudioChannelSet& set)
{
    for (auto kind : {Layout714, Layout712, Layout71})
        if (set == layoutSet (kind))
            return kind;

    if (set == layoutSet (Layout51) || set == layoutSet (Layout51, true))
        return Layout51;

    return std::nullopt;
}

ChannelMap channelMapFor (const juce::AudioChannelSet& inputSet,
                          const juce::AudioChannelSet& outputSet,
                          juce::AudioProcessor::WrapperType wrapper)
{
    ChannelMap map;
    // An output that matches no layout is treated as 7.1.4, and only the slots whose channel types
    // it happens to contain are routed.
    map.layoutKind = classifyOutputLayout (outputSet).value_or (Layout714);

    const auto leftIndex = inputSet.getChannelIndexForType (juce::AudioChannelSet::left);
    const auto rightIndex = inputSet.getChannelIndexForType (juce::AudioChannelSet::right);
    // A missing left falls back to channel 0 and a missing right to the left index. An input with
    // neither, such as mono, reads channel 0 on both sides.
    map.inputLeftIndex = leftIndex >= 0 ? leftIndex : 0;
    map.inputRightIndex = rightIndex >= 0 ? rightIndex : map.inputLeftIndex;

    const auto numOutputs = outputSet.size();
    // Any other output of fewer than six channels leaves every slot at -1, so no engine output
    // reaches the host.
    if (numOutputs >= 6)
    {
        const bool isVST3 = wrapper == juce::AudioProcessor::wrapperType_VST3;
        for (int slot = 0; slot < numRoutedSlots (map.layoutKind); ++slot)
        {
            const auto type = channelTypeForSlot (static_cast<OutputSlot> (slot), map.layoutKind, outputSet, isVST3);
            const auto index = outputSet.getChannelIndexForType (type);
            // A type absent from the set gives -1, which leaves the slot unrouted instead of
            // writing it to another slot's channel.
            if (index >= 0 && index < numOutputs)
                map.outputMap[(size_t) slot] = index;
        }
    }
    else if (numOutputs == 2)
    {
        map.outputMap[SlotL] = 0;
        map.outputMap[SlotR] = 1;
    }
    return map;
}
