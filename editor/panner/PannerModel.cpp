/*
 * Holds the panner's model: the speakers and mirrored pairs, lookups by name, and the conversions
 * between them and host parameter values. buildDefaultLayout adds the speakers in output-slot
 * order, so a speaker's index is its slot, and links the two speakers of each pair to it through
 * pairIndex. User edits go out through notifyLevelChanged and notifyPairAngleChanged. Host values
 * come in through updateSourceLevel and updatePairAngle, which set suppressCallbacks while writing
 * so that the notifiers send nothing during the write. pushMeterLevel and pushSourceSamples feed
 * the halo meters and the goniometer ring buffer that PannerPainting draws.
 */
#include "PannerComponent.h"
#include "theme/SpeakerColours.h"

#include "SourceGroups.h"
#include "SourceLevel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Meter display range: -48 dB and below show nothing, 0 dB and above full.
constexpr float meterFloorDb = -48.0f;
// On each push, the meter moves this fraction of the way up towards a higher target, and
// meterRelease is the fraction it moves down towards a lower one. Example: rising from 0 towards
// 1, the meter reads 0.7 after one push; falling from 1 towards 0, it reads 0.88.
constexpr float meterAttack = 0.7f;
constexpr float meterRelease = 0.12f;

// The goniometer takes about 32 points from a full read.
constexpr int sourceDotsPerRead = 32;

// Where each speaker stands, and its colour, until the editor first shows the
// parameters; in slot order, the two speakers of a pair at +a and -a.
struct SpeakerSetUp
{
    OutputSlot slot;
    double azimuth;
    double level;
    std::uint32_t colour;
};

constexpr std::array<SpeakerSetUp, numOutputSlots> speakerSetUps{{
    {SlotL, 30.0, -20.0, speaker_colours::front},
    {SlotR, -30.0, -20.0, speaker_colours::front},
    {SlotC, 0.0, -20.0, speaker_colours::centre},
    {SlotLFE, 0.0, -20.0, speaker_colours::lfe},
    {SlotLs, 110.0, -20.0, speaker_colours::surround},
    {SlotRs, -110.0, -20.0, speaker_colours::surround},
    {SlotLrs, 150.0, -20.0, speaker_colours::rearSurround},
    {SlotRrs, -150.0, -20.0, speaker_colours::rearSurround},
    {SlotLtf, 45.0, -35.0, speaker_colours::frontHeight},
    {SlotRtf, -45.0, -35.0, speaker_colours::frontHeight},
    {SlotLtb, 120.0, -35.0, speaker_colours::rearHeight},
    {SlotRtb, -120.0, -35.0, speaker_colours::rearHeight},
}};

// buildDefaultLayout and pushMeterLevel index speakers by slot, and this check keeps that valid.
static_assert (isInSlotOrder (speakerSetUps), "a speaker's index is its output slot");

// The mirrored pairs, by their group names; the centre is a group of one
// speaker, named as its group, and the LFE speaker is in no group.
struct PairSetUp
{
    const char* name;
    OutputSlot left;
    OutputSlot right;
};

// Each entry's position in this array becomes its pair index.
constexpr std::array<PairSetUp, 5> pairSetUps{{
    {source_group_names::frontPair, SlotL, SlotR},
    {source_group_names::surroundPair, SlotLs, SlotRs},
    {source_group_names::rearSurroundPair, SlotLrs, SlotRrs},
    {source_group_names::frontHeightPair, SlotLtf, SlotRtf},
    {source_group_names::rearHeightPair, SlotLtb, SlotRtb},
}};
} // namespace

// Rebuilds the layout from scratch, so calling it again drops any edited angles and levels. The
// first loop adds every speaker outside any pair. The second loop sets both speakers of each pair
// to that pair's position, so the centre and LFE keep the pair index set in the first loop. Each
// pair gets an angle range of 0 to 180 degrees.
void PannerComponent::buildDefaultLayout()
{
    speakers.clear();
    pairs.clear();

    for (const auto& setUp : speakerSetUps)
        speakers.push_back (
            {outputSlotNames[(size_t) setUp.slot].name, setUp.azimuth, setUp.level, setUp.colour, 0.0f, -1});

    for (const auto& pair : pairSetUps)
    {
        // Indexing speakers by pair.left works only because a speaker's index equals its slot.
        speakers[(size_t) pair.left].pairIndex = (int) pairs.size();
        speakers[(size_t) pair.right].pairIndex = (int) pairs.size();
        pairs.push_back ({pair.name, pair.left, pair.right, 0.0, 180.0});
    }
}

