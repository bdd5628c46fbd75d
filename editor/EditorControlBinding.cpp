// Part of the editor window: its sliders with their value texts, and what
// each control writes.

#include "TarnelAudioProcessorEditor.h"

#include "ParameterIds.h"
#include "controls/ValueText.h"
#include "theme/Theme.h"

#include <algorithm>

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

    const auto interval = decimals == 0 ? 1.0 : decimals == 1 ? 0.1 : 0.01;
    slider.setRange (minimum, maximum, interval);
    slider.setValue (setUpValue, juce::dontSendNotification);
    slider.setTextValueSuffix (suffix);
    slider.setNumDecimalPlacesToDisplay (std::max (0, decimals));
    addAndMakeVisible (slider);

    auto label = std::make_unique<ValueTextLabel>();
    label->setFont (makeThemeFont (labelFontHeight, juce::Font::bold));
    label->setJustificationType (labelJustification);
    label->setBorderSize ({0, 0, 0, 0});
    label->setMinimumHorizontalScale (0.7f);
    label->setEditable (false, true, false);
    // The typed value goes to the slider, which clamps it into its range; the
    // label then shows the slider's value, as typed or not.
    label->onTextChange = [&slider, labelPointer = label.get()]
    {
        slider.setValue (slider.getValueFromText (labelPointer->getText()), juce::sendNotificationSync);
        labelPointer->setText (slider.getTextFromValue (slider.getValue()), juce::dontSendNotification);
    };
    addAndMakeVisible (*label);

    valueLabels.push_back ({&slider, std::move (label)});
}

void TarnelAudioProcessorEditor::installTextFunctions (juce::Slider& slider, int decimals, const juce::String& suffix)
{
    slider.setTextValueSuffix ({});
    slider.textFromValueFunction = [decimals, suffix] (double value)
    { return formatValueText (value, decimals, suffix); };
    // A text without a number reads as the value the slider has.
    slider.valueFromTextFunction = [&slider] (const juce::String& text)
    { return parseValueText (text).value_or (slider.getValue()); };
}

void TarnelAudioProcessorEditor::bindSliderToParameter (juce::Slider& slider,
                                                        const char* parameterId,
                                                        float (*toParameter) (float),
                                                        AfterWrite afterWrite)
{
    slider.onValueChange = [this, &slider, parameterId, toParameter, afterWrite]
    {
        const auto value = (float) slider.getValue();
        writeParameter (parameterId, toParameter != nullptr ? toParameter (value) : value);

        if (afterWrite == AfterWrite::syncPanner)
            syncFromParameters();
    };
    slider.onDragStart = [this, &slider, parameterId]
    {
        changeGestures.beginHeld (parameterId);
        holdControl (slider);
    };
    slider.onDragEnd = [this, parameterId]
    {
        changeGestures.endHeld (parameterId);
        releaseControl();
    };
}

void TarnelAudioProcessorEditor::setDoubleClickDefaults()
{
    namespace id = parameter_ids;
    const std::pair<juce::Slider*, double> defaults[] = {
        {&divergenceSlider, parameterDefaultValue (id::spread)},
        {&tiltSlider, parameterDefaultValue (id::tilt)},
        {&heightSlider, parameterDefaultValue (id::heightLevel)},
        {&lfeGainSlider, parameterDefaultValue (id::lfeGain)},
        {&cutoffSlider, parameterDefaultValue (id::lfeFreq)},
        {&outputSlider, parameterDefaultValue (id::outGain)},
        {&ambianceSlider, ambianceToSlider (parameterDefaultValue (id::ambiance))},
    };

    for (const auto& [slider, value] : defaults)
        slider->setDoubleClickReturnValue (true, value, juce::ModifierKeys::altModifier);
}

void TarnelAudioProcessorEditor::refreshValueLabels()
{
    for (const auto& entry : valueLabels)
    {
        if (entry.label->isBeingEdited())
            continue;

        const auto text = entry.slider->getTextFromValue (entry.slider->getValue());
        if (entry.label->getText() != text)
            entry.label->setText (text, juce::dontSendNotification);
    }
}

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
