#include "ProcessorTestHelpers.h"
#include "presets/UserPresets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#if JUCE_LINUX || JUCE_MAC
#include <cstdlib>
#include <sys/stat.h>
#endif

using namespace ProcessorTest;

namespace
{
// A folder of its own under the system's temporary folder, removed at the end.
class UserPresetsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (sandbox.createDirectory().wasOk());
    }

    void TearDown() override
    {
        sandbox.deleteRecursively();
    }

    juce::File makeFile (const juce::String& relativePath, const juce::MemoryBlock& contents = {}) const
    {
        const auto file = sandbox.getChildFile (relativePath);
        EXPECT_TRUE (file.create().wasOk()) << relativePath;
        if (!contents.isEmpty())
        {
            EXPECT_TRUE (file.replaceWithData (contents.getData(), contents.getSize())) << relativePath;
        }
        return file;
    }

    // Every file under the sandbox, at any depth and hidden ones included.
    juce::StringArray filesInSandbox() const
    {
        juce::StringArray paths;
        for (const auto& file : sandbox.findChildFiles (juce::File::findFiles, true))
            paths.add (file.getRelativePathFrom (sandbox));
        return paths;
    }

    const juce::File sandbox = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                   .getChildFile ("vantor-user-presets-" + juce::Uuid().toString());
    const juce::File folder = presetsFolderIn (sandbox);
};

juce::MemoryBlock bytes (size_t size, char fill = 'p')
{
    juce::MemoryBlock block (size);
    block.fillWith ((juce::uint8) fill);
    return block;
}

juce::MemoryBlock stateOf (SimpleGainAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

// Saves as the editor does: refused names write nothing.
bool saveAs (const juce::File& folder, const juce::String& name, const juce::MemoryBlock& block)
{
    const auto file = userPresetFile (folder, name);
    return file.has_value() && writeUserPreset (*file, block);
}

#if JUCE_LINUX
// Points HOME somewhere else for the life of the object.
class ScopedHome
{
public:
    explicit ScopedHome (const juce::File& home)
    {
        if (const auto* current = std::getenv ("HOME"))
            previous = current;
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    }

    ~ScopedHome()
    {
        if (previous.has_value())
            setenv ("HOME", previous->c_str(), 1);
        else
            unsetenv ("HOME");
    }

private:
    std::optional<std::string> previous;
};
#endif
} // namespace

TEST_F (UserPresetsTest, FolderIsVantorAudioVantorUpmixPresets)
{
    EXPECT_EQ (folder, sandbox.getChildFile ("Vantor Audio").getChildFile ("Vantor Upmix").getChildFile ("Presets"));

#if JUCE_LINUX
    const ScopedHome home (sandbox);
    EXPECT_EQ (userPresetsFolder().getFullPathName(),
               sandbox.getFullPathName() + "/.config/Vantor Audio/Vantor Upmix/Presets");
#endif
}

TEST_F (UserPresetsTest, ListingSortsNamesAndSkipsWhatCannotBeAPreset)
{
    for (const auto* name : {"B.xml",
                             "a.xml",
                             "Mix.xml",
                             "Mix 2.xml",
                             "a.b.xml",
                             ".hidden.xml",
                             ".xml",
                             ".Warm_temp5f3a2c1b.xml", // left by an interrupted save
                             "bad:name.xml",
                             "CON.xml",
                             "notes.txt",
                             "xml",
                             "Sub/Deep.xml",
                             "Upper.XML"})
        makeFile ("Vantor Audio/Vantor Upmix/Presets/" + juce::String (name));
    ASSERT_TRUE (folder.getChildFile ("Folder.xml").createDirectory().wasOk());

    // The whole name counts, ".xml" included: "a.b.xml" < "a.xml" and "Mix 2.xml" < "Mix.xml".
    std::vector<juce::String> expected{"a.b", "a", "B", "Mix 2", "Mix"};
    if (!juce::File::areFileNamesCaseSensitive())
        expected.push_back ("Upper");

    EXPECT_EQ (listUserPresetNames (folder), expected);
    EXPECT_TRUE (listUserPresetNames (sandbox.getChildFile ("missing")).empty());
    EXPECT_TRUE (listUserPresetNames (juce::File()).empty());
}

