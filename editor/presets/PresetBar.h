#pragma once

#include "PresetList.h"
#include "SavePresetDialog.h"
#include "SimpleGainAudioProcessor.h"
#include "controls/ChangeGestures.h"
#include "controls/CustomButtons.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>

// The editor's preset bar: the box of factory and user presets, the chevrons
// that step through it and the Save button, with what they do: loading the
// chosen preset, saving the current settings under a name, deleting the
// selected user preset, and resetting one source group of the panner to the
// selected factory preset. The editor adds the four controls to itself and
// places them; what they do is wired here.
//
// A user preset that could not be loaded leaves nothing selected, but until
// the next choice (another preset, a step, a save, a rebuild of the list) it
// is the one that "Delete preset" deletes, so that a broken file can be
// removed from the editor; the message that says why it could not be loaded
// stays as long, since it alone shows which preset that is.
class PresetBar
{
public:
    // User presets are read from and saved to presetsFolder, which is created
    // when missing (when it cannot be, the box lists the factory presets alone).
    PresetBar (SimpleGainAudioProcessor&,
               ChangeGestures&,
               juce::LookAndFeel& dialogLookAndFeel,
               const juce::File& presetsFolder);

    // Called after the bar has written parameters, so that every control shows them.
    std::function<void()> onParametersChanged;
    // How long a message to the user stays.
    enum class MessageDuration
    {
        aFewSeconds,
        untilWithdrawn
    };
    // Tells the user why a preset could not be loaded, saved or deleted.
    std::function<void (const juce::String& message, MessageDuration)> onMessage;
    // Takes back the message that was to stay until withdrawn.
    std::function<void()> onMessageWithdrawn;
    // A parameter's default value in its real units.
    std::function<float (const juce::String& parameterId)> defaultValueOf;

    juce::ComboBox presetBox;
    ChevronButton prevPresetButton{0};
    ChevronButton nextPresetButton{1};
    juce::TextButton savePresetButton{"Save"};

    // Lists the factory presets, selecting the one that the parameters match
    // without loading it, then the user presets.
    void rebuildPresetList();
    void stepPreset (int offset);
    void showSavePresetDialog();
    // Saves the current settings as the named user preset; a refused name, or
    // a file that cannot be written, is told to the user.
    void savePresetNamed (const juce::String& name);
    // Deletes the file of the selected user preset, or of the one that could
    // not be loaded; a file that cannot be deleted is told to the user, and
    // stays selected.
    void deleteSelectedPreset();
    // Sets the parameters of a source group (its angle, if it is a pair, and
    // its level) to the selected factory preset's values, or to their
    // defaults when no factory preset is selected; a silent group comes back
    // at -12 dB.
    void resetSourceToPresetValue (const juce::String& groupName);

    // Whether there is a user preset for deleteSelectedPreset to delete.
    bool hasPresetToDelete() const;

    // The user put the message about a preset that could not be loaded
    // away: "Delete preset" no longer applies to that preset.
    void forgetRefusedPreset();

    // Closes the "Save Preset" dialog, if it is open, without saving.
    void closeSavePresetDialog();

private:
    friend class EditorInspector; // the tests' view of the dialog and the folder

    void loadSelectedPreset();
    void loadUserPreset (const juce::File& file);
    void applyFactoryPreset (int index);
    void selectMatchingFactoryPreset();
    void savePresetFromDialog (int result);
    void parametersChanged();
    void tellUser (const juce::String& message);
    // The file that deleteSelectedPreset deletes; nullptr when there is none.
    const juce::File* presetToDelete() const;

    SimpleGainAudioProcessor& upmixProcessor;
    ChangeGestures& changeGestures;
    juce::LookAndFeel& dialogLookAndFeel;
    const juce::File presetsFolder;
    PresetList presetList;
    // The user preset chosen last, when it could not be loaded.
    std::optional<juce::File> refusedPreset;
    // The open "Save Preset" dialog, owned here so that it never outlives the
    // bar and the look-and-feel it is drawn with.
    std::unique_ptr<SavePresetDialog> saveDialog;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PresetBar)
    JUCE_DECLARE_NON_COPYABLE (PresetBar)
};
