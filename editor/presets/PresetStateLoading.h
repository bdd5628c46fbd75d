#pragma once

#include "controls/ChangeGestures.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Installs a saved state that the processor has decoded (decodeState) as the
// user's own edit: each parameter whose value the state changes is written in
// a change gesture of its own (begin, set, end), so that a host recording
// automation takes it as a change the user made; a parameter that keeps its
// value is not written. Whatever else the state carries is installed after
// that, without writing any parameter again.
void installStateAsEdit (juce::AudioProcessorValueTreeState& parameters,
                         juce::ValueTree state,
                         ChangeGestures& gestures);
