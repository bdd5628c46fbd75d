/*
 * Builds the processor and answers the host's fixed questions. The constructor declares an enabled
 * stereo input and an enabled 7.1.4 output, and builds the parameter tree from the layout. It then
 * caches each parameter's shared atomic value so that later reads need no lookup by id. The other
 * answers are fixed: no MIDI in or out, no tail, an editor, and one program named after the
 * plug-in whose selection and renaming do nothing.
 */
#include "SimpleGainAudioProcessor.h"

#include "ParameterTable.h"
#include "PluginIdentity.h"
#include "TarnelAudioProcessorEditor.h"

namespace
{
const juce::String pluginName{PluginIdentity::name};

juce::AudioChannelSet channelSet714()
{
    return juce::AudioChannelSet::create7point1point4();
}
} // namespace

SimpleGainAudioProcessor::SimpleGainAudioProcessor() :
    juce::AudioProcessor (BusesProperties()
                              .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                              .withOutput ("Output", channelSet714(), true)),
    parameters (*this, nullptr, "PARAMETERS", createParameterLayout())
{
    // The tree is built by the initialiser list before this body runs. Each table entry's atomic
    // lands in the slot that indexOf gives its parameter, so every slot is filled only if the
    // table lists each parameter.
    for (const auto& entry : parameter_table::entries)
        parameterValues[parameter_table::indexOf (entry.parameter)] = parameters.getRawParameterValue (entry.id);

    // Meters start at silence, so the editor reads zero before the first block has been processed.
    for (auto& meter : meterLevels)
        meter.store (0.0f);
}

SimpleGainAudioProcessor::~SimpleGainAudioProcessor() = default;

const juce::String SimpleGainAudioProcessor::getName() const
{
    return pluginName;
}

double SimpleGainAudioProcessor::getTailLengthSeconds() const
{
    return 0.0;
}

bool SimpleGainAudioProcessor::acceptsMidi() const
{
    return false;
}

bool SimpleGainAudioProcessor::producesMidi() const
{
    return false;
}

bool SimpleGainAudioProcessor::isMidiEffect() const
{
    return false;
}

juce::AudioProcessorEditor* SimpleGainAudioProcessor::createEditor()
{
    return new TarnelAudioProcessorEditor (*this);
}

bool SimpleGainAudioProcessor::hasEditor() const
{
    return true;
}

int SimpleGainAudioProcessor::getNumPrograms()
{
    return 1;
}

int SimpleGainAudioProcessor::getCurrentProgram()
{
    return 0;
}

void SimpleGainAudioProcessor::setCurrentProgram (int)
{
}

const juce::String SimpleGainAudioProcessor::getProgramName (int)
{
    return pluginName;
}

void SimpleGainAudioProcessor::changeProgramName (int, const juce::String&)
{
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new SimpleGainAudioProcessor();
}
