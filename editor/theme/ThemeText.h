#pragma once

#include <juce_graphics/juce_graphics.h>

// The typeface that draws the characters the theme typeface has no glyph for
// (arrows, key symbols): "DejaVu Sans".
juce::Font makeFallbackFont (const juce::Font& themeFont);

// True when the font's typeface has no glyph of its own for the character, so
// that it would draw its "missing glyph" shape (blank in Mulish). Whitespace and
// control characters never count as lacking. Answers are remembered per
// typeface; message thread only.
bool typefaceLacksCharacter (const juce::Font& font, juce::juce_wchar character);

// The glyphs of one line of text as Graphics::drawText places them in area
// (curtailed to its width, with an ellipsis when useEllipses is set, and
// justified), but with every character the font lacks taken from the fallback
// font at the same height and style. The line's height for the vertical
// justification is the font's own, so a borrowed glyph never moves the text.
juce::GlyphArrangement arrangeLineWithFallback (const juce::Font& font,
                                                const juce::String& text,
                                                juce::Rectangle<float> area,
                                                juce::Justification justification,
                                                bool useEllipses);

// The advance width of a line of text as drawThemeText draws it.
float themeTextWidth (const juce::Font& font, const juce::String& text);

// Graphics::drawText in the context's current font and colour, drawing any
// character the font lacks from the fallback font. Text whose characters the
// font all has, and every text where the framework falls back by itself, is
// drawn by Graphics::drawText unchanged.
void drawThemeText (juce::Graphics& g,
                    const juce::String& text,
                    juce::Rectangle<float> area,
                    juce::Justification justification,
                    bool useEllipses);
