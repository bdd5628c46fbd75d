// Part of the editor window: its sliders with their value texts, and what
// each control writes.

#include "TarnelAudioProcessorEditor.h"

#include "ParameterIds.h"
#include "controls/ValueText.h"
#include "theme/Theme.h"

#include <algorithm>
#include <array>

// Gives the slider a fixed step derived from decimals and a separate ValueTextLabel in place of
// its own text box, and records the pair in valueLabels so that refreshValueLabels and
// findValueLabel can find the label. The label's callback holds a reference to the slider, so the
// slider must outlive the label.
void TarnelAudioProcessorEditor::setupSlider (juce::Slider& slider,
                                              double minimum,
                                              double maximum,
                                              double setUpValue,
                                              const juce::String& suffix,
                                              int decimals,
                                              float labelFontHeight,
                                              juce::Justification labelJustification)
{
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);

    // Zero decimals gives a step of 1 and one decimal gives 0.1. Any other count, including a
    // negative one, gives 0.01.
    const auto interval = decimals == 0 ? 1.0 : decimals == 1 ? 0.1 : 0.01;
    slider.setRange (minimum, maximum, interval);
    slider.setValue (setUpValue, juce::dontSendNotification);
    slider.setTextValueSuffix (suffix);
    // A negative decimals count displays as 0 places, even though its step is 0.01.
    slider.setNumDecimalPlacesToDisplay (std::max (0, decimals));
    addAndMakeVisible (slider);

    auto label = std::make_unique<ValueTextLabel>();
    label->setFont (makeThemeFont (labelFontHeight, juce::Font::bold));
    label->setJustificationType (labelJustification);
    label->setBorderSize ({0, 0, 0, 0});
    label->setMinimumHorizontalScale (0.7f);
    // The label opens for typing only on a double-click, and losing focus keeps what was typed.
    label->setEditable (false, true, false);
    // The typed value goes to the slider, which clamps it into its range; the
    // label then shows the slider's value, as typed or not.
    label->onTextChange = [&slider, labelPointer = label.get()]
    {
        // The notification is synchronous, so the slider's onValueChange writes the parameter
        // before the label's text is reset on the next line.
        slider.setValue (slider.getValueFromText (labelPointer->getText()), juce::sendNotificationSync);
        labelPointer->setText (slider.getTextFromValue (slider.getValue()), juce::dontSendNotification);
    };
    addAndMakeVisible (*label);

    valueLabels.push_back ({&slider, std::move (label)});
}

// Clears the slider's own suffix because the suffix is applied by formatValueText through
// textFromValueFunction.
void TarnelAudioProcessorEditor::installTextFunctions (juce::Slider& slider, int decimals, const juce::String& suffix)
{
    slider.setTextValueSuffix ({});
    slider.textFromValueFunction = [decimals, suffix] (double value)
    { return formatValueText (value, decimals, suffix); };
    // A text without a number reads as the value the slider has.
    slider.valueFromTextFunction = [&slider] (const juce::String& text)
    { return parseValueText (text).value_or (slider.getValue()); };
}

// Builds a fresh array on each call. Array order is column order, which visibleSliders relies on.
// Only ambiance converts between parameter and slider units, and only spread and tilt resync the
// panner after a write.
std::array<TarnelAudioProcessorEditor::SliderBinding, TarnelAudioProcessorEditor::numVisibleSliders>
TarnelAudioProcessorEditor::sliderBindings()
{
    namespace id = parameter_ids;
    return {{
        {divergenceSlider, id::spread, sameValue, sameValue, AfterWrite::syncPanner},
        {tiltSlider, id::tilt, sameValue, sameValue, AfterWrite::syncPanner},
        {heightSlider, id::heightLevel, sameValue, sameValue, AfterWrite::nothing},
        {ambianceSlider, id::ambiance, ambianceToSlider, ambianceFromSlider, AfterWrite::nothing},
        {lfeGainSlider, id::lfeGain, sameValue, sameValue, AfterWrite::nothing},
        {cutoffSlider, id::lfeFreq, sameValue, sameValue, AfterWrite::nothing},
        {outputSlider, id::outGain, sameValue, sameValue, AfterWrite::nothing},
    }};
}

std::array<juce::Slider*, TarnelAudioProcessorEditor::numVisibleSliders> TarnelAudioProcessorEditor::visibleSliders()
{
    std::array<juce::Slider*, numVisibleSliders> sliders{};
    const auto bindings = sliderBindings();
    for (size_t column = 0; column < sliders.size(); ++column)
        sliders[column] = &bindings[column].slider;
    return sliders;
}

// Each lambda holds its own copy of the binding. A drag holds the parameter's change gesture open
// and marks the slider as held, so setSliderValueIfIdle leaves it alone. On release,
// releaseControl makes the next timer tick resync.
void TarnelAudioProcessorEditor::bindSliderToParameter (const SliderBinding& binding)
{
    binding.slider.onValueChange = [this, binding]
    {
        // The slider value goes through fromSlider, so the parameter is written in its own units.
        writeParameter (binding.parameterId, binding.fromSlider ((float) binding.slider.getValue()));

        if (binding.afterWrite == AfterWrite::syncPanner)
            syncFromParameters();
    };
    binding.slider.onDragStart = [this, binding]
    {
        changeGestures.beginHeld (binding.parameterId);
        holdControl (binding.slider);
    };
    binding.slider.onDragEnd = [this, binding]
    {
        changeGestures.endHeld (binding.parameterId);
        releaseControl();
    };
}

// Alt plus double-click returns the slider to the parameter's default, converted into slider units
// by toSlider.
void TarnelAudioProcessorEditor::setDoubleClickDefaults()
{
    for (const auto& binding : sliderBindings())
        binding.slider.setDoubleClickReturnValue (
            true, binding.toSlider (parameterDefaultValue (binding.parameterId)), juce::ModifierKeys::altModifier);
}

void TarnelAudioProcessorEditor::refreshValueLabels()
{
    for (const auto& entry : valueLabels)
    {
        // A label being typed into is left as it is, so the typed text is not overwritten
        // mid-edit.
        if (entry.label->isBeingEdited())
            continue;

        const auto text = entry.slider->getTextFromValue (entry.slider->getValue());
        // The text is set only when it differs from what the label already shows.
        if (entry.label->getText() != text)
            entry.label->setText (text, juce::dontSendNotification);
    }
}

// Linear search over valueLabels. It returns null, and asserts, for a slider that has no label.
juce::Label* TarnelAudioProcessorEditor::findValueLabel (juce::Slider& slider)
{
    const auto entry = std::find_if (valueLabels.begin(),
                                     valueLabels.end(),
                                     [&slider] (const auto& candidate) { return candidate.slider == &slider; });
    if (entry == valueLabels.end())
    {
        jassertfalse; // a slider that setupSlider has not set up
        return nullptr;
    }
    return entry->label.get();
}
