/*
 * Builds the complete bus layout a processor would run with when only its main input and main
 * output are set to requested channel sets. It starts from the processor's default layout and asks
 * each main bus in turn to accept its set; either answer may rewrite the layout. It then disables
 * every non-main bus, and the processor's own layout check has the last word.
 */
#include "AaxBusLayouts.h"

namespace vantor::aax
{
namespace
{
// One entry per bus in bus order, each holding that bus's default set, so the indices match
// getBus.
juce::AudioProcessor::BusesLayout defaultLayout (const juce::AudioProcessor& processor)
{
    juce::AudioProcessor::BusesLayout layout;

    for (const auto isInput : {true, false})
    {
        auto& sets = isInput ? layout.inputBuses : layout.outputBuses;
        for (int i = 0; i < processor.getBusCount (isInput); ++i)
            sets.add (processor.getBus (isInput, i)->getDefaultLayout());
    }

    return layout;
}

bool mainBusTakes (const juce::AudioProcessor& processor,
                   bool isInput,
                   const juce::AudioChannelSet& set,
                   juce::AudioProcessor::BusesLayout& layout)
{
    const auto* bus = processor.getBus (isInput, 0);
    // A processor without that bus accepts any set. Otherwise JUCE's check also fills layout with
    // the layout the processor would switch to for set, so the output request starts from whatever
    // the input request left.
    return bus == nullptr || bus->isLayoutSupported (set, &layout);
}
} // namespace

std::optional<juce::AudioProcessor::BusesLayout> fullLayoutForMainBuses (const juce::AudioProcessor& processor,
                                                                         const juce::AudioChannelSet& mainInput,
                                                                         const juce::AudioChannelSet& mainOutput)
{
    auto layout = defaultLayout (processor);

    if (!mainBusTakes (processor, true, mainInput, layout) || !mainBusTakes (processor, false, mainOutput, layout))
        return std::nullopt;

    // The output request may have moved the input bus away from mainInput; such a pair is refused.
    if (processor.getBusCount (true) > 0 && layout.inputBuses.getReference (0) != mainInput)
        return std::nullopt;

    // Only the main buses take part; every further bus is switched off.
    for (auto* sets : {&layout.inputBuses, &layout.outputBuses})
        for (int i = 1; i < sets->size(); ++i)
            sets->getReference (i) = juce::AudioChannelSet::disabled();

    if (!processor.checkBusesLayoutSupported (layout))
        return std::nullopt;

    return layout;
}
} // namespace vantor::aax
