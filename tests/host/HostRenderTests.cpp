/*
 * Plays a stereo tone through the built plug-in, hosted for a given output layout, and checks the
 * result three ways. It compares each engine slot against the engine run directly, checks that
 * Keep L/R with LFE mode 1 passes the input to the first two channels, and checks that state saved
 * through the wrapper brings back the same parameters and sound. renderBlock feeds both the hosted
 * plug-in and ReferenceEngine the tone at an offset taken from the block index. Blocks are
 * therefore rendered from 0 upward, in order, so the plug-in and the reference carry their state
 * from block to block in step.
 */
#include "BusesLayoutOf.h"
#include "HostedPlugin.h"
#include "HostedRender.h"
#include "ParameterIds.h"
#include "ProcessorTestHelpers.h"
#include "UpmixEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using Set = juce::AudioChannelSet;
namespace id = parameter_ids;

namespace
{
using hosted_render::blockSize;
using hosted_render::everySlotAudible;
using hosted_render::normalised;
using hosted_render::prepareHosted;
using hosted_render::sampleRate;
using hosted_render::Settings;

// The buffer is cleared first, so channels the tone does not fill start at zero. The tone starts
// at sample blockIndex * blockSize, so block n continues where block n - 1 ended.
juce::AudioBuffer<float> renderBlock (juce::AudioProcessor& plugin, int numChannels, int blockIndex)
{
    juce::AudioBuffer<float> buffer (numChannels, blockSize);
    buffer.clear();
    processor_test::fillStereoTone (buffer, blockIndex * blockSize);
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
    return buffer;
}

// The engine's twelve outputs for the same input, run directly: started as
// the processor starts it, with the record that the rules give for the layout
// and the settings.
class ReferenceEngine
{
public:
    // The record is set with true once, right after prepare, and then with false before each block
    // in render. The record never changes, so only the engine's own state evolves between blocks.
    ReferenceEngine (OutputLayoutKind layout, const Settings& settings) :
        record (processor_test::expectedEngineRecord (hosted_render::realValues (settings), layout))
    {
        engine.prepare (sampleRate);
        engine.setParameters (record, true);
    }

    std::vector<std::vector<float>> render (int blockIndex)
    {
        juce::AudioBuffer<float> input (2, blockSize);
        processor_test::fillStereoTone (input, blockIndex * blockSize);
        // Twelve buffers of one block each, owned by outputs; pointers gives process a raw view of
        // them.
        std::vector<std::vector<float>> outputs (numOutputSlots, std::vector<float> (blockSize));
        std::array<float*, numOutputSlots> pointers{};
        for (size_t slot = 0; slot < pointers.size(); ++slot)
            pointers[slot] = outputs[slot].data();

        engine.setParameters (record, false);
        engine.process (input.getReadPointer (0), input.getReadPointer (1), pointers.data(), blockSize);
        return outputs;
    }

private:
    UpmixEngine engine;
    UpmixParams record;
};
} // namespace

