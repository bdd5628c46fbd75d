// The preset bar of the editor with a real processor and preset files in a
// temporary home folder: the list in the box, loading, stepping, saving,
// deleting, refused names and files, and the double-click reset of a group.

#include "EditorTestSupport.h"
#include "MouseEventSupport.h"
#include "ProcessorTestHelpers.h"
#include "RenderTestSupport.h"
#include "SavedStateTestSupport.h"

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <linux/fs.h>
#include <string_view>
#include <sys/ioctl.h>
#include <unistd.h>

namespace
{
namespace id = parameter_ids;

constexpr float position164 = 164.0f / 180.0f;

// The box's items as "id:text", in order.
juce::StringArray itemsOf (juce::ComboBox& box)
{
    juce::StringArray items;
    for (int i = 0; i < box.getNumItems(); ++i)
        items.add (juce::String (box.getItemId (i)) + ":" + box.getItemText (i));
    return items;
}

// Every file below a folder, recursively, by path relative to it.
juce::StringArray filesBelow (const juce::File& folder)
{
    juce::StringArray paths;
    for (const auto& file : folder.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, true, "*"))
        paths.add (file.getRelativePathFrom (folder));
    for (const auto& file : folder.findChildFiles (juce::File::findFiles, true, ".*"))
        paths.addIfNotAlreadyThere (file.getRelativePathFrom (folder));
    paths.sort (false);
    return paths;
}

