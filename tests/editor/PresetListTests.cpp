// The preset box's list as a model: what its item ids mean, which files it
// lists, and where the chevrons step to.

#include "TemporaryFolder.h"
#include "presets/PresetList.h"

#include <gtest/gtest.h>

namespace
{
// A presets folder of its own.
class PresetListTest : public testing::Test
{
protected:
    void addFiles (const juce::StringArray& names) const
    {
        for (const auto& name : names)
            ASSERT_TRUE (folder.getChildFile (name + ".xml").create().wasOk()) << name;
    }

    // The list's items as "id:name", in the box's order.
    juce::StringArray itemsOf (const PresetList& presetList) const
    {
        juce::StringArray items;
        for (const auto* section : {&presetList.factoryItems(), &presetList.userItems()})
            for (const auto& item : *section)
                items.add (juce::String (item.id) + ":" + item.name);
        return items;
    }

    const TemporaryFolder temporary;
    const juce::File& folder = temporary.folder;
    PresetList list;
};

const juce::StringArray factoryItems{
    "1000:5.1 Speakers", "1001:5.1 Speakers + Keep L/R", "1002:7.1.4 Speakers", "1003:7.1.4 Speakers + Keep L/R"};
} // namespace

TEST_F (PresetListTest, IdsTellFactoryPresetsApart)
{
    const std::pair<int, int> cases[] = {
        {-1, -1},
        {PresetList::nothingSelectedId, -1},
        {1, -1},
        {999, -1},
        {1000, 0},
        {1001, 1},
        {1003, 3},
        {1004, -1},
    }; // id, factory preset (-1: none)
    for (const auto& [itemId, factoryPreset] : cases)
        EXPECT_EQ (PresetList::factoryPresetIndexOf (itemId), factoryPreset) << itemId;

    for (int index = 0; index < 4; ++index)
        EXPECT_EQ (PresetList::factoryPresetIndexOf (PresetList::idOfFactoryPreset (index)), index);
}

TEST_F (PresetListTest, FactoryPresetsComeFirstThenOneUserPresetPerFile)
{
    EXPECT_EQ (itemsOf (list), factoryItems);

    addFiles ({"B", "a", "Mix"});
    list.rebuild (folder);
    auto expected = factoryItems;
    expected.addArray ({"1:a", "2:B", "3:Mix"});
    EXPECT_EQ (itemsOf (list), expected);

    // Each user id stands for its file; no other id stands for any.
    const std::pair<int, const char*> files[] = {{1, "a.xml"}, {2, "B.xml"}, {3, "Mix.xml"}};
    for (const auto& [id, fileName] : files)
    {
        ASSERT_NE (list.userPresetFileOf (id), nullptr) << id;
        EXPECT_EQ (list.userPresetFileOf (id)->getFullPathName(), folder.getChildFile (fileName).getFullPathName());
    }
    for (const auto id : {0, 4, 999, 1000, -1})
        EXPECT_EQ (list.userPresetFileOf (id), nullptr) << id;

    // A rebuild lists what the folder holds now.
    ASSERT_TRUE (folder.getChildFile ("B.xml").deleteFile());
    list.rebuild (folder);
    expected = factoryItems;
    expected.addArray ({"1:a", "2:Mix"});
    EXPECT_EQ (itemsOf (list), expected);

    list.rebuild (folder.getChildFile ("missing"));
    EXPECT_EQ (itemsOf (list), factoryItems);
}

TEST_F (PresetListTest, UserPresetsStopAtTheLastUserPresetId)
{
    for (int i = 1199; i >= 0; --i)
        ASSERT_TRUE (folder.getChildFile ("p" + juce::String (i).paddedLeft ('0', 4) + ".xml").create().wasOk());

    list.rebuild (folder);
    const auto& users = list.userItems();
    ASSERT_EQ (users.size(), (size_t) PresetList::maxUserPresetId);
    for (size_t i = 0; i < users.size(); ++i)
    {
        ASSERT_EQ (users[i].id, (int) i + 1);
        ASSERT_EQ (users[i].name, "p" + juce::String ((int) i).paddedLeft ('0', 4));
    }
    ASSERT_NE (list.userPresetFileOf (999), nullptr);
    EXPECT_EQ (list.userPresetFileOf (999)->getFileName(), "p0998.xml");
}

TEST_F (PresetListTest, StepsGoThroughEveryItemAndWrapAround)
{
    addFiles ({"User A", "User B"});
    list.rebuild (folder);

    struct Step
    {
        int selected; // 0: nothing
        int offset;
        int expected;
    };
    const Step steps[] = {
        {0, +1, 1000}, // next from nothing: the first item
        {0, -1, 2},    // previous from nothing: the last item
        {1000, +1, 1001},
        {1003, +1, 1}, // factory to user
        {1, +1, 2},
        {2, +1, 1000}, // wraps at the end
        {1000, -1, 2}, // wraps at the start
        {1, -1, 1003}, // user to factory
        {1002, -1, 1001},
    };
    for (const auto& step : steps)
        EXPECT_EQ (list.idAfterStep (step.selected, step.offset), step.expected)
            << step.selected << " by " << step.offset;

    // With the factory presets alone, the last factory preset wraps to the first.
    list.rebuild (folder.getChildFile ("missing"));
    EXPECT_EQ (list.idAfterStep (1003, +1), 1000);
    EXPECT_EQ (list.idAfterStep (0, -1), 1003);
}

TEST_F (PresetListTest, WithNothingSelectedStepsGoOnFromTheItemChosenLast)
{
    addFiles ({"A", "B"});
    list.rebuild (folder);

    // "A" was chosen but could not be loaded, so nothing shows selected: the
    // chevrons go on from "A", not from the ends.
    list.noteChosen (1);
    EXPECT_EQ (list.idAfterStep (PresetList::nothingSelectedId, +1), 2);
    EXPECT_EQ (list.idAfterStep (PresetList::nothingSelectedId, -1), 1003);

    // What is selected counts before what was chosen.
    EXPECT_EQ (list.idAfterStep (1001, +1), 1002);

    list.noteChosen (1002);
    EXPECT_EQ (list.idAfterStep (PresetList::nothingSelectedId, +1), 1003);

    // A rebuild forgets the choice, whose place may hold another preset now.
    list.rebuild (folder);
    EXPECT_EQ (list.idAfterStep (PresetList::nothingSelectedId, +1), 1000);
    EXPECT_EQ (list.idAfterStep (PresetList::nothingSelectedId, -1), 2);
}
