#include "SimpleGainAudioProcessor.h"

#include "ParameterIds.h"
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
    namespace id = parameter_ids;
    const auto fetch = [this] (const char* parameterId) { return parameters.getRawParameterValue (parameterId); };

    correlLRParam = fetch (id::correlLR);
    weightLRParam = fetch (id::weightLR);
    weightCParam = fetch (id::weightC);
    correlLsRsParam = fetch (id::correlLsRs);
    weightLsRsParam = fetch (id::weightLsRs);
    correlLrsRrsParam = fetch (id::correlLrsRrs);
    weightLrsRrsParam = fetch (id::weightLrsRrs);
    correlLtfRtfParam = fetch (id::correlLtfRtf);
    weightLtfRtfParam = fetch (id::weightLtfRtf);
    correlLtbRtbParam = fetch (id::correlLtbRtb);
    weightLtbRtbParam = fetch (id::weightLtbRtb);
    ambianceParam = fetch (id::ambiance);
    heightLevelParam = fetch (id::heightLevel);
    keepLRParam = fetch (id::keepLR);
    lfeModeParam = fetch (id::lfeMode);
    lfeFreqParam = fetch (id::lfeFreq);
    lfeGainParam = fetch (id::lfeGain);
    spreadParam = fetch (id::spread);
    tiltParam = fetch (id::tilt);
    outGainParam = fetch (id::outGain);

    for (auto& meter : meterLevels)
        meter.store (0.0f);

    outputMap.fill (-1);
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
