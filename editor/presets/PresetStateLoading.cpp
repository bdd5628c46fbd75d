#include "PresetStateLoading.h"

#include "ExactlyEqual.h"

#include <optional>

namespace
{
const juce::Identifier idProperty{"id"};
const juce::Identifier valueProperty{"value"};

// The real value a state gives a parameter, as the parameter tree reads it:
// the last child that carries the parameter's id, its value or else the
// parameter's default; none when no child carries the id.
std::optional<float> valueInState (const juce::ValueTree& state, const juce::RangedAudioParameter& parameter)
{
    std::optional<float> value;
    for (const auto& child : state)
        if (child.getProperty (idProperty).toString() == parameter.paramID)
            value = (float) child.getProperty (valueProperty, parameter.convertFrom0to1 (parameter.getDefaultValue()));
    return value;
}
} // namespace

void installStateAsEdit (juce::AudioProcessorValueTreeState& parameters,
                         juce::ValueTree state,
                         ChangeGestures& gestures)
{
    for (auto* processorParameter : parameters.processor.getParameters())
    {
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (processorParameter);
        const auto value = parameter != nullptr ? valueInState (state, *parameter) : std::nullopt;
        if (!value.has_value())
            continue;

        const auto normalised = parameter->convertTo0to1 (*value);
        if (!exactlyEqual (normalised, parameter->getValue()))
            gestures.asOneChange ({parameter->paramID}, [&] { parameter->setValueNotifyingHost (normalised); });
    }

    // The parameters hold the state's values now, snapped to their ranges. The
    // parameter tree sets every parameter whose value in the installed state
    // differs from its own, and would tell the host once more, outside any
    // gesture: give the state the very values the parameters hold.
    for (auto child : state)
        if (auto* value = parameters.getRawParameterValue (child.getProperty (idProperty).toString()))
            child.setProperty (valueProperty, value->load(), nullptr);

    parameters.replaceState (state);
}
