#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <functional>

// One value of a factory preset, in the parameter's real units.
struct PresetValue
{
    const char* parameterId;
    float value;
};

// A built-in preset: its name and its values, in the order they are applied.
struct FactoryPreset
{
    const char* name;
    const PresetValue* valuesBegin;
    const PresetValue* valuesEnd;

    const PresetValue* begin() const
    {
        return valuesBegin;
    }

    const PresetValue* end() const
    {
        return valuesEnd;
    }
};

inline constexpr int numFactoryPresets = 4;

// Every factory preset sets all parameters but the output gain, which stays
// where the user put it.
inline constexpr int factoryPresetSize = 19;

// A parameter matches a factory preset's value when it lies this close to it,
// in real units.
inline constexpr float factoryMatchTolerance = 0.001f;

extern const std::array<FactoryPreset, numFactoryPresets> factoryPresets;

// The value that factory preset presetIndex gives a parameter; the fallback for
// an index that names no preset or a parameter that the preset does not set.
float factoryPresetValue (int presetIndex, const juce::String& parameterId, float fallback);

// The index of the first factory preset whose values all lie within the match
// tolerance of the current values, or -1 when none does. currentValue gives a
// parameter's current real value by id.
int findMatchingFactoryPreset (const std::function<float (const char* parameterId)>& currentValue);

// The value that resetting a source group gives one of its parameters: the
// value of the selected factory preset (-1 when none is selected) or else the
// default; a silent weight comes back at -12 dB, so the group is heard again.
float sourceResetValue (int selectedFactoryPreset, const char* parameterId, float defaultValue);
