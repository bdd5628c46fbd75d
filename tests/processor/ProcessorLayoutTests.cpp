/*
 * Tests which bus layouts the processor accepts and the channel map it builds for each: one entry
 * per output slot, holding a bus channel or -1, plus the input channels that feed left and right.
 * channelMapFor gives the expected map. A processor made for the same wrapper must build that same
 * map in prepareToPlay, or in its first processBlock when no prepare came first.
 * ProcessorInspector reads the cached map and channel counts.
 */
#include "BusesLayoutOf.h"
#include "ProcessorInspector.h"

#include <gtest/gtest.h>

namespace
{
using Set = juce::AudioChannelSet;
using Map = std::array<std::int32_t, numOutputSlots>;

// Appends the channel types in the given order, so each set below holds exactly the channels
// listed.
Set plus (Set set, std::initializer_list<Set::ChannelType> types)
{
    for (auto type : types)
        set.addChannel (type);
    return set;
}

const Set set71 = plus ({},
                        {Set::left,
                         Set::right,
                         Set::centre,
                         Set::LFE,
                         Set::leftSurroundSide,
                         Set::rightSurroundSide,
                         Set::leftSurroundRear,
                         Set::rightSurroundRear});
// 7.1.4 and 7.1.2 extend the same 7.1 base with its side surrounds, by four and by two top
// channels.
const Set set714 = plus (set71, {Set::topFrontLeft, Set::topFrontRight, Set::topRearLeft, Set::topRearRight});
const Set set712 = plus (set71, {Set::topSideLeft, Set::topSideRight});
// 5.1 uses the plain surround pair and 5.1 side uses the side pair. They are the same size but
// different sets, and the layout check tells them apart.
const Set set51 = plus ({}, {Set::left, Set::right, Set::centre, Set::LFE, Set::leftSurround, Set::rightSurround});
const Set set51Side =
    plus ({}, {Set::left, Set::right, Set::centre, Set::LFE, Set::leftSurroundSide, Set::rightSurroundSide});

// Only VST3 and AAX are passed in, so any other value reads as AAX in the trace.
const char* wrapperName (juce::AudioProcessor::WrapperType wrapper)
{
    return wrapper == juce::AudioProcessor::wrapperType_VST3 ? "VST3" : "AAX";
}
} // namespace

TEST (ProcessorLayout, AcceptsStereoOrMatchingInputForTheFiveOutputSets)
{
    SimpleGainAudioProcessor processor;
    struct Case
    {
        const char* what;
        Set input, output;
        bool accepted;
    };
    // A layout is accepted when the input is stereo or equal to the output and the output is one
    // of the five sets. Equal size alone is not enough: 12 discrete channels, and 5.1 into 5.1
    // side, are refused.
    const Case cases[] = {
        {"stereo -> 7.1.4", Set::stereo(), set714, true},
        {"stereo -> 7.1.2", Set::stereo(), set712, true},
        {"7.1.2 -> 7.1.2", set712, set712, true},
        {"stereo -> 7.1", Set::stereo(), set71, true},
        {"stereo -> 5.1", Set::stereo(), set51, true},
        {"stereo -> 5.1 side", Set::stereo(), set51Side, true},
        {"5.1 side -> 5.1 side", set51Side, set51Side, true},
        {"7.1.4 -> 7.1.4", set714, set714, true},
        {"stereo -> stereo", Set::stereo(), Set::stereo(), false},
        {"mono -> 7.1.4", Set::mono(), set714, false},
        {"7.1 -> 7.1.4", set71, set714, false},
        {"5.1 -> 5.1 side", set51, set51Side, false},
        {"disabled -> 7.1.4", Set::disabled(), set714, false},
        {"stereo -> 6.1", Set::stereo(), Set::create6point1(), false},
        {"stereo -> 9.1.6", Set::stereo(), Set::create9point1point6(), false},
        {"stereo -> 7.1.4 discrete", Set::stereo(), Set::discreteChannels (12), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ (processor.checkBusesLayoutSupported (layoutOf (c.input, c.output)), c.accepted) << c.what;
}

TEST (ProcessorLayout, FreshProcessorHasNoChannelMapYet)
{
    SimpleGainAudioProcessor processor;
    const auto map = ProcessorInspector::channelMap (processor);
    // Before any layout is applied the kind already reads 7.1.4, but the -1 counts and the all -1
    // map show that nothing has been built.
    EXPECT_EQ (map.layoutKind, Layout714);
    EXPECT_EQ (ProcessorInspector::cachedNumInputs (processor), -1);
    EXPECT_EQ (ProcessorInspector::cachedNumOutputs (processor), -1);
    for (auto channel : map.outputMap)
        EXPECT_EQ (channel, -1);
}

TEST (ProcessorLayout, ChannelMapsFollowLayoutAndWrapper)
{
    using W = juce::AudioProcessor::WrapperType;
    struct Case
    {
        const char* what;
        Set output;
        W wrapper;
        OutputLayoutKind kind;
        Map map;
    };
    const auto vst3 = W::wrapperType_VST3;
    const auto aax = W::wrapperType_AAX;
    // -1 marks a slot the layout has no channel for. The wrappers order channels differently. In
    // 7.1.4, VST3 puts slots 4 and 5 on channels 10 and 11, while AAX puts them on 4 and 5 and
    // slots 6 and 7 on 10 and 11. Both 5.1 sets give the identity under either wrapper.
    const Case cases[] = {
        {"7.1.4", set714, vst3, Layout714, {0, 1, 2, 3, 10, 11, 4, 5, 6, 7, 8, 9}},
        {"7.1.4", set714, aax, Layout714, {0, 1, 2, 3, 4, 5, 10, 11, 6, 7, 8, 9}},
        {"7.1.2", set712, vst3, Layout712, {0, 1, 2, 3, 6, 7, 4, 5, 8, 9, -1, -1}},
        {"7.1.2", set712, aax, Layout712, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1}},
        {"7.1", set71, vst3, Layout71, {0, 1, 2, 3, 6, 7, 4, 5, -1, -1, -1, -1}},
        {"7.1", set71, aax, Layout71, {0, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1}},
        {"5.1", set51, vst3, Layout51, {0, 1, 2, 3, 4, 5, -1, -1, -1, -1, -1, -1}},
        {"5.1", set51, aax, Layout51, {0, 1, 2, 3, 4, 5, -1, -1, -1, -1, -1, -1}},
        {"5.1 side", set51Side, vst3, Layout51, {0, 1, 2, 3, 4, 5, -1, -1, -1, -1, -1, -1}},
        {"5.1 side", set51Side, aax, Layout51, {0, 1, 2, 3, 4, 5, -1, -1, -1, -1, -1, -1}},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.what) + " " + wrapperName (c.wrapper));
        const auto map = channelMapFor (Set::stereo(), c.output, c.wrapper);
        EXPECT_EQ (map.layoutKind, c.kind);
        EXPECT_EQ (map.outputMap, c.map);
        EXPECT_EQ (map.inputLeftIndex, 0);
        EXPECT_EQ (map.inputRightIndex, 1);

        // The processor builds the same map for the wrapper that made it.
        auto processor = makeProcessorFor (c.wrapper);
        ASSERT_EQ (processor->wrapperType, c.wrapper);
        ASSERT_TRUE (processor->setBusesLayout (layoutOf (Set::stereo(), c.output)));
        // prepareToPlay builds and caches the map for the layout set just before it.
        processor->prepareToPlay (48000.0, 512);
        EXPECT_TRUE (ProcessorInspector::channelMap (*processor) == map);
        EXPECT_EQ (ProcessorInspector::cachedNumInputs (*processor), 2);
        EXPECT_EQ (ProcessorInspector::cachedNumOutputs (*processor), c.output.size());
    }
}

