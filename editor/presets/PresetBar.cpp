/*
 * Wires the preset box, chevrons and Save button to the processor's parameters. Choosing an item
 * calls loadSelectedPreset, which uses PresetList to tell whether the chosen id is a factory or a
 * user preset. Parameter writes go through ChangeGestures, and each one is followed by
 * onParametersChanged. refusedPreset is shared state: it is set when a user file fails to load,
 * and it redirects deletion and the message duration. forgetRefusedPreset clears it before any new
 * choice, save or rebuild.
 */
#include "PresetBar.h"

#include "FactoryPresets.h"
#include "PresetStateLoading.h"
#include "SourceGroups.h"
#include "UserPresets.h"
#include "controls/MouseOnly.h"

#include <utility>

PresetBar::PresetBar (SimpleGainAudioProcessor& processorToEdit,
                      ChangeGestures& gestures,
                      juce::LookAndFeel& lookAndFeelOfDialog,
                      const juce::File& folder) :
    upmixProcessor (processorToEdit),
    changeGestures (gestures), dialogLookAndFeel (lookAndFeelOfDialog), presetsFolder (folder)
{
    // The result is ignored. A folder that cannot be created simply lists no user files later.
    presetsFolder.createDirectory();

    // None of the bar's controls holds the keyboard, so that no stray arrow
    // key or Return meant for the host replaces the mix with another preset.
    makeMouseOnly ({&presetBox, &prevPresetButton, &nextPresetButton, &savePresetButton});

    presetBox.setTextWhenNothingSelected (PresetList::placeholderText);
    // Every change of selection that sends a notification loads that preset at once.
    presetBox.onChange = [this] { loadSelectedPreset(); };

    // The step sends a synchronous notification, so the stepped-to preset is loaded before
    // stepPreset returns.
    prevPresetButton.onClick = [this] { stepPreset (-1); };
    nextPresetButton.onClick = [this] { stepPreset (+1); };

    // A colour with zero alpha leaves the Save button with no filled background.
    savePresetButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000u));
    savePresetButton.onClick = [this] { showSavePresetDialog(); };
}

// The refused preset is forgotten first, and its lasting message is withdrawn, because the list it
// belonged to is replaced. Clearing without notification keeps the rebuild from loading anything.
void PresetBar::rebuildPresetList()
{
    forgetRefusedPreset();
    presetBox.clear (juce::dontSendNotification);
    presetBox.addSectionHeading ("Factory");
    for (const auto& item : presetList.factoryItems())
        presetBox.addItem (item.name, item.id);

    // The factory match is selected before the user items are added. A freshly saved user preset
    // therefore shows the matching factory preset, or nothing, rather than its own name.
    selectMatchingFactoryPreset();

    presetList.rebuild (presetsFolder);
    // With no user files, the separator and the "User" heading are left out as well.
    if (presetList.userItems().empty())
        return;

    presetBox.addSeparator();
    presetBox.addSectionHeading ("User");
    for (const auto& item : presetList.userItems())
        presetBox.addItem (item.name, item.id);
}

void PresetBar::selectMatchingFactoryPreset()
{
    const auto match = findMatchingFactoryPreset (
        [this] (const char* parameterId)
        {
            // An id the parameter tree does not know reads as 0, which will normally fail the
            // match.
            const auto* value = upmixProcessor.parameters.getRawParameterValue (parameterId);
            return value != nullptr ? value->load() : 0.0f;
        });

    // With no match, the box keeps the empty selection left by clear.
    if (match >= 0)
        presetBox.setSelectedId (PresetList::idOfFactoryPreset (match), juce::dontSendNotification);
}

void PresetBar::loadSelectedPreset()
{
    forgetRefusedPreset();
    const auto selectedId = presetBox.getSelectedId();
    // This is noted before loading, so the chevrons can step on from this item even when the load
    // fails and clears the selection.
    presetList.noteChosen (selectedId);

    // Factory ids (1000 and up) and user ids (1 to 999) never overlap. The nothing-selected id 0
    // takes neither branch.
    if (const auto factoryPreset = PresetList::factoryPresetIndexOf (selectedId); factoryPreset >= 0)
        applyFactoryPreset (factoryPreset);
    else if (const auto* file = presetList.userPresetFileOf (selectedId))
        loadUserPreset (*file);
}

void PresetBar::loadUserPreset (const juce::File& file)
{
    const auto block = readUserPreset (file);
    // A file that cannot be read and a block that cannot be decoded both end up as an empty state.
    const auto state =
        block.has_value() ? upmixProcessor.decodeState (block->getData(), (int) block->getSize()) : std::nullopt;

    if (state.has_value())
    {
        installStateAsEdit (upmixProcessor.parameters, *state, changeGestures);
    }
    else
    {
        // The selection is cleared without notification, so nothing is loaded again. refusedPreset
        // is set before tellUser, so the message stays until withdrawn.
        presetBox.setSelectedId (PresetList::nothingSelectedId, juce::dontSendNotification);
        refusedPreset = file;
        tellUser ("The preset \"" + file.getFileNameWithoutExtension() + "\" could not be loaded");
    }

    // This runs on failure too. Controls are refreshed either way.
    parametersChanged();
}

void PresetBar::stepPreset (int offset)
{
    presetBox.setSelectedId (presetList.idAfterStep (presetBox.getSelectedId(), offset), juce::sendNotificationSync);
}

