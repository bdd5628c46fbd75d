/*
 * Defines the four built-in presets as constexpr value tables and answers questions about them.
 * The tables are the lookup for a single parameter's preset value, the matching of the current
 * parameters against whole presets, and the reset value of one source group. Every preset is built
 * by speakerPreset, so all four set the same 19 parameters in the same order.
 */
#include "FactoryPresets.h"

#include "ParameterIds.h"
#include "ParameterModel.h"
#include "SourceMute.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
namespace id = parameter_ids;

using PresetValues = std::array<PresetValue, factoryPresetSize>;

// The four presets share every value but Keep L/R and the levels of the rear
// surround and height pairs, which set a 5.1 bed apart from a 7.1.4 one.
constexpr PresetValues speakerPreset (float keepLR, float rearSurroundDb, float heightPairsDb)
{
    // The list must hold exactly factoryPresetSize entries to fill the std::array. Adding a
    // parameter here means raising that constant too.
    return {{
        {id::spread, 0.0f},
        {id::tilt, 0.0f},
        {id::keepLR, keepLR},
        {id::correlLR, 0.5f},
        {id::weightLR, 0.0f},
        {id::weightC, -8.0f},
        {id::correlLsRs, 0.75f},
        {id::weightLsRs, -3.0f},
        {id::correlLrsRrs, 164.0f / 180.0f},
        {id::weightLrsRrs, rearSurroundDb},
        {id::correlLtfRtf, 0.25f},
        {id::weightLtfRtf, heightPairsDb},
        {id::correlLtbRtb, 0.75f},
        {id::weightLtbRtb, heightPairsDb},
        {id::ambiance, 0.5f},
        {id::heightLevel, -25.0f},
        {id::lfeMode, 0.0f},
        {id::lfeFreq, 80.0f},
        {id::lfeGain, -10.0f},
    }};
}

// The 5.1 presets put the rear-surround and both height-pair weights at -70 dB. The 7.1.4 presets
// put them at -12 dB and 0 dB.
constexpr PresetValues fiveOne = speakerPreset (0.0f, -70.0f, -70.0f);
constexpr PresetValues fiveOneKeepLR = speakerPreset (1.0f, -70.0f, -70.0f);
constexpr PresetValues sevenOneFour = speakerPreset (0.0f, -12.0f, 0.0f);
constexpr PresetValues sevenOneFourKeepLR = speakerPreset (1.0f, -12.0f, 0.0f);

// The preset keeps raw pointers into these namespace-scope arrays. That holds only because the
// arrays have static storage and outlive every FactoryPreset.
constexpr FactoryPreset presetOf (const char* name, const PresetValues& values)
{
    return {name, values.data(), values.data() + values.size()};
}
} // namespace

const std::array<FactoryPreset, numFactoryPresets> factoryPresets{
    presetOf ("5.1 Speakers", fiveOne),
    presetOf ("5.1 Speakers + Keep L/R", fiveOneKeepLR),
    presetOf ("7.1.4 Speakers", sevenOneFour),
    presetOf ("7.1.4 Speakers + Keep L/R", sevenOneFourKeepLR),
};

float factoryPresetValue (int presetIndex, const juce::String& parameterId, float fallback)
{
    if (presetIndex < 0 || presetIndex >= numFactoryPresets)
        return fallback;

    const auto& preset = factoryPresets[(size_t) presetIndex];
    // This is a linear search comparing the juce::String against each const char* id. A parameter
    // the preset does not list falls through to the fallback.
    const auto entry = std::find_if (
        preset.begin(), preset.end(), [&] (const PresetValue& value) { return parameterId == value.parameterId; });
    return entry != preset.end() ? entry->value : fallback;
}

// Every value must lie within the tolerance, and the first preset that matches wins. Any two
// presets differ by at least 1.0 in keepLR or a weight, so at most one can match. For example, an
// lfeFreq of 80.0005 still matches 80.
int findMatchingFactoryPreset (const std::function<float (const char* parameterId)>& currentValue)
{
    const auto matches = [&] (const PresetValue& value)
    { return std::abs (currentValue (value.parameterId) - value.value) <= factoryMatchTolerance; };

    for (int index = 0; index < numFactoryPresets; ++index)
    {
        const auto& preset = factoryPresets[(size_t) index];
        if (std::all_of (preset.begin(), preset.end(), matches))
            return index;
    }
    return -1;
}

float sourceResetValue (int selectedFactoryPreset, const char* parameterId, float defaultValue)
{
    const auto value = factoryPresetValue (selectedFactoryPreset, parameterId, defaultValue);
    const auto isWeight = std::any_of (sourceWeightIds.begin(),
                                       sourceWeightIds.end(),
                                       [&] (const char* weightId) { return std::strcmp (parameterId, weightId) == 0; });

    // A weight that the preset, or the default, leaves muted comes back at unmutedLevelDb.
    // Non-weight parameters, such as the correlations, keep the looked-up value whatever it is.
    return isWeight && isMuted (value) ? (float) unmutedLevelDb : value;
}
