/*
 * Maps the preset box's item ids to factory indices and user preset files, and steps between
 * items. The factory items are fixed at construction. rebuild replaces the user items and the
 * files that parallel them. noteChosen records a position, and idAfterStep uses it when nothing is
 * selected.
 */
#include "PresetList.h"

#include "FactoryPresets.h"
#include "UserPresets.h"

#include <algorithm>

PresetList::PresetList()
{
    for (int index = 0; index < numFactoryPresets; ++index)
        factory.push_back ({idOfFactoryPreset (index), factoryPresets[(size_t) index].name});
}

void PresetList::rebuild (const juce::File& presetsFolder)
{
    // The remembered position is dropped, since user positions can shift with the new file list.
    lastChosenIndex = -1;
    user.clear();

    userFiles = listUserPresetFiles (presetsFolder);
    // The list is cut to 999 files so that user ids never reach the factory ids at 1000.
    userFiles.resize (std::min (userFiles.size(), (size_t) maxUserPresetId));
    // Ids start at 1, so the third file gets id 3 and userFiles[2].
    for (size_t index = 0; index < userFiles.size(); ++index)
        user.push_back ({(int) index + 1, userFiles[index].getFileNameWithoutExtension()});
}

int PresetList::idOfFactoryPreset (int index)
{
    return factoryPresetIdBase + index;
}

int PresetList::factoryPresetIndexOf (int itemId)
{
    const auto index = itemId - factoryPresetIdBase;
    return index >= 0 && index < numFactoryPresets ? index : -1;
}

const juce::File* PresetList::userPresetFileOf (int itemId) const
{
    return itemId >= 1 && itemId <= (int) userFiles.size() ? &userFiles[(size_t) itemId - 1] : nullptr;
}

void PresetList::noteChosen (int itemId)
{
    lastChosenIndex = indexOf (itemId);
}

int PresetList::idAfterStep (int selectedId, int offset) const
{
    const auto count = numItems();
    const auto selected = indexOf (selectedId);
    const auto current = selected >= 0 ? selected : lastChosenIndex;
    // Adding count keeps the sum non-negative for a step back. For example, with 4 factory and 2
    // user items, a step of -1 from position 0 gives (6 + 0 - 1) % 6 = 5, the last user item.
    // count is never zero, because the factory items are always listed.
    const auto next = current >= 0 ? (count + current + offset) % count : (offset <= 0 ? count - 1 : 0);
    return idAt (next);
}

int PresetList::indexOf (int itemId) const
{
    if (const auto index = factoryPresetIndexOf (itemId); index >= 0)
        return index;
    if (userPresetFileOf (itemId) != nullptr)
        return (int) factory.size() + itemId - 1;
    return -1;
}

int PresetList::numItems() const
{
    return (int) (factory.size() + user.size());
}

int PresetList::idAt (int index) const
{
    const auto numFactory = (int) factory.size();
    return index < numFactory ? factory[(size_t) index].id : user[(size_t) (index - numFactory)].id;
}