TEST (ProcessorLayout, ForcedLayoutsStillGiveDefinedMaps)
{
    struct Case
    {
        const char* what;
        Set input, output;
        Map map;
        int left, right;
    };
    const Map none{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The check refuses each of these layouts, yet the map must still be defined. It keeps kind
    // 7.1.4, maps only slots the output has, and lets a mono input feed both left and right from
    // channel 0.
    const Case cases[] = {
        {"stereo out", Set::stereo(), Set::stereo(), {0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0, 1},
        {"four channels out", Set::stereo(), Set::quadraphonic(), none, 0, 1},
        {"mono out", Set::stereo(), Set::mono(), none, 0, 1},
        {"mono centre in", Set::mono(), set714, {0, 1, 2, 3, 10, 11, 4, 5, 6, 7, 8, 9}, 0, 0},
        {"7.1.4 in", set714, set714, {0, 1, 2, 3, 10, 11, 4, 5, 6, 7, 8, 9}, 0, 1},
        {"6.1 music out", Set::stereo(), Set::create6point1Music(), {0, 1, -1, 2, -1, -1, 5, 6, -1, -1, -1, -1}, 0, 1},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The wrapper is fixed here because these cases vary only the layouts.
        const auto map = channelMapFor (c.input, c.output, juce::AudioProcessor::wrapperType_VST3);
        EXPECT_EQ (map.layoutKind, Layout714);
        EXPECT_EQ (map.outputMap, c.map);
        EXPECT_EQ (map.inputLeftIndex, c.left);
        EXPECT_EQ (map.inputRightIndex, c.right);
    }
}

TEST (ProcessorLayout, FirstBlockWithoutPrepareBuildsTheMaps)
{
    auto processor = makeProcessorFor (juce::AudioProcessor::wrapperType_VST3);
    // Twelve channels match the default 7.1.4 output bus, and the processor's default layout of
    // stereo in and 7.1.4 out decides the map.
    juce::AudioBuffer<float> buffer (12, 64);
    juce::MidiBuffer midi;
    buffer.setSample (0, 0, 1.0f);
    processor->processBlock (buffer, midi);

    EXPECT_EQ (ProcessorInspector::cachedNumInputs (*processor), 2);
    EXPECT_EQ (ProcessorInspector::cachedNumOutputs (*processor), 12);
    // With no prepareToPlay, the block itself builds the map, and it is the VST3 7.1.4 one.
    EXPECT_EQ (ProcessorInspector::channelMap (*processor).outputMap, (Map{0, 1, 2, 3, 10, 11, 4, 5, 6, 7, 8, 9}));
}

TEST (ProcessorLayout, SimpleOverrides)
{
    SimpleGainAudioProcessor processor;
    EXPECT_EQ (processor.getName(), "Vantor Upmix");
    EXPECT_EQ (processor.getProgramName (0), "Vantor Upmix");
    // The program index is not checked: any index gives the plug-in's name.
    EXPECT_EQ (processor.getProgramName (7), "Vantor Upmix");
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
    EXPECT_EQ (processor.getBusCount (true), 1);
    EXPECT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    // The default layout is stereo in and 7.1.4 out, the layout the map tests expect from a fresh
    // processor.
    EXPECT_EQ (processor.getChannelLayoutOfBus (true, 0), Set::stereo());
    EXPECT_EQ (processor.getChannelLayoutOfBus (false, 0), set714);
}
