#pragma once

#include "AaxInterfaces.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace vantor::aax
{
// Creates the processor that the description queries; the caller owns it.
using ProcessorFactory = juce::AudioProcessor* (*) ();

// The plug-in's own processor, the same kind the plug-in entry creates.
juce::AudioProcessor* createUpmixProcessor();

// The effect entry: describes the plug-in as one effect of the collection and
// names its manufacturer, packages and version. Returns AAX_SUCCESS, or
// AAX_ERROR_NULL_OBJECT when the collection gives no effect descriptor.
AAX_Result addEffectDescription (AAX_ICollection&, ProcessorFactory = createUpmixProcessor);

// Fills the effect descriptor: names, category, meters, factory procedures
// and one component per main input/output pair the processor accepts. A
// temporary processor, created as an AAX instance, answers the questions and
// is deleted before this returns.
void describePlugIn (AAX_IEffectDescriptor&, ProcessorFactory = createUpmixProcessor);
} // namespace vantor::aax
