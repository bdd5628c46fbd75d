#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The value texts of the editor's sliders. A negative value is written with
// the minus sign U+2212, and a value that shows as zero at the given decimals
// has no sign at all; the suffix (a unit such as " dB") follows the number.
juce::String formatValueText (double value, int decimals, const juce::String& suffix);

// Reads a typed value: either minus sign, a decimal point or (when the text
// has no point) a decimal comma; units, spaces and any other characters are
// ignored. A text without a digit ("", "abc", "nan", "-") holds no number:
// none, so that a slip of the fingers changes nothing.
std::optional<double> parseValueText (const juce::String& text);
