/*
 * Keeps a count of held edits per parameter id, opening the host gesture when a count rises from
 * zero and closing it when the count falls back to zero. A one-off write opens gestures only for
 * parameters not held, and closes them once the write is done. begin and end look the parameter up
 * on every call, so an id the parameter tree does not know does nothing.
 */
#include "ChangeGestures.h"

#include <algorithm>

ChangeGestures::ChangeGestures (juce::AudioProcessorValueTreeState& parametersToEdit) : parameters (parametersToEdit)
{
}

ChangeGestures::~ChangeGestures()
{
    // Each parameter still held gets one end, however high its count.
    for (const auto& [parameterId, count] : holdCounts)
        if (count > 0)
            end (parameterId);
}

void ChangeGestures::beginHeld (const juce::String& parameterId)
{
    // The post-increment means only the first beginHeld opens a gesture; a second one raises the
    // count from 1 to 2 and nothing more.
    if (holdCounts[parameterId]++ == 0)
        begin (parameterId);
}

void ChangeGestures::endHeld (const juce::String& parameterId)
{
    const auto held = holdCounts.find (parameterId);
    // An endHeld without a matching beginHeld is ignored, so a count never goes below zero.
    if (held == holdCounts.end() || held->second == 0)
        return;

    if (--held->second == 0)
        end (parameterId);
}

bool ChangeGestures::isHeld (const juce::String& parameterId) const
{
    const auto held = holdCounts.find (parameterId);
    return held != holdCounts.end() && held->second > 0;
}

void ChangeGestures::asOneChange (const std::vector<juce::String>& parameterIds, const std::function<void()>& write)
{
    std::vector<juce::String> opened;
    for (const auto& parameterId : parameterIds)
    {
        // The opened list skips an id given twice, so {"gain", "gain"} gets one begin and one end.
        if (!isHeld (parameterId) && std::find (opened.begin(), opened.end(), parameterId) == opened.end())
        {
            begin (parameterId);
            opened.push_back (parameterId);
        }
    }

    write();

    // Only gestures opened here are closed; gestures of held parameters stay open.
    for (const auto& parameterId : opened)
        end (parameterId);
}

void ChangeGestures::begin (const juce::String& parameterId)
{
    if (auto* parameter = parameters.getParameter (parameterId))
        parameter->beginChangeGesture();
}

void ChangeGestures::end (const juce::String& parameterId)
{
    if (auto* parameter = parameters.getParameter (parameterId))
        parameter->endChangeGesture();
}