void PresetBar::showSavePresetDialog()
{
    // Only one dialog exists at a time; a second Save brings the open one forward.
    if (saveDialog != nullptr)
    {
        saveDialog->toFront (true);
        return;
    }

    saveDialog = std::make_unique<SavePresetDialog> (dialogLookAndFeel);
    // deleteWhenDismissed is false because saveDialog owns the dialog. The weak reference makes a
    // callback that arrives after the bar is gone do nothing.
    saveDialog->enterModalState (true,
                                 juce::ModalCallbackFunction::create (
                                     [bar = juce::WeakReference<PresetBar> (this)] (int result)
                                     {
                                         if (bar != nullptr)
                                             bar->savePresetFromDialog (result);
                                     }),
                                 false);
}

void PresetBar::closeSavePresetDialog()
{
    saveDialog.reset();
}

void PresetBar::savePresetFromDialog (int result)
{
    // The name is read before the dialog is destroyed. Only result 1 counts as a save.
    const auto name = result == 1 && saveDialog != nullptr ? saveDialog->presetName() : juce::String();
    saveDialog.reset();

    if (result == 1)
        savePresetNamed (name);
}

void PresetBar::savePresetNamed (const juce::String& name)
{
    // An empty name returns silently, with no message.
    if (name.isEmpty())
        return;

    forgetRefusedPreset();
    const auto target = userPresetFile (presetsFolder, name);
    // A name that userPresetFile refuses is explained through checkPresetName's reason.
    if (!target.has_value())
    {
        tellUser (presetNameMessage (checkPresetName (name)));
        return;
    }

    juce::MemoryBlock state;
    // The whole processor state is saved, the same block that loadUserPreset later decodes.
    upmixProcessor.getStateInformation (state);
    if (!writeUserPreset (*target, state))
    {
        tellUser ("The preset \"" + name + "\" could not be saved");
        return;
    }

    // The rebuild lists the new file and forgets any refused preset.
    rebuildPresetList();
}

void PresetBar::deleteSelectedPreset()
{
    const auto* file = presetToDelete();
    if (file == nullptr)
        return;

    // Whatever lies at the preset's path goes (a file that is gone already
    // counts as deleted); what cannot be removed stays listed and selected.
    if (!file->deleteFile())
    {
        tellUser ("The preset \"" + file->getFileNameWithoutExtension() + "\" could not be deleted");
        return;
    }

    rebuildPresetList();
}

const juce::File* PresetBar::presetToDelete() const
{
    // A selected user preset takes precedence. The refused one applies only while nothing else is
    // selected.
    if (const auto* file = presetList.userPresetFileOf (presetBox.getSelectedId()))
        return file;

    return refusedPreset.has_value() ? &*refusedPreset : nullptr;
}

bool PresetBar::hasPresetToDelete() const
{
    return presetToDelete() != nullptr;
}

void PresetBar::forgetRefusedPreset()
{
    // The stored file is taken and cleared in one step. The withdrawal callback fires only when
    // there was a file to forget.
    if (!std::exchange (refusedPreset, std::nullopt).has_value())
        return;

    if (onMessageWithdrawn)
        onMessageWithdrawn();
}

void PresetBar::applyFactoryPreset (int index)
{
    if (index < 0 || index >= numFactoryPresets)
        return;

    const auto& preset = factoryPresets[(size_t) index];
    std::vector<juce::String> parameterIds;
    // All the preset's ids are collected first, so the whole preset is written as one change.
    for (const auto& entry : preset)
        parameterIds.emplace_back (entry.parameterId);

    // Capturing preset by reference is fine because it refers to the static factoryPresets array.
    changeGestures.asOneChange (parameterIds,
                                [this, &preset]
                                {
                                    for (const auto& entry : preset)
                                        upmixProcessor.setParameterByIdNotifyingHost (entry.parameterId, entry.value);
                                });
    parametersChanged();
}

void PresetBar::resetSourceToPresetValue (const juce::String& groupName)
{
    if (const auto source = sourceIndexOf (groupName); source >= 0)
    {
        // This is -1 when a user preset or nothing is selected, so sourceResetValue falls back to
        // defaultValueOf.
        const auto selectedFactoryPreset = PresetList::factoryPresetIndexOf (presetBox.getSelectedId());
        const auto parameterIds = parametersOfGroup (source);

        changeGestures.asOneChange (parameterIds,
                                    [this, &parameterIds, selectedFactoryPreset]
                                    {
                                        for (const auto& parameterId : parameterIds)
                                            upmixProcessor.setParameterByIdNotifyingHost (
                                                parameterId,
                                                sourceResetValue (selectedFactoryPreset,
                                                                  parameterId.toRawUTF8(),
                                                                  defaultValueOf (parameterId)));
                                    });
    }

    // This is called even for an unknown group name, which writes nothing.
    parametersChanged();
}

void PresetBar::parametersChanged()
{
    if (onParametersChanged)
        onParametersChanged();
}

void PresetBar::tellUser (const juce::String& message)
{
    // What is said about the preset that could not be loaded stays while
    // "Delete preset" applies to it: nothing else shows which preset that is.
    if (onMessage)
        onMessage (message, refusedPreset.has_value() ? MessageDuration::untilWithdrawn : MessageDuration::aFewSeconds);
}