bool PannerComponent::isValidSpeaker (int index) const
{
    return index >= 0 && index < (int) speakers.size();
}

bool PannerComponent::isValidPair (int index) const
{
    return index >= 0 && index < (int) pairs.size();
}

// A linear search: the first match wins, and −1 means there is no such name.
int PannerComponent::findPairIndex (const juce::String& name) const
{
    for (size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].name == name)
            return (int) i;
    return -1;
}

int PannerComponent::findSpeakerIndex (const juce::String& name) const
{
    for (size_t i = 0; i < speakers.size(); ++i)
        if (speakers[i].name == name)
            return (int) i;
    return -1;
}

// Pair names are tried before speaker names. A pair name yields its left and right speakers, a
// speaker name yields that speaker, and an unknown name yields an empty list.
std::vector<int> PannerComponent::speakersOfGroup (const juce::String& name) const
{
    const auto pair = findPairIndex (name);
    if (pair >= 0)
        return {pairs[(size_t) pair].leftIndex, pairs[(size_t) pair].rightIndex};

    const auto speaker = findSpeakerIndex (name);
    if (speaker >= 0)
        return {speaker};

    return {};
}

// A paired speaker is named by its pair and any other speaker by its own name; an invalid index,
// such as a focus of −1, gives an empty string.
juce::String PannerComponent::groupNameOf (int speakerIndex) const
{
    if (!isValidSpeaker (speakerIndex))
        return {};

    const auto& speaker = speakers[(size_t) speakerIndex];
    return isValidPair (speaker.pairIndex) ? pairs[(size_t) speaker.pairIndex].name : speaker.name;
}

// Every speaker in the group takes the new level, but only one notification goes out, for the
// first speaker, since all of them resolve to the same group name.
void PannerComponent::setGroupLevel (const juce::String& groupName, double levelDb)
{
    const auto indexes = speakersOfGroup (groupName);
    if (indexes.empty())
        return;

    for (const auto index : indexes)
        speakers[(size_t) index].level = levelDb;

    notifyLevelChanged (indexes.front());
}

void PannerComponent::notifyLevelChanged (int speakerIndex)
{
    if (suppressCallbacks || !onSourceLevelChanged || !isValidSpeaker (speakerIndex))
        return;

    const auto level = speakers[(size_t) speakerIndex].level;
    // sourceLevelOfDb maps the dB level to the parameter scale, and the result is clamped to 0..1
    // before it is sent.
    const auto value = juce::jlimit (0.0, 1.0, sourceLevelOfDb (level));
    onSourceLevelChanged (groupNameOf (speakerIndex), (float) value);
}

// Maps the left speaker's absolute azimuth into the pair's range, reversed so that the minimum
// angle gives 1 and the maximum gives 0. Example: an azimuth of 30 in a 0..180 range gives 1 −
// 30/180 ≈ 0.833. An invalid pair or speaker, or a range of zero or less, gives the middle value,
// 0.5.
float PannerComponent::pairAngleNormalised (int pairIndex) const
{
    if (!isValidPair (pairIndex))
        return 0.5f;

    const auto& pair = pairs[(size_t) pairIndex];
    const auto span = pair.maxAngle - pair.minAngle;
    if (!isValidSpeaker (pair.leftIndex) || span <= 0.0)
        return 0.5f;

    const auto azimuth = std::abs (speakers[(size_t) pair.leftIndex].azimuth);
    const auto value = (float) (1.0 - (azimuth - pair.minAngle) / span);
    return juce::jlimit (0.0f, 1.0f, value);
}