// Sets or clears the file system's immutable mark of a file, which keeps even
// root from deleting it; false when the file system or the user's rights do
// not allow the mark.
bool setImmutable (const juce::File& file, bool immutable)
{
    const auto descriptor = ::open (file.getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK);
    if (descriptor < 0)
        return false;

    int flags = 0;
    auto done = ::ioctl (descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done)
    {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl (descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close (descriptor);
    return done;
}

const juce::StringArray factoryItems{
    "1000:5.1 Speakers", "1001:5.1 Speakers + Keep L/R", "1002:7.1.4 Speakers", "1003:7.1.4 Speakers + Keep L/R"};
} // namespace

struct EditorPresets : EditorFixture
{
    // A user preset file holding the state of a fresh processor with some
    // parameters changed.
    void writePresetFile (const juce::String& name, std::initializer_list<std::pair<const char*, float>> changes)
    {
        SimpleGainAudioProcessor other;
        for (const auto& [parameterId, value] : changes)
        {
            auto* p = other.parameters.getParameter (parameterId);
            p->setValueNotifyingHost (p->convertTo0to1 (value));
        }
        writeFile (name + ".xml", state_test::savedBlock (other));
    }

    void writeFile (const juce::String& fileName, const juce::MemoryBlock& contents)
    {
        presetsFolder().createDirectory();
        ASSERT_TRUE (presetsFolder().getChildFile (fileName).replaceWithData (contents.getData(), contents.getSize()));
    }

    void choose (const juce::String& itemText)
    {
        chooseIn (view(), itemText);
    }

    static void chooseIn (EditorInspector& editor, const juce::String& itemText)
    {
        auto& box = editor.presetBox();
        for (int i = 0; i < box.getNumItems(); ++i)
            if (box.getItemText (i) == itemText)
                return box.setSelectedItemIndex (i, juce::sendNotificationSync);
        FAIL() << "no item " << itemText << " in " << itemsOf (box).joinIntoString (", ");
    }
};

TEST_F (EditorPresets, TheFolderIsCreatedUnderTheUsersApplicationData)
{
    openEditor();
    EXPECT_EQ (view().presetsFolder(), presetsFolder());
    EXPECT_TRUE (presetsFolder().isDirectory());
}

TEST_F (EditorPresets, TheBoxListsFactoryThenUserPresets)
{
    openEditor();
    EXPECT_EQ (itemsOf (view().presetBox()), factoryItems);
    closeEditor();

    for (const auto* name : {"B", "a", "Mix", "Mix 2"})
        writePresetFile (name, {{id::outGain, -1.0f}});
    presetsFolder().getChildFile (".hidden.xml").create();
    presetsFolder().getChildFile (".xml").create();
    presetsFolder().getChildFile ("notes.txt").create();
    presetsFolder().getChildFile ("Folder.xml").createDirectory();

    auto& window = openEditor();
    auto expected = factoryItems;
    expected.addArray ({"1:a", "2:B", "3:Mix 2", "4:Mix"});
    EXPECT_EQ (itemsOf (view().presetBox()), expected);

    window.setVisible (true);
    view().presetBox().showPopup();
    render_test::save (window.createComponentSnapshot (window.getLocalBounds()), "editor_preset_list");
    juce::PopupMenu::dismissAllActiveMenus();
}

TEST_F (EditorPresets, AFreshInstanceShowsTheMatchingFactoryPreset)
{
    openEditor();
    EXPECT_EQ (view().presetBox().getSelectedId(), 1001);
    EXPECT_EQ (view().presetBox().getText(), "5.1 Speakers + Keep L/R");
    closeEditor();

    // Within 0.001 of a preset's values it still matches; beyond, nothing does.
    setParameter (id::lfeFreq, 80.0009f);
    openEditor();
    EXPECT_EQ (view().presetBox().getSelectedId(), 1001);
    closeEditor();

    setParameter (id::lfeFreq, 80.5f);
    openEditor();
    EXPECT_EQ (view().presetBox().getSelectedId(), 0);
    EXPECT_EQ (view().presetBox().getText(), "");
}

TEST_F (EditorPresets, AFactoryPresetSetsItsValuesAndLeavesTheOutputGain)
{
    setParameter (id::outGain, -9.0f);
    setParameter (id::spread, 33.0f);
    openEditor();

    choose ("7.1.4 Speakers");

    EXPECT_FLOAT_EQ (parameter (id::outGain), -9.0f);
    EXPECT_FLOAT_EQ (parameter (id::spread), 0.0f);
    EXPECT_FLOAT_EQ (parameter (id::keepLR), 0.0f);
    EXPECT_FLOAT_EQ (parameter (id::weightLrsRrs), -12.0f);
    EXPECT_FLOAT_EQ (parameter (id::weightLtfRtf), 0.0f);
    EXPECT_FLOAT_EQ (parameter (id::correlLrsRrs), position164);
    EXPECT_DOUBLE_EQ (view().divergenceSlider().getValue(), 0.0);

    // Reopened, the editor shows that preset selected.
    closeEditor();
    openEditor();
    EXPECT_EQ (view().presetBox().getSelectedId(), 1002);
}

TEST_F (EditorPresets, AFactoryPresetIsOneGesturePerParameter)
{
    openEditor();
    HostNotifications host (processor);
    choose ("7.1.4 Speakers");

    for (const auto* parameterId : parameter_ids::all)
    {
        const auto expected = juce::String (parameterId) == id::outGain ? 0 : 1;
        EXPECT_EQ (host.begins[parameterId], expected) << parameterId;
        EXPECT_EQ (host.ends[parameterId], expected) << parameterId;
        EXPECT_EQ (host.changes[parameterId], expected) << parameterId;
    }
    EXPECT_TRUE (host.log[0].startsWith ("begin")) << host.log[0];
    EXPECT_TRUE (host.log[host.log.size() - 1].startsWith ("end"));
}

TEST_F (EditorPresets, SavedAndLoadedPresetsRestoreAllTwentyParameters)
{
    openEditor();
    processor_test::Values saved{};
    for (int i = 0; i < parameter_ids::count; ++i)
    {
        auto* p = processor.parameters.getParameter (parameter_ids::all[i]);
        p->setValueNotifyingHost (juce::jmap ((float) (i + 3) / 25.0f, 0.1f, 0.9f));
    }
    saved = processor_test::allParameterValues (processor);

    view().savePresetNamed ("Warm Bed");
    EXPECT_TRUE (presetsFolder().getChildFile ("Warm Bed.xml").existsAsFile());
    EXPECT_TRUE (itemsOf (view().presetBox()).contains ("1:Warm Bed"));

    choose ("5.1 Speakers");
    setParameter (id::outGain, 3.0f);
    choose ("Warm Bed");

    EXPECT_EQ (processor_test::allParameterValues (processor), saved);
    EXPECT_EQ (view().presetBox().getSelectedId(), 1);
    EXPECT_NEAR (view().outputSlider().getValue(), saved[19], 0.05);
}

TEST_F (EditorPresets, APresetSavedAfterValuesThatAreNotFiniteLoadsTheValuesInUse)
{
    // After the host's value a parameter holds what it held for a NaN, and an
    // end of its range for an infinity; a preset saved then and chosen in the
    // editor of a new processor gives it exactly those values.
    openEditor();
    const std::pair<const char*, float> cases[] = {{"NaN", std::numeric_limits<float>::quiet_NaN()},
                                                   {"Plus Infinity", std::numeric_limits<float>::infinity()},
                                                   {"Minus Infinity", -std::numeric_limits<float>::infinity()}};
    for (const auto& [name, value] : cases)
    {
        SCOPED_TRACE (name);
        processor_test::setEveryParameterAwayFromItsDefault (processor);
        processor_test::Values inUse{};
        for (int i = 0; i < parameter_ids::count; ++i)
        {
            auto* parameter = processor.parameters.getParameter (parameter_ids::all[i]);
            const auto held = parameter->getValue();
            parameter->setValueNotifyingHost (value);
            inUse[(size_t) i] = parameter->convertFrom0to1 (std::isnan (value) ? held : value > 0.0f ? 1.0f : 0.0f);
        }
        view().savePresetNamed (name);

        SimpleGainAudioProcessor loading;
        TarnelAudioProcessorEditor loadingEditor (loading);
        EditorInspector loadingView (loadingEditor);
        chooseIn (loadingView, name);
        EXPECT_EQ (processor_test::allParameterValues (loading), inUse);
        EXPECT_EQ (loadingView.presetBox().getText(), name);
    }
}

TEST_F (EditorPresets, LoadingAUserPresetGivesEachParameterItChangesAGestureOfItsOwn)
{
    writePresetFile ("Four", {{id::spread, 20.0f}, {id::weightC, -20.0f}, {id::lfeFreq, 120.0f}, {id::outGain, -3.0f}});
    writeFile ("Broken.xml", juce::MemoryBlock ("VC2!", 4));
    openEditor();

    HostNotifications host (processor);
    choose ("Four");
    const juce::StringArray expected{"begin ui_spread",
                                     "set ui_spread",
                                     "end ui_spread",
                                     "begin weight-C",
                                     "set weight-C",
                                     "end weight-C",
                                     "begin lfe_freq",
                                     "set lfe_freq",
                                     "end lfe_freq",
                                     "begin out_gain",
                                     "set out_gain",
                                     "end out_gain"};
    EXPECT_EQ (host.log, expected) << host.log.joinIntoString (", ");
    EXPECT_FLOAT_EQ (parameter (id::outGain), -3.0f);

    // A preset that holds the current values changes nothing, so nothing is
    // written; neither is anything for a refused file.
    host.clear();
    view().savePresetNamed ("Same");
    choose ("Same");
    choose ("Broken");
    EXPECT_TRUE (host.log.isEmpty()) << host.log.joinIntoString (", ");

    // A host restoring its project gets the changes, and no gestures.
    SimpleGainAudioProcessor fresh;
    const auto project = state_test::savedBlock (fresh);
    host.clear();
    processor.setStateInformation (project.getData(), (int) project.getSize());
    EXPECT_EQ (host.changes.size(), 4u);
    EXPECT_TRUE (host.begins.empty());
    EXPECT_TRUE (host.ends.empty());
}

TEST_F (EditorPresets, AUserPresetValueThatTheParameterCannotTakeIsNoChange)
{
    // Beyond the range (out_gain goes up to 6 dB) or between steps (lfe_mode
    // takes whole numbers) a value lands where the parameter already is.
    setParameter (id::outGain, 6.0f);
    setParameter (id::lfeMode, 1.0f);
    const auto xml = juce::parseXML ("<PARAMETERS pairValues=\"base\"><PARAM id=\"out_gain\" value=\"100\"/>"
                                     "<PARAM id=\"lfe_mode\" value=\"1.4\"/><PARAM id=\"ui_spread\" value=\"10\"/>"
                                     "<NOTE text=\"kept\"/></PARAMETERS>");
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*xml, block);
    writeFile ("Odd.xml", block);
    openEditor();

    HostNotifications host (processor);
    choose ("Odd");

    EXPECT_EQ (host.log, juce::StringArray ({"begin ui_spread", "set ui_spread", "end ui_spread"}))
        << host.log.joinIntoString (", ");
    EXPECT_NEAR (parameter (id::spread), 10.0f, 1.0e-4f);
    EXPECT_FLOAT_EQ (parameter (id::outGain), 6.0f);
    EXPECT_FLOAT_EQ (parameter (id::lfeMode), 1.0f);
    // What else the preset carries is installed with it, as a host's restore does.
    const auto state = state_test::savedBlock (processor);
    const auto saved = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (saved, nullptr);
    ASSERT_NE (saved->getChildByName ("NOTE"), nullptr);
    EXPECT_EQ (saved->getChildByName ("NOTE")->getStringAttribute ("text"), "kept");
}

