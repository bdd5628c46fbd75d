// The editor's preset bar: the factory and user presets in the box, the
// chevrons that step through them, saving, deleting, and the reset of one
// source group to the selected factory preset's values.

#include "TarnelAudioProcessorEditor.h"

#include "FactoryPresets.h"
#include "PresetStateLoading.h"
#include "SourceGroups.h"
#include "UserPresets.h"

namespace
{
bool isFactoryPresetId (int itemId)
{
    return itemId >= factoryPresetIdBase && itemId < factoryPresetIdBase + (int) factoryPresets.size();
}

// The file listed with a user preset's item id; nullptr for any other id.
const juce::File* listedFileOf (const std::vector<juce::File>& files, int itemId)
{
    return itemId >= 1 && itemId <= (int) files.size() ? &files[(size_t) itemId - 1] : nullptr;
}
} // namespace

void TarnelAudioProcessorEditor::rebuildPresetList()
{
    presetBox.clear (juce::dontSendNotification);
    presetBox.addSectionHeading ("Factory");
    for (size_t index = 0; index < factoryPresets.size(); ++index)
        presetBox.addItem (factoryPresets[index].name, factoryPresetIdBase + (int) index);

    selectMatchingFactoryPreset();
    lastChosenItemIndex = -1;

    userPresetFiles = listUserPresetFiles (presetsFolder);
    if (userPresetFiles.empty())
        return;

    presetBox.addSeparator();
    presetBox.addSectionHeading ("User");
    for (size_t index = 0; index < userPresetFiles.size(); ++index)
        presetBox.addItem (userPresetFiles[index].getFileNameWithoutExtension(), (int) index + 1);
}

void TarnelAudioProcessorEditor::selectMatchingFactoryPreset()
{
    const auto match = findMatchingFactoryPreset (
        [this] (const char* parameterId)
        {
            const auto* value = upmixProcessor.parameters.getRawParameterValue (parameterId);
            return value != nullptr ? value->load() : 0.0f;
        });

    if (match >= 0)
        presetBox.setSelectedId (factoryPresetIdBase + match, juce::dontSendNotification);
}

void TarnelAudioProcessorEditor::loadSelectedPreset()
{
    const auto selectedId = presetBox.getSelectedId();
    lastChosenItemIndex = presetBox.getSelectedItemIndex();

    if (selectedId >= factoryPresetIdBase)
        applyFactoryPreset (selectedId - factoryPresetIdBase);
    else if (const auto* file = listedFileOf (userPresetFiles, selectedId))
        loadUserPreset (*file);
}

void TarnelAudioProcessorEditor::loadUserPreset (const juce::File& file)
{
    const auto block = readUserPreset (file);
    const auto state =
        block.has_value() ? upmixProcessor.decodeState (block->getData(), (int) block->getSize()) : std::nullopt;

    if (state.has_value())
    {
        installStateAsEdit (upmixProcessor.parameters, *state, changeGestures);
    }
    else
    {
        presetBox.setSelectedId (0, juce::dontSendNotification);
        tellUser ("The preset \"" + file.getFileNameWithoutExtension() + "\" could not be loaded");
    }

    syncFromParameters();
}

void TarnelAudioProcessorEditor::stepPreset (int offset)
{
    const auto count = presetBox.getNumItems();
    if (count <= 0)
        return;

    // After a refused load nothing shows selected: step on from the item that
    // was chosen, not from the start.
    const auto selected = presetBox.getSelectedItemIndex();
    const auto current = selected >= 0 ? selected : lastChosenItemIndex;
    const auto next = current >= 0 ? (count + current + offset) % count : (offset <= 0 ? count - 1 : 0);
    presetBox.setSelectedId (presetBox.getItemId (next), juce::sendNotificationSync);
}

void TarnelAudioProcessorEditor::showSavePresetDialog()
{
    if (saveDialog != nullptr)
    {
        saveDialog->toFront (true);
        return;
    }

    saveDialog = std::make_unique<SavePresetDialog> (menuLookAndFeel);
    saveDialog->enterModalState (
        true,
        juce::ModalCallbackFunction::create (
            [editor = juce::Component::SafePointer<TarnelAudioProcessorEditor> (this)] (int result)
            {
                if (editor != nullptr)
                    editor->savePresetFromDialog (result);
            }),
        false);
}

void TarnelAudioProcessorEditor::savePresetFromDialog (int result)
{
    const auto name = result == 1 && saveDialog != nullptr ? saveDialog->presetName() : juce::String();
    saveDialog.reset();

    if (result == 1)
        savePresetNamed (name);
}

void TarnelAudioProcessorEditor::savePresetNamed (const juce::String& name)
{
    if (name.isEmpty())
        return;

    const auto target = userPresetFile (presetsFolder, name);
    if (!target.has_value())
    {
        tellUser (presetNameMessage (checkPresetName (name)));
        return;
    }

    juce::MemoryBlock state;
    upmixProcessor.getStateInformation (state);
    if (!writeUserPreset (*target, state))
    {
        tellUser ("The preset \"" + name + "\" could not be saved");
        return;
    }

    rebuildPresetList();
}

void TarnelAudioProcessorEditor::deleteSelectedPreset()
{
    const auto* file = listedFileOf (userPresetFiles, presetBox.getSelectedId());
    if (file == nullptr)
        return;

    if (file->existsAsFile())
        file->deleteFile();

    rebuildPresetList();
}

void TarnelAudioProcessorEditor::applyFactoryPreset (int index)
{
    if (index < 0 || index >= (int) factoryPresets.size())
        return;

    const auto& preset = factoryPresets[(size_t) index];
    std::vector<juce::String> parameterIds;
    for (const auto& entry : preset)
        parameterIds.emplace_back (entry.parameterId);

    changeGestures.asOneChange (parameterIds,
                                [this, &preset]
                                {
                                    for (const auto& entry : preset)
                                        upmixProcessor.setParameterByIdNotifyingHost (entry.parameterId, entry.value);
                                });
    syncFromParameters();
}

void TarnelAudioProcessorEditor::resetSourceToPresetValue (const juce::String& groupName)
{
    if (const auto source = sourceIndexOf (groupName); source >= 0)
    {
        const auto selectedId = presetBox.getSelectedId();
        const auto selectedFactoryPreset = isFactoryPresetId (selectedId) ? selectedId - factoryPresetIdBase : -1;
        const auto parameterIds = parametersOfGroup (source);

        changeGestures.asOneChange (parameterIds,
                                    [this, &parameterIds, selectedFactoryPreset]
                                    {
                                        for (const auto& parameterId : parameterIds)
                                            upmixProcessor.setParameterByIdNotifyingHost (
                                                parameterId,
                                                sourceResetValue (selectedFactoryPreset,
                                                                  parameterId.toRawUTF8(),
                                                                  parameterDefaultValue (parameterId)));
                                    });
    }

    syncFromParameters();
}
