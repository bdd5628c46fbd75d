/*
 * Drives SimpleGainAudioProcessor block by block and checks what a host and an editor can observe:
 * every output channel, the per-slot meters and the scope pairs. Most tests run two processors on
 * the same tone and compare them sample for sample, so only the one difference under test can make
 * them differ. Examples are a gain change, another prepared size, empty blocks or another input
 * layout. The local helpers read the scope and feed either silence or an index ramp whose values
 * show which samples the scope kept. The disabled and mono input tests use ForcedLayoutProcessor.
 */
#include "BusesLayoutOf.h"
#include "ProcessorInspector.h"
#include "ProcessorTestHelpers.h"
#include "UpmixEngineTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace processor_test;
namespace id = parameter_ids;
using Set = juce::AudioChannelSet;

namespace
{
// A 7.1.4 layout has 7 + 1 + 4 channels.
constexpr int numChannels714 = 12;

// The vectors are zero-filled and sized to maxScopeRead, the most one read can return. count says
// how many leading entries are valid.
struct ScopeRead
{
    int count = 0;
    std::vector<float> left = std::vector<float> (SimpleGainAudioProcessor::maxScopeRead);
    std::vector<float> right = std::vector<float> (SimpleGainAudioProcessor::maxScopeRead);
};

// A read takes the pairs available up to maxScopeRead, and a second call returns what remains.
ScopeRead readScope (SimpleGainAudioProcessor& processor)
{
    ScopeRead read;
    read.count = processor.readScopeSamples (read.left.data(), read.right.data());
    return read;
}

// A block whose left input is the sample index and whose right input is its
// negative, so that the scope shows which samples it took.
void processIndexRamp (SimpleGainAudioProcessor& processor, int numSamples)
{
    // Always 12 channels, whatever layout the processor has. Every channel after the first two
    // stays zero.
    juce::AudioBuffer<float> buffer (numChannels714, numSamples);
    buffer.clear();
    for (int i = 0; i < numSamples; ++i)
    {
        buffer.setSample (0, i, (float) i);
        buffer.setSample (1, i, (float) -i);
    }
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}

// The default matches the 7.1.4 output. Callers using other layouts pass their own count.
void processSilence (SimpleGainAudioProcessor& processor, int numSamples, int numChannels = numChannels714)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    buffer.clear();
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}

float meter (const SimpleGainAudioProcessor& processor, OutputSlot slot)
{
    // meterLevels holds one atomic value per OutputSlot.
    return processor.meterLevels[(size_t) slot].load();
}

// Two processors fed the same audio, one of them with parameter changes, so
// that the difference shows what the changes did.
struct ProcessorPair
{
    SimpleGainAudioProcessor changed, reference;
    // Shared by both processors, so each call continues the same tone from the same position for
    // both.
    int position = 0;

    explicit ProcessorPair (int blockSize)
    {
        changed.prepareToPlay (48000.0, blockSize);
        reference.prepareToPlay (48000.0, blockSize);
    }

    std::pair<juce::AudioBuffer<float>, juce::AudioBuffer<float>> process (int numSamples)
    {
        auto a = processTone (changed, numChannels714, numSamples, position);
        auto b = processTone (reference, numChannels714, numSamples, position);
        position += numSamples;
        return {std::move (a), std::move (b)};
    }
};
} // namespace

TEST (BlockProcessing, ScopeTakesEveryNthSixteenthPair)
{
    struct Case
    {
        int numSamples, pairs, step;
    };
    // Each row gives the block length, the expected number of pairs and the stride, where the
    // stride is numSamples / 16 but at least 1. For 1000 samples the stride is 62, so samples 0,
    // 62, ..., 992 make 17 pairs. For 31 samples the stride is 1 and every sample is kept.
    const Case cases[] = {{31, 31, 1}, {32, 16, 2}, {47, 24, 2}, {48, 16, 3}, {512, 16, 32}, {1000, 17, 62}};
    for (const auto& c : cases)
    {
        SimpleGainAudioProcessor processor;
        processor.prepareToPlay (48000.0, c.numSamples);
        processIndexRamp (processor, c.numSamples);

        const auto read = readScope (processor);
        ASSERT_EQ (read.count, c.pairs) << c.numSamples;
        for (int j = 0; j < read.count; ++j)
        {
            // The left ramp equals the sample index and the right ramp its negative, so pair j
            // must hold sample j * step on both sides.
            EXPECT_EQ (read.left[(size_t) j], (float) (j * c.step)) << c.numSamples;
            EXPECT_EQ (read.right[(size_t) j], (float) (-j * c.step)) << c.numSamples;
        }
    }
}