TEST_F (EditorPresets, APresetValueThatIsNoNumberGivesTheDefaultAndTheRestLoads)
{
    SimpleGainAudioProcessor other;
    processor_test::setParameter (other, id::spread, 20.0f);
    processor_test::setParameter (other, id::outGain, -3.0f);
    const auto state = state_test::savedBlock (other);
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (xml, nullptr);
    xml->getChildByAttribute ("id", id::weightC)->setAttribute ("value", "nan");
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (*xml, block);
    writeFile ("Odd.xml", block);
    setParameter (id::weightC, -30.0f);
    openEditor();

    choose ("Odd");
    EXPECT_FLOAT_EQ (parameter (id::spread), 20.0f);
    EXPECT_FLOAT_EQ (parameter (id::outGain), -3.0f);
    EXPECT_FLOAT_EQ (parameter (id::weightC), -8.0f);
    EXPECT_FALSE (view().notice().isVisible());
    EXPECT_EQ (view().presetBox().getText(), "Odd");
}

TEST_F (EditorPresets, SavingUnderAnExistingNameReplacesThatFile)
{
    writePresetFile ("Mix", {{id::outGain, -1.0f}});
    openEditor();

    setParameter (id::outGain, -17.0f);
    view().savePresetNamed ("Mix");
    setParameter (id::outGain, 0.0f);
    choose ("Mix");

    EXPECT_FLOAT_EQ (parameter (id::outGain), -17.0f);
    EXPECT_EQ (filesBelow (presetsFolder()), juce::StringArray ("Mix.xml"));
}

