#pragma once

#include "AaxTypes.h"

#include <string>

namespace vantor::aax
{
class RecordingAaxHost;

// "0x0001000C": a value in hexadecimal with the given number of digits.
std::string hexText (std::uint32_t value, int numDigits);

// "'VnTr'": a four-character code.
std::string fourCharText (TypeId code);

// Everything a recording host was told, as readable text: the effect with its
// names, category, packages, version, meters and procedures, then each
// component with its fields and properties in the order they were added.
std::string describeRecording (const RecordingAaxHost&);
} // namespace vantor::aax
