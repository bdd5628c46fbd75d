#include "PannerComponent.h"
#include "caching/RepaintOnChange.h"
#include "theme/SpeakerColours.h"

#include "SourceGroups.h"
#include "SourceLevel.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int timerIntervalMs = 16;

// Meter display range: -48 dB and below show nothing, 0 dB and above full.
constexpr float meterFloorDb = -48.0f;
constexpr float meterAttack = 0.7f;
constexpr float meterRelease = 0.12f;

// The goniometer takes about 32 points from a full read.
constexpr int sourceDotsPerRead = 32;
} // namespace

PannerComponent::PannerComponent()
{
    setCachedComponentImage (new RepaintOnChange (*this, [this] { return areaChangedSinceLastRepaint(); }));
    startTimer (timerIntervalMs);
    buildDefaultLayout();
}

PannerComponent::~PannerComponent()
{
    stopTimer();
}

void PannerComponent::buildDefaultLayout()
{
    speakers.clear();
    pairs.clear();

    const auto addSpeaker = [this] (const char* name, double azimuth, double level, std::uint32_t colour)
    {
        speakers.push_back ({name, azimuth, level, colour, 0.0f, -1});
        return (int) speakers.size() - 1;
    };
    const auto addPair = [this, &addSpeaker] (const char* pairName,
                                              const char* leftName,
                                              const char* rightName,
                                              double azimuth,
                                              double level,
                                              std::uint32_t colour)
    {
        const auto left = addSpeaker (leftName, azimuth, level, colour);
        const auto right = addSpeaker (rightName, -azimuth, level, colour);
        speakers[(size_t) left].pairIndex = (int) pairs.size();
        speakers[(size_t) right].pairIndex = (int) pairs.size();
        pairs.push_back ({pairName, left, right, 0.0, 180.0});
    };

    // The centre is a group of one speaker, named as its group.
    namespace group = source_group_names;
    addPair (group::frontPair, "L", "R", 30.0, -20.0, speaker_colours::front);
    addSpeaker (group::centre, 0.0, -20.0, speaker_colours::centre);
    addSpeaker ("LFE", 0.0, -20.0, speaker_colours::lfe);
    addPair (group::surroundPair, "Ls", "Rs", 110.0, -20.0, speaker_colours::surround);
    addPair (group::rearSurroundPair, "Lrs", "Rrs", 150.0, -20.0, speaker_colours::rearSurround);
    addPair (group::frontHeightPair, "Ltf", "Rtf", 45.0, -35.0, speaker_colours::frontHeight);
    addPair (group::rearHeightPair, "Ltb", "Rtb", 120.0, -35.0, speaker_colours::rearHeight);
}

bool PannerComponent::isValidSpeaker (int index) const
{
    return index >= 0 && index < (int) speakers.size();
}

bool PannerComponent::isValidPair (int index) const
{
    return index >= 0 && index < (int) pairs.size();
}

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

juce::String PannerComponent::groupNameOf (int speakerIndex) const
{
    if (!isValidSpeaker (speakerIndex))
        return {};

    const auto& speaker = speakers[(size_t) speakerIndex];
    return isValidPair (speaker.pairIndex) ? pairs[(size_t) speaker.pairIndex].name : speaker.name;
}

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
    const auto value = juce::jlimit (0.0, 1.0, sourceLevelOfDb (level));
    onSourceLevelChanged (groupNameOf (speakerIndex), (float) value);
}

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
    suppressCallbacks = true;

    // A value that is not a number (a host can pass one on as a parameter value) writes nothing.
    if (!std::isnan (value))
    {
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
    repaint();
}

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

void PannerComponent::pushMeterLevel (const juce::String& speakerName, float linearPeak)
{
    const auto index = findSpeakerIndex (speakerName);
    if (index < 0)
        return;

    const auto peak = linearPeak > 0.0f ? linearPeak : 0.0f; // not a number counts as silence
    const auto levelDb = peak > 0.0f ? std::max (20.0f * std::log10 (peak), -100.0f) : -100.0f;
    const auto target = juce::jlimit (0.0f, 1.0f, (levelDb - meterFloorDb) / -meterFloorDb);

    auto& meter = speakers[(size_t) index].meter;
    meter += (target - meter) * (target > meter ? meterAttack : meterRelease);
}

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

void PannerComponent::timerCallback()
{
    for (auto& intensity : sourceDotIntensities)
        intensity *= sourceDotDecay;

    repaint();
}
