#include "ThemeText.h"

#include "JuceCompat.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

namespace
{
// A Unicode noncharacter, which no typeface maps: every typeface draws its
// missing-glyph shape for it.
constexpr juce::juce_wchar unmappedCharacter = 0xffff;

// Glyphs are compared at a size at which distinct outlines and advances are
// far apart.
constexpr float comparisonHeight = 100.0f;

// The framework's tolerance before a line counts as too wide for its box.
constexpr float curtailTolerance = 1.0f;

struct GlyphLook
{
    juce::Path outline;
    float advance = 0.0f;

    bool matches (const GlyphLook& other) const
    {
        return outline == other.outline && std::abs (advance - other.advance) < 1.0e-3f;
    }
};

// The outline and advance the font draws for a character. A typeface without
// a glyph for it hands out its missing glyph (the framework's typefaces load
// glyph 0 for an unmapped character), so lacking characters look alike.
GlyphLook glyphLook (const juce::Font& font, juce::juce_wchar character)
{
    juce::GlyphArrangement arrangement;
    arrangement.addLineOfText (font, juce::String::charToString (character), 0.0f, 0.0f);
    GlyphLook look;

    for (const auto& glyph : arrangement)
    {
        glyph.createPath (look.outline);
        look.advance = glyph.getRight();
    }

    return look;
}

// What each typeface (by name and style) is known to lack or to have.
std::unordered_map<juce::juce_wchar, bool>& knownCharacters (const juce::Font& font)
{
    static std::map<juce::String, std::unordered_map<juce::juce_wchar, bool>> typefaces;
    return typefaces[font.getTypefaceName() + "\n" + font.getTypefaceStyle()];
}

bool borrowsGlyph (const juce::Font& font, const juce::Font& fallback, juce::juce_wchar character)
{
    return typefaceLacksCharacter (font, character) && !typefaceLacksCharacter (fallback, character);
}

bool borrowsAnyGlyph (const juce::Font& font, const juce::String& text)
{
    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto character = p.getAndAdvance();

        // The fallback font is made only for a text that needs it.
        if (typefaceLacksCharacter (font, character) && borrowsGlyph (font, makeFallbackFont (font), character))
            return true;
    }

    return false;
}

// A stretch of text drawn in one font: the theme font or the fallback font.
struct TextRun
{
    bool borrowed;
    juce::String text;
};

std::vector<TextRun> splitIntoRuns (const juce::Font& font, const juce::Font& fallback, const juce::String& text)
{
    std::vector<TextRun> runs;

    for (auto p = text.getCharPointer(); !p.isEmpty();)
    {
        const auto character = p.getAndAdvance();
        const auto borrowed = borrowsGlyph (font, fallback, character);

        if (runs.empty() || runs.back().borrowed != borrowed)
            runs.push_back ({borrowed, {}});

        runs.back().text += juce::String::charToString (character);
    }

    return runs;
}

// The text as one line from x = 0 on the baseline y = 0, each run in its font.
juce::GlyphArrangement lineWithFallback (const juce::Font& font, const juce::String& text)
{
    const auto fallback = makeFallbackFont (font);
    juce::GlyphArrangement line;

    for (const auto& run : splitIntoRuns (font, fallback, text))
        line.addLineOfText (
            run.borrowed ? fallback : font, run.text, line.getBoundingBox (0, -1, true).getRight(), 0.0f);

    return line;
}

// Drops the glyphs that end beyond maxWidth and, as Graphics::drawText does, ends
// a curtailed line of more than three characters with an ellipsis in the theme
// font that replaces at least one glyph.
void curtail (juce::GlyphArrangement& line, const juce::Font& font, float maxWidth, bool useEllipsis)
{
    const auto numGlyphs = line.getNumGlyphs();
    auto firstOutside = 0;

    while (firstOutside < numGlyphs && line.getGlyph (firstOutside).getRight() <= maxWidth + curtailTolerance)
        ++firstOutside;

    if (firstOutside == numGlyphs)
        return;

    line.removeRangeOfGlyphs (firstOutside, -1);

    if (!useEllipsis || numGlyphs <= 3 || firstOutside < 3)
        return;

    juce::GlyphArrangement ellipsis;
    ellipsis.addLineOfText (font, "...", 0.0f, 0.0f);
    const auto ellipsisWidth = ellipsis.getBoundingBox (0, -1, true).getRight();
    auto start = firstOutside;
    auto x = 0.0f;

    do
        x = line.getGlyph (--start).getLeft();
    while (start > 0 && x + ellipsisWidth > maxWidth);

    line.removeRangeOfGlyphs (start, -1);
    ellipsis.moveRangeOfGlyphs (0, -1, x, 0.0f);
    line.addGlyphArrangement (ellipsis);
}