TEST (BlockProcessing, ScopeReaderTakesAtMost256PairsACall)
{
    SimpleGainAudioProcessor processor;
    float left[256], right[256];
    EXPECT_EQ (processor.readScopeSamples (left, right), 0) << "rings are not there before prepareToPlay";
    processSilence (processor, 30);
    EXPECT_EQ (processor.readScopeSamples (left, right), 0) << "a block before prepareToPlay feeds nothing";

    processor.prepareToPlay (48000.0, 30);
    // With 30 samples the stride is 1, so ten blocks leave 300 pairs to read.
    for (int block = 0; block < 10; ++block)
        processIndexRamp (processor, 30);

    // A null destination returns 0 and consumes nothing, which is why the next read still gets the
    // full 256.
    EXPECT_EQ (processor.readScopeSamples (nullptr, right), 0);
    EXPECT_EQ (processor.readScopeSamples (left, right), 256);
    EXPECT_EQ (left[255], 15.0f); // pair 255 is sample 15 of the ninth block
    // The remaining 300 - 256 = 44 pairs end with sample 29 of the tenth block.
    EXPECT_EQ (processor.readScopeSamples (left, right), 44);
    EXPECT_EQ (left[43], 29.0f);
    EXPECT_EQ (processor.readScopeSamples (left, right), 0);
}

TEST (BlockProcessing, ScopeReaderPollingBeforeTheFirstPrepareIsSafe)
{
    // The editor may poll from its own thread while the host prepares.
    for (int run = 0; run < 20; ++run)
    {
        SimpleGainAudioProcessor processor;
        std::atomic<bool> stop{false};
        std::atomic<int> pairs{0};
        // The reader starts polling before prepareToPlay creates the rings and keeps going
        // throughout. Twenty runs give the race more chances to show.
        std::thread reader (
            [&]
            {
                float left[256], right[256];
                while (!stop.load())
                    pairs += processor.readScopeSamples (left, right);
            });

        processor.prepareToPlay (48000.0, 64);
        for (int block = 0; block < 20; ++block)
            processIndexRamp (processor, 64);
        stop = true;
        reader.join();
        // Twenty blocks of 64 samples at a stride of 4 give 16 pairs each, so the reader can never
        // receive more than 320.
        EXPECT_LE (pairs.load(), 20 * 16);
    }
}

TEST (BlockProcessing, OutputGainRampsOverOneBlockThenStaysConstant)
{
    ProcessorPair run (512);
    run.process (512);

    setParameter (run.changed, id::outGain, -6.0f);
    // The target comes from the value the parameter actually holds. The check further down
    // compares the step with one computed from exactly -6 dB.
    const auto target = std::pow (10.0f, parameterValue (run.changed, id::outGain) * 0.05f);
    // The gain moves by an equal step on every sample and reaches the target on the block's last
    // sample. Here that is about 0.501 after 512 steps from 1.
    const auto step = (target - 1.0f) / 512.0f;

    const auto [ramped, reference] = run.process (512);
    for (int channel = 0; channel < numChannels714; ++channel)
    {
        auto gain = 1.0f;
        for (int i = 0; i < 512; ++i)
        {
            gain += step;
            // Exact equality holds only if the processor builds the gain with the same repeated
            // float additions as this loop.
            ASSERT_EQ (ramped.getSample (channel, i), reference.getSample (channel, i) * gain)
                << "channel " << channel << " sample " << i;
        }
        EXPECT_NEAR (gain, 0.501f, 1e-3f);
    }
    EXPECT_NEAR (1.0f + step, 1.0f + (std::pow (10.0f, -0.3f) - 1.0f) / 512.0f, 1e-6f);

    // Once the ramp has finished, every sample is scaled by exactly the target gain.
    const auto [constant, reference2] = run.process (512);
    for (int channel = 0; channel < numChannels714; ++channel)
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (constant.getSample (channel, i), reference2.getSample (channel, i) * target);
}

