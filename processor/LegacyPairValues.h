#pragma once

#include <juce_core/juce_core.h>

// Blocks saved without the root's "pairValues" attribute hold the pair values
// with divergence and tilt applied; they are turned back into base values.
namespace state_codec
{
// Rewrites the "value" of each pair position and weight of a legacy document
// in place, so that the document sounds as it did.
void migrateLegacyPairValues (juce::XmlElement& root);

// The child of the root from which the parameter tree takes the parameter
// with the given id: the last one whose "id" is exactly it, whatever its tag;
// nullptr when there is none.
juce::XmlElement* findParamElement (const juce::XmlElement& root, juce::StringRef parameterId);
} // namespace state_codec