// Places the line in area as GlyphArrangement::justifyGlyphs places a line of
// one font, with the theme font's ascent and height as the line's box.
void justify (juce::GlyphArrangement& line, const juce::Font& font, juce::Rectangle<float> area, juce::Justification j)
{
    if (line.getNumGlyphs() == 0)
        return;

    const auto ignoresWhitespace =
        j.testFlags (juce::Justification::horizontallyCentred | juce::Justification::horizontallyJustified);
    const auto ink = line.getBoundingBox (0, -1, !ignoresWhitespace);
    const juce::Rectangle<float> box (ink.getX(), -font.getAscent(), ink.getWidth(), font.getHeight());
    auto dx = area.getX() - box.getX();
    auto dy = area.getY() - box.getY();

    if (j.testFlags (juce::Justification::horizontallyCentred))
        dx += (area.getWidth() - box.getWidth()) * 0.5f;
    else if (j.testFlags (juce::Justification::right))
        dx += area.getWidth() - box.getWidth();

    if (j.testFlags (juce::Justification::bottom))
        dy += area.getHeight() - box.getHeight();
    else if (!j.testFlags (juce::Justification::top))
        dy += (area.getHeight() - box.getHeight()) * 0.5f;

    line.moveRangeOfGlyphs (0, -1, dx, dy);
}
} // namespace

juce::Font makeFallbackFont (const juce::Font& themeFont)
{
    return juce_compat::makeFont ("DejaVu Sans", themeFont.getHeight(), themeFont.getStyleFlags())
        .withHorizontalScale (themeFont.getHorizontalScale())
        .withExtraKerningFactor (themeFont.getExtraKerningFactor());
}

bool typefaceLacksCharacter (const juce::Font& font, juce::juce_wchar character)
{
    if (character < 0x20 || juce::CharacterFunctions::isWhitespace (character))
        return false;

    auto& known = knownCharacters (font);

    if (const auto found = known.find (character); found != known.end())
        return found->second;

    const auto comparisonFont = font.withHeight (comparisonHeight);
    const auto lacks = glyphLook (comparisonFont, character).matches (glyphLook (comparisonFont, unmappedCharacter));
    known.emplace (character, lacks);
    return lacks;
}

juce::GlyphArrangement arrangeLineWithFallback (const juce::Font& font,
                                                const juce::String& text,
                                                juce::Rectangle<float> area,
                                                juce::Justification justification,
                                                bool useEllipses)
{
    auto line = lineWithFallback (font, text);
    curtail (line, font, area.getWidth(), useEllipses);
    justify (line, font, area, justification);
    return line;
}

float themeTextWidth (const juce::Font& font, const juce::String& text)
{
    if (juce_compat::frameworkFallsBackForMissingGlyphs || !borrowsAnyGlyph (font, text))
        return juce_compat::stringWidth (font, text);

    return lineWithFallback (font, text).getBoundingBox (0, -1, true).getRight();
}

void drawThemeText (juce::Graphics& g,
                    const juce::String& text,
                    juce::Rectangle<float> area,
                    juce::Justification justification,
                    bool useEllipses)
{
    if (text.isEmpty() || !g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return;

    const auto font = g.getCurrentFont();

    if (juce_compat::frameworkFallsBackForMissingGlyphs || !borrowsAnyGlyph (font, text))
        g.drawText (text, area, justification, useEllipses);
    else
        arrangeLineWithFallback (font, text, area, justification, useEllipses).draw (g);
}