void PannerComponent::notifyPairAngleChanged (int pairIndex)
{
    if (suppressCallbacks || !onPairAngleChanged || !isValidPair (pairIndex))
        return;

    onPairAngleChanged (pairs[(size_t) pairIndex].name, pairAngleNormalised (pairIndex));
}

void PannerComponent::updateSourceLevel (const juce::String& name, float value)
{
    // While this flag is set, notifyLevelChanged and notifyPairAngleChanged send nothing.
    suppressCallbacks = true;

    // A value that is not a number (a host can pass one on as a parameter value) writes nothing.
    if (!std::isnan (value))
    {
        // The level is held between −90 and 0 dB whatever dbOfSourceLevel returns, and a pair name
        // is tried before a speaker name, as in speakersOfGroup.
        const auto levelDb = juce::jlimit (-90.0, 0.0, dbOfSourceLevel ((double) value));
        const auto pair = findPairIndex (name);
        const auto speaker = findSpeakerIndex (name);
        if (pair >= 0)
        {
            for (const auto index : {pairs[(size_t) pair].leftIndex, pairs[(size_t) pair].rightIndex})
                if (isValidSpeaker (index))
                    speakers[(size_t) index].level = levelDb;
        }
        else if (speaker >= 0)
        {
            speakers[(size_t) speaker].level = levelDb;
        }
    }

    suppressCallbacks = false;
    // Repaints even when the value was not a number and nothing was written.
    repaint();
}

// Reverses pairAngleNormalised. Example: a value of 0.833 in a 0..180 range gives 180 × 0.167 ≈
// 30, so the left speaker takes +30 and the right −30 and the pair stays mirrored. Infinite values
// are refused as well as NaN.
void PannerComponent::updatePairAngle (const juce::String& pairName, float value)
{
    const auto pairIndex = findPairIndex (pairName);
    if (pairIndex < 0 || !std::isfinite (value)) // an angle that is not a number writes nothing
        return;

    const auto& pair = pairs[(size_t) pairIndex];
    if (!isValidSpeaker (pair.leftIndex) || !isValidSpeaker (pair.rightIndex))
        return;

    suppressCallbacks = true;
    const auto azimuth = pair.minAngle + (pair.maxAngle - pair.minAngle) * (1.0 - (double) value);
    speakers[(size_t) pair.leftIndex].azimuth = azimuth;
    speakers[(size_t) pair.rightIndex].azimuth = -azimuth;
    suppressCallbacks = false;
    repaint();
}

void PannerComponent::pushMeterLevel (OutputSlot slot, float linearPeak)
{
    const auto index = (int) slot; // the speakers stand in slot order
    if (!isValidSpeaker (index))
        return;

    const auto peak = linearPeak > 0.0f ? linearPeak : 0.0f; // not a number counts as silence
    const auto levelDb = peak > 0.0f ? std::max (20.0f * std::log10 (peak), -100.0f) : -100.0f;
    const auto target = juce::jlimit (0.0f, 1.0f, (levelDb - meterFloorDb) / -meterFloorDb);

    auto& meter = speakers[(size_t) index].meter;
    meter += (target - meter) * (target > meter ? meterAttack : meterRelease);
}

// Takes about sourceDotsPerRead evenly spaced samples from each block: 512 samples give a step of
// 16 and 32 dots, 100 give a step of 3 and 34 dots, and any count under 32 uses every sample. Each
// sample becomes a mid/side point, written at full intensity over the oldest entry in the ring of
// panner::sourceDotCount entries. A count of zero or less writes nothing.
void PannerComponent::pushSourceSamples (const float* left, const float* right, int count)
{
    if (!showSourceDots || left == nullptr || right == nullptr)
        return;

    const auto step = std::max (1, count / sourceDotsPerRead);
    for (int i = 0; i < count; i += step)
    {
        const auto slot = (size_t) sourceDotWriteIndex;
        sourceDots[slot] = {(left[i] + right[i]) * 0.5f, (left[i] - right[i]) * 0.5f};
        sourceDotIntensities[slot] = 1.0f;
        sourceDotWriteIndex = (sourceDotWriteIndex + 1) % panner::sourceDotCount;
    }
}