TEST_F (EditorPresets, RefusedNamesWriteNothingAnywhere)
{
    openEditor();
    const auto before = filesBelow (home.folder);
    auto& notice = view().notice();

    const juce::String forbiddenCharacter = "A preset name cannot contain / \\ : * ? \" < > |";
    const std::pair<const char*, juce::String> names[] = {
        {"../x", forbiddenCharacter},
        {"/tmp/x", forbiddenCharacter},
        {"~/x", forbiddenCharacter},
        {"a/b", forbiddenCharacter},
        {"a\\b", forbiddenCharacter},
        {"a:b", forbiddenCharacter},
        {".hidden", "A preset name cannot start with . or ~"},
        {"con", "Windows reserves this name. Choose another."},
        {"line\nbreak", "A preset name cannot hold tabs or line breaks."},
        {"trailing ", "A preset name cannot end in a space or a dot."},
        {"", {}},
    };
    for (const auto& [name, message] : names)
    {
        notice.setVisible (false);
        view().savePresetNamed (juce::String::fromUTF8 (name));

        EXPECT_EQ (filesBelow (home.folder), before) << name;
        EXPECT_FALSE (juce::File ("/tmp/x.xml").existsAsFile());
        // Each refused name tells the user why; an empty one is simply not saved.
        EXPECT_EQ (notice.isVisible(), message.isNotEmpty()) << name;
        if (message.isNotEmpty())
        {
            EXPECT_EQ (notice.getText(), message) << name;
        }
    }
    EXPECT_EQ (itemsOf (view().presetBox()), factoryItems);

    view().savePresetNamed ("../x");
    render_test::save (view().editor.createComponentSnapshot (view().editor.getLocalBounds()),
                       "editor_refused_preset_name");
}

