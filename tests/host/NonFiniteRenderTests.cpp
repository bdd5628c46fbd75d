#include "HostedRender.h"
#include "ParameterIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

using hosted_render::blockSize;
using hosted_render::everySlotAudible;
using hosted_render::Settings;
using Set = juce::AudioChannelSet;
namespace id = parameter_ids;

namespace
{
constexpr int numBlocks = 40;
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// A value for one of the hosted plug-in's parameters, handed over before a block.
struct ParameterChange
{
    int block;
    int index;   // in the host's parameter list
    float value; // 0..1, or not a number
};

// Tones with noise on both input channels, the same for every render.
juce::AudioBuffer<float> noiseAndTones()
{
    juce::AudioBuffer<float> input (2, numBlocks * blockSize);
    std::mt19937 generator (7);
    std::uniform_real_distribution<float> noise (-0.2f, 0.2f);
    for (int i = 0; i < input.getNumSamples(); ++i)
    {
        input.setSample (0, i, 0.4f * std::sin (0.031f * (float) i) + noise (generator));
        input.setSample (1, i, 0.4f * std::sin (0.0123f * (float) i + 1.0f) + noise (generator));
    }
    return input;
}

// Every output channel of a new hosted instance that plays the input block by
// block, with the parameter changes handed over before the blocks they name.
juce::AudioBuffer<float> render (const Set& output,
                                 const Settings& settings,
                                 const juce::AudioBuffer<float>& input,
                                 const std::vector<ParameterChange>& changes = {})
{
    juce::AudioBuffer<float> rendered (output.size(), input.getNumSamples());
    rendered.clear();
    auto plugin = hosted_render::prepareHosted (output, settings);
    if (plugin == nullptr)
        return rendered;

    juce::AudioBuffer<float> buffer (output.size(), blockSize);
    juce::MidiBuffer midi;
    for (int block = 0; block * blockSize < input.getNumSamples(); ++block)
    {
        for (const auto& change : changes)
            if (change.block == block)
                plugin->getParameters()[change.index]->setValue (change.value);

        buffer.clear();
        for (int channel = 0; channel < input.getNumChannels(); ++channel)
            buffer.copyFrom (channel, 0, input, channel, block * blockSize, blockSize);
        plugin->processBlock (buffer, midi);
        for (int channel = 0; channel < output.size(); ++channel)
            rendered.copyFrom (channel, block * blockSize, buffer, channel, 0, blockSize);
    }
    plugin->releaseResources();
    return rendered;
}

// Where two renders first differ, or nothing when they are the same sample for
// sample (a sample that is not a number differs from everything).
std::string firstDifference (const juce::AudioBuffer<float>& rendered, const juce::AudioBuffer<float>& expected)
{
    for (int channel = 0; channel < expected.getNumChannels(); ++channel)
        for (int i = 0; i < expected.getNumSamples(); ++i)
            if (!(rendered.getSample (channel, i) == expected.getSample (channel, i)))
            {
                std::ostringstream text;
                text << "channel " << channel << " sample " << i << ": " << rendered.getSample (channel, i) << " where "
                     << expected.getSample (channel, i) << " was expected";
                return text.str();
            }
    return {};
}

// The output channels that stay silent from a sample on; a comparison of
// silent channels would prove nothing.
std::vector<int> silentChannels (const juce::AudioBuffer<float>& rendered, int fromSample)
{
    std::vector<int> silent;
    for (int channel = 0; channel < rendered.getNumChannels(); ++channel)
        if (rendered.getMagnitude (channel, fromSample, rendered.getNumSamples() - fromSample) < 1.0e-3f)
            silent.push_back (channel);
    return silent;
}
} // namespace

TEST (NonFiniteRender, ParameterThatIsNaNForAWhileRendersAsIfItHadKeptItsValue)
{
    // The value each parameter holds before and after its episode, over the
    // settings in which every slot is audible. Keep L/R and the LFE mode are
    // away from what a value that is not a number used to be read as.
    const Settings values{
        {id::spread, 10.0f},       {id::tilt, 0.2f},          {id::keepLR, 1.0f},       {id::correlLR, 0.4f},
        {id::weightLR, -6.0f},     {id::weightC, -6.0f},      {id::correlLsRs, 0.7f},   {id::weightLsRs, -6.0f},
        {id::correlLrsRrs, 0.85f}, {id::weightLrsRrs, -6.0f}, {id::heightLevel, -3.0f}, {id::ambiance, 0.3f},
        {id::correlLtfRtf, 0.3f},  {id::weightLtfRtf, -6.0f}, {id::correlLtbRtb, 0.7f}, {id::weightLtbRtb, -6.0f},
        {id::lfeFreq, 100.0f},     {id::lfeGain, -3.0f},      {id::lfeMode, 2.0f},      {id::outGain, -4.0f}};
    ASSERT_EQ (values.size(), (size_t) id::count);

    constexpr int firstNaNBlock = 8;
    constexpr int backBlock = 20;
    const auto output = Set::create7point1point4();
    const auto input = noiseAndTones();

    for (int index = 0; index < id::count; ++index)
    {
        const auto* parameterId = id::all[index];
        SCOPED_TRACE (parameterId);

        // The value before and after the episode is handed over the same way,
        // so that it arrives as the very same real value.
        auto settings = everySlotAudible;
        settings[parameterId] = values.at (parameterId);
        const auto value = hosted_render::normalised (settings).at (parameterId);

        const auto clean = render (output, settings, input);
        ASSERT_TRUE (silentChannels (clean, firstNaNBlock * blockSize).empty());

        const auto withEpisode =
            render (output, settings, input, {{firstNaNBlock, index, notANumber}, {backBlock, index, value}});
        EXPECT_EQ (firstDifference (withEpisode, clean), "");
    }
}

TEST (NonFiniteRender, InputBurstsRenderAsIfTheInputHeldZerosThere)
{
    struct Burst
    {
        int channel, start, length;
        float value;
    };
    const Burst bursts[] = {
        {0, 1000, 10, notANumber},
        {1, 2000, 3, infinity},
        {0, 3070, 4, -infinity}, // across a block boundary
        {1, 3070, 4, notANumber},
    };

    const auto clean = noiseAndTones();
    auto withBursts = clean;
    auto withZeros = clean;
    for (const auto& burst : bursts)
    {
        juce::FloatVectorOperations::fill (
            withBursts.getWritePointer (burst.channel, burst.start), burst.value, burst.length);
        withZeros.clear (burst.channel, burst.start, burst.length);
    }

    // Keep L/R on as well: the input's left and right then also go straight
    // to the front left and right outputs.
    auto keepingLeftAndRight = everySlotAudible;
    keepingLeftAndRight[id::keepLR] = 1.0f;

    for (const auto& output :
         {Set::create7point1point4(), Set::create7point1point2(), Set::create7point1(), Set::create5point1()})
        for (const auto& settings : {everySlotAudible, keepingLeftAndRight})
        {
            SCOPED_TRACE (output.getDescription() + (settings.at (id::keepLR) > 0.5f ? ", keep L/R" : ""));
            const auto expected = render (output, settings, withZeros);
            ASSERT_TRUE (silentChannels (expected, 0).empty());
            EXPECT_EQ (firstDifference (render (output, settings, withBursts), expected), "");
        }
}
