#include "FloatParameter.h"
#include "ParameterIds.h"
#include "SilenceFloor.h"
#include "SimpleGainAudioProcessor.h"

#include <memory>

namespace
{
std::unique_ptr<FloatParameter> makeParameter (const char* id,
                                               const char* name,
                                               float start,
                                               float end,
                                               float interval,
                                               float defaultValue,
                                               const char* label = "")
{
    const juce::NormalisableRange<float> range (start, end, interval, 1.0f, false);
    return std::make_unique<FloatParameter> (juce::ParameterID{id, 0}, name, range, defaultValue, label);
}

std::unique_ptr<juce::AudioProcessorParameterGroup> makeGroup (const char* id, const char* name)
{
    return std::make_unique<juce::AudioProcessorParameterGroup> (id, name, "|");
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout SimpleGainAudioProcessor::createParameterLayout()
{
    namespace id = parameter_ids;

    auto global = makeGroup ("grp_global", "Global");
    global->addChild (makeParameter (id::spread, "Divergence", -90.0f, 90.0f, 0.0f, 0.0f));
    global->addChild (makeParameter (id::tilt, "Tilt", -1.0f, 1.0f, 0.0f, 0.0f));
    global->addChild (makeParameter (id::keepLR, "Keep L/R", 0.0f, 1.0f, 1.0f, 1.0f));

    auto front = makeGroup ("grp_front", "Front");
    front->addChild (makeParameter (id::correlLR, "L/R Correlation", 0.0f, 1.0f, 0.0f, 0.5f));
    front->addChild (makeParameter (id::weightLR, "L/R Weight", silenceFloorDb, 0.0f, 0.0f, 0.0f, "dB"));
    front->addChild (makeParameter (id::weightC, "Center Weight", silenceFloorDb, 0.0f, 0.0f, -8.0f, "dB"));

    auto surround = makeGroup ("grp_surround", "Surround");
    surround->addChild (makeParameter (id::correlLsRs, "Ls/Rs Correlation", 0.0f, 1.0f, 0.0f, 0.75f));
    surround->addChild (makeParameter (id::weightLsRs, "Ls/Rs Weight", silenceFloorDb, 0.0f, 0.0f, -3.0f, "dB"));
    surround->addChild (makeParameter (id::correlLrsRrs, "Lrs/Rrs Correlation", 0.0f, 1.0f, 0.0f, 164.0f / 180.0f));
    surround->addChild (
        makeParameter (id::weightLrsRrs, "Lrs/Rrs Weight", silenceFloorDb, 0.0f, 0.0f, silenceFloorDb, "dB"));

    auto height = makeGroup ("grp_height", "Height");
    height->addChild (makeParameter (id::heightLevel, "Height Level", silenceFloorDb, 0.0f, 0.0f, -25.0f, "dB"));
    height->addChild (makeParameter (id::ambiance, "Ambiance", 0.0f, 1.0f, 0.0f, 0.5f));
    height->addChild (makeParameter (id::correlLtfRtf, "Ltf/Rtf Correlation", 0.0f, 1.0f, 0.0f, 0.25f));
    height->addChild (
        makeParameter (id::weightLtfRtf, "Ltf/Rtf Weight", silenceFloorDb, 0.0f, 0.0f, silenceFloorDb, "dB"));
    height->addChild (makeParameter (id::correlLtbRtb, "Ltb/Rtb Correlation", 0.0f, 1.0f, 0.0f, 0.75f));
    height->addChild (
        makeParameter (id::weightLtbRtb, "Ltb/Rtb Weight", silenceFloorDb, 0.0f, 0.0f, silenceFloorDb, "dB"));

    auto lfe = makeGroup ("grp_lfe", "LFE");
    lfe->addChild (makeParameter (id::lfeFreq, "Cutoff", 40.0f, 140.0f, 0.0f, 80.0f, "Hz"));
    lfe->addChild (makeParameter (id::lfeGain, "Gain", silenceFloorDb, 10.0f, 0.0f, -10.0f, "dB"));
    lfe->addChild (makeParameter (id::lfeMode, "Mode", 0.0f, 2.0f, 1.0f, 0.0f));

    auto output = makeGroup ("grp_output", "Output");
    output->addChild (makeParameter (id::outGain, "Output", -24.0f, 6.0f, 0.0f, 0.0f, "dB"));

    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (std::move (global),
                std::move (front),
                std::move (surround),
                std::move (height),
                std::move (lfe),
                std::move (output));
    return layout;
}
