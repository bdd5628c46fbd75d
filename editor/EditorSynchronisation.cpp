// The editor following the processor's parameters on its timer, and the
// panner's edits turned into parameter writes.

#include "TarnelAudioProcessorEditor.h"

#include "ExactlyEqual.h"
#include "ParameterIds.h"
#include "SourceGroups.h"
#include "SourceLevel.h"
#include "StrandedWindowEvents.h"
#include "theme/EditorPainting.h"

#include <array>
#include <cmath>
#include <utility>

namespace
{
namespace id = parameter_ids;
} // namespace

// Order matters. The parameter sync runs before refreshValueLabels, so the labels show the values
// just synced. A change in the output channel count invalidates the cached window picture and the
// panner backdrop, and repaints the header.
void TarnelAudioProcessorEditor::timerCallback()
{
    deliverStrandedWindowEvents();

    const auto parametersChanged = detectParameterChanges();
    // The || short-circuits: when parameters changed, resyncAfterRelease is not cleared, so it
    // triggers one more sync on the next tick.
    if (parametersChanged || std::exchange (resyncAfterRelease, false))
        syncFromParameters();

    refreshValueLabels();
    feedMetersAndScope();

    if (outputLayoutWatch.hasChanged (upmixProcessor.getTotalNumOutputChannels()))
    {
        windowPicture.invalidate();
        panner.backdropChanged();
        repaint (headerRepaintArea (designScale));
    }
}

// A change in the number of parameters counts as a change. New entries start at 0.0f. For example,
// the first call with 20 parameters returns true even if every value is 0.
bool TarnelAudioProcessorEditor::detectParameterChanges()
{
    const auto& parameters = upmixProcessor.getParameters();
    auto changed = (size_t) parameters.size() != lastParameterValues.size();
    lastParameterValues.resize ((size_t) parameters.size(), 0.0f);

    for (size_t i = 0; i < lastParameterValues.size(); ++i)
    {
        // Exact comparison: any change at all, and a value that is not a
        // number, counts.
        const auto value = parameters.getUnchecked ((int) i)->getValue();
        if (!exactlyEqual (value, lastParameterValues[i]))
        {
            // Storing the value means each change is reported only once.
            lastParameterValues[i] = value;
            changed = true;
        }
    }

    return changed;
}

void TarnelAudioProcessorEditor::feedMetersAndScope()
{
    // All meter levels are loaded from the atomics first and only then pushed to the panner.
    std::array<float, numOutputSlots> levels{};
    for (size_t slot = 0; slot < levels.size(); ++slot)
        levels[slot] = upmixProcessor.meterLevels[slot].load();

    for (size_t slot = 0; slot < levels.size(); ++slot)
        panner.pushMeterLevel ((OutputSlot) slot, levels[slot]);

    if (!goniometerEnabled)
        return;

    std::array<float, SimpleGainAudioProcessor::maxScopeRead> left;
    std::array<float, SimpleGainAudioProcessor::maxScopeRead> right;
    const auto count = upmixProcessor.readScopeSamples (left.data(), right.data());
    // A read that returns no samples pushes nothing to the goniometer.
    if (count > 0)
        panner.pushSourceSamples (left.data(), right.data(), count);
}

void TarnelAudioProcessorEditor::syncFromParameters()
{
    // While the panner is being dragged or held, its angles and levels are left untouched so the
    // drag is not overwritten. The combo box, the toggle and the sliders are still synced.
    const auto pannerBusy = panner.isMouseButtonDown (true) || heldControl == &panner;
    const auto effective = upmixProcessor.computeEffectiveValues();

    if (!pannerBusy)
    {
        const auto positions = positionsOf (effective);
        const auto weights = weightsOf (effective);

        for (int source = 0; source < numSources; ++source)
        {
            const auto& group = sourceGroupTable[(size_t) source];
            // Sources with a negative pair index have no angle. The panner shows 1 minus the pair
            // position, the inverse of applyPannerAngle.
            if (const auto pair = sourcePairIndex[(size_t) source]; pair >= 0)
                panner.updatePairAngle (group.name, 1.0f - positions[(size_t) pair]);
        }

        for (int source = 0; source < numSources; ++source)
            panner.updateSourceLevel (sourceGroupTable[(size_t) source].name,
                                      sourceLevelOfDb (weights[(size_t) source]));
    }

    // A mode that is not finite is skipped. Otherwise the combo id is one above the rounded mode:
    // mode 2 selects id 3.
    if (const auto mode = currentParameterValue (id::lfeMode); std::isfinite (mode))
        lfeModeBox.setSelectedId (1 + (int) std::round (mode), juce::dontSendNotification);

    keepLRToggle.setToggleState (currentParameterValue (id::keepLR) > 0.5f, juce::dontSendNotification);

    for (const auto& binding : sliderBindings())
        setSliderValueIfIdle (binding.slider, binding.toSlider (currentParameterValue (binding.parameterId)));
}

