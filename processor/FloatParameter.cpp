/*
 * Forwards value, default and text handling to a wrapped framework float parameter. Only NaN
 * values, long-exponent texts and the discrete flag are handled here.
 */
#include "FloatParameter.h"

#include "NumberText.h"

#include <cmath>

// The unit label goes on this parameter's own attributes. held gets the same id and name, plus the
// range and default, so both report the same identity.
FloatParameter::FloatParameter (const juce::ParameterID& parameterId,
                                const juce::String& parameterName,
                                const juce::NormalisableRange<float>& range,
                                float defaultValue,
                                const juce::String& unitLabel) :
    juce::RangedAudioParameter (
        parameterId, parameterName, juce::AudioProcessorParameterWithIDAttributes().withLabel (unitLabel)),
    held (parameterId, parameterName, range, defaultValue)
{
}

float FloatParameter::getValue() const
{
    return heldParameter.getValue();
}

void FloatParameter::setValue (float newValue)
{
    if (!std::isnan (newValue))
        heldParameter.setValue (newValue);
}

float FloatParameter::getDefaultValue() const
{
    return heldParameter.getDefaultValue();
}

juce::String FloatParameter::getText (float normalisedValue, int maximumStringLength) const
{
    return heldParameter.getText (normalisedValue, maximumStringLength);
}

float FloatParameter::getValueForText (const juce::String& text) const
{
    return heldParameter.getValueForText (number_text::withExponentsTheReaderCanRead (text));
}

bool FloatParameter::isDiscrete() const
{
    // Any positive interval counts; for example, a 0..2 range with interval 1 is discrete.
    return getNormalisableRange().interval > 0.0f;
}

const juce::NormalisableRange<float>& FloatParameter::getNormalisableRange() const
{
    return held.getNormalisableRange();
}