TEST (BlockProcessing, GainWithinAMillionthOfUnityLeavesTheEngineOutputAlone)
{
    ProcessorPair run (256);
    // One step above 0 dB in the parameter's resolution: a gain of 1.0000001.
    run.changed.parameters.getParameter (id::outGain)->setValueNotifyingHost (std::nextafter (0.8f, 1.0f));
    const auto target = std::pow (10.0f, parameterValue (run.changed, id::outGain) * 0.05f);
    // The target differs from 1 but by less than a millionth, and the output must then stay
    // bit-identical to the reference for three blocks.
    ASSERT_NE (target, 1.0f);
    ASSERT_LT (std::abs (target - 1.0f), 1e-6f);

    for (int block = 0; block < 3; ++block)
    {
        const auto [a, b] = run.process (256);
        for (int channel = 0; channel < numChannels714; ++channel)
            for (int i = 0; i < 256; ++i)
                ASSERT_EQ (a.getSample (channel, i), b.getSample (channel, i));
    }
}

TEST (BlockProcessing, GainRestoredBeforeTheFirstBlockRampsFromUnity)
{
    SimpleGainAudioProcessor changed, reference;
    // The gain is set before prepareToPlay. The first block must still ramp from 1, to 10^(-1.2),
    // about 0.063, instead of starting at the target.
    setParameter (changed, id::outGain, -24.0f);
    changed.prepareToPlay (48000.0, 512);
    reference.prepareToPlay (48000.0, 512);

    const auto a = processTone (changed, numChannels714, 512, 0);
    const auto b = processTone (reference, numChannels714, 512, 0);
    const auto step = (std::pow (10.0f, -1.2f) - 1.0f) / 512.0f;
    EXPECT_FLOAT_EQ (a.getSample (0, 0), b.getSample (0, 0) * (1.0f + step));
    EXPECT_NEAR (a.getSample (0, 511) / b.getSample (0, 511), 0.063f, 1e-3f);
}

TEST (BlockProcessing, BlocksOfNoSamplesTouchNothingAndChangeNothing)
{
    // Both processors play a block and then get a new output gain; only one
    // of them is handed the empty blocks, in buffers over memory that no
    // block may write.
    ProcessorPair run (512);
    run.process (512);
    // A non-zero meter makes any decay caused by an empty block show up as a difference. With
    // silent meters both would simply read 0.
    ASSERT_GT (meter (run.changed, SlotL), 0.0f);
    setParameter (run.changed, id::outGain, -6.0f);
    setParameter (run.reference, id::outGain, -6.0f);

    constexpr float untouched = 1234.5f;
    // Every channel is prefilled with 1234.5, so any write made by an empty block shows as a
    // changed value.
    std::vector<std::vector<float>> memory (numChannels714, std::vector<float> (512, untouched));
    std::vector<float*> channels;
    for (auto& channel : memory)
        channels.push_back (channel.data());

    // The blocks are negative as well as zero in length, and none of them may write audio, move
    // the meters, feed the scope or use up the pending gain ramp.
    for (const auto numSamples : {-1, 0, -512})
    {
        SCOPED_TRACE (numSamples);
        juce::AudioBuffer<float> empty (channels.data(), numChannels714, numSamples);
        juce::MidiBuffer midi;
        run.changed.processBlock (empty, midi);

        for (const auto& channel : memory)
            ASSERT_EQ (channel, std::vector<float> (512, untouched));
        for (int slot = 0; slot < numOutputSlots; ++slot)
            EXPECT_EQ (meter (run.changed, (OutputSlot) slot), meter (run.reference, (OutputSlot) slot)) << slot;
    }

    const auto changedScope = readScope (run.changed);
    const auto referenceScope = readScope (run.reference);
    EXPECT_EQ (changedScope.count, referenceScope.count);
    EXPECT_EQ (changedScope.left, referenceScope.left);
    EXPECT_EQ (changedScope.right, referenceScope.right);

    // The gain still ramps over the next block, as if no empty block had come.
    const auto [a, b] = run.process (512);
    for (int channel = 0; channel < numChannels714; ++channel)
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (a.getSample (channel, i), b.getSample (channel, i)) << channel << " " << i;
}

