#pragma once

#include "ChannelMap.h"
#include "JuceCompat.h"
#include "OutputLayout.h"
#include "ParameterModel.h"
#include "ParameterSnapshot.h"
#include "UpmixEngine.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <optional>
#include <vector>

// The plug-in's audio processor: one per plug-in instance, owned by the format
// wrapper. It declares the buses, owns the parameters and translates between
// the host's channel layout and the engine's twelve output slots.
class SimpleGainAudioProcessor : public juce::AudioProcessor
{
public:
    SimpleGainAudioProcessor();
    ~SimpleGainAudioProcessor() override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int) override;
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void*, int) override;

    // Restores a saved state as setStateInformation does for the host, and tells
    // whether the block was taken: false when it was refused and nothing changed.
    bool restoreState (const void* data, int sizeInBytes);

    // The parameter tree that restoreState would install for a saved state,
    // checked and converted as it does, without installing it; nullopt when
    // the block would be refused.
    std::optional<juce::ValueTree> decodeState (const void* data, int sizeInBytes) const;

    bool isBusesLayoutSupported (const BusesLayout&) const override;

    // The AAX plug-in id of a pair of main input and output sets (AaxPluginIds.h),
    // under the name the framework's AAX wrapper asks for.
    juce::int32 VANTOR_AAX_PLUGIN_ID_FUNCTION (const juce::AudioChannelSet& mainInput,
                                               const juce::AudioChannelSet& mainOutput,
                                               bool idForAudioSuite) const override;

    // Parameter model: the effective pair values, and the writes with which the
    // editor turns a chosen effective position or level back into base values.
    PairValues computeEffectiveValues() const;
    void setSourceAngle (int pairIndex, float position);
    void setSourceLevel (int sourceIndex, float level);
    void setParameterByIdNotifyingHost (const juce::String& parameterId, float value);

    // The engine's parameter record for the current parameter values.
    UpmixParams buildEngineParams() const;

    // Copies up to maxScopeRead input sample pairs, oldest first, that the audio
    // thread has fed since the last call; returns how many. Message thread only.
    int readScopeSamples (float* left, float* right);

    static constexpr int scopeRingSize = 2048;
    static constexpr int maxScopeRead = 256;

    juce::AudioProcessorValueTreeState parameters;

private:
    friend class ProcessorInspector; // read-only view for the tests

    using Parameter = parameter_table::Parameter;

    // Rebuilds the channel map for the current buses layout.
    void updateChannelMaps();

    // The value of one parameter, and of all of them, as they stand.
    float valueOf (Parameter) const;
    ParameterSnapshot currentParameterValues() const;

    void feedScope (int numSamples);
    void applyOutputGain (int numSamples);
    void updateMetersAndRoute (juce::AudioBuffer<float>&, int numSamples, int numOutputs);

    UpmixEngine engine;
    ChannelMap channelMap; // fresh: 7.1.4, every slot unrouted
    std::int32_t cachedNumInputs = -1;
    std::int32_t cachedNumOutputs = -1;
    std::vector<std::vector<float>> outputScratch;
    std::array<std::vector<float>, 2> inputScratch;

    // Each parameter's value in real units, as the parameter tree shares it
    // with every thread, in host order; always finite, since no parameter
    // takes a NaN.
    std::array<const std::atomic<float>*, parameter_table::numParameters> parameterValues{};

    float currentOutputGain = 1.0f;

public:
    // Peak level of each output slot after the output gain, linear, decaying
    // by 0.95 per block; written by the audio thread, read by the editor.
    std::array<std::atomic<float>, numOutputSlots> meterLevels;

private:
    // Decimated engine input for the editor's goniometer: one producer (the
    // audio thread) and one consumer (readScopeSamples). The rings are sized
    // once, by the first prepareToPlay, and only then published to the reader.
    std::vector<float> scopeLeft;
    std::vector<float> scopeRight;
    std::atomic<std::int32_t> scopeWriteIndex{0};
    std::atomic<std::int32_t> scopeReadIndex{0};
    std::atomic<bool> scopeRingsPublished{false};

    // The output gain of each sample of a block in which the gain ramps.
    std::vector<float> gainRamp;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SimpleGainAudioProcessor)
};
