#include "ExactlyEqual.h"
#include "PannerComponent.h"
#include "SourceMute.h"

#include <algorithm>
#include <cmath>

namespace
{
// A drag moves the level in steps of 0.5 dB that snap to 3 dB multiples, or in
// plain 0.1 dB steps while the command key is down.
constexpr double coarseDragStepDb = 0.5;
constexpr double fineDragStepDb = 0.1;
constexpr double snapGridDb = 3.0;
constexpr double snapReachDb = 0.5;

// The pointer must move this many steps (or degrees) away before the value follows.
constexpr double levelHysteresisSteps = 0.8;
constexpr double angleHysteresisDegrees = 0.8;

constexpr double coarseWheelStepDb = 1.0;
constexpr double fineWheelStepDb = 0.1;

// A pointer that has moved less than this (in the panner's units, under a
// screen pixel) since the last wheel notch is still at rest.
constexpr float pointerRestDistance = 0.5f;

// The level a drag at radius fraction (outside the mute zone) gives a group at
// currentDb; currentDb itself while the pointer stays close to it.
double dragTargetLevel (double fraction, double currentDb, bool fine)
{
    const auto pointerDb = PannerComponent::radiusToLevel (fraction);
    const auto step = fine ? fineDragStepDb : coarseDragStepDb;

    if (!isMuted (currentDb) && std::abs (pointerDb - currentDb) <= levelHysteresisSteps * step)
        return currentDb;

    auto target = std::round (pointerDb / step) * step;
    if (!fine)
    {
        const auto nearestSnap = std::round (target / snapGridDb) * snapGridDb;
        if (std::abs (target - nearestSnap) <= snapReachDb)
            target = nearestSnap;
    }
    return juce::jlimit (panner::minEditLevelDb, panner::maxEditLevelDb, target);
}

// One wheel step from currentDb, up or down, to the nearest tenth of a dB. A
// step down never makes a group louder: a group that sits below the editable
// range stays where it is rather than jumping up to its floor.
double wheelTargetLevel (double currentDb, bool up, bool fine)
{
    const auto step = (fine ? fineWheelStepDb : coarseWheelStepDb) * (up ? 1.0 : -1.0);
    const auto stepped =
        juce::jlimit (panner::minEditLevelDb, panner::maxEditLevelDb, std::round ((currentDb + step) * 10.0) / 10.0);
    return up ? stepped : std::min (stepped, currentDb);
}
} // namespace

int PannerComponent::focusSpeaker() const
{
    return selectedSpeaker >= 0 ? selectedSpeaker : hoveredSpeaker;
}

void PannerComponent::mouseMove (const juce::MouseEvent& e)
{
    // The framework reports a move after each wheel notch even when the
    // pointer rests; only a real move ends a run of notches.
    if (continuesWheelRun (e.position))
        return;
    endWheelRun();

    const auto speaker = speakerAt (e.position);
    const auto row = legendRowAt (e.position);
    const auto rowName = row >= 0 ? getLegendRows()[(size_t) row].name : juce::String();

    if (speaker == hoveredSpeaker && rowName == hoveredRow)
        return;

    hoveredSpeaker = speaker;
    hoveredRow = rowName;
    setMouseCursor (speaker < 0 && row < 0 ? juce::MouseCursor::NormalCursor : juce::MouseCursor::PointingHandCursor);
    repaint();
}

void PannerComponent::mouseExit (const juce::MouseEvent&)
{
    endWheelRun();
    hoveredSpeaker = -1;
    hoveredRow.clear();
    repaint();
}

void PannerComponent::mouseDown (const juce::MouseEvent& e)
{
    endWheelRun();
    const auto row = legendRowAt (e.position);
    if (row >= 0)
    {
        toggleGroupMute (getLegendRows()[(size_t) row].name);
    }
    else
    {
        selectedSpeaker = speakerAt (e.position);
        if (selectedSpeaker >= 0 && onSourceDragStarted)
            onSourceDragStarted (groupNameOf (selectedSpeaker));
    }

    repaint();
}

