// A block that holds no samples, handed to the built VST3 through its own
// audio processing interface exactly as a host calls it: it touches no buffer
// and leaves the plug-in as it was for the blocks that follow.

#include "HostedRender.h"
#include "ParameterIds.h"
#include "ProcessorTestHelpers.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
using hosted_render::blockSize;
namespace Vst = Steinberg::Vst;

constexpr int numOutputChannels = 12; // 7.1.4
constexpr float untouched = 1234.5f;  // what no block writes

// A hosted instance on stereo in and 7.1.4 out, prepared for playing, with
// the output gain away from unity so that a block that jumped the gain
// without ramping would show in the next block's sound.
std::unique_ptr<juce::AudioPluginInstance> preparedInstance()
{
    return hosted_render::prepareHosted (juce::AudioChannelSet::create7point1point4(),
                                         {{parameter_ids::outGain, -6.0f}});
}

// The plug-in's own audio processing interface behind a hosted instance.
Steinberg::FUnknownPtr<Vst::IAudioProcessor> audioProcessorOf (juce::AudioPluginInstance& plugin)
{
    struct Finder : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override
        {
            processor = Steinberg::FUnknownPtr<Vst::IAudioProcessor> (client.getIComponentPtr());
        }

        Steinberg::FUnknownPtr<Vst::IAudioProcessor> processor;
    };

    Finder finder;
    plugin.getExtensions (finder);
    return finder.processor;
}

// Host-side buffers of one block: the test tone on the stereo input bus, and
// an output bus whose every sample starts as `untouched`.
struct HostBuffers
{
    explicit HostBuffers (int startSample)
    {
        processor_test::fillStereoTone (input, startSample);
        for (int channel = 0; channel < output.getNumChannels(); ++channel)
            juce::FloatVectorOperations::fill (output.getWritePointer (channel), untouched, blockSize);
    }

    // One call of process as a host makes it, for numSamples samples.
    Steinberg::tresult process (Vst::IAudioProcessor& processor, int numSamples)
    {
        auto inputChannels = channelsOf (input);
        auto outputChannels = channelsOf (output);
        Vst::AudioBusBuffers inputBus{};
        inputBus.numChannels = input.getNumChannels();
        inputBus.channelBuffers32 = inputChannels.data();
        Vst::AudioBusBuffers outputBus{};
        outputBus.numChannels = output.getNumChannels();
        outputBus.channelBuffers32 = outputChannels.data();

        Vst::ProcessData data{};
        data.processMode = Vst::kRealtime;
        data.symbolicSampleSize = Vst::kSample32;
        data.numSamples = numSamples;
        data.numInputs = 1;
        data.numOutputs = 1;
        data.inputs = &inputBus;
        data.outputs = &outputBus;
        return processor.process (data);
    }

    static std::vector<float*> channelsOf (juce::AudioBuffer<float>& buffer)
    {
        std::vector<float*> channels;
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            channels.push_back (buffer.getWritePointer (channel));
        return channels;
    }

    bool outputUntouched() const
    {
        for (int channel = 0; channel < output.getNumChannels(); ++channel)
            for (int i = 0; i < blockSize; ++i)
                if (output.getSample (channel, i) != untouched)
                    return false;
        return true;
    }

    juce::AudioBuffer<float> input{2, blockSize};
    juce::AudioBuffer<float> output{numOutputChannels, blockSize};
};
} // namespace

TEST (Vst3EmptyBlock, ABlockOfZeroSamplesTouchesNothingAndChangesNothing)
{
    // Hosts send such blocks to hand over parameter changes between blocks.
    // (A block of fewer samples would not reach the processor safely: the
    // framework's wrapper itself copies that many samples back to the host.)
    auto plugin = preparedInstance();
    auto fresh = preparedInstance();
    ASSERT_NE (plugin, nullptr);
    ASSERT_NE (fresh, nullptr);
    auto processor = audioProcessorOf (*plugin);
    auto freshProcessor = audioProcessorOf (*fresh);
    ASSERT_TRUE (processor);
    ASSERT_TRUE (freshProcessor);

    HostBuffers empty (0);
    EXPECT_EQ (empty.process (*processor, 0), Steinberg::kResultTrue);
    EXPECT_TRUE (empty.outputUntouched());

    // The next block sounds as the first block of an instance that never saw
    // the empty one: the output gain still ramps from unity to -6 dB.
    HostBuffers played (0), expected (0);
    ASSERT_EQ (played.process (*processor, blockSize), Steinberg::kResultTrue);
    ASSERT_EQ (expected.process (*freshProcessor, blockSize), Steinberg::kResultTrue);
    for (int channel = 0; channel < numOutputChannels; ++channel)
        for (int i = 0; i < blockSize; ++i)
            ASSERT_EQ (played.output.getSample (channel, i), expected.output.getSample (channel, i))
                << "channel " << channel << " sample " << i;
    EXPECT_GT (expected.output.getMagnitude (0, 0, blockSize), 0.01f);

    plugin->releaseResources();
    fresh->releaseResources();
}