TEST_F (EditorPresets, ASaveThatCannotBeWrittenSaysSoAndLeavesEverythingAsItWas)
{
    // Ways for the write to fail that hold for any user, root included.
    const struct
    {
        const char* what;
        std::function<void()> blockTheWrite;
    } failures[] = {
        {"a folder where the file belongs",
         [this] { ASSERT_TRUE (presetsFolder().getChildFile ("Mix.xml/inside").create().wasOk()); }},
        {"a file where the presets folder belongs",
         [this]
         {
             ASSERT_TRUE (presetsFolder().deleteRecursively());
             ASSERT_TRUE (presetsFolder().replaceWithText ("not a folder"));
         }},
    };

    for (const auto& [what, blockTheWrite] : failures)
    {
        home.folder.getChildFile (".config").deleteRecursively();
        openEditor();
        blockTheWrite();
        const auto before = filesBelow (home.folder);
        auto& notice = view().notice();
        notice.setVisible (false);

        view().savePresetNamed ("Mix");

        EXPECT_TRUE (notice.isVisible()) << what;
        EXPECT_EQ (notice.getText(), juce::String ("The preset \"Mix\" could not be saved")) << what;
        EXPECT_EQ (filesBelow (home.folder), before) << what;
        EXPECT_EQ (itemsOf (view().presetBox()), factoryItems) << what;
        closeEditor();
    }
}

TEST_F (EditorPresets, ABadPresetFileChangesNothingAndSelectsNothing)
{
    const auto valid = state_test::savedBlock (processor);
    const std::pair<const char*, juce::MemoryBlock> files[] = {
        {"empty", {}},
        {"garbage", juce::MemoryBlock ("not a preset at all", 19)},
        {"truncated", juce::MemoryBlock (valid.getData(), 6)},
        {"cut short in its root's start tag",
         [&valid]
         {
             const std::string_view bytes (static_cast<const char*> (valid.getData()), valid.getSize());
             return juce::MemoryBlock (bytes.data(), bytes.find ("<PARAMETERS") + std::strlen ("<PARAMETERS "));
         }()},
        {"wrong root",
         []
         {
             juce::MemoryBlock block;
             juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("SOMETHING"), block);
             return block;
         }()},
        {"too large",
         [&valid]
         {
             auto block = valid;
             block.setSize ((size_t) (1 << 20) + 1, true);
             return block;
         }()},
    };

    presetsFolder().createDirectory();
    for (const auto& [name, data] : files)
    {
        const auto file = presetsFolder().getChildFile (juce::String (name) + ".xml");
        // replaceWithData deletes the file for an empty block.
        ASSERT_TRUE (data.isEmpty() ? file.create().wasOk() : file.replaceWithData (data.getData(), data.getSize()));
    }

    setParameter (id::outGain, -4.0f);
    openEditor();
    const auto before = processor_test::allParameterValues (processor);

    for (const auto& file : files)
    {
        view().notice().setVisible (false);
        choose (file.first);
        EXPECT_EQ (processor_test::allParameterValues (processor), before) << file.first;
        EXPECT_EQ (view().presetBox().getSelectedId(), 0) << file.first;
        EXPECT_TRUE (view().notice().isVisible()) << file.first;
        EXPECT_EQ (view().notice().getText(), "The preset \"" + juce::String (file.first) + "\" could not be loaded");
    }
}