TEST (HostRender, EachEngineOutputLandsOnTheHostChannelOfTheChannelMap)
{
    using Map = std::array<std::int32_t, numOutputSlots>;
    struct Case
    {
        Set output;
        OutputLayoutKind layout;
        Map expectedMap;
    };
    // expectedMap is indexed by engine slot and holds the host channel, with -1 for a slot the
    // layout lacks. For 7.1.4, slots 4 and 5 land on channels 10 and 11, and slots 6 to 11 on
    // channels 4 to 9. For 7.1.2, slot 4 lands on channel 6, and slots 10 and 11 are dropped.
    const Case cases[] = {
        {Set::create7point1point4(), Layout714, {0, 1, 2, 3, 10, 11, 4, 5, 6, 7, 8, 9}},
        {Set::create7point1point2(), Layout712, {0, 1, 2, 3, 6, 7, 4, 5, 8, 9, -1, -1}},
        {Set::create7point1(), Layout71, {0, 1, 2, 3, 6, 7, 4, 5, -1, -1, -1, -1}},
        {Set::create5point1(), Layout51, {0, 1, 2, 3, 4, 5, -1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.output.getDescription().toStdString());
        auto plugin = prepareHosted (c.output, everySlotAudible);
        ASSERT_NE (plugin, nullptr);
        ReferenceEngine reference (c.layout, everySlotAudible);

        // The plug-in and the reference both start at block 0 and render the same four blocks, so
        // their smoothing and filter states advance together.
        for (int block = 0; block < 4; ++block)
        {
            const auto rendered = renderBlock (*plugin, c.output.size(), block);
            const auto expected = reference.render (block);
            for (int slot = 0; slot < numOutputSlots; ++slot)
            {
                const auto channel = c.expectedMap[(size_t) slot];
                if (channel < 0)
                    continue;

                const auto& samples = expected[(size_t) slot];
                // Audibility is only required at the last block. There, an all-silent slot would
                // match a silent channel and prove nothing, while earlier blocks may still be
                // ramping up.
                if (block == 3)
                {
                    ASSERT_GT (juce::FloatVectorOperations::findMaximum (samples.data(), blockSize), 1.0e-3f)
                        << "slot " << slot << " is silent, so the check would prove nothing";
                }
                for (int i = 0; i < blockSize; ++i)
                    ASSERT_NEAR (rendered.getSample (channel, i), samples[(size_t) i], 1.0e-6f)
                        << "slot " << slot << " on channel " << channel << ", block " << block << ", sample " << i;
            }
        }
        plugin->releaseResources();
    }
}

TEST (HostRender, KeepWithModeOnePutsTheInputOnLeftAndRight)
{
    const Settings keep{{id::keepLR, 1.0f}, {id::lfeMode, 1.0f}};
    for (const auto& output : {Set::create7point1point4(), Set::create5point1()})
    {
        SCOPED_TRACE (output.getDescription().toStdString());
        auto plugin = prepareHosted (output, keep);
        ASSERT_NE (plugin, nullptr);

        // About half a second lets the coefficients settle from their start.
        juce::AudioBuffer<float> rendered;
        // Only the last block's output is kept.
        const int numBlocks = 48;
        for (int block = 0; block < numBlocks; ++block)
            rendered = renderBlock (*plugin, output.size(), block);

        juce::AudioBuffer<float> input (2, blockSize);
        // The input is rebuilt at the last block's offset, since rendered holds only block
        // numBlocks - 1.
        processor_test::fillStereoTone (input, (numBlocks - 1) * blockSize);
        for (int i = 0; i < blockSize; ++i)
        {
            // Only channels 0 and 1 are checked; they must equal the input within 1e-6.
            ASSERT_NEAR (rendered.getSample (0, i), input.getSample (0, i), 1.0e-6f) << i;
            ASSERT_NEAR (rendered.getSample (1, i), input.getSample (1, i), 1.0e-6f) << i;
        }
        plugin->releaseResources();
    }
}

TEST (HostRender, StateSavedThroughTheWrapperRestoresParametersAndSound)
{
    const Settings settings{{id::spread, -20.0f},
                            {id::tilt, 0.4f},
                            {id::keepLR, 0.0f},
                            {id::correlLsRs, 0.6f},
                            {id::weightLtfRtf, -12.0f},
                            {id::heightLevel, -6.0f},
                            {id::lfeMode, 2.0f},
                            {id::lfeFreq, 110.0f},
                            {id::outGain, -3.0f}};
    const auto output = Set::create7point1point4();
    const int numBlocks = 40;

    auto original = prepareHosted (output, settings);
    ASSERT_NE (original, nullptr);
    juce::AudioBuffer<float> originalSound;
    for (int block = 0; block < numBlocks; ++block)
        originalSound = renderBlock (*original, output.size(), block);

    juce::MemoryBlock state;
    original->getStateInformation (state);

    // The bus layout is set before the state is restored, so the state is applied to the same
    // 7.1.4 layout the original used.
    auto restored = hosted_plugin::create (sampleRate, blockSize);
    ASSERT_NE (restored, nullptr);
    ASSERT_TRUE (restored->setBusesLayout (layoutOf (Set::stereo(), output)));
    restored->setStateInformation (state.getData(), (int) state.getSize());

    const auto& originalParameters = original->getParameters();
    const auto& restoredParameters = restored->getParameters();
    ASSERT_EQ (originalParameters.size(), restoredParameters.size());
    // Values are compared in the host's normalised 0..1 form, for every parameter including the
    // wrapper's own.
    for (int index = 0; index < originalParameters.size(); ++index)
        EXPECT_NEAR (restoredParameters[index]->getValue(), originalParameters[index]->getValue(), 1.0e-6f)
            << originalParameters[index]->getName (100);
    // Host parameter 1 is read here as tilt. The check confirms that the original really holds the
    // requested setting, so the round trip above is not just a comparison of two untouched
    // defaults.
    EXPECT_NEAR (originalParameters[1]->getValue(), normalised (settings).at (id::tilt), 1.0e-6f);

    // The same input from the start gives the same sound once the start-up
    // glide has passed.
    restored->prepareToPlay (sampleRate, blockSize);
    juce::AudioBuffer<float> restoredSound;
    // The restored instance renders the same blocks from block 0, so both sounds come from
    // identical input histories.
    for (int block = 0; block < numBlocks; ++block)
        restoredSound = renderBlock (*restored, output.size(), block);

    // Only the final block of each render is compared.
    for (int channel = 0; channel < output.size(); ++channel)
        for (int i = 0; i < blockSize; ++i)
            ASSERT_NEAR (restoredSound.getSample (channel, i), originalSound.getSample (channel, i), 1.0e-6f)
                << "channel " << channel << " sample " << i;
    // Channel 0 must be audible, or the sample-for-sample match above would be a match of silence.
    EXPECT_GT (originalSound.getMagnitude (0, blockSize), 0.01f);

    original->releaseResources();
    restored->releaseResources();
}
