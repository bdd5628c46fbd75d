#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// One of the plug-in's parameters: a float in real units over a range that
// maps linearly onto 0..1, with the framework's default value texts.
//
// A value that is not a number never becomes its value: a host can hand one
// over (the VST3 wrapper passes a normalised NaN on as it comes), and the
// parameter then keeps the value it had, its default before any. Every
// reader (the audio path through the parameter tree's atomic, the saved
// state, the editor, the host) therefore sees the same finite value. Values
// beyond 0..1, infinite ones included, go to the ends of the range.
//
// A text typed into a host's value field reads as the framework's parameter
// reads it, but for an exponent too long for the framework's number reader:
// such a text reads as the number it stands for (a huge one or zero), clamped
// and snapped like any other.
//
// A range with an interval makes the parameter discrete, with the range's
// steps (2 for a switch, 3 for a three-way choice); the framework's float
// parameter would report the default step count whatever its interval.
class FloatParameter : public juce::RangedAudioParameter
{
public:
    FloatParameter (const juce::ParameterID& parameterId,
                    const juce::String& parameterName,
                    const juce::NormalisableRange<float>& range,
                    float defaultValue,
                    const juce::String& unitLabel);

    float getValue() const override;
    void setValue (float newValue) override;
    float getDefaultValue() const override;
    juce::String getText (float normalisedValue, int maximumStringLength) const override;
    float getValueForText (const juce::String& text) const override;
    bool isDiscrete() const override;
    const juce::NormalisableRange<float>& getNormalisableRange() const override;

private:
    // The value, range, default and texts, as the framework's float parameter
    // keeps them; it is reached through its public face as a parameter, since
    // it declares these operations private.
    juce::AudioParameterFloat held;
    juce::AudioProcessorParameter& heldParameter = held;
};