TEST_F (UserPresetsTest, ListingStopsAtTheLastUserPresetId)
{
    ASSERT_TRUE (folder.createDirectory().wasOk());
    for (int i = 1199; i >= 0; --i)
        ASSERT_TRUE (folder.getChildFile ("p" + juce::String (i).paddedLeft ('0', 4) + ".xml").create().wasOk());

    const auto names = listUserPresetNames (folder);
    ASSERT_EQ (names.size(), 999u);
    for (size_t i = 0; i < names.size(); ++i)
        ASSERT_EQ (names[i], "p" + juce::String ((int) i).paddedLeft ('0', 4));
}

TEST_F (UserPresetsTest, UnsafeNamesAreRefusedAndWriteNothing)
{
#if JUCE_LINUX
    const ScopedHome home (sandbox); // so that a "~" that slipped through would land in the sandbox
#endif
    struct Case
    {
        juce::String name;
        PresetNameCheck expected;
    };
    const Case cases[] = {
        {"../x", PresetNameCheck::forbiddenCharacter},
        {"../../../x", PresetNameCheck::forbiddenCharacter},
        {"/tmp/x", PresetNameCheck::forbiddenCharacter},
        {sandbox.getChildFile ("x").getFullPathName(), PresetNameCheck::forbiddenCharacter},
        {"~/x", PresetNameCheck::forbiddenCharacter},
        {"a/b", PresetNameCheck::forbiddenCharacter},
        {"a\\b", PresetNameCheck::forbiddenCharacter},
        {"C:x", PresetNameCheck::forbiddenCharacter},
        {"a:b", PresetNameCheck::forbiddenCharacter},
        {"why?", PresetNameCheck::forbiddenCharacter},
        {"<b>|\"*\"", PresetNameCheck::forbiddenCharacter},
        {"", PresetNameCheck::empty},
        {".hidden", PresetNameCheck::leadingDotOrTilde},
        {"..", PresetNameCheck::leadingDotOrTilde},
        {"~root", PresetNameCheck::leadingDotOrTilde},
        {"two\nlines", PresetNameCheck::controlCharacter},
        {"tab\t", PresetNameCheck::controlCharacter},
        {juce::String ("del") + juce::String::charToString (0x7f), PresetNameCheck::controlCharacter},
        {"Mix ", PresetNameCheck::trailingSpaceOrDot},
        {"Mix.", PresetNameCheck::trailingSpaceOrDot},
        {"CON", PresetNameCheck::reservedByWindows},
        {"con.txt", PresetNameCheck::reservedByWindows},
        {"Nul .bed", PresetNameCheck::reservedByWindows},
        {"COM1", PresetNameCheck::reservedByWindows},
        {"lpt9", PresetNameCheck::reservedByWindows},
    };
    const auto block = bytes (64);
    for (const auto& c : cases)
    {
        EXPECT_EQ (checkPresetName (c.name), c.expected) << c.name;
        EXPECT_TRUE (presetNameMessage (c.expected).isNotEmpty()) << c.name;
        EXPECT_FALSE (userPresetFile (folder, c.name).has_value()) << c.name;
        EXPECT_FALSE (saveAs (folder, c.name, block)) << c.name;
    }
    EXPECT_TRUE (filesInSandbox().isEmpty()) << filesInSandbox().joinIntoString (", ");
    EXPECT_FALSE (userPresetFile (juce::File(), "Warm Bed").has_value());
}

TEST_F (UserPresetsTest, OrdinaryNamesAreSavedInTheFolderAndListedAsTyped)
{
    const juce::String names[] = {"Warm Bed",
                                  "Mix 2",
                                  juce::CharPointer_UTF8 ("\xc3\x9cn\xc3\xaf"
                                                          "code"),
                                  "a.b",
                                  "-3 dB (wide)",
                                  "CONSOLE",
                                  "COM10",
                                  " Lead"};
    for (const auto& name : names)
    {
        EXPECT_EQ (checkPresetName (name), PresetNameCheck::valid) << name;
        EXPECT_TRUE (presetNameMessage (checkPresetName (name)).isEmpty());

        const auto file = userPresetFile (folder, name);
        ASSERT_TRUE (file.has_value()) << name;
        EXPECT_EQ (*file, folder.getChildFile (name + ".xml"));
        EXPECT_TRUE (writeUserPreset (*file, bytes (64))) << name;
    }

    const auto listed = listUserPresetNames (folder);
    EXPECT_EQ (listed.size(), std::size (names));
    for (const auto& name : names)
        EXPECT_NE (std::find (listed.begin(), listed.end(), name), listed.end()) << name;
}

