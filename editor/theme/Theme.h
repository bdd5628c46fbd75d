#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

// The five base colours of the editor's dark theme.
struct ThemePalette
{
    std::uint32_t background;
    std::uint32_t surface;
    std::uint32_t border;
    std::uint32_t text;
    std::uint32_t secondaryText;
};

// The one palette the editor uses for its whole run.
inline constexpr ThemePalette themePalette{0xff050507, 0xff161617, 0xff2f3038, 0xffeeeff4, 0xff888b99};

inline constexpr std::uint32_t accentColour = 0xff161cfc;

// Further fixed colours of the theme.
inline constexpr std::uint32_t accentBrightColour = 0xff585cfc; // accent brighter by 0.4
inline constexpr std::uint32_t accentHalfColour = 0x80161cfc;
inline constexpr std::uint32_t editingBackgroundColour = 0xff0e0f14;
inline constexpr std::uint32_t sliderTrackColour = 0xff2e2f37;
inline constexpr std::uint32_t clearButtonOutlineColour = 0xff8a8b95;
inline constexpr std::uint32_t alertOutlineColour = 0xff474853;
inline constexpr std::uint32_t popupMenuColour = 0xff28282c;
inline constexpr std::uint32_t highlightedMenuItemColour = 0xff0a64d8;
inline constexpr std::uint32_t switchOnColour = 0xff30d158;

// A font of the theme's typeface "Mulish"; styleFlags are juce::Font's style
// bits (0 plain, 1 bold).
juce::Font makeThemeFont (float height, int styleFlags);

// A translucent rounded panel with a faint light rim that is brightest along
// its top edge; colour's own alpha is replaced by alpha.
void drawGlassPanel (
    juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, juce::Colour colour, float alpha);
