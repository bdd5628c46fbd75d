#include "ParameterModel.h"
#include "PluginProcessor.h"
#include "SourceLevel.h"

#include <algorithm>
#include <cmath>

// The processor's reads and writes of its parameters in real units: the
// effective pair values from the stored ones, and the writes that turn a
// chosen effective position or level back into stored values.

template <typename Processor, typename Read>
PairValues SimpleGainAudioProcessor::effectiveValuesOf (Processor& processor, Read read)
{
    PairValues base;
    base.corrLR = read (processor.correlLRParam);
    base.corrLsRs = read (processor.correlLsRsParam);
    base.corrLrsRrs = read (processor.correlLrsRrsParam);
    base.corrLtfRtf = read (processor.correlLtfRtfParam);
    base.corrLtbRtb = read (processor.correlLtbRtbParam);
    base.weightLR = read (processor.weightLRParam);
    base.weightC = read (processor.weightCParam);
    base.weightLsRs = read (processor.weightLsRsParam);
    base.weightLrsRrs = read (processor.weightLrsRrsParam);
    base.weightLtfRtf = read (processor.weightLtfRtfParam);
    base.weightLtbRtb = read (processor.weightLtbRtbParam);
    const auto spread = read (processor.spreadParam);
    const auto tilt = read (processor.tiltParam);
    return applySpreadAndTilt (base, spread, tilt);
}

PairValues SimpleGainAudioProcessor::computeEffectiveValues() const
{
    return effectiveValuesOf (*this, [] (const ParameterValue& value) { return value.load(); });
}

PairValues SimpleGainAudioProcessor::effectiveValuesForBlock()
{
    return effectiveValuesOf (*this, [] (ParameterValue& value) { return value.loadFinite(); });
}

void SimpleGainAudioProcessor::setSourceAngle (int pairIndex, float position)
{
    if (pairIndex < 0 || pairIndex >= numPairs)
        return;

    const auto base = shiftPosition (std::clamp (position, 0.0f, 1.0f), -spreadParam.load());
    setParameterByIdNotifyingHost (pairCorrelIds[(size_t) pairIndex], base);
}

void SimpleGainAudioProcessor::setSourceLevel (int sourceIndex, float level)
{
    if (sourceIndex < 0 || sourceIndex >= numSources)
        return;

    const auto target = dbOfSourceLevel (std::clamp (level, 0.0f, 1.0f));
    const auto angle = sourceAngle (sourceIndex, positionsOf (computeEffectiveValues()));
    const auto base = offsetWeight (target, -tiltOffsetDb (tiltParam.load(), angle));
    setParameterByIdNotifyingHost (sourceWeightIds[(size_t) sourceIndex], base);
}

void SimpleGainAudioProcessor::setParameterByIdNotifyingHost (const juce::String& parameterId, float value)
{
    auto* parameter = parameters.getParameter (parameterId);
    if (parameter == nullptr || std::isnan (value))
        return;

    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}
