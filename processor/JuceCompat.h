#pragma once

// The one place where the sources adapt to the JUCE version they are built
// with. Nothing else may test the JUCE version.

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_graphics/juce_graphics.h>

// The virtual through which the AAX wrapper asks a processor for its plug-in
// ids; JUCE 8 moved it to the AAX client extensions that a processor is.
#if JUCE_MAJOR_VERSION >= 8
#define VANTOR_AAX_PLUGIN_ID_FUNCTION getPluginIDForMainBusConfig
#else
#define VANTOR_AAX_PLUGIN_ID_FUNCTION getAAXPluginIDForMainBusConfig
#endif

// The framework's hook that runs the reader of a file descriptor, which its
// own VST3 wrapper calls when the host reports the descriptor readable. The
// module's header leaves it out, and JUCE 8 renamed its file.
#if JUCE_LINUX || JUCE_BSD
#if JUCE_MAJOR_VERSION >= 8
#include <juce_events/native/juce_EventLoopInternal_linux.h>
#else
#include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif
#endif

namespace juce_compat
{
// A font of the given typeface name, height and style bits (0 plain, 1 bold).
inline juce::Font makeFont (const juce::String& typefaceName, float height, int styleFlags)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::Font (juce::FontOptions (typefaceName, height, styleFlags));
#else
    return juce::Font (typefaceName, height, styleFlags);
#endif
}

// The advance width of a text set in a font: from JUCE 8.0.2 on through
// GlyphArrangement's static measure, which replaces Font's own.
inline float stringWidth (const juce::Font& font, const juce::String& text)
{
#if JUCE_VERSION >= 0x080002
    return juce::GlyphArrangement::getStringWidth (font, text);
#else
    return font.getStringWidthFloat (text);
#endif
}

// Whether the framework itself draws a character that a font has no glyph for
// from another font that has one. JUCE 8 does; JUCE 7 draws the font's
// "missing glyph" shape, which is blank in many fonts.
inline constexpr bool frameworkFallsBackForMissingGlyphs = JUCE_MAJOR_VERSION >= 8;

// The plug-in id a processor gives the AAX wrapper, asked as the wrapper asks.
inline juce::int32 aaxPluginId (juce::AudioProcessor& processor,
                                const juce::AudioChannelSet& in,
                                const juce::AudioChannelSet& out,
                                bool audioSuite)
{
#if JUCE_MAJOR_VERSION >= 8
    return processor.getAAXClientExtensions().getPluginIDForMainBusConfig (in, out, audioSuite);
#else
    return processor.getAAXPluginIDForMainBusConfig (in, out, audioSuite);
#endif
}
} // namespace juce_compat
