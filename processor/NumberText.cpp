#include "NumberText.h"

#include <optional>
#include <string>
#include <string_view>

namespace
{
// Nine digits fit the reader's int with room for what it adds to them (one for
// each digit of a mantissa's whole part beyond its eighteenth): 999999999 is
// read safely and lies far beyond any double's exponent.
constexpr std::size_t maxDigitsTheReaderSums = 9;
constexpr std::string_view largestExponentTheReaderSums = "999999999";

// Where an exponent stands in a text's UTF-8 bytes. Its characters are all
// ASCII, which no byte of a longer UTF-8 sequence can be mistaken for.
struct Exponent
{
    std::size_t mark;        // the 'e' or 'E'
    std::size_t digitsStart; // its first digit, after the sign
    std::size_t digitsEnd;   // one past its last digit
};

bool isDigit (char c)
{
    return c >= '0' && c <= '9';
}

std::string_view bytesOf (const juce::String& text)
{
    return {text.toRawUTF8(), text.getNumBytesAsUTF8()};
}

Exponent exponentAt (std::string_view text, std::size_t mark)
{
    auto digitsStart = mark + 1;
    if (digitsStart < text.size() && (text[digitsStart] == '+' || text[digitsStart] == '-'))
        ++digitsStart;

    auto digitsEnd = digitsStart;
    while (digitsEnd < text.size() && isDigit (text[digitsEnd]))
        ++digitsEnd;

    return {mark, digitsStart, digitsEnd};
}

bool isTooLongToRead (std::string_view text, const Exponent& exponent)
{
    const auto digits = text.substr (exponent.digitsStart, exponent.digitsEnd - exponent.digitsStart);
    const auto firstSignificant = digits.find_first_not_of ('0');
    return firstSignificant != std::string_view::npos && digits.size() - firstSignificant > maxDigitsTheReaderSums;
}

// The first exponent too long to read from the given place on.
std::optional<Exponent> findExponentTooLongToRead (std::string_view text, std::size_t from)
{
    for (auto mark = text.find_first_of ("eE", from); mark != std::string_view::npos;
         mark = text.find_first_of ("eE", mark + 1))
    {
        const auto exponent = exponentAt (text, mark);
        if (isTooLongToRead (text, exponent))
            return exponent;
    }
    return std::nullopt;
}

// True when the digits and points right in front of the exponent hold zeros
// and no other digit. When the exponent belongs to the number, they are its
// mantissa.
bool followsAZeroMantissa (std::string_view text, const Exponent& exponent)
{
    auto hasZero = false;
    for (auto i = exponent.mark; i > 0 && (isDigit (text[i - 1]) || text[i - 1] == '.'); --i)
    {
        if (isDigit (text[i - 1]) && text[i - 1] != '0')
            return false;
        hasZero = hasZero || text[i - 1] == '0';
    }
    return hasZero;
}
} // namespace

namespace number_text
{
bool hasExponentTooLongToRead (const juce::String& text)
{
    return findExponentTooLongToRead (bytesOf (text), 0).has_value();
}

juce::String withExponentsTheReaderCanRead (const juce::String& text)
{
    const auto bytes = bytesOf (text);
    auto exponent = findExponentTooLongToRead (bytes, 0);
    if (!exponent)
        return text;

    std::string rewritten;
    std::size_t copiedUpTo = 0;
    for (; exponent; exponent = findExponentTooLongToRead (bytes, exponent->digitsEnd))
    {
        rewritten.append (bytes.substr (copiedUpTo, exponent->digitsStart - copiedUpTo));
        rewritten.append (followsAZeroMantissa (bytes, *exponent) ? "0" : largestExponentTheReaderSums);
        copiedUpTo = exponent->digitsEnd;
    }
    rewritten.append (bytes.substr (copiedUpTo));
    return juce::String::fromUTF8 (rewritten.data(), (int) rewritten.size());
}
} // namespace number_text
