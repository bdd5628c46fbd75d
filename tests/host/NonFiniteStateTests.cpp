// Values that are not finite, handed to the built VST3 by its host, and the
// state the host saves afterwards: a NaN leaves each parameter at the value it
// held, an infinity takes it to an end of its range, and the saved state
// brings exactly those values back.

#include "HostedPlugin.h"
#include "HostedRender.h"
#include "ParameterIds.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace
{
namespace id = parameter_ids;
using hosted_render::blockSize;
using hosted_render::sampleRate;
using Values = std::array<float, id::count>; // normalised, in host order
using Set = juce::AudioChannelSet;

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// A value away from the default for every parameter.
const hosted_render::Settings awayFromTheDefaults{
    {id::spread, 10.0f},       {id::tilt, 0.2f},          {id::keepLR, 0.0f},       {id::correlLR, 0.4f},
    {id::weightLR, -6.0f},     {id::weightC, -5.0f},      {id::correlLsRs, 0.7f},   {id::weightLsRs, -7.0f},
    {id::correlLrsRrs, 0.85f}, {id::weightLrsRrs, -8.0f}, {id::heightLevel, -3.0f}, {id::ambiance, 0.3f},
    {id::correlLtfRtf, 0.3f},  {id::weightLtfRtf, -9.0f}, {id::correlLtbRtb, 0.6f}, {id::weightLtbRtb, -4.0f},
    {id::lfeFreq, 100.0f},     {id::lfeGain, -3.0f},      {id::lfeMode, 2.0f},      {id::outGain, -4.0f}};

Values filledWith (float value)
{
    Values values;
    values.fill (value);
    return values;
}

// Hands the twenty parameters their normalised values and plays a block: each
// value reaches the plug-in at once through its edit controller and again
// among the parameter changes of the block.
void hostSets (juce::AudioPluginInstance& plugin, const Values& values)
{
    for (int index = 0; index < id::count; ++index)
        plugin.getParameters()[index]->setValue (values[(size_t) index]);

    juce::AudioBuffer<float> buffer (Set::create7point1point4().size(), blockSize);
    buffer.clear();
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
}

// The twenty values of a new instance that loads the state the plug-in saves now.
Values valuesRestoredFromTheSavedState (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);

    Values values = filledWith (-1.0f);
    auto restored = hosted_plugin::create (sampleRate, blockSize);
    if (restored == nullptr)
        return values;
    restored->setStateInformation (state.getData(), (int) state.getSize());
    for (int index = 0; index < id::count; ++index)
        values[(size_t) index] = restored->getParameters()[index]->getValue();
    return values;
}

void expectValues (const Values& values, const Values& expected)
{
    for (int index = 0; index < id::count; ++index)
        EXPECT_NEAR (values[(size_t) index], expected[(size_t) index], 1.0e-6f) << id::all[index];
}
} // namespace

TEST (NonFiniteState, TheSavedStateHoldsTheValuesInUseAfterTheHostSentValuesThatAreNotFinite)
{
    auto plugin = hosted_render::prepareHosted (Set::create7point1point4(), {});
    ASSERT_NE (plugin, nullptr);

    Values inUse;
    const auto normalised = hosted_render::normalised (awayFromTheDefaults);
    for (int index = 0; index < id::count; ++index)
        inUse[(size_t) index] = normalised.at (id::all[index]);
    hostSets (*plugin, inUse);
    expectValues (valuesRestoredFromTheSavedState (*plugin), inUse);

    // Each step one value for all twenty parameters, and what they then hold.
    const std::pair<float, Values> steps[] = {
        {notANumber, inUse},
        {infinity, filledWith (1.0f)},
        {notANumber, filledWith (1.0f)},
        {-infinity, filledWith (0.0f)},
        {notANumber, filledWith (0.0f)},
    };
    for (const auto& [value, expected] : steps)
    {
        SCOPED_TRACE ("after " + juce::String (value) + " from the host");
        hostSets (*plugin, filledWith (value));
        expectValues (valuesRestoredFromTheSavedState (*plugin), expected);
    }
    plugin->releaseResources();
}
