#pragma once

#include <juce_core/juce_core.h>

// What the framework's number reader (juce::CharacterFunctions::readDoubleValue,
// behind juce::String::getFloatValue and getDoubleValue) cannot read. It sums an
// exponent's digits in an int, which overflows past nine digits once the
// exponent's leading zeros are skipped: the text then reads as an arbitrary
// number. An exponent here is an 'e' or 'E', an optional sign and the run of
// digits that follows.
namespace number_text
{
// True when an exponent in the text has more than nine digits after its
// leading zeros.
bool hasExponentTooLongToRead (const juce::String& text);

// The text with every exponent too long to read written as one the reader
// reads as the number the text stands for: 999999999 with the same sign after
// a mantissa with a digit other than zero (the reader gives an infinity or
// zero, with the mantissa's sign), 0 after a mantissa of zeros (the reader
// gives zero, not the infinity it gives for any large exponent). The reader
// stops at the same character in both texts, so an exponent it never reaches
// changes nothing it returns. A text with no such exponent comes back as it is.
juce::String withExponentsTheReaderCanRead (const juce::String& text);
} // namespace number_text
