#include "UserPresets.h"

#include <algorithm>
#include <filesystem>

namespace
{
const juce::String presetFileExtension{".xml"};

bool isSetAndExists (const juce::File& folder)
{
    return folder.getFullPathName().isNotEmpty() && folder.isDirectory();
}

// Case-insensitive order of the full paths (each character upper-cased, lower
// code point first), so "Mix 2.xml" comes before "Mix.xml"; names that differ
// only in case keep a fixed order too.
bool comesBefore (const juce::File& a, const juce::File& b)
{
    const auto& pathA = a.getFullPathName();
    const auto& pathB = b.getFullPathName();
    const auto order = pathA.compareIgnoreCase (pathB);
    return order != 0 ? order < 0 : pathA.compare (pathB) < 0;
}

bool hasControlCharacter (const juce::String& name)
{
    for (auto text = name.getCharPointer(); !text.isEmpty();)
    {
        const auto c = text.getAndAdvance();
        if (c < 0x20 || c == 0x7f)
            return true;
    }
    return false;
}

// Windows opens a device for these names, with or without an extension.
bool isWindowsDeviceName (const juce::String& name)
{
    const auto base = name.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL")
        return true;

    return base.length() == 4 && (base.startsWith ("COM") || base.startsWith ("LPT")) && base[3] >= '1' &&
           base[3] <= '9';
}

// Whether a file's name ends in ".xml" as the file system compares names. On a
// case-sensitive one "Name.XML" is no preset file: saving "Name" writes
// "Name.xml", another file, so the list would show two "Name" that are
// different presets, and saving the listed name would not replace it.
bool hasPresetExtension (const juce::File& file)
{
    const auto extension = file.getFileExtension();
    return juce::File::areFileNamesCaseSensitive() ? extension == presetFileExtension
                                                   : extension.equalsIgnoreCase (presetFileExtension);
}

// Opening a pipe or a device would block or never end, so only plain files
// are read.
bool isRegularFile (const juce::File& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file (std::filesystem::u8path (file.getFullPathName().toStdString()), error);
}

// Writes the block unbuffered, so that a short write is seen, and flushes it
// to the disk.
bool writeWhole (const juce::File& file, const juce::MemoryBlock& block)
{
    juce::FileOutputStream out (file, 0);
    if (!out.openedOk() || !out.write (block.getData(), block.getSize()))
        return false;

    out.flush();
    return out.getStatus().wasOk();
}
} // namespace

juce::File presetsFolderIn (const juce::File& userApplicationDataFolder)
{
    return userApplicationDataFolder.getChildFile ("Vantor Audio")
        .getChildFile ("Vantor Upmix")
        .getChildFile ("Presets");
}

juce::File userPresetsFolder()
{
    return presetsFolderIn (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory));
}

std::vector<juce::File> listUserPresetFiles (const juce::File& folder)
{
    if (!isSetAndExists (folder))
        return {};

    // The framework's match of "*.xml" ignores case on every system, whatever
    // the file system does.
    auto files = folder.findChildFiles (juce::File::findFiles, false, "*" + presetFileExtension);
    files.removeIf ([] (const juce::File& file)
                    { return file.isHidden() || !hasPresetExtension (file) || !isRegularFile (file); });
    std::sort (files.begin(), files.end(), comesBefore);
    return {files.begin(), files.end()};
}

PresetNameCheck checkPresetName (const juce::String& name)
{
    if (name.isEmpty())
        return PresetNameCheck::empty;
    if (name.containsAnyOf ("/\\:*?\"<>|"))
        return PresetNameCheck::forbiddenCharacter;
    if (hasControlCharacter (name))
        return PresetNameCheck::controlCharacter;
    if (name.startsWithChar ('.') || name.startsWithChar ('~'))
        return PresetNameCheck::leadingDotOrTilde;
    if (name.endsWithChar (' ') || name.endsWithChar ('.'))
        return PresetNameCheck::trailingSpaceOrDot;
    if (isWindowsDeviceName (name))
        return PresetNameCheck::reservedByWindows;

    return PresetNameCheck::valid;
}

juce::String presetNameMessage (PresetNameCheck check)
{
    switch (check)
    {
        case PresetNameCheck::valid: return {};
        case PresetNameCheck::empty: return "Please enter a name for the preset.";
        case PresetNameCheck::forbiddenCharacter: return "A preset name cannot contain / \\ : * ? \" < > |";
        case PresetNameCheck::controlCharacter: return "A preset name cannot hold tabs or line breaks.";
        case PresetNameCheck::leadingDotOrTilde: return "A preset name cannot start with . or ~";
        case PresetNameCheck::trailingSpaceOrDot: return "A preset name cannot end in a space or a dot.";
        case PresetNameCheck::reservedByWindows: return "Windows reserves this name. Choose another.";
    }
    return {};
}

std::optional<juce::File> userPresetFile (const juce::File& folder, const juce::String& name)
{
    if (folder.getFullPathName().isEmpty() || checkPresetName (name) != PresetNameCheck::valid)
        return std::nullopt;

    // The name checks keep the file in the folder; this makes sure of it.
    const auto file = folder.getChildFile (name + presetFileExtension);
    if (file.getParentDirectory() != folder)
        return std::nullopt;

    return file;
}

std::optional<juce::MemoryBlock> readUserPreset (const juce::File& file)
{
    if (!isRegularFile (file))
        return std::nullopt;

    juce::FileInputStream in (file);
    const auto size = in.getTotalLength();
    if (in.failedToOpen() || size > maxUserPresetBytes)
        return std::nullopt;

    // Reading one byte past the limit shows a file that grew since its size
    // was taken.
    juce::MemoryBlock block;
    const auto numRead = in.readIntoMemoryBlock (block, maxUserPresetBytes + 1);
    if ((juce::int64) numRead != size)
        return std::nullopt;

    return block;
}

bool writeUserPreset (const juce::File& file, const juce::MemoryBlock& stateBlock)
{
    if (stateBlock.isEmpty() || !file.getParentDirectory().createDirectory().wasOk())
        return false;

    // The same hidden temporary file as the framework's replaceWithData, which
    // does not report a failed write of the data itself.
    const juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);
    return writeWhole (temporary.getFile(), stateBlock) && temporary.overwriteTargetFileWithTemporary();
}