TEST (BlockProcessing, MetersHoldPeaksAndDecayByFivePercentPerBlock)
{
    SimpleGainAudioProcessor processor;
    setParameter (processor, id::lfeMode, 1.0f); // keep on and mode 1: output L is the left input
    processor.prepareToPlay (48000.0, 480);
    for (int block = 0; block < 50; ++block)
        processSilence (processor, 480); // lets the coefficients settle

    juce::AudioBuffer<float> pulse (numChannels714, 480);
    pulse.clear();
    pulse.setSample (0, 100, 1.0f);
    juce::MidiBuffer midi;
    processor.processBlock (pulse, midi);
    // The one-sample pulse of 1 passes to output L, and the meter takes its peak.
    const auto peak = meter (processor, SlotL);
    EXPECT_NEAR (peak, 1.0f, 1e-4f);

    processSilence (processor, 480);
    // Exact float equality: a silent block multiplies the meter by 0.95, giving 0.95 and then
    // 0.9025.
    EXPECT_EQ (meter (processor, SlotL), peak * 0.95f);
    EXPECT_NEAR (meter (processor, SlotL), 0.95f, 1e-4f);
    processSilence (processor, 480);
    EXPECT_NEAR (meter (processor, SlotL), 0.9025f, 1e-4f);
}

// Each block's meter is its peak when that exceeds the meter, and otherwise
// the meter times 0.95, whether the peak is far below the meter or only just.
TEST (BlockProcessing, MeterTakesAHigherPeakAndOtherwiseDecays)
{
    struct Case
    {
        const char* what;
        float pulse; // the input's one sample of the second block
        bool peakIsNew;
    };
    // The first block's pulse of 0.8 sets the meter; 0.95 of it is 0.76.
    const Case cases[] = {
        {"above the meter", 0.9f, true},
        {"equal to the meter", 0.8f, false},
        {"between 0.95 of the meter and the meter", 0.78f, false},
        {"below 0.95 of the meter", 0.5f, false},
        {"silence", 0.0f, false},
    };

    // Returns the peak of output L as measured in the processed buffer, so each case is judged
    // against the actual output rather than the input level.
    const auto processPulse = [] (SimpleGainAudioProcessor& processor, float level)
    {
        juce::AudioBuffer<float> buffer (numChannels714, 480);
        buffer.clear();
        buffer.setSample (0, 100, level);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        return buffer.getMagnitude (0, 0, 480); // the block's peak of slot L
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SimpleGainAudioProcessor processor;
        setParameter (processor, id::lfeMode, 1.0f); // keep on and mode 1: output L is the left input
        processor.prepareToPlay (48000.0, 480);
        for (int block = 0; block < 50; ++block)
            processSilence (processor, 480); // lets the coefficients settle

        processPulse (processor, 0.8f);
        const auto old = meter (processor, SlotL);
        ASSERT_NEAR (old, 0.8f, 1e-4f);

        const auto peak = processPulse (processor, c.pulse);
        // Confirms each case's label against the measured peak before the meter rule is checked.
        ASSERT_EQ (peak > old, c.peakIsNew) << "peak " << peak << ", meter " << old;
        // In the 0.78 case the peak is above 0.76 but not above 0.8, so the meter falls to 0.76,
        // below that block's own peak.
        EXPECT_EQ (meter (processor, SlotL), c.peakIsNew ? peak : old * 0.95f) << "peak " << peak;
    }
}