// Sliders under the mouse or held are skipped. Differences of 0.0001 or less are ignored, so small
// rounding differences do not reset the value.
void TarnelAudioProcessorEditor::setSliderValueIfIdle (juce::Slider& slider, double value)
{
    if (slider.isMouseButtonDown() || heldControl == &slider)
        return;

    if (std::abs (slider.getValue() - value) > 0.0001)
        slider.setValue (value, juce::dontSendNotification);
}

float TarnelAudioProcessorEditor::currentParameterValue (const juce::String& parameterId) const
{
    const auto* parameter = upmixProcessor.parameters.getParameter (parameterId);
    // The normalised value is clamped to 0..1 before conversion. An unknown id reads as 0.
    return parameter != nullptr ? parameter->convertFrom0to1 (juce::jlimit (0.0f, 1.0f, parameter->getValue())) : 0.0f;
}

float TarnelAudioProcessorEditor::parameterDefaultValue (const juce::String& parameterId) const
{
    const auto* parameter = upmixProcessor.parameters.getParameter (parameterId);
    return parameter != nullptr ? parameter->convertFrom0to1 (juce::jlimit (0.0f, 1.0f, parameter->getDefaultValue()))
                                : 0.0f;
}

void TarnelAudioProcessorEditor::wirePannerCallbacks()
{
    panner.onPairAngleChanged = [this] (const juce::String& pairName, float value)
    { applyPannerAngle (pairName, value); };
    panner.onSourceLevelChanged = [this] (const juce::String& groupName, float value)
    { applyPannerLevel (groupName, value); };

    // A drag on a speaker holds its group's parameters until the mouse comes up.
    panner.onSourceDragStarted = [this] (const juce::String& groupName)
    {
        // A group name that matches no source opens no gestures, but the panner is still marked as
        // held.
        if (const auto source = sourceIndexOf (groupName); source >= 0)
            for (const auto& parameterId : parametersOfGroup (source))
                changeGestures.beginHeld (parameterId);
        holdControl (panner);
    };
    panner.onSourceDragEnded = [this] (const juce::String& groupName)
    {
        if (const auto source = sourceIndexOf (groupName); source >= 0)
            for (const auto& parameterId : parametersOfGroup (source))
                changeGestures.endHeld (parameterId);
        releaseControl();
    };
}

void TarnelAudioProcessorEditor::applyPannerAngle (const juce::String& pairName, float value)
{
    const auto source = sourceIndexOf (pairName);
    const auto pair = source >= 0 ? sourcePairIndex[(size_t) source] : -1;
    if (pair < 0)
        return;

    // Inverts the panner value back into a pair position. The write is wrapped as one change of
    // that pair's correlation parameter.
    const auto position = 1.0f - value;
    changeGestures.asOneChange ({pairCorrelIds[(size_t) pair]},
                                [this, pair, position] { upmixProcessor.setSourceAngle (pair, position); });
}

void TarnelAudioProcessorEditor::applyPannerLevel (const juce::String& groupName, float value)
{
    const auto source = sourceIndexOf (groupName);
    // Unknown group names are ignored. Otherwise the level is written as one change of the
    // source's weight parameter.
    if (source < 0)
        return;

    changeGestures.asOneChange ({sourceWeightIds[(size_t) source]},
                                [this, source, value] { upmixProcessor.setSourceLevel (source, value); });
}

void TarnelAudioProcessorEditor::holdControl (juce::Component& control)
{
    heldControl = &control;
}

void TarnelAudioProcessorEditor::releaseControl()
{
    heldControl = nullptr;
    // Makes the next timerCallback resync, so a control released mid-edit catches up with values
    // it ignored while held.
    resyncAfterRelease = true;
}
