#include "TarnelAudioProcessorEditor.h"

#include "ParameterIds.h"
#include "caching/CachedComponentPicture.h"
#include "controls/MouseOnly.h"
#include "theme/BlurredBackdrop.h"
#include "theme/EditorPainting.h"
#include "theme/SpeakerColours.h"
#include "theme/Theme.h"

namespace
{
namespace id = parameter_ids;

const juce::String degreeSign = juce::String::charToString (0x00b0);

// Set to any non-empty value, this opens every new editor with the shortcuts
// overlay shown (for screenshots of it).
constexpr const char* snapShortcutsVariable = "VANTOR_SNAP_SHORTCUTS";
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

    presetBar.onParametersChanged = [this] { syncFromParameters(); };
    presetBar.onMessage = [this] (const juce::String& message, PresetBar::MessageDuration duration)
    { tellUser (message, duration); };
    presetBar.onMessageWithdrawn = [this] { notice.hide(); };
    presetBar.defaultValueOf = [this] (const juce::String& parameterId) { return parameterDefaultValue (parameterId); };
    addAndMakeVisible (presetBar.presetBox);
    presetBar.rebuildPresetList();
    addAndMakeVisible (presetBar.prevPresetButton);
    addAndMakeVisible (presetBar.nextPresetButton);
    addAndMakeVisible (presetBar.savePresetButton);

    settingsMenu.canDeletePreset = [this] { return presetBar.hasPresetToDelete(); };
    settingsMenu.onDeletePreset = [this] { presetBar.deleteSelectedPreset(); };
    settingsMenu.onShowShortcuts = [this] { showShortcutsPanel(); };
    addAndMakeVisible (settingsMenu.settingsButton);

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

    // The controls here are worked with the mouse alone, as are those of the
    // preset bar and the settings button: a key typed after a click must not
    // change the mix or the display again.
    makeMouseOnly ({&metersToggle, &goniometerToggle, &keepLRToggle, &lfeModeBox});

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
    setupSlider (tiltSlider, -1.0, 1.0, 0.0, {}, 2, 26.0f, juce::Justification::centredRight);

    keepLRToggle.setClickingTogglesState (true);
    keepLRToggle.onClick = [this] { writeParameter (id::keepLR, keepLRToggle.getToggleState() ? 1.0f : 0.0f); };
    addAndMakeVisible (keepLRToggle);

    setupSlider (ambianceSlider, -1.0, 1.0, 0.0, {}, 2, 26.0f, juce::Justification::centredRight);
    setupSlider (heightSlider, -70.0, 0.0, 0.0, " dB", 0, 26.0f, juce::Justification::centredRight);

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

    installTextFunctions (divergenceSlider, 1, degreeSign);
    installTextFunctions (tiltSlider, 2, {});
    installTextFunctions (heightSlider, 1, " dB");
    heightSlider.setRange (-70.0, 0.0, 0.1);
    installTextFunctions (ambianceSlider, 2, {});
    installTextFunctions (lfeGainSlider, 1, " dB");
    lfeGainSlider.setRange (-70.0, 10.0, 0.1);
    installTextFunctions (cutoffSlider, 0, " Hz");
    installTextFunctions (outputSlider, 1, " dB");

    // setupSlider styled each label as it made it; all seven take one style
    // only here, since the order of construction makes every label first.
    for (auto* slider : visibleSliders())
    {
        if (auto* label = findValueLabel (*slider))
        {
            label->setFont (makeThemeFont (19.0f, juce::Font::bold));
            label->setJustificationType (juce::Justification::centredLeft);
        }
    }

    lfeGainSlider.getProperties().set ("fillFrom", -70.0);

    panner.onSourceDoubleClicked = [this] (const juce::String& groupName)
    { presetBar.resetSourceToPresetValue (groupName); };

    const std::pair<juce::Slider*, std::uint32_t> trackColours[] = {{&divergenceSlider, speaker_colours::front},
                                                                    {&tiltSlider, speaker_colours::front},
                                                                    {&heightSlider, speaker_colours::frontHeight},
                                                                    {&ambianceSlider, speaker_colours::frontHeight},
                                                                    {&cutoffSlider, speaker_colours::lfe},
                                                                    {&lfeGainSlider, speaker_colours::lfe},
                                                                    {&outputSlider, themePalette.text}};
    for (const auto& [slider, colour] : trackColours)
        slider->setColour (juce::Slider::trackColourId, juce::Colour (colour));