TEST (BlockProcessing, MetersFollowSlotsThatTheLayoutDoesNotRoute)
{
    SimpleGainAudioProcessor processor;
    // A 5.1 output has no rear surround channels. The Lrs and Rrs meters must still show level,
    // because the meters follow the engine's slots and not the routed channels.
    ASSERT_TRUE (processor.setBusesLayout (layoutOf (Set::stereo(), Set::create5point1())));
    setParameter (processor, id::weightLrsRrs, 0.0f);
    processor.prepareToPlay (48000.0, 512);
    for (int block = 0; block < 4; ++block)
        processTone (processor, 6, 512, block * 512);

    EXPECT_GT (meter (processor, SlotLrs), 0.01f);
    EXPECT_GT (meter (processor, SlotRrs), 0.01f);
}

TEST (BlockProcessing, DisabledInputGivesTheEngineSilence)
{
    auto processor = std::make_unique<ForcedLayoutProcessor>();
    ASSERT_TRUE (processor->setBusesLayout (layoutOf (Set::disabled(), Set::create7point1point4())));
    processor->prepareToPlay (48000.0, 256);

    // processTone feeds a tone, but with the input disabled all 12 outputs and the L meter must
    // stay at exactly zero.
    auto buffer = processTone (*processor, numChannels714, 256, 0);
    for (int channel = 0; channel < numChannels714; ++channel)
        EXPECT_EQ (buffer.getMagnitude (channel, 0, 256), 0.0f) << channel;
    EXPECT_EQ (meter (*processor, SlotL), 0.0f);
}

TEST (BlockProcessing, MonoInputFeedsBothEngineInputs)
{
    auto processor = std::make_unique<ForcedLayoutProcessor>();
    ASSERT_TRUE (processor->setBusesLayout (layoutOf (Set::mono(), Set::create7point1point4())));
    processor->prepareToPlay (48000.0, 32);
    processIndexRamp (*processor, 32);

    const auto read = readScope (*processor);
    // 32 samples at a stride of 2 give 16 pairs. Both sides show the left ramp, 2j, and never the
    // right's negative, so the mono channel feeds both engine inputs.
    ASSERT_EQ (read.count, 16);
    for (int j = 0; j < read.count; ++j)
    {
        EXPECT_EQ (read.left[(size_t) j], (float) (2 * j));
        EXPECT_EQ (read.right[(size_t) j], (float) (2 * j));
    }
}

TEST (BlockProcessing, InputEqualToTheOutputReadsOnlyItsLeftAndRight)
{
    SimpleGainAudioProcessor wide, stereo;
    ASSERT_TRUE (wide.setBusesLayout (layoutOf (Set::create7point1point4(), Set::create7point1point4())));
    wide.prepareToPlay (48000.0, 256);
    stereo.prepareToPlay (48000.0, 256);

    for (int block = 0; block < 3; ++block)
    {
        juce::AudioBuffer<float> buffer (numChannels714, 256);
        // The constant 0.7 on every channel after the first two must be ignored: the output has to
        // match a stereo-input processor fed only the tone.
        for (int channel = 2; channel < numChannels714; ++channel)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 0.7f, 256);
        fillStereoTone (buffer, block * 256);
        juce::MidiBuffer midi;
        wide.processBlock (buffer, midi);

        const auto expected = processTone (stereo, numChannels714, 256, block * 256);
        for (int channel = 0; channel < numChannels714; ++channel)
            for (int i = 0; i < 256; ++i)
                ASSERT_EQ (buffer.getSample (channel, i), expected.getSample (channel, i)) << channel;
    }
}

TEST (BlockProcessing, LongerBlocksThanPreparedAndBlocksAfterReleaseStillWork)
{
    SimpleGainAudioProcessor small, large;
    small.prepareToPlay (48000.0, 128);
    large.prepareToPlay (48000.0, 1024);

    const auto compare = [&] (int numSamples, int start)
    {
        const auto a = processTone (small, numChannels714, numSamples, start);
        const auto b = processTone (large, numChannels714, numSamples, start);
        for (int channel = 0; channel < numChannels714; ++channel)
            for (int i = 0; i < numSamples; ++i)
                ASSERT_EQ (a.getSample (channel, i), b.getSample (channel, i)) << channel << " " << i;
    };
    // The processor prepared for 128 gets a 1024-sample block and must match the one prepared for
    // 1024. The positions continue at 0, 1024 and 1152.
    compare (1024, 0);
    compare (128, 1024);
    // After releaseResources both processors still have to process, and still agree with each
    // other.
    small.releaseResources();
    large.releaseResources();
    compare (700, 1152);
}