TEST_F (EditorPresets, NamesThatSaveRefusesAreListedAndLoadAndDeleteThroughTheirFiles)
{
    // Left by another tool, or copied from another system.
    writePresetFile ("Aux", {{id::outGain, -5.0f}});
    writePresetFile ("bad:name", {{id::spread, 20.0f}});
    writePresetFile ("trailing ", {{id::lfeFreq, 120.0f}});
    openEditor();
    auto expected = factoryItems;
    expected.addArray ({"1:Aux", "2:bad:name", "3:trailing "});
    EXPECT_EQ (itemsOf (view().presetBox()), expected);

    choose ("bad:name");
    EXPECT_FLOAT_EQ (parameter (id::spread), 20.0f);
    view().deleteSelectedPreset();
    EXPECT_FALSE (presetsFolder().getChildFile ("bad:name.xml").exists());

    choose ("trailing ");
    EXPECT_FLOAT_EQ (parameter (id::lfeFreq), 120.0f);
    choose ("Aux");
    EXPECT_FLOAT_EQ (parameter (id::outGain), -5.0f);
    view().deleteSelectedPreset();

    EXPECT_EQ (filesBelow (presetsFolder()), juce::StringArray ("trailing .xml"));
    EXPECT_FALSE (view().notice().isVisible());
}

TEST_F (EditorPresets, DeleteRemovesTheSelectedUserPreset)
{
    writePresetFile ("Old", {{id::lfeFreq, 100.0f}});
    openEditor();
    choose ("Old");

    view().deleteSelectedPreset();

    EXPECT_FALSE (presetsFolder().getChildFile ("Old.xml").exists());
    EXPECT_EQ (itemsOf (view().presetBox()), factoryItems);
    EXPECT_EQ (view().presetBox().getSelectedId(), 0); // the state of "Old" matches no factory preset

    // With a factory preset selected there is nothing to delete.
    writePresetFile ("Keep", {{id::outGain, -1.0f}});
    view().rebuildPresetList();
    choose ("5.1 Speakers");
    view().deleteSelectedPreset();
    EXPECT_TRUE (presetsFolder().getChildFile ("Keep.xml").existsAsFile());
}

