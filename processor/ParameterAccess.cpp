#include "EngineRecord.h"
#include "ParameterModel.h"
#include "SimpleGainAudioProcessor.h"
#include "SourceLevel.h"

#include <algorithm>
#include <cmath>

// The processor's reads and writes of its parameters in real units: the
// effective pair values from the stored ones, and the writes that turn a
// chosen effective position or level back into stored values.

float SimpleGainAudioProcessor::valueOf (Parameter parameter) const
{
    return parameterValues[parameter_table::indexOf (parameter)]->load();
}

ParameterSnapshot SimpleGainAudioProcessor::currentParameterValues() const
{
    ParameterSnapshot values;
    for (const auto& entry : parameter_table::entries)
        values[entry.parameter] = valueOf (entry.parameter);
    return values;
}

PairValues SimpleGainAudioProcessor::computeEffectiveValues() const
{
    return effectivePairValuesOf (currentParameterValues());
}

void SimpleGainAudioProcessor::setSourceAngle (int pairIndex, float position)
{
    if (pairIndex < 0 || pairIndex >= numPairs)
        return;

    const auto base = shiftPosition (std::clamp (position, 0.0f, 1.0f), -valueOf (Parameter::spread));
    setParameterByIdNotifyingHost (pairCorrelIds[(size_t) pairIndex], base);
}

void SimpleGainAudioProcessor::setSourceLevel (int sourceIndex, float level)
{
    if (sourceIndex < 0 || sourceIndex >= numSources)
        return;

    const auto target = dbOfSourceLevel (std::clamp (level, 0.0f, 1.0f));
    const auto angle = sourceAngle (sourceIndex, positionsOf (computeEffectiveValues()));
    const auto base = offsetWeight (target, -tiltOffsetDb (valueOf (Parameter::tilt), angle));
    setParameterByIdNotifyingHost (sourceWeightIds[(size_t) sourceIndex], base);
}

void SimpleGainAudioProcessor::setParameterByIdNotifyingHost (const juce::String& parameterId, float value)
{
    // The parameter would keep its value for a NaN, but the host and the
    // listeners would still be told of the NaN as the new value.
    auto* parameter = parameters.getParameter (parameterId);
    if (parameter == nullptr || std::isnan (value))
        return;

    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}
