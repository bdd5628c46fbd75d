#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// What the preset box lists and what its item ids mean. The box lists the
// factory presets with the ids factoryPresetIdBase + i (1000 to 1003), then
// the user presets, one per preset file in file-name order, with the ids 1 to
// maxUserPresetId; nothingSelectedId (0) means no preset is selected, and the
// box shows placeholderText. The list also remembers the item last chosen,
// from which the chevrons step on when a preset that could not be loaded left
// nothing selected.
class PresetList
{
public:
    static constexpr int nothingSelectedId = 0;
    static constexpr int factoryPresetIdBase = 1000;
    static constexpr int maxUserPresetId = 999;
    static constexpr const char* placeholderText = "Preset...";

    struct Item
    {
        int id;
        juce::String name;
    };

    // The factory presets only, until the first rebuild.
    PresetList();

    // Lists the preset files in a folder (the first maxUserPresetId of them)
    // after the factory presets, and forgets the item last chosen.
    void rebuild (const juce::File& presetsFolder);

    const std::vector<Item>& factoryItems() const noexcept
    {
        return factory;
    }

    const std::vector<Item>& userItems() const noexcept
    {
        return user;
    }

    static int idOfFactoryPreset (int index);

    // The index (0 to 3) of the factory preset with this id; -1 for any other id.
    static int factoryPresetIndexOf (int itemId);

    // The file listed with a user preset's id; nullptr for any other id.
    const juce::File* userPresetFileOf (int itemId) const;

    // Remembers the item the user (or a chevron) chose last.
    void noteChosen (int itemId);

    // The id of the item that a step by offset (-1 previous, +1 next) from the
    // selected item leads to, wrapping around at both ends. With nothing
    // selected the step goes from the item chosen last; with none either,
    // "previous" goes to the last item and "next" to the first.
    int idAfterStep (int selectedId, int offset) const;

private:
    // The position of an id among all items, factory ones first; -1 when none has it.
    int indexOf (int itemId) const;
    int numItems() const;
    int idAt (int index) const;

    std::vector<Item> factory;
    std::vector<Item> user;
    std::vector<juce::File> userFiles; // userFiles[i] is listed as user[i]
    int lastChosenIndex = -1;
};