TEST_F (EditorPresets, APresetThatCouldNotBeLoadedIsTheOneToDeleteUntilTheNextChoice)
{
    writeFile ("Broken.xml", juce::MemoryBlock ("not a saved state", 17));
    writePresetFile ("Good", {{id::outGain, -5.0f}});
    const auto broken = presetsFolder().getChildFile ("Broken.xml");

    // Refused: nothing is selected, yet "Delete preset" is offered, and the
    // notice saying why stays as long as it is.
    openEditor();
    choose ("Broken");
    auto& notice = view().notice();
    ASSERT_EQ (view().presetBox().getSelectedId(), 0);
    EXPECT_TRUE (view().canDeletePreset());
    EXPECT_TRUE (notice.isVisible());
    EXPECT_EQ (notice.getText(), juce::String ("The preset \"Broken\" could not be loaded"));
    EXPECT_FALSE (notice.isTimerRunning()) << "the notice goes by itself";

    // Deleted: the file goes, and the list and the notice with it.
    view().deleteSelectedPreset();
    EXPECT_FALSE (broken.exists());
    EXPECT_FALSE (itemsOf (view().presetBox()).contains ("1:Broken"));
    EXPECT_FALSE (notice.isVisible());
    EXPECT_FALSE (view().canDeletePreset());
    closeEditor();

    // Any later choice, or the notice put away, ends it: the notice goes, and
    // "Delete preset" deletes the preset chosen then, if any, never the one
    // refused.
    const struct
    {
        const char* what;
        std::function<void()> choose;
    } laterChoices[] = {
        {"another user preset", [this] { choose ("Good"); }},
        {"a factory preset", [this] { choose ("5.1 Speakers"); }},
        {"a step of a chevron",
         [this]
         {
             view().nextPresetButton().triggerClick();
             runMessageLoop();
         }},
        {"a save", [this] { view().savePresetNamed ("Saved"); }},
        {"a rebuild of the list", [this] { view().rebuildPresetList(); }},
        {"the notice clicked away",
         [this]
         {
             auto& banner = view().notice();
             banner.mouseDown (mouseEventOn (banner, banner.pillBounds().getCentre()));
         }},
    };
    for (const auto& [what, chooseLater] : laterChoices)
    {
        writeFile ("Broken.xml", juce::MemoryBlock ("not a saved state", 17));
        openEditor();
        choose ("Broken");
        ASSERT_TRUE (view().canDeletePreset()) << what;

        chooseLater();
        EXPECT_FALSE (view().notice().isVisible()) << what;
        view().deleteSelectedPreset();
        EXPECT_TRUE (broken.existsAsFile()) << what;
        closeEditor();
    }
}

TEST_F (EditorPresets, ADeleteThatFailsSaysSoAndKeepsThePresetSelected)
{
    // Ways for the delete to fail that hold for root, which deletes files in
    // folders that another user could not write to: a non-empty folder in
    // the file's place (the delete removes whatever lies at the path, but
    // cannot remove a folder with something in it), and a file that the file
    // system marks immutable (root may set the mark where the file system
    // keeps it, as here; elsewhere that way is left out).
    const struct
    {
        const char* what;
        std::function<bool (const juce::File&)> blockTheDelete;
        std::function<void (const juce::File&)> unblock;
    } failures[] = {
        {"a non-empty folder in the file's place",
         [] (const juce::File& file) { return file.deleteFile() && file.getChildFile ("inside").create().wasOk(); },
         [] (const juce::File& file) { file.deleteRecursively(); }},
        {"an immutable file",
         [] (const juce::File& file) { return setImmutable (file, true); },
         [] (const juce::File& file) { setImmutable (file, false); }},
    };

    const auto old = presetsFolder().getChildFile ("Old.xml");
    const auto broken = presetsFolder().getChildFile ("Broken.xml");
    for (const auto& [what, blockTheDelete, unblock] : failures)
    {
        writePresetFile ("Old", {{id::lfeFreq, 100.0f}});
        writeFile ("Broken.xml", juce::MemoryBlock ("not a saved state", 17));
        openEditor();
        auto& notice = view().notice();

        // A preset that was loaded.
        choose ("Old");
        const auto items = itemsOf (view().presetBox());
        if (!blockTheDelete (old))
        {
            std::cout << "[   NOTE   ] " << what << " cannot be made here: that way is left out\n";
            closeEditor();
            continue;
        }
        notice.setVisible (false);
        view().deleteSelectedPreset();

        EXPECT_TRUE (notice.isVisible()) << what;
        EXPECT_EQ (notice.getText(), juce::String ("The preset \"Old\" could not be deleted")) << what;
        EXPECT_TRUE (notice.isTimerRunning()) << what;
        EXPECT_TRUE (old.exists()) << what;
        EXPECT_EQ (itemsOf (view().presetBox()), items) << what;
        EXPECT_EQ (view().presetBox().getText(), "Old") << what;
        EXPECT_TRUE (view().canDeletePreset()) << what;

        // A preset that could not be loaded stays the one to delete, and the
        // notice that now says why it is not deleted stays as long.
        choose ("Broken");
        blockTheDelete (broken);
        view().deleteSelectedPreset();

        EXPECT_EQ (notice.getText(), juce::String ("The preset \"Broken\" could not be deleted")) << what;
        EXPECT_TRUE (notice.isVisible()) << what;
        EXPECT_FALSE (notice.isTimerRunning()) << what;
        EXPECT_TRUE (broken.exists()) << what;
        EXPECT_TRUE (view().canDeletePreset()) << what;

        closeEditor();
        for (const auto& file : {old, broken})
        {
            unblock (file);
            file.deleteRecursively();
        }
    }
}

