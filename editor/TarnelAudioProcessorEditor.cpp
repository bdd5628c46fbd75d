#include "TarnelAudioProcessorEditor.h"

#include "ParameterIds.h"
#include "presets/UserPresets.h"
#include "theme/CachedComponentPicture.h"
#include "theme/Theme.h"

namespace
{
namespace id = ParameterIds;

const juce::String degreeSign = juce::String::charToString (0x00b0);
} // namespace

TarnelAudioProcessorEditor::TarnelAudioProcessorEditor (SimpleGainAudioProcessor& processorToEdit) :
    juce::AudioProcessorEditor (processorToEdit), upmixProcessor (processorToEdit)
{
    setLookAndFeel (&menuLookAndFeel);
    menuLookAndFeel.parentComponent = this;
    // paint covers the whole window with the window's picture.
    setOpaque (true);

    setSize (juce::roundToInt ((float) designWidth * designScale),
             juce::roundToInt ((float) designHeight * designScale));

    presetsFolder = userPresetsFolder();
    presetsFolder.createDirectory();

    presetBox.setTextWhenNothingSelected ("Preset...");
    // The box never holds the keyboard focus, so that no stray arrow key
    // meant for the host replaces the mix with the next preset.
    presetBox.setWantsKeyboardFocus (false);
    presetBox.setMouseClickGrabsKeyboardFocus (false);
    presetBox.onChange = [this] { loadSelectedPreset(); };
    addAndMakeVisible (presetBox);
    rebuildPresetList();

    prevPresetButton.onClick = [this] { stepPreset (-1); };
    nextPresetButton.onClick = [this] { stepPreset (+1); };
    addAndMakeVisible (prevPresetButton);
    addAndMakeVisible (nextPresetButton);

    savePresetButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000u));
    savePresetButton.onClick = [this] { showSavePresetDialog(); };
    addAndMakeVisible (savePresetButton);

    settingsButton.backgroundColour = juce::Colour (0x0fffffffu);
    settingsButton.dotColour = juce::Colour (menuLookAndFeel.palette->text);
    settingsButton.outlineColour = juce::Colour (0x00000000u);
    settingsButton.onClick = [this] { showSettingsMenu(); };
    addAndMakeVisible (settingsButton);

    // The panner draws the window's picture beneath it into its own static
    // layer, so the window need not draw there again on each frame.
    panner.setBackdrop (
        [this] (juce::Graphics& g)
        {
            g.addTransform (juce::AffineTransform::translation (panner.getPosition().toFloat())
                                .followedBy (panner.getTransform())
                                .inverted());
            paintWindowPicture (g);
        });
    addAndMakeVisible (panner);

    metersToggle.setToggleState (panner.showMeters, juce::dontSendNotification);
    metersToggle.onClick = [this]
    {
        panner.showMeters = metersToggle.getToggleState();
        panner.repaint();
    };
    addAndMakeVisible (metersToggle);

    goniometerToggle.setToggleState (goniometerEnabled, juce::dontSendNotification);
    goniometerToggle.onClick = [this]
    {
        goniometerEnabled = goniometerToggle.getToggleState();
        panner.showSourceDots = goniometerEnabled;
        panner.repaint();
    };
    addAndMakeVisible (goniometerToggle);

    setupSlider (divergenceSlider, -90.0, 90.0, 0.0, degreeSign, 1, 26.0f, juce::Justification::centredRight);
    bindSliderToParameter (divergenceSlider, id::spread, nullptr, AfterWrite::syncPanner);
    setupSlider (tiltSlider, -1.0, 1.0, 0.0, {}, 2, 26.0f, juce::Justification::centredRight);
    bindSliderToParameter (tiltSlider, id::tilt, nullptr, AfterWrite::syncPanner);

    keepLRToggle.setClickingTogglesState (true);
    keepLRToggle.onClick = [this] { writeParameter (id::keepLR, keepLRToggle.getToggleState() ? 1.0f : 0.0f); };
    addAndMakeVisible (keepLRToggle);

    setupSlider (ambianceSlider, -1.0, 1.0, 0.0, {}, 2, 26.0f, juce::Justification::centredRight);
    setupSlider (heightSlider, -70.0, 0.0, 0.0, " dB", 0, 26.0f, juce::Justification::centredRight);
    bindSliderToParameter (heightSlider, id::heightLevel);

    lfeModeBox.addItem ("Reduced + Sub", 1);
    lfeModeBox.addItem ("Full No Sub", 2);
    lfeModeBox.addItem ("Full + Sub", 3);
    lfeModeBox.setSelectedId (1, juce::dontSendNotification);
    lfeModeBox.onChange = [this]
    { writeParameter (id::lfeMode, (float) juce::jlimit (0, 2, lfeModeBox.getSelectedId() - 1)); };
    addAndMakeVisible (lfeModeBox);

    setupSlider (lfeGainSlider, -70.0, 10.0, -10.0, " dB", 0, 21.0f, juce::Justification::centredLeft);
    setupSlider (cutoffSlider, 40.0, 140.0, 80.0, " Hz", 0, 11.5f, juce::Justification::centredRight);
    setupSlider (outputSlider, -24.0, 6.0, 0.0, " dB", 1, 19.0f, juce::Justification::centredLeft);

    outputSlider.getProperties().set ("fillFrom", 0.0);
    bindSliderToParameter (outputSlider, id::outGain);

    installTextFunctions (divergenceSlider, 1, degreeSign);
    installTextFunctions (tiltSlider, 2, {});
    installTextFunctions (heightSlider, 1, " dB");
    heightSlider.setRange (-70.0, 0.0, 0.1);
    installTextFunctions (ambianceSlider, 2, {});
    installTextFunctions (lfeGainSlider, 1, " dB");
    lfeGainSlider.setRange (-70.0, 10.0, 0.1);
    installTextFunctions (cutoffSlider, 0, " Hz");
    installTextFunctions (outputSlider, 1, " dB");

    for (auto* slider : visibleSliders())
    {
        auto& label = findValueLabel (*slider);
        label.setFont (makeThemeFont (19.0f, juce::Font::bold));
        label.setJustificationType (juce::Justification::centredLeft);
    }

    lfeGainSlider.getProperties().set ("fillFrom", -70.0);

    panner.onSourceDoubleClicked = [this] (const juce::String& groupName) { resetSourceToPresetValue (groupName); };

    const std::pair<juce::Slider*, std::uint32_t> trackColours[] = {{&divergenceSlider, 0xff2fa8e0},
                                                                    {&tiltSlider, 0xff2fa8e0},
                                                                    {&heightSlider, 0xfff08a5d},
                                                                    {&ambianceSlider, 0xfff08a5d},
                                                                    {&cutoffSlider, 0xff9aa0b8},
                                                                    {&lfeGainSlider, 0xff9aa0b8},
                                                                    {&outputSlider, themePalette.text}};
    for (const auto& [slider, colour] : trackColours)
        slider->setColour (juce::Slider::trackColourId, juce::Colour (colour));

    addChildComponent (notice);

    // The controls over the panner are drawn with each of its frames: they
    // keep pictures of themselves.
    for (auto* control :
         std::initializer_list<juce::Component*>{&metersToggle, &goniometerToggle, &keepLRToggle, &lfeModeBox})
        control->setCachedComponentImage (new CachedComponentPicture (*control));

    wirePannerCallbacks();
    setDoubleClickDefaults();
    syncFromParameters();
    refreshValueLabels();

    sendLookAndFeelChange();
    resized();
    outputLayoutWatch.hasChanged (upmixProcessor.getTotalNumOutputChannels());
    // The panner's timer starts again with this one, so that the two tick
    // together and each frame wakes the message thread once, not twice.
    panner.startTimer (uiTimerIntervalMs);
    startTimer (uiTimerIntervalMs);

    openShortcutsIfAsked();
}