TEST_F (UserPresetsTest, ReadingTakesWholeRegularFilesUpToOneMebibyte)
{
    const auto limit = (size_t) maxUserPresetBytes;
    struct Case
    {
        const char* what;
        juce::File file;
        std::optional<juce::MemoryBlock> expected;
    };
    const Case cases[] = {
        {"missing", sandbox.getChildFile ("missing.xml"), std::nullopt},
        {"folder", sandbox.getChildFile ("Folder.xml"), std::nullopt},
        {"empty", makeFile ("empty.xml"), juce::MemoryBlock()},
        {"normal", makeFile ("normal.xml", bytes (2000)), bytes (2000)},
        {"exactly 1 MiB", makeFile ("limit.xml", bytes (limit, 'l')), bytes (limit, 'l')},
        {"over 1 MiB", makeFile ("over.xml", bytes (limit + 1, 'o')), std::nullopt},
    };
    ASSERT_TRUE (sandbox.getChildFile ("Folder.xml").createDirectory().wasOk());

    for (const auto& c : cases)
        EXPECT_EQ (readUserPreset (c.file), c.expected) << c.what;

#if JUCE_LINUX || JUCE_MAC
    // Opening a pipe for reading would wait for a writer for ever.
    const auto pipe = sandbox.getChildFile ("pipe.xml");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_FALSE (readUserPreset (pipe).has_value());
#endif
}

TEST_F (UserPresetsTest, WritingReplacesTheTargetOrLeavesEverythingAsItWas)
{
    const auto target = folder.getChildFile ("Warm Bed.xml");
    ASSERT_TRUE (writeUserPreset (target, bytes (100, 'a'))); // creates the missing folders
    EXPECT_EQ (readUserPreset (target), bytes (100, 'a'));

    ASSERT_TRUE (writeUserPreset (target, bytes (40, 'b')));
    EXPECT_EQ (readUserPreset (target), bytes (40, 'b'));

    // An empty block would make the framework delete the file: refused.
    EXPECT_FALSE (writeUserPreset (target, {}));
    EXPECT_EQ (readUserPreset (target), bytes (40, 'b'));

    // A folder in the way of the target, and a folder that cannot be created
    // because a file holds its name.
    makeFile ("Vantor Audio/Vantor Upmix/Presets/Busy.xml/inside");
    EXPECT_FALSE (writeUserPreset (folder.getChildFile ("Busy.xml"), bytes (10)));
    makeFile ("Blocked");
    EXPECT_FALSE (writeUserPreset (sandbox.getChildFile ("Blocked/Presets/x.xml"), bytes (10)));

    auto files = filesInSandbox();
    files.sort (false);
    EXPECT_EQ (
        files.joinIntoString ("; "),
        "Blocked; Vantor Audio/Vantor Upmix/Presets/Busy.xml/inside; Vantor Audio/Vantor Upmix/Presets/Warm Bed.xml");
}

TEST_F (UserPresetsTest, SavedStateLoadsBackIntoAnotherProcessor)
{
    SimpleGainAudioProcessor source;
    setEveryParameterAwayFromItsDefault (source);
    ASSERT_TRUE (saveAs (folder, "Warm Bed", stateOf (source)));

    const auto names = listUserPresetNames (folder);
    ASSERT_EQ (names, std::vector<juce::String>{"Warm Bed"});
    const auto file = userPresetFile (folder, names.front());
    ASSERT_TRUE (file.has_value());
    const auto block = readUserPreset (*file);
    ASSERT_TRUE (block.has_value());
    EXPECT_EQ (*block, stateOf (source));

    SimpleGainAudioProcessor target;
    const auto defaults = allParameterValues (target);
    EXPECT_TRUE (target.restoreState (block->getData(), (int) block->getSize()));
    const auto restored = allParameterValues (target);
    const auto expected = allParameterValues (source);
    for (int i = 0; i < ParameterIds::count; ++i)
    {
        EXPECT_FLOAT_EQ (restored[(size_t) i], expected[(size_t) i]) << ParameterIds::all[i];
        EXPECT_NE (restored[(size_t) i], defaults[(size_t) i]) << ParameterIds::all[i];
    }
}
