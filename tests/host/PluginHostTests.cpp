/*
 * Checks the built VST3 the way a host sees it: its description, its parameter list with names,
 * labels, defaults and step counts, the bus layouts it accepts and the audio it renders. Each test
 * builds its own instance through the hosted_plugin or hosted_render helpers and releases it at
 * the end, and the render test builds a fresh one for each output layout. Expected arrays are
 * indexed like parameter_ids::all, so reordering the parameters means changing every such array.
 */
#include "BusesLayoutOf.h"
#include "HostedPlugin.h"
#include "HostedRender.h"
#include "ParameterIds.h"

#include <gtest/gtest.h>

#include <cmath>

using Set = juce::AudioChannelSet;

TEST (PluginHost, DescribesItselfWithTheProductIdentity)
{
    const auto description = hosted_plugin::describe();
    EXPECT_EQ (description.name, "Vantor Upmix");
    EXPECT_EQ (description.manufacturerName, "Vantor Audio");
    EXPECT_EQ (description.version, "1.2.0");
    EXPECT_EQ (description.category, "Fx");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_FALSE (description.isInstrument);

    // A host that scans the bundle's module information (as JUCE 8 does) has
    // not loaded the plug-in and knows no channel counts yet; once loaded, it
    // reports those of the default layout, stereo in and 7.1.4 out.
    const auto plugin = hosted_plugin::create();
    ASSERT_NE (plugin, nullptr);
    const auto loaded = plugin->getPluginDescription();
    EXPECT_EQ (loaded.numInputChannels, 2);
    // Twelve is the 7.1.4 default: seven main channels, one LFE and four heights.
    EXPECT_EQ (loaded.numOutputChannels, 12);
}

TEST (PluginHost, ShowsTwentyParametersInOrderThenTheWrapperBypass)
{
    auto plugin = hosted_plugin::create();
    ASSERT_NE (plugin, nullptr);

    const auto& parameters = plugin->getParameters();
    // The wrapper appends its own bypass after the twenty plug-in parameters, so the list holds
    // parameter_ids::count + 1 entries with the bypass last.
    ASSERT_EQ (parameters.size(), parameter_ids::count + 1);

    const char* names[] = {"Divergence",
                           "Tilt",
                           "Keep L/R",
                           "L/R Correlation",
                           "L/R Weight",
                           "Center Weight",
                           "Ls/Rs Correlation",
                           "Ls/Rs Weight",
                           "Lrs/Rrs Correlation",
                           "Lrs/Rrs Weight",
                           "Height Level",
                           "Ambiance",
                           "Ltf/Rtf Correlation",
                           "Ltf/Rtf Weight",
                           "Ltb/Rtb Correlation",
                           "Ltb/Rtb Weight",
                           "Cutoff",
                           "Gain",
                           "Mode",
                           "Output"};
    const char* labels[] = {"",   "", "", "",   "dB", "dB", "",   "dB", "", "dB",
                            "dB", "", "", "dB", "",   "dB", "Hz", "dB", "", "dB"};
    // Defaults as 0..1 of each range.
    const float defaults[] = {0.5f,          0.5f,         1.0f, 0.5f,          1.0f, 62.0f / 70.0f, 0.75f,
                              67.0f / 70.0f, 164.0f / 180, 0.0f, 45.0f / 70.0f, 0.5f, 0.25f,         0.0f,
                              0.75f,         0.0f,         0.4f, 0.75f,         0.0f, 0.8f};

    for (int index = 0; index < parameter_ids::count; ++index)
    {
        SCOPED_TRACE (parameter_ids::all[index]);
        // The cast reaches getParameterID; if it fails, the ASSERT ends the whole test, not just
        // this iteration.
        auto* parameter = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameters[index]);
        ASSERT_NE (parameter, nullptr);
        // The host-side ID must equal the one vst3ParameterIdFor derives from the parameter's
        // string ID.
        EXPECT_EQ (parameter->getParameterID(), hosted_plugin::vst3ParameterIdFor (parameter_ids::all[index]));
        EXPECT_EQ (parameter->getName (100), names[index]);
        EXPECT_EQ (parameter->getLabel(), labels[index]);
        EXPECT_NEAR (parameter->getDefaultValue(), defaults[index], 1e-6f);
        // A fresh instance must already sit at each default, not merely report it.
        EXPECT_NEAR (parameter->getValue(), defaults[index], 1e-6f);
        EXPECT_TRUE (parameter->isAutomatable());
    }

    auto* bypass = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameters.getLast());
    ASSERT_NE (bypass, nullptr);
    EXPECT_EQ (bypass->getName (100), "Bypass");
    // The ID is compared as the decimal text that juce::String makes of that integer.
    EXPECT_EQ (bypass->getParameterID(), juce::String (0x62797073));
    // The instance must report this same last parameter as its bypass, not a copy or a different
    // one.
    EXPECT_EQ (plugin->getBypassParameter(), bypass);
}

