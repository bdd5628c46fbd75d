#pragma once

#include "AaxInterfaces.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace vantor::aax
{
// Fills one component: the render context fields, the property map with the
// codes, stem formats and plug-in ids of the layout's main buses, and the
// native render procedure.
void describeComponent (AAX_IComponentDescriptor&,
                        const juce::AudioProcessor::BusesLayout& fullLayout,
                        const juce::AudioProcessor&,
                        int numMeters);
} // namespace vantor::aax
