#include "StateText.h"

#include <optional>

namespace
{
constexpr auto npos = std::string_view::npos;

// White space as the framework's XML reader skips it.
bool isWhiteSpace (char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool holdsOnlyWhiteSpace (std::string_view text)
{
    for (const auto c : text)
        if (!isWhiteSpace (c))
            return false;
    return true;
}

// How many continuation bytes a lead byte takes, and the range of the first
// one, which rules out characters written in more bytes than they need,
// surrogate halves and values past U+10FFFF; none for a byte that leads no
// character.
struct Utf8Lead
{
    int numContinuations;
    unsigned char lowest;
    unsigned char highest;
};

std::optional<Utf8Lead> utf8LeadOf (unsigned char byte)
{
    if (byte >= 0xc2 && byte <= 0xdf)
        return Utf8Lead{1, 0x80, 0xbf};
    if (byte == 0xe0)
        return Utf8Lead{2, 0xa0, 0xbf};
    if (byte == 0xed)
        return Utf8Lead{2, 0x80, 0x9f};
    if (byte >= 0xe1 && byte <= 0xef)
        return Utf8Lead{2, 0x80, 0xbf};
    if (byte == 0xf0)
        return Utf8Lead{3, 0x90, 0xbf};
    if (byte == 0xf4)
        return Utf8Lead{3, 0x80, 0x8f};
    if (byte >= 0xf1 && byte <= 0xf3)
        return Utf8Lead{3, 0x80, 0xbf};
    return std::nullopt;
}

// The position of the '>' that ends the start tag opened at `start`, passing
// over quoted attribute values; npos when the text ends first.
size_t endOfStartTag (std::string_view text, size_t start)
{
    for (auto i = start + 1; i < text.size(); ++i)
    {
        if (text[i] == '>')
            return i;

        if (text[i] == '"' || text[i] == '\'')
        {
            i = text.find (text[i], i + 1);
            if (i == npos)
                return npos;
        }
    }
    return npos;
}
} // namespace

namespace state_text
{
bool isWellFormedUtf8 (std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto byte = (unsigned char) text[i];
        if (byte < 0x80)
            continue;

        const auto lead = utf8LeadOf (byte);
        if (!lead.has_value() || text.size() - i <= (size_t) lead->numContinuations)
            return false;

        const auto first = (unsigned char) text[++i];
        if (first < lead->lowest || first > lead->highest)
            return false;

        for (int n = 1; n < lead->numContinuations; ++n)
            if (((unsigned char) text[++i] & 0xc0) != 0x80)
                return false;
    }
    return true;
}

bool isSafeToParse (std::string_view text)
{
    int tags = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i)
    {
        if (text[i] != '<' || text[i + 1] == '/')
            continue;

        if (text[i + 1] == '!' || (text[i + 1] == '?' && i != 0) || ++tags > maxTags)
            return false;
    }
    return true;
}

bool isWholeDocument (std::string_view text)
{
    int depth = 0;
    for (auto start = text.find ('<'); start != npos; start = text.find ('<', start))
    {
        const auto kind = text.substr (start, 2);
        auto end = npos;
        if (kind == "<?")
        {
            end = text.find ("?>", start + 2);
            if (end != npos)
                ++end;
        }
        else if (kind == "</")
        {
            end = text.find ('>', start + 2);
            --depth;
        }
        else
        {
            end = endOfStartTag (text, start);
            if (end != npos && text[end - 1] != '/')
                ++depth;
        }

        if (end == npos || depth < 0)
            return false;

        // The root is closed, by its end tag or as an empty element.
        if (depth == 0 && kind != "<?")
            return holdsOnlyWhiteSpace (text.substr (end + 1));

        start = end + 1;
    }
    return false;
}
} // namespace state_text