// A block longer than the one prepared for, while the output gain ramps,
// plays exactly as on a processor prepared for its length: every output, the
// meters and the scope.
TEST (BlockProcessing, LongerBlockThanPreparedRampsTheGainAsAPreparedOneDoes)
{
    struct Case
    {
        const char* what;
        int preparedSize, blockSize;
    };
    const Case cases[] = {
        {"one sample longer", 512, 513},
        {"many times longer", 16, 4096},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SimpleGainAudioProcessor grown, reference;
        grown.prepareToPlay (48000.0, c.preparedSize);
        reference.prepareToPlay (48000.0, c.blockSize);

        int position = 0;
        // Two gains per case, so the second block ramps from -12 dB to +3 dB, that is, from a gain
        // that is not 1.
        for (const auto gainDb : {-12.0f, 3.0f})
        {
            setParameter (grown, id::outGain, gainDb);
            setParameter (reference, id::outGain, gainDb);
            const auto a = processTone (grown, numChannels714, c.blockSize, position);
            const auto b = processTone (reference, numChannels714, c.blockSize, position);
            position += c.blockSize;

            for (int channel = 0; channel < numChannels714; ++channel)
                for (int i = 0; i < c.blockSize; ++i)
                    ASSERT_EQ (a.getSample (channel, i), b.getSample (channel, i)) << channel << " " << i;
            for (int slot = 0; slot < numOutputSlots; ++slot)
                EXPECT_EQ (meter (grown, (OutputSlot) slot), meter (reference, (OutputSlot) slot)) << slot;
        }

        // The scope is compared once, after both blocks, so it covers every pair the longer blocks
        // fed it.
        const auto grownScope = readScope (grown);
        const auto referenceScope = readScope (reference);
        EXPECT_EQ (grownScope.count, referenceScope.count);
        EXPECT_EQ (grownScope.left, referenceScope.left);
        EXPECT_EQ (grownScope.right, referenceScope.right);
    }
}

// A block before any preparation has no buffers to start from; its gain ramp
// still runs from 1 to the target over the block.
TEST (BlockProcessing, BlockBeforeAnyPreparationRampsTheGain)
{
    SimpleGainAudioProcessor ramped, reference;
    setParameter (ramped, id::outGain, -12.0f);
    // The processor has never been prepared. Over 1024 samples the gain ramps from 1 to 10^(-0.6),
    // about 0.251.
    const auto step = (std::pow (10.0f, parameterValue (ramped, id::outGain) * 0.05f) - 1.0f) / 1024.0f;

    const auto a = processTone (ramped, numChannels714, 1024, 0);
    const auto b = processTone (reference, numChannels714, 1024, 0);
    for (int channel = 0; channel < numChannels714; ++channel)
    {
        auto gain = 1.0f;
        for (int i = 0; i < 1024; ++i)
        {
            gain += step;
            ASSERT_EQ (a.getSample (channel, i), b.getSample (channel, i) * gain) << channel << " " << i;
        }
    }
}

TEST (BlockProcessing, ChannelCountChangeBetweenBlocksRebuildsTheMaps)
{
    SimpleGainAudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);
    processTone (processor, numChannels714, 256, 0);
    EXPECT_EQ (processor.buildEngineParams().layoutKind, Layout714);

    // A host that changes the layout without preparing again.
    ASSERT_TRUE (processor.setBusesLayout (layoutOf (Set::stereo(), Set::create5point1())));
    auto buffer = processTone (processor, 6, 256, 256);
    EXPECT_EQ (ProcessorInspector::channelMap (processor).layoutKind, Layout51);
    EXPECT_EQ (ProcessorInspector::cachedNumOutputs (processor), 6);
    EXPECT_EQ (processor.buildEngineParams().layoutKind, Layout51);
    EXPECT_GT (buffer.getMagnitude (0, 0, 256), 0.0f);
}

