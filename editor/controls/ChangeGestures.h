#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <map>
#include <vector>

// Brackets the editor's parameter writes in the host's change gestures, so
// that a host recording automation knows when the user takes hold of a
// parameter and lets go of it. A held edit (a drag) opens its parameters'
// gestures when it starts and closes them when it ends; any other edit is one
// change: begin, write, end. A parameter already held is written inside its
// open gesture, never in a second one.
class ChangeGestures
{
public:
    explicit ChangeGestures (juce::AudioProcessorValueTreeState& parameters);

    // Ends every gesture still open: the host never sees one left hanging.
    ~ChangeGestures();

    void beginHeld (const juce::String& parameterId);
    void endHeld (const juce::String& parameterId);
    bool isHeld (const juce::String& parameterId) const;

    // Runs write inside a gesture of each of these parameters.
    void asOneChange (const std::vector<juce::String>& parameterIds, const std::function<void()>& write);

private:
    void begin (const juce::String& parameterId);
    void end (const juce::String& parameterId);

    juce::AudioProcessorValueTreeState& parameters;
    std::map<juce::String, int> holdCounts;

    JUCE_DECLARE_NON_COPYABLE (ChangeGestures)
};