    notice.onDismissed = [this] { presetBar.forgetRefusedPreset(); };
    addChildComponent (notice);

    // The controls over the panner are drawn with each of its frames: they
    // keep pictures of themselves.
    for (auto* control :
         std::initializer_list<juce::Component*>{&metersToggle, &goniometerToggle, &keepLRToggle, &lfeModeBox})
        control->setCachedComponentImage (new CachedComponentPicture (*control));

    for (const auto& binding : sliderBindings())
        bindSliderToParameter (binding);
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
    presetBar.closeSavePresetDialog();

    setLookAndFeel (nullptr);
}

void TarnelAudioProcessorEditor::resized()
{
    if (valueLabels.empty())
        return;

    presetBar.prevPresetButton.setBounds (102, 8, 20, 24);
    presetBar.presetBox.setBounds (126, 8, 182, 24);
    presetBar.nextPresetButton.setBounds (312, 8, 20, 24);
    presetBar.savePresetButton.setBounds (340, 8, 56, 24);
    settingsMenu.settingsButton.setBounds (702, 6, 28, 28);
    panner.setBounds (8, 42, 724, 448);
    keepLRToggle.setBounds (16, 50, 112, 26);
    goniometerToggle.setBounds (590, 50, 134, 26);
    metersToggle.setBounds (goniometerToggle.getX() - 110, 50, 104, 26);
    lfeModeBox.setBounds (570, 456, 150, 24);
    // Beside the Keep L/R toggle, under the preset bar, and ending short of
    // the panner's "C" at the top of its circle: the notice covers no text.
    notice.setBounds (136, 50, 260, 26);

    const auto sliders = visibleSliders();
    for (int column = 0; column < (int) sliders.size(); ++column)
    {
        auto& slider = *sliders[(size_t) column];
        const auto x = editor_layout::sliderColumnX (column);
        if (auto* label = findValueLabel (slider))
            label->setBounds (x, 533, 93, 24);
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

void TarnelAudioProcessorEditor::showShortcutsPanel()
{
    if (shortcutsPanel != nullptr)
        return;

    shortcutsPanel = std::make_unique<ShortcutsPanel>();
    shortcutsPanel->backdrop = createBlurredBackdrop (createComponentSnapshot (getLocalBounds(), true, 1.0f));

    // The panel asks to close from inside its own mouse and key handlers, so
    // the close always runs one message-loop turn later.
    shortcutsPanel->onClose = [editor = juce::Component::SafePointer<TarnelAudioProcessorEditor> (this)]
    {
        juce::MessageManager::callAsync (
            [editor]
            {
                if (editor != nullptr)
                    editor->closeShortcutsPanel();
            });
    };

    addAndMakeVisible (*shortcutsPanel, -1);
    shortcutsPanel->setBounds (0, 0, designWidth, designHeight);
    applyDesignScale();
    shortcutsPanel->takeKeyboardFocusWhenShowing();
}

void TarnelAudioProcessorEditor::closeShortcutsPanel()
{
    if (shortcutsPanel == nullptr)
        return;

    removeChildComponent (shortcutsPanel.get());
    shortcutsPanel.reset();
    repaint();
}

void TarnelAudioProcessorEditor::openShortcutsIfAsked()
{
    if (juce::SystemStats::getEnvironmentVariable (snapShortcutsVariable, {}).isNotEmpty())
        showShortcutsPanel();
}

void TarnelAudioProcessorEditor::tellUser (const juce::String& message, PresetBar::MessageDuration duration)
{
    if (duration == PresetBar::MessageDuration::untilWithdrawn)
        notice.showUntilHidden (message);
    else
        notice.show (message);
    notice.toFront (false);
}

void TarnelAudioProcessorEditor::writeParameter (const char* parameterId, float value)
{
    changeGestures.asOneChange ({parameterId},
                                [this, parameterId, value]
                                { upmixProcessor.setParameterByIdNotifyingHost (parameterId, value); });
}
