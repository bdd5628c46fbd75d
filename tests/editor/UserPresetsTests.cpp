/*
 * Tests the user preset store: where its folder lies, which files it lists and in what order,
 * which names it refuses, how much it reads and how it writes, and a round trip through a
 * processor. Each test gets a fresh UserPresetsTest fixture whose TemporaryFolder supplies a
 * sandbox. The fixture's folder is the presets folder that presetsFolderIn computes inside that
 * sandbox. The helpers save through userPresetFile and then writeUserPreset, as the editor does,
 * and list every file left in the sandbox so a test can show that a refused save wrote nothing.
 */
#include "ProcessorTestHelpers.h"
#include "SavedStateTestSupport.h"
#include "TemporaryFolder.h"
#include "TemporaryHome.h"
#include "presets/UserPresets.h"

#include <gtest/gtest.h>

#include <optional>

#if JUCE_LINUX || JUCE_MAC
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace processor_test;

namespace
{
// A folder of its own under the system's temporary folder, removed at the end.
class UserPresetsTest : public testing::Test
{
protected:
    // Creates the file, and the folders above it, at a path relative to the sandbox. It writes
    // contents only when they are non-empty, so the default leaves a zero-byte file; the "empty"
    // read case relies on this.
    juce::File makeFile (const juce::String& relativePath, const juce::MemoryBlock& contents = {}) const
    {
        const auto file = sandbox.getChildFile (relativePath);
        // EXPECT rather than ASSERT, so a failure is reported with its path and the file is still
        // returned to the caller.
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

    // Members are initialised in declaration order, so temporary must come first: sandbox binds to
    // its folder, and folder is then computed from sandbox.
    const TemporaryFolder temporary;
    const juce::File& sandbox = temporary.folder;
    const juce::File folder = presetsFolderIn (sandbox);
};

// The fill byte lets a test tell blocks apart, as in bytes (100, 'a') and then bytes (40, 'b')
// written to the same file.
juce::MemoryBlock bytes (size_t size, char fill = 'p')
{
    juce::MemoryBlock block (size);
    block.fillWith ((juce::uint8) fill);
    return block;
}

// Saves as the editor does: refused names write nothing.
bool saveAs (const juce::File& folder, const juce::String& name, const juce::MemoryBlock& block)
{
    // A refused name gives an empty optional, and the && short-circuits, so writeUserPreset is
    // never reached.
    const auto file = userPresetFile (folder, name);
    return file.has_value() && writeUserPreset (*file, block);
}

// The names of the presets listed in a folder, in their order.
std::vector<juce::String> namesListedIn (const juce::File& folder)
{
    std::vector<juce::String> names;
    for (const auto& file : listUserPresetFiles (folder))
        names.push_back (file.getFileNameWithoutExtension());
    return names;
}
} // namespace

TEST_F (UserPresetsTest, FolderIsVantorAudioVantorUpmixPresets)
{
    // The presets folder is three levels below whatever base folder presetsFolderIn is given.
    EXPECT_EQ (folder, sandbox.getChildFile ("Vantor Audio").getChildFile ("Vantor Upmix").getChildFile ("Presets"));

#if JUCE_LINUX
    // While home is alive, userPresetsFolder is expected to lie under its ".config" folder.
    const TemporaryHome home;
    EXPECT_EQ (userPresetsFolder().getFullPathName(),
               home.folder.getFullPathName() + "/.config/Vantor Audio/Vantor Upmix/Presets");
#endif
}

TEST_F (UserPresetsTest, ListingTakesEveryVisibleRegularXmlFileInNameOrder)
{
    // Names that Save refuses are listed all the same: another tool or
    // another system may have left them, and each loads through its file.
    const char* listed[] = {"B.xml",
                            "a.xml",
                            "Mix.xml",
                            "Mix 2.xml",
                            "a.b.xml",
                            "bad:name.xml",
                            "why?.xml",
                            "<a>|*.xml",
                            "q\"uote.xml",
                            "CON.xml",
                            "Aux.xml",
                            "~tilde.xml",
                            "trailing .xml",
                            "dot..xml"};
    // Hidden names, a bare ".xml", names without the extension and a file in a subfolder; only the
    // top level of the folder is scanned.
    const char* notListed[] = {".hidden.xml",
                               ".xml",
                               ".Warm_temp5f3a2c1b.xml", // left by an interrupted save
                               "notes.txt",
                               "xml",
                               "Sub/Deep.xml"};
    for (const auto* name : listed)
        makeFile ("Vantor Audio/Vantor Upmix/Presets/" + juce::String (name));
    for (const auto* name : notListed)
        makeFile ("Vantor Audio/Vantor Upmix/Presets/" + juce::String (name));
    // A folder whose name ends in ".xml" must not count as a preset.
    ASSERT_TRUE (folder.getChildFile ("Folder.xml").createDirectory().wasOk());

    // Only as the file system compares names: saving "Upper" writes
    // "Upper.xml", which is this very file only where case does not count.
    makeFile ("Vantor Audio/Vantor Upmix/Presets/Upper.XML");

#if JUCE_LINUX || JUCE_MAC
    // A pipe, a link to no file and a link to a folder are no preset files; a
    // link to a preset file loads through it.
    ASSERT_EQ (mkfifo (folder.getChildFile ("pipe.xml").getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_EQ (symlink ("missing.xml", folder.getChildFile ("dangling.xml").getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (symlink ("Folder.xml", folder.getChildFile ("folder link.xml").getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (symlink ("a.xml", folder.getChildFile ("link.xml").getFullPathName().toRawUTF8()), 0);
#endif

    // The whole name counts, ".xml" included and ignoring case: "a.b.xml" <
    // "a.xml", "B.xml" < "bad:name.xml" and "Mix 2.xml" < "Mix.xml".
    std::vector<juce::String> expected{
        "<a>|*", "a.b", "a", "Aux", "B", "bad:name", "CON", "dot.", "link", "Mix 2", "Mix", "q\"uote", "trailing "};
    // "Upper.XML" is listed only where the file system ignores case; "Upper" sorts after "trailing
    // " and before "why?".
    if (!juce::File::areFileNamesCaseSensitive())
        expected.push_back ("Upper");
    // '~' sorts after every letter, so "~tilde" comes last.
    expected.insert (expected.end(), {"why?", "~tilde"});
#if !(JUCE_LINUX || JUCE_MAC)
    // The link is created only on Linux and macOS, so elsewhere it must not be expected.
    expected.erase (std::find (expected.begin(), expected.end(), "link"));
#endif

    EXPECT_EQ (namesListedIn (folder), expected);
    // Each listed entry sits directly in the folder; none comes from "Sub".
    for (const auto& file : listUserPresetFiles (folder))
        EXPECT_EQ (file.getParentDirectory(), folder) << file.getFullPathName();

    // A missing folder and a default-constructed File both list nothing, without failing.
    EXPECT_TRUE (listUserPresetFiles (sandbox.getChildFile ("missing")).empty());
    EXPECT_TRUE (listUserPresetFiles (juce::File()).empty());
}

TEST_F (UserPresetsTest, UnsafeNamesAreRefusedAndWriteNothing)
{
#if JUCE_LINUX
    const TemporaryHome home; // so that a "~" that slipped through would land in a folder that is checked
#endif
    struct Case
    {
        juce::String name;
        PresetNameCheck expected;
    };
    // Path separators, a drive colon and other characters that some file systems reject are all
    // refused before any other check applies, including the absolute path into the sandbox.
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
    // Each refused name must give its expected check, a non-empty message, no file and a failed
    // save.
    const auto block = bytes (64);
    for (const auto& c : cases)
    {
        EXPECT_EQ (checkPresetName (c.name), c.expected) << c.name;
        EXPECT_TRUE (presetNameMessage (c.expected).isNotEmpty()) << c.name;
        EXPECT_FALSE (userPresetFile (folder, c.name).has_value()) << c.name;
        EXPECT_FALSE (saveAs (folder, c.name, block)) << c.name;
    }
    // The sandbox must still be empty; on failure the joined list names every stray file.
    EXPECT_TRUE (filesInSandbox().isEmpty()) << filesInSandbox().joinIntoString (", ");
#if JUCE_LINUX
    // A "~" that expanded to the home folder would leave a file here.
    EXPECT_TRUE (home.folder.findChildFiles (juce::File::findFiles, true).isEmpty());
#endif
    // With a default-constructed File as the folder, even a valid name yields no file.
    EXPECT_FALSE (userPresetFile (juce::File(), "Warm Bed").has_value());
}

TEST_F (UserPresetsTest, OrdinaryNamesAreSavedInTheFolderAndListedAsTyped)
{
    // These are all valid even where they look close to refused ones: "CONSOLE" and "COM10" are
    // not reserved names, a leading space is allowed, and so are non-ASCII letters, a dot inside
    // the name and parentheses.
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
        // The file name is the preset name plus ".xml", with no escaping or renaming.
        EXPECT_EQ (*file, folder.getChildFile (name + ".xml"));
        EXPECT_TRUE (writeUserPreset (*file, bytes (64))) << name;
    }

    const auto listed = namesListedIn (folder);
    // The count must match, so saving left no extra files that the listing would pick up.
    EXPECT_EQ (listed.size(), std::size (names));
    for (const auto& name : names)
        EXPECT_NE (std::find (listed.begin(), listed.end(), name), listed.end()) << name;
}

TEST_F (UserPresetsTest, ReadingTakesWholeRegularFilesUpToOneMebibyte)
{
    // The test name calls this limit one mebibyte; the cases sit exactly on it and one byte over
    // it.
    const auto limit = (size_t) maxUserPresetBytes;
    struct Case
    {
        const char* what;
        juce::File file;
        std::optional<juce::MemoryBlock> expected;
    };
    // A missing path and a folder give nullopt. An empty file gives an empty block, not nullopt.
    // One byte over the limit is refused as a whole, not cut short.
    const Case cases[] = {
        {"missing", sandbox.getChildFile ("missing.xml"), std::nullopt},
        {"folder", sandbox.getChildFile ("Folder.xml"), std::nullopt},
        {"empty", makeFile ("empty.xml"), juce::MemoryBlock()},
        {"normal", makeFile ("normal.xml", bytes (2000)), bytes (2000)},
        {"exactly 1 MiB", makeFile ("limit.xml", bytes (limit, 'l')), bytes (limit, 'l')},
        {"over 1 MiB", makeFile ("over.xml", bytes (limit + 1, 'o')), std::nullopt},
    };
    // Only the path was taken in the cases above; the folder itself is made here, before any read.
    ASSERT_TRUE (sandbox.getChildFile ("Folder.xml").createDirectory().wasOk());

    for (const auto& c : cases)
        EXPECT_EQ (readUserPreset (c.file), c.expected) << c.what;

#if JUCE_LINUX || JUCE_MAC
    // Opening a pipe for reading would wait for a writer for ever.
    const auto pipe = sandbox.getChildFile ("pipe.xml");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    // The pipe must be refused without blocking the test.
    EXPECT_FALSE (readUserPreset (pipe).has_value());
#endif
}

TEST_F (UserPresetsTest, WritingReplacesTheTargetOrLeavesEverythingAsItWas)
{
    const auto target = folder.getChildFile ("Warm Bed.xml");
    ASSERT_TRUE (writeUserPreset (target, bytes (100, 'a'))); // creates the missing folders
    EXPECT_EQ (readUserPreset (target), bytes (100, 'a'));

    // The shorter block must replace the file entirely: reading back gives exactly 40 'b' bytes,
    // with no 'a' bytes left over from the first write.
    ASSERT_TRUE (writeUserPreset (target, bytes (40, 'b')));
    EXPECT_EQ (readUserPreset (target), bytes (40, 'b'));

    // An empty block would make the framework delete the file: refused.
    EXPECT_FALSE (writeUserPreset (target, {}));
    // The refused empty write leaves the earlier contents untouched.
    EXPECT_EQ (readUserPreset (target), bytes (40, 'b'));

    // A folder in the way of the target, and a folder that cannot be created
    // because a file holds its name.
    makeFile ("Vantor Audio/Vantor Upmix/Presets/Busy.xml/inside");
    // "Busy.xml" is a folder that holds a file, so a preset cannot be written at that path.
    EXPECT_FALSE (writeUserPreset (folder.getChildFile ("Busy.xml"), bytes (10)));
    makeFile ("Blocked");
    // "Blocked" is a file, so the folder "Blocked/Presets" cannot be created.
    EXPECT_FALSE (writeUserPreset (sandbox.getChildFile ("Blocked/Presets/x.xml"), bytes (10)));

    // A case-sensitive sort gives a fixed order. The expected list holds only files the test made
    // itself, so no temporary or partial file was left behind by the failed writes.
    auto files = filesInSandbox();
    files.sort (false);
    EXPECT_EQ (
        files.joinIntoString ("; "),
        "Blocked; Vantor Audio/Vantor Upmix/Presets/Busy.xml/inside; Vantor Audio/Vantor Upmix/Presets/Warm Bed.xml");
}

TEST_F (UserPresetsTest, SavedStateLoadsBackIntoAnotherProcessor)
{
    SimpleGainAudioProcessor source;
    // Moving every parameter away from its default makes a restored default detectable below.
    setEveryParameterAwayFromItsDefault (source);
    ASSERT_TRUE (saveAs (folder, "Warm Bed", state_test::savedBlock (source)));

    const auto files = listUserPresetFiles (folder);
    // Exactly one file, named after the preset.
    ASSERT_EQ (files, std::vector<juce::File>{folder.getChildFile ("Warm Bed.xml")});
    const auto block = readUserPreset (files.front());
    ASSERT_TRUE (block.has_value());
    EXPECT_EQ (*block, state_test::savedBlock (source));

    SimpleGainAudioProcessor target;
    // The defaults are recorded before restoring, so each parameter can be shown to have changed.
    const auto defaults = allParameterValues (target);
    EXPECT_TRUE (target.restoreState (block->getData(), (int) block->getSize()));
    const auto restored = allParameterValues (target);
    const auto expected = allParameterValues (source);
    // Every parameter must match the source and differ from its default; matching alone could pass
    // if both were still at the default.
    for (int i = 0; i < parameter_ids::count; ++i)
    {
        EXPECT_FLOAT_EQ (restored[(size_t) i], expected[(size_t) i]) << parameter_ids::all[i];
        EXPECT_NE (restored[(size_t) i], defaults[(size_t) i]) << parameter_ids::all[i];
    }
}
