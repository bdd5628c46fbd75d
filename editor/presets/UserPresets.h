#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// User presets are files named after the preset with the extension ".xml",
// each holding one saved-state block of the processor, in a folder that every
// instance of the plug-in shares.

// The presets folder inside a user application-data folder:
// "Vantor Audio/Vantor Upmix/Presets".
juce::File presetsFolderIn (const juce::File& userApplicationDataFolder);

// The presets folder of the current user.
juce::File userPresetsFolder();

// The preset files in a folder, sorted case-insensitively by file name. Every
// regular file whose name ends in ".xml" (in that case where the file system
// tells case apart) is listed, also one whose name Save would refuse: another
// tool or another system may have made it, and it loads through its file.
// Hidden files, among them the temporary files of an interrupted save, are
// skipped. A preset's name is its file's name without the extension.
std::vector<juce::File> listUserPresetFiles (const juce::File& folder);

// Why a preset name is refused. A name must stay inside the presets folder and
// be a file name that every platform the presets are shared with accepts.
enum class PresetNameCheck
{
    valid,
    empty,
    forbiddenCharacter, // / \ : * ? " < > |
    controlCharacter,
    leadingDotOrTilde,
    trailingSpaceOrDot,
    reservedByWindows, // CON, PRN, AUX, NUL, COM1-9, LPT1-9
};

PresetNameCheck checkPresetName (const juce::String& name);

// A short text that tells the user why a name was refused; empty for a valid name.
juce::String presetNameMessage (PresetNameCheck);

// The file of the named preset in the folder, or nullopt when the name is
// refused or the folder is unset.
std::optional<juce::File> userPresetFile (const juce::File& folder, const juce::String& name);

// Preset files are saved states of a few kilobytes; anything larger than this
// is not read.
inline constexpr juce::int64 maxUserPresetBytes = 1024 * 1024;

// The whole contents of a preset file; nullopt when it is no regular file, is
// larger than maxUserPresetBytes or cannot be read to its full size.
std::optional<juce::MemoryBlock> readUserPreset (const juce::File& file);

// Writes a state block as a preset file, creating its folder when missing. The
// block goes into a hidden temporary file beside the target first, which then
// replaces the target, so a failed write leaves any earlier file as it was.
// Returns whether the whole block was written.
bool writeUserPreset (const juce::File& file, const juce::MemoryBlock& stateBlock);