TEST_F (EditorPresets, DoubleClickResetsAGroupToThePresetOrTheDefault)
{
    // A user preset with values of its own for every group the cases reset.
    writePresetFile ("Mine",
                     {{id::correlLtfRtf, 0.4f},
                      {id::weightLtfRtf, -20.0f},
                      {id::correlLrsRrs, 0.5f},
                      {id::weightLrsRrs, -30.0f},
                      {id::weightC, -25.0f}});
    openEditor();
    auto& box = view().presetBox();

    struct Case
    {
        int selected;
        const char* group;
        const char* correlId;
        float correl;
        const char* weightId;
        float weight;
    };
    // Each case chooses its preset (and loads it) as the user does, in this
    // order: a user preset takes the defaults, whatever it holds itself and
    // whichever factory preset was chosen before it.
    const Case cases[] = {
        {1002, "Lrs/Rrs", id::correlLrsRrs, position164, id::weightLrsRrs, -12.0f},
        {1000, "Lrs/Rrs", id::correlLrsRrs, position164, id::weightLrsRrs, -12.0f}, // -70 comes back at -12
        {1002, "Ltf/Rtf", id::correlLtfRtf, 0.25f, id::weightLtfRtf, 0.0f},
        {1, "Ltf/Rtf", id::correlLtfRtf, 0.25f, id::weightLtfRtf, -12.0f}, // the default -70, then -12
        {0, "Ltf/Rtf", id::correlLtfRtf, 0.25f, id::weightLtfRtf, -12.0f},
        {0, "L/R", id::correlLR, 0.5f, id::weightLR, 0.0f},
        {1, "Lrs/Rrs", id::correlLrsRrs, position164, id::weightLrsRrs, -12.0f},
        {1001, "C", nullptr, 0.0f, id::weightC, -8.0f},
        {1, "C", nullptr, 0.0f, id::weightC, -8.0f},
    };

    for (const auto& c : cases)
    {
        box.setSelectedId (c.selected, juce::sendNotificationSync);
        ASSERT_EQ (box.getSelectedId(), c.selected);

        for (const auto* parameterId : {id::correlLrsRrs, id::correlLtfRtf, id::correlLR})
            setParameter (parameterId, 0.1f);
        for (const auto* parameterId : {id::weightLrsRrs, id::weightLtfRtf, id::weightLR, id::weightC})
            setParameter (parameterId, -30.0f);

        HostNotifications host (processor);
        view().resetSourceToPresetValue (c.group);

        if (c.correlId != nullptr)
        {
            EXPECT_FLOAT_EQ (parameter (c.correlId), c.correl) << c.group << " with " << c.selected;
        }
        EXPECT_FLOAT_EQ (parameter (c.weightId), c.weight) << c.group << " with " << c.selected;
        EXPECT_EQ (host.changes.size(), c.correlId != nullptr ? 2u : 1u) << c.group;
        EXPECT_EQ (host.begins[c.weightId], 1);
        EXPECT_EQ (host.ends[c.weightId], 1);
    }

    // An unknown group writes nothing.
    HostNotifications host (processor);
    view().resetSourceToPresetValue ("LFE");
    EXPECT_TRUE (host.log.isEmpty());
}
