#include "StateText.h"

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

namespace StateText
{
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
} // namespace StateText