TEST (PluginHost, ShowsTheSwitchAndTheModeWithTheirStepsAndEveryOtherParameterAsContinuous)
{
    auto plugin = hosted_plugin::create();
    ASSERT_NE (plugin, nullptr);

    // Steps in host order: two for the flag "keep_LR" (0..1 in steps of 1),
    // three for "lfe_mode" (0..2 in steps of 1); every other parameter is
    // continuous and reports the largest count, 0x7fffffff.
    constexpr int continuous = 2147483647;
    const int numSteps[] = {continuous, continuous, 2,          continuous, continuous, continuous, continuous,
                            continuous, continuous, continuous, continuous, continuous, continuous, continuous,
                            continuous, continuous, continuous, continuous, 3,          continuous};
    const auto& parameters = plugin->getParameters();
    // GE rather than EQ because the wrapper bypass follows the twenty entries checked here.
    ASSERT_GE (parameters.size(), (int) std::size (numSteps));

    for (int index = 0; index < (int) std::size (numSteps); ++index)
    {
        SCOPED_TRACE (parameter_ids::all[index]);
        EXPECT_EQ (parameters[index]->getNumSteps(), numSteps[index]);
        // isDiscrete must be true exactly where a finite step count is expected, so only Keep L/R
        // and Mode count as discrete.
        EXPECT_EQ (parameters[index]->isDiscrete(), numSteps[index] != continuous);
    }
}

TEST (PluginHost, AcceptsAndRefusesLayoutsAsTheProcessorDoes)
{
    auto plugin = hosted_plugin::create();
    ASSERT_NE (plugin, nullptr);

    struct Case
    {
        // Text streamed into the failure message so a wrong answer names the layout pair.
        const char* what;
        Set input, output;
        bool accepted;
    };
    const Case cases[] = {
        {"stereo -> 7.1.4", Set::stereo(), Set::create7point1point4(), true},
        {"stereo -> 7.1.2", Set::stereo(), Set::create7point1point2(), true},
        {"stereo -> 7.1", Set::stereo(), Set::create7point1(), true},
        {"stereo -> 5.1", Set::stereo(), Set::create5point1(), true},
        {"7.1.2 -> 7.1.2", Set::create7point1point2(), Set::create7point1point2(), true},
        {"stereo -> stereo", Set::stereo(), Set::stereo(), false},
        {"mono -> 7.1.4", Set::mono(), Set::create7point1point4(), false},
        {"7.1 -> 7.1.4", Set::create7point1(), Set::create7point1point4(), false},
        {"stereo -> 9.1.6", Set::stereo(), Set::create9point1point6(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ (plugin->checkBusesLayoutSupported (layoutOf (c.input, c.output)), c.accepted) << c.what;
}

// In settings where every engine output carries signal, every channel of
// each layout carries some, finite and bounded, and nothing the host left in
// the buffer survives a block.
TEST (PluginHost, ProcessesBlocksIntoEveryOutputChannel)
{
    for (const auto& output :
         {Set::create7point1point4(), Set::create7point1point2(), Set::create7point1(), Set::create5point1()})
    {
        SCOPED_TRACE (output.getDescription().toStdString());
        // everySlotAudible sets parameters so that every engine output carries signal, which the
        // magnitude check below relies on.
        auto plugin = hosted_render::prepareHosted (output, hosted_render::everySlotAudible);
        ASSERT_NE (plugin, nullptr);

        const auto numChannels = output.size();
        const auto numSamples = hosted_render::blockSize;
        // The buffer holds as many channels as the output layout and is processed in place, so the
        // input occupies only its first two channels.
        juce::AudioBuffer<float> buffer (numChannels, numSamples);
        juce::MidiBuffer midi;
        for (int block = 0; block < 4; ++block)
        {
            for (int i = 0; i < numSamples; ++i)
            {
                // t runs on across blocks, for example sample 0 of block 1 has t equal to
                // blockSize, so the test tones stay continuous between blocks.
                const auto t = (float) (block * numSamples + i);
                buffer.setSample (0, i, 0.5f * std::sin (0.05f * t));
                buffer.setSample (1, i, 0.5f * std::cos (0.03f * t));
            }
            for (int channel = 2; channel < numChannels; ++channel)
                juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), 1.0e15f, numSamples);

            plugin->processBlock (buffer, midi);

            for (int channel = 0; channel < numChannels; ++channel)
            {
                for (int i = 0; i < numSamples; ++i)
                {
                    const auto sample = buffer.getSample (channel, i);
                    // ASSERT rather than EXPECT stops the test at the first bad sample instead of
                    // reporting thousands of them.
                    ASSERT_TRUE (std::isfinite (sample) && std::abs (sample) <= 4.0f)
                        << "channel " << channel << ", block " << block << ", sample " << i;
                }
                // Every channel, the LFE included, must exceed 1e-3 in each of the four blocks, so
                // a channel that goes silent after the first block also fails.
                EXPECT_GT (buffer.getMagnitude (channel, 0, numSamples), 1.0e-3f)
                    << "channel " << channel << ", block " << block << " carries no signal";
            }
        }
        // Released before the loop builds the next layout's instance.
        plugin->releaseResources();
    }
}
