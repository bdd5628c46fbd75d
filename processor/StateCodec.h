#pragma once

#include "ParameterSnapshot.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// The saved state as a binary block: the framework's binary XML holding the
// parameter tree, its root marked as holding base pair values.
namespace state_codec
{
// Writes a block of the parameter tree's state with the values given for its
// parameters into the destination, replacing what it held.
void encodeStateBlock (juce::ValueTree state, const ParameterSnapshot& values, juce::MemoryBlock& destination);

// The parameter tree that a block stands for, checked and with legacy pair
// values converted; nullopt when the block is refused. The root's tag must be
// the tree's type, compared ignoring case.
std::optional<juce::ValueTree> decodeStateBlock (const void* data, int sizeInBytes, const juce::Identifier& stateType);
} // namespace state_codec
