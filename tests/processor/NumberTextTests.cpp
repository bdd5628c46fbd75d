#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
bool readsAlike (double a, double b)
{
    return (std::isnan (a) && std::isnan (b)) || (a == b && std::signbit (a) == std::signbit (b));
}
} // namespace

TEST (NumberText, AnExponentIsTooLongToReadPastNineDigitsAfterItsLeadingZeros)
{
    const std::pair<const char*, bool> cases[] = {
        {"1e999999999", false},
        {"1e1000000000", true},
        {"1e-4294967294", true},
        {"1E+99999999999", true},
        {"1e0000000000005", false},
        {"1e-000000000999999999", false},
        {"1e-0000000001000000000", true},
        {"1e+-99999999999", false},
        {"12345678901234567890", false},
        {"", false},
        {"e", false},
        {"1e", false},
        // Wherever the exponent stands, and whether or not the reader gets to it.
        {" 1e2147483648 Hz", true},
        {"1e5 e12345678901", true},
        {"size e12345678901", true},
        {"µ1e12345678901", true},
    };
    for (const auto& [text, tooLong] : cases)
        EXPECT_EQ (number_text::hasExponentTooLongToRead (juce::String::fromUTF8 (text)), tooLong) << text;
}

TEST (NumberText, ExponentsTooLongToReadAreWrittenAsNineDigitsOrAsZeroAfterAZeroMantissa)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1e4294967298", "1e999999999"},
        {"-1e-2147483648", "-1e-999999999"},
        {"1E+99999999999", "1E+999999999"},
        {"0.000001e99999999999", "0.000001e999999999"},
        {"0e99999999999", "0e0"},
        {"-0.000E-4294967298", "-0.000E-0"},
        {" 1e2147483648 Hz", " 1e999999999 Hz"},
        {"µ1e12345678901µ", "µ1e999999999µ"},
        {"2e10000000000e10000000000", "2e999999999e999999999"},
        {"1e5 e12345678901", "1e5 e999999999"},
        // Nothing else changes.
        {"1e0000000000005", "1e0000000000005"},
        {"1e999999999", "1e999999999"},
        {"1e+-99999999999", "1e+-99999999999"},
        {"-3.5 dB", "-3.5 dB"},
        {"", ""},
    };
    for (const auto& [text, rewritten] : cases)
        EXPECT_EQ (number_text::withExponentsTheReaderCanRead (juce::String::fromUTF8 (text)),
                   juce::String::fromUTF8 (rewritten))
            << text;
}

// The rewritten text reads as the number the text stands for: an infinity for
// a long positive exponent, zero for a long negative one or a zero mantissa,
// with the mantissa's sign; the few digits that a long mantissa adds to the
// exponent keep it within what the reader sums.
TEST (NumberText, TheRewrittenTextReadsAsTheNumberTheTextStandsFor)
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();
    const std::pair<const char*, double> cases[] = {
        {"1e4294967298", infinity},
        {"-1e2147483648", -infinity},
        {"1E+99999999999", infinity},
        {"1e-4294967294", 0.0},
        {"-1e-4294967294", -0.0},
        {"0e99999999999", 0.0},
        {"0.000001e99999999999", infinity},
        {"0.000001e-99999999999", 0.0},
        {"123456789012345678901234567890e99999999999", infinity},
        {"123456789012345678901234567890e-99999999999", 0.0},
        {"  -1e2147483648 Hz", -infinity},
        {"1e0000000000005", 1.0e5},
    };
    for (const auto& [text, number] : cases)
    {
        const auto read = number_text::withExponentsTheReaderCanRead (text).getDoubleValue();
        EXPECT_TRUE (readsAlike (read, number)) << text << " reads as " << read;
    }
}

// Where the 'e' is not part of the number, the reader stops before it: the
// rewritten text reads exactly as the text does.
TEST (NumberText, AnExponentThatIsNotPartOfTheNumberChangesNothingTheReaderReturns)
{
    const char* const texts[] = {"1 e99999999999",
                                 "1.5.2e99999999999",
                                 "0.0.0e99999999999",
                                 "-3 dB e12345678901",
                                 "x1e99999999999",
                                 "e99999999999",
                                 ".e99999999999",
                                 "1e5e99999999999",
                                 "inf e99999999999",
                                 "nan1e99999999999",
                                 "1-0e99999999999"};
    for (const auto* text : texts)
    {
        const auto rewritten = number_text::withExponentsTheReaderCanRead (text);
        EXPECT_TRUE (readsAlike (rewritten.getDoubleValue(), juce::String (text).getDoubleValue()))
            << text << " as " << rewritten;
    }
}