// The engine's record field by field, against the rules worked out in the
// test from the parameter values. In the first case each parameter has a value
// of its own and every field comes out unlike every other field and unlike its
// default, so that a field filled from the wrong parameter, two fields swapped
// or a field left at its default all show.
TEST (BlockProcessing, EngineRecordFillsEveryFieldFromItsOwnParameters)
{
    struct Case
    {
        const char* what;
        Set output;
        OutputLayoutKind layout;
        std::vector<std::pair<const char*, float>> settings;
        bool everyFieldDistinct;
    };
    const Case cases[] = {
        {"every field a value of its own",
         Set::create5point1(),
         Layout51,
         {{id::spread, 10.0f},       {id::tilt, 0.3f},           {id::keepLR, 1.0f},        {id::correlLR, 0.2f},
          {id::weightLR, -5.0f},     {id::weightC, -9.0f},       {id::correlLsRs, 0.45f},   {id::weightLsRs, -14.0f},
          {id::correlLrsRrs, 0.7f},  {id::weightLrsRrs, -22.0f}, {id::heightLevel, -12.0f}, {id::ambiance, 0.4f},
          {id::correlLtfRtf, 0.32f}, {id::weightLtfRtf, -27.0f}, {id::correlLtbRtb, 0.6f},  {id::weightLtbRtb, -33.0f},
          {id::lfeFreq, 95.0f},      {id::lfeGain, -4.0f},       {id::lfeMode, 2.0f},       {id::outGain, -2.0f}},
         true},
        {"positions and weights held at the ends of their ranges, keep off",
         Set::create7point1point2(),
         Layout712,
         {{id::spread, -40.0f},
          {id::tilt, -1.0f},
          {id::keepLR, 0.0f},
          {id::correlLR, 0.1f},       // below 0 degrees: held at 0
          {id::weightLR, -50.0f},     // +24 dB at the front
          {id::weightC, -2.0f},       // +24 dB held at 0
          {id::correlLrsRrs, 1.0f},   // 140 degrees
          {id::weightLrsRrs, -69.0f}, // down by 13.3 dB, held at -70
          {id::weightLtbRtb, -70.0f}, // silent at any tilt
          {id::lfeMode, 1.0f}},
         false},
        {"defaults", Set::create7point1point4(), Layout714, {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SimpleGainAudioProcessor processor;
        ASSERT_TRUE (processor.setBusesLayout (layoutOf (Set::stereo(), c.output)));
        for (const auto& [parameterId, value] : c.settings)
            setParameter (processor, parameterId, value);
        // Preparing after the settings means the record reflects them.
        processor.prepareToPlay (48000.0, 64);

        // The expected record comes from the test's own rules applied to the processor's current
        // parameter values, not from the processor's code.
        const auto expected = expectedEngineRecord (allParameterValues (processor), c.layout);
        const auto& fields = upmixParamsFields();
        // Only in the first case, the table itself is checked first. Each field must differ from
        // its UpmixParams default and from every other field by more than 0.001. The pairwise loop
        // compares each pair once.
        if (c.everyFieldDistinct)
            for (size_t i = 0; i < fields.size(); ++i)
            {
                ASSERT_GT (std::abs (fields[i].read (expected) - fields[i].read (UpmixParams{})), 1.0e-3)
                    << fields[i].name << " would not show being left at its default";
                for (size_t j = i + 1; j < fields.size(); ++j)
                    ASSERT_GT (std::abs (fields[i].read (expected) - fields[j].read (expected)), 1.0e-3)
                        << fields[i].name << " and " << fields[j].name << " would not show being swapped";
            }

        // Each field of the processor's record must lie within 0.00001 of the expected value. The
        // message names the field.
        const auto record = processor.buildEngineParams();
        for (const auto& field : fields)
            EXPECT_NEAR (field.read (record), field.read (expected), 1.0e-5) << field.name;
    }
}