void PannerComponent::toggleGroupMute (const juce::String& groupName)
{
    const auto indexes = speakersOfGroup (groupName);
    if (indexes.empty())
        return;

    const auto current = speakers[(size_t) indexes.front()].level;
    auto target = mutedLevelDb;
    if (isMuted (current))
    {
        const auto remembered = rememberedLevels.find (groupName);
        target = remembered != rememberedLevels.end() ? remembered->second : unmutedLevelDb;
    }
    else
    {
        rememberedLevels[groupName] = current;
    }

    setGroupLevel (groupName, target);
}

void PannerComponent::mouseDrag (const juce::MouseEvent& e)
{
    if (selectedSpeaker < 0)
        return;

    const auto centre = pannerCentre();
    const auto dx = (double) (e.position.x - centre.x);
    const auto dy = (double) (e.position.y - centre.y);

    // The level is reported before the angle.
    if (!e.mods.isAltDown())
        dragLevel (std::min (std::sqrt (dx * dx + dy * dy) / panner::radius, 1.0), e.mods.isCommandDown());

    if (speakers[(size_t) selectedSpeaker].pairIndex >= 0 && !e.mods.isShiftDown())
        dragAngle (dx, dy);

    repaint();
}

void PannerComponent::dragLevel (double fraction, bool fine)
{
    const auto current = speakers[(size_t) selectedSpeaker].level;
    const auto groupName = groupNameOf (selectedSpeaker);

    auto target = current;
    if (fraction < panner::muteZoneFraction)
    {
        if (!isMuted (current))
            rememberedLevels[groupName] = current;
        target = mutedLevelDb;
    }
    else
    {
        target = dragTargetLevel (fraction, current, fine);
    }

    if (exactlyEqual (target, current))
        return;

    for (const auto index : speakersOfGroup (groupName))
        speakers[(size_t) index].level = target;
    notifyLevelChanged (selectedSpeaker);
}

void PannerComponent::dragAngle (double dx, double dy)
{
    const auto pairIndex = speakers[(size_t) selectedSpeaker].pairIndex;
    auto& left = speakers[(size_t) pairs[(size_t) pairIndex].leftIndex];
    auto& right = speakers[(size_t) pairs[(size_t) pairIndex].rightIndex];

    const auto pointerAngle =
        juce::jlimit (0.0, 180.0, std::abs (std::atan2 (dx, -dy)) * 180.0 / juce::MathConstants<double>::pi);
    if (std::abs (pointerAngle - std::abs (left.azimuth)) <= angleHysteresisDegrees)
        return;

    const auto angle = (double) juce::roundToInt (pointerAngle);
    left.azimuth = angle;
    right.azimuth = -angle;
    notifyPairAngleChanged (pairIndex);
}

void PannerComponent::mouseUp (const juce::MouseEvent& e)
{
    if (selectedSpeaker >= 0 && onSourceDragEnded)
        onSourceDragEnded (groupNameOf (selectedSpeaker));

    selectedSpeaker = -1;
    hoveredSpeaker = speakerAt (e.position);
    repaint();
}

void PannerComponent::mouseDoubleClick (const juce::MouseEvent& e)
{
    const auto speaker = speakerAt (e.position);
    if (speaker >= 0 && onSourceDoubleClicked)
        onSourceDoubleClicked (groupNameOf (speaker));
}

void PannerComponent::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // Each step moves the speaker outwards or inwards, out from under a pointer
    // that rests; the notches that follow still belong to it.
    if (!continuesWheelRun (e.position))
    {
        wheelRunSpeaker = speakerAt (e.position);
        wheelRunPosition = e.position;
    }

    const auto speaker = wheelRunSpeaker;
    if (speaker < 0)
        return;

    const auto current = speakers[(size_t) speaker].level;
    if (isMuted (current))
        return;

    auto delta = exactlyEqual (wheel.deltaY, 0.0f) ? wheel.deltaX : wheel.deltaY;
    if (wheel.isReversed)
        delta = -delta;
    if (exactlyEqual (delta, 0.0f))
        return;

    setGroupLevel (groupNameOf (speaker), wheelTargetLevel (current, delta > 0.0f, e.mods.isCommandDown()));
    hoveredSpeaker = speaker;
    repaint();
}

bool PannerComponent::continuesWheelRun (juce::Point<float> position) const
{
    return wheelRunSpeaker >= 0 && position.getDistanceFrom (wheelRunPosition) < pointerRestDistance;
}

void PannerComponent::endWheelRun()
{
    wheelRunSpeaker = -1;
}
