/*
 * EditorInspector holds a reference to a TarnelAudioProcessorEditor and hands tests its members:
 * the preset bar's controls, the settings button, the panner, toggles, sliders, value labels and
 * panels. It also forwards calls to the editor's own methods, so a test can drive one timer step,
 * open menus and dialogs, and save, list or delete presets. The inspector keeps no state beyond
 * that reference, and every result points into the editor itself.
 */
#pragma once

#include "SimpleGainAudioProcessor.h"
#include "TarnelAudioProcessorEditor.h"

// The tests' view of the editor's private parts.
class EditorInspector
{
public:
    explicit EditorInspector (TarnelAudioProcessorEditor& editorToInspect) : editor (editorToInspect)
    {
    }

    // The inspector owns nothing, so the editor must outlive it; every accessor returns a
    // reference or pointer into this editor.
    TarnelAudioProcessorEditor& editor;

    juce::ComboBox& presetBox()
    {
        return editor.presetBar.presetBox;
    }
    juce::Button& prevPresetButton()
    {
        return editor.presetBar.prevPresetButton;
    }
    juce::Button& nextPresetButton()
    {
        return editor.presetBar.nextPresetButton;
    }
    juce::TextButton& savePresetButton()
    {
        return editor.presetBar.savePresetButton;
    }
    juce::Button& settingsButton()
    {
        return editor.settingsMenu.settingsButton;
    }
    PannerComponent& panner()
    {
        return editor.panner;
    }
    juce::ToggleButton& metersToggle()
    {
        return editor.metersToggle;
    }
    juce::ToggleButton& goniometerToggle()
    {
        return editor.goniometerToggle;
    }
    juce::ToggleButton& keepLRToggle()
    {
        return editor.keepLRToggle;
    }
    juce::ComboBox& lfeModeBox()
    {
        return editor.lfeModeBox;
    }
    juce::Slider& outputSlider()
    {
        return editor.outputSlider;
    }
    juce::Slider& divergenceSlider()
    {
        return editor.divergenceSlider;
    }
    juce::Slider& tiltSlider()
    {
        return editor.tiltSlider;
    }
    juce::Slider& ambianceSlider()
    {
        return editor.ambianceSlider;
    }
    juce::Slider& heightSlider()
    {
        return editor.heightSlider;
    }
    juce::Slider& cutoffSlider()
    {
        return editor.cutoffSlider;
    }
    juce::Slider& lfeGainSlider()
    {
        return editor.lfeGainSlider;
    }
    // Dereferences the editor's lookup directly, so call it only for sliders that have a value
    // label; findValueLabel below returns the pointer itself for the test to check.
    juce::Label& valueLabel (juce::Slider& slider)
    {
        return *editor.findValueLabel (slider);
    }
    juce::Label* findValueLabel (juce::Slider& slider)
    {
        return editor.findValueLabel (slider);
    }
    // Copies the editor's array of seven slider pointers; the sliders themselves stay owned by the
    // editor.
    std::array<juce::Slider*, 7> visibleSliders()
    {
        return editor.visibleSliders();
    }
    bool goniometerEnabled() const
    {
        return editor.goniometerEnabled;
    }
    // get() hands out the pointer while the editor keeps ownership, so it is valid only until the
    // editor resets or replaces that member.
    ShortcutsPanel* shortcutsPanel()
    {
        return editor.shortcutsPanel.get();
    }
    juce::AlertWindow* saveDialog()
    {
        return editor.presetBar.saveDialog.get();
    }
    NoticeBanner& notice()
    {
        return editor.notice;
    }
    const juce::File& presetsFolder() const
    {
        return editor.presetBar.presetsFolder;
    }

    // Calls the timer callback directly, so a test runs exactly one timer step without waiting for
    // the message loop's timer to fire.
    void tick()
    {
        editor.timerCallback();
    }
    void showShortcutsPanel()
    {
        editor.showShortcutsPanel();
    }
    void showSettingsMenu()
    {
        editor.settingsMenu.showSettingsMenu();
    }
    void showSavePresetDialog()
    {
        editor.presetBar.showSavePresetDialog();
    }
    void savePresetNamed (const juce::String& name)
    {
        editor.presetBar.savePresetNamed (name);
    }
    void rebuildPresetList()
    {
        editor.presetBar.rebuildPresetList();
    }
    void deleteSelectedPreset()
    {
        editor.presetBar.deleteSelectedPreset();
    }
    // Whether the settings menu, opened now, would offer "Delete preset".
    bool canDeletePreset()
    {
        return editor.settingsMenu.canDeletePreset();
    }
    void resetSourceToPresetValue (const juce::String& group)
    {
        editor.presetBar.resetSourceToPresetValue (group);
    }
};