TarnelAudioProcessorEditor::~TarnelAudioProcessorEditor()
{
    stopTimer();

    // A slider that is being dragged reports the end of its drag when it is
    // destroyed, after the editor's own state has gone: it must report
    // nothing. The change gestures still open are ended by changeGestures.
    for (auto* slider : visibleSliders())
    {
        slider->onValueChange = nullptr;
        slider->onDragStart = nullptr;
        slider->onDragEnd = nullptr;
    }

    // Nothing the editor opened may outlive it or go on using its
    // look-and-feel: the popup menus (the settings menu, the boxes' lists)
    // and the "Save Preset" dialog close with it.
    juce::PopupMenu::dismissAllActiveMenus();
    saveDialog.reset();

    setLookAndFeel (nullptr);
}

std::array<juce::Slider*, 7> TarnelAudioProcessorEditor::visibleSliders()
{
    return {
        &divergenceSlider, &tiltSlider, &heightSlider, &ambianceSlider, &lfeGainSlider, &cutoffSlider, &outputSlider};
}

void TarnelAudioProcessorEditor::resized()
{
    if (valueLabels.empty())
        return;

    prevPresetButton.setBounds (102, 8, 20, 24);
    presetBox.setBounds (126, 8, 182, 24);
    nextPresetButton.setBounds (312, 8, 20, 24);
    savePresetButton.setBounds (340, 8, 56, 24);
    settingsButton.setBounds (702, 6, 28, 28);
    panner.setBounds (8, 42, 724, 448);
    keepLRToggle.setBounds (16, 50, 112, 26);
    goniometerToggle.setBounds (590, 50, 134, 26);
    metersToggle.setBounds (goniometerToggle.getX() - 110, 50, 104, 26);
    lfeModeBox.setBounds (570, 456, 150, 24);
    notice.setBounds (136, 50, 336, 26); // between the Keep L/R and Meters toggles

    const auto sliders = visibleSliders();
    for (int column = 0; column < (int) sliders.size(); ++column)
    {
        auto& slider = *sliders[(size_t) column];
        const auto x = sliderColumnX (column);
        findValueLabel (slider).setBounds (x, 533, 93, 24);
        slider.setBounds (x, 560, 85, 22);
    }

    if (shortcutsPanel != nullptr)
        shortcutsPanel->setBounds (0, 0, designWidth, designHeight);

    applyDesignScale();
}

void TarnelAudioProcessorEditor::applyDesignScale()
{
    for (auto* child : getChildren())
        child->setTransform (juce::AffineTransform::scale (designScale));
}

void TarnelAudioProcessorEditor::paint (juce::Graphics& g)
{
    excludeOpaqueChildren (g, *this);
    paintWindowPicture (g);
}

void TarnelAudioProcessorEditor::paintWindowPicture (juce::Graphics& g)
{
    windowPicture.draw (
        g,
        getLocalBounds(),
        [this] (juce::Graphics& pictureGraphics)
        {
            paintEditor (pictureGraphics,
                         backgroundImage,
                         {*menuLookAndFeel.palette,
                          designScale,
                          upmixProcessor.getTotalNumOutputChannels(),
                          lfeModeBox.getBounds()});
        },
        pixelOriginOf (*this, g));
}

void TarnelAudioProcessorEditor::tellUser (const juce::String& message)
{
    notice.show (message);
    notice.toFront (false);
}

void TarnelAudioProcessorEditor::writeParameter (const char* parameterId, float value)
{
    changeGestures.asOneChange ({parameterId},
                                [this, parameterId, value]
                                { upmixProcessor.setParameterByIdNotifyingHost (parameterId, value); });
}
