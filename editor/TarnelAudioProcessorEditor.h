#pragma once

#include "EditorLayout.h"
#include "OutputLayoutWatch.h"
#include "SimpleGainAudioProcessor.h"
#include "caching/CachedPicture.h"
#include "controls/ChangeGestures.h"
#include "controls/SliderValueLabel.h"
#include "overlays/NoticeBanner.h"
#include "overlays/SettingsMenu.h"
#include "overlays/ShortcutsPanel.h"
#include "panner/PannerComponent.h"
#include "presets/PresetBar.h"
#include "presets/UserPresets.h"
#include "theme/GlassMenuLnf.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>
#include <vector>

// The plug-in's editor window: the preset bar, the speaker panner with its
// meters and goniometer, the global sliders and the settings menu. It is laid
// out on a fixed grid of 740 x 600 design units and every child is drawn at
// 1.2 times that size, so the window is 888 x 720 pixels and not resizable.
//
// The processor's parameters are the only truth: the controls write them and
// follow them on a 16 ms timer. The window's parts are defined in several
// files: this class's own file (construction, layout, painting),
// EditorControlBinding.cpp and EditorSynchronisation.cpp. The preset bar
// and the settings menu are classes of their own (PresetBar, SettingsMenu).
class TarnelAudioProcessorEditor : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    explicit TarnelAudioProcessorEditor (SimpleGainAudioProcessor&);
    ~TarnelAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

    static constexpr int designWidth = editor_layout::designWidth;
    static constexpr int designHeight = editor_layout::designHeight;
    static constexpr float designScale = editor_layout::designScale;
    static constexpr int uiTimerIntervalMs = 16;

private:
    friend class EditorInspector; // the tests' view of the controls

    // Every slider but Ambiance shows its parameter's value as it is; the
    // Ambiance slider shows the parameter's 0..1 as -1..1.
    static float sameValue (float value)
    {
        return value;
    }
    static float ambianceFromSlider (float sliderValue)
    {
        return (sliderValue + 1.0f) * 0.5f;
    }
    static float ambianceToSlider (float parameterValue)
    {
        return 2.0f * parameterValue - 1.0f;
    }

    // Window.
    void applyDesignScale();
    void paintWindowPicture (juce::Graphics&);
    void openShortcutsIfAsked();
    // Shows a short message of the preset bar under it, beside the Keep L/R toggle.
    void tellUser (const juce::String& message, PresetBar::MessageDuration);

    // Controls and their parameters.
    void setupSlider (juce::Slider&,
                      double minimum,
                      double maximum,
                      double setUpValue,
                      const juce::String& suffix,
                      int decimals,
                      float labelFontHeight,
                      juce::Justification labelJustification);
    void installTextFunctions (juce::Slider&, int decimals, const juce::String& suffix);
    // What a slider's edit does once its parameter is written.
    enum class AfterWrite
    {
        nothing,
        syncPanner // divergence and tilt move the panner's effective values at once
    };
    // A slider of the slider row and the parameter it edits: the slider shows
    // toSlider of the parameter's value and writes fromSlider of its own.
    struct SliderBinding
    {
        juce::Slider& slider;
        const char* parameterId;
        float (*toSlider) (float);
        float (*fromSlider) (float);
        AfterWrite afterWrite;
    };
    static constexpr int numVisibleSliders = 7;
    // The sliders of the slider row, in column order, with their parameters:
    // the one list by which each slider is laid out, writes its parameter,
    // follows it and goes back to its default.
    std::array<SliderBinding, numVisibleSliders> sliderBindings();
    std::array<juce::Slider*, numVisibleSliders> visibleSliders();
    // The slider writes its value, converted, to the parameter; a drag holds
    // the parameter from start to end.
    void bindSliderToParameter (const SliderBinding&);
    void setDoubleClickDefaults();
    void refreshValueLabels();
    // The value label of a slider set up by setupSlider; for any other slider
    // an assertion, and nullptr, so that no other slider's label is changed.
    juce::Label* findValueLabel (juce::Slider&);
    void writeParameter (const char* parameterId, float value);

    // Following the parameters, and the panner's edits.
    void syncFromParameters();
    void setSliderValueIfIdle (juce::Slider&, double value);
    float currentParameterValue (const juce::String& parameterId) const;
    float parameterDefaultValue (const juce::String& parameterId) const;
    bool detectParameterChanges();
    void feedMetersAndScope();
    void wirePannerCallbacks();
    void applyPannerAngle (const juce::String& pairName, float value);
    void applyPannerLevel (const juce::String& groupName, float value);
    void holdControl (juce::Component&);
    void releaseControl();

    // Shortcuts overlay.
    void showShortcutsPanel();
    void closeShortcutsPanel();

    SimpleGainAudioProcessor& upmixProcessor;
    GlassMenuLnf menuLookAndFeel;
    PresetBar presetBar{upmixProcessor, changeGestures, menuLookAndFeel, userPresetsFolder()};
    SettingsMenu settingsMenu{menuLookAndFeel};
    PannerComponent panner;
    bool goniometerEnabled = true;
    juce::ToggleButton metersToggle{"Meters"};
    juce::ToggleButton goniometerToggle{"Goniometer"};
    std::unique_ptr<ShortcutsPanel> shortcutsPanel;
    juce::Image backgroundImage;
    juce::Slider outputSlider;
    juce::Slider divergenceSlider;
    juce::Slider tiltSlider;
    juce::ToggleButton keepLRToggle{"Keep L/R"};
    juce::Slider ambianceSlider;
    juce::Slider heightSlider;
    juce::ComboBox lfeModeBox;
    juce::Slider cutoffSlider;
    juce::Slider lfeGainSlider;
    std::vector<SliderValueLabel> valueLabels;
    std::vector<float> lastParameterValues;

    // The host's change gestures around every edit made here.
    ChangeGestures changeGestures{upmixProcessor.parameters};
    // The slider or the panner the user holds with the mouse, if any; it is
    // left alone while the others follow the parameters.
    juce::Component* heldControl = nullptr;
    // Set when the user lets go of a control, so that the next tick shows the
    // parameters as they ended up (clamped, or shifted by divergence and tilt).
    bool resyncAfterRelease = false;
    // What paint draws (background, header, panels, captions) changes only
    // with the output layout, so it is drawn once and copied on every frame.
    CachedPicture windowPicture;
    OutputLayoutWatch outputLayoutWatch;
    // Short messages of the preset bar.
    NoticeBanner notice;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TarnelAudioProcessorEditor)
};
