/*
 * Draws the panner's legend and the info bubble beside the focused speaker, both as part of
 * PannerComponent's painting. The legend is a header and one row per source group, and each row
 * looks up its group's speakers and shows the first one's colour, angle and level. While a group
 * is muted, its row shows a hollow swatch and dimmer text. The bubble's width comes from the
 * widest text each column can hold, so it keeps one size as values change. infoBubbleBounds keeps
 * the bubble inside the component and moves it below the anchor when it is near the top.
 * PannerPainting uses legendBounds, which includes the header, to decide whether the legend can be
 * cached.
 */
#include "JuceCompat.h"
#include "PannerComponent.h"
#include "PannerDrawing.h"
#include "PannerText.h"
#include "SourceMute.h"
#include "theme/Theme.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr std::uint32_t headerColour = themePalette.secondaryText;
constexpr std::uint32_t activeTextColour = themePalette.text;
constexpr std::uint32_t mutedTextColour = 0xff5d606c;
constexpr std::uint32_t highlightFill = 0x0fffffff;
constexpr std::uint32_t highlightOutline = 0x14ffffff;
constexpr std::uint32_t bubbleFill = 0xf51f2027;

constexpr float headerGap = 16.0f; // from the header's top to the first row's

constexpr float bubbleHeight = 20.0f;
constexpr float bubblePadding = 8.0f;
constexpr float bubbleMargin = 6.0f;
// The highest top a bubble may have above its anchor; a bubble that would start higher goes below
// the anchor instead.
constexpr float bubbleLowestTop = 44.0f;
constexpr float bubbleGapAbove = 39.0f; // bubble height, speaker radius and a gap
// Distance from the anchor down to the top of a bubble that has been moved below it.
constexpr float bubbleGapBelow = 19.0f;

// The clip keeps the anti-aliased outline, drawn half a pixel inside, within the row's bounds.
void drawRowHighlight (juce::Graphics& g, juce::Rectangle<float> bounds)
{
    const ScopedClip clip (g, bounds);
    g.setColour (juce::Colour (highlightFill));
    g.fillRoundedRectangle (bounds, 5.0f);
    g.setColour (juce::Colour (highlightOutline));
    g.drawRoundedRectangle (bounds.reduced (0.5f), 5.0f, 1.0f);
}
} // namespace

// Centres the bubble over the anchor and places it above, moves it below when it would come too
// close to the top, and keeps a 6-pixel margin at the sides. Example: anchor (100, 60), width 120,
// component 400: the top, 60 − 39 = 21, is under 44, so it becomes 79; left is 100 − 60 = 40 and
// stays.
juce::Rectangle<float>
PannerComponent::infoBubbleBounds (juce::Point<float> anchor, float bubbleWidth, float componentWidth)
{
    auto top = anchor.y - bubbleGapAbove;
    if (top < bubbleLowestTop)
        top = anchor.y + bubbleGapBelow;

    auto left = anchor.x - bubbleWidth / 2.0f;
    // Example of the right clamp: an anchor x of 380 with width 120 in a 400-pixel component gives
    // left 320, which the clamp lowers to min(320, 274) = 274.
    left = left < bubbleMargin ? bubbleMargin : std::min (left, componentWidth - bubbleWidth - bubbleMargin);
    return {left, top, bubbleWidth, bubbleHeight};
}

// Spans every legend row plus the header above the first row; getLegendRows must return at least
// one row, since its first and last rows are read.
juce::Rectangle<float> PannerComponent::legendBounds() const
{
    const auto rows = getLegendRows();
    const auto& first = rows.front().bounds;
    return first.getUnion (rows.back().bounds).withTop (first.getY() - headerGap);
}

void PannerComponent::drawLegend (juce::Graphics& g) const
{
    const auto rows = getLegendRows();

    g.setColour (juce::Colour (headerColour));
    g.setFont (makeThemeFont (9.0f, juce::Font::bold));
    // The header sits headerGap above the first row, which matches the top that legendBounds
    // reports.
    const auto headerTop = rows.front().bounds.getY() - headerGap;
    g.drawText (
        "Sources", juce::Rectangle<float> (23.0f, headerTop, 60.0f, 15.0f), juce::Justification::centredLeft, true);
    g.drawText (
        "Pan", juce::Rectangle<float> (62.0f, headerTop, 40.0f, 15.0f), juce::Justification::centredRight, true);
    g.drawText (
        "Level", juce::Rectangle<float> (107.0f, headerTop, 46.0f, 15.0f), juce::Justification::centredRight, true);

    const auto rowFont = makeThemeFont (10.0f, juce::Font::bold);
    // Both the focused speaker's group and the hovered row get the highlight; when no speaker has
    // focus, groupNameOf returns an empty name.
    const auto focusGroup = groupNameOf (focusSpeaker());
    for (const auto& row : rows)
    {
        // A row whose name matches no pair and no speaker draws nothing.
        const auto indexes = speakersOfGroup (row.name);
        if (indexes.empty())
            continue;

        // setGroupLevel and updateSourceLevel give both speakers of a pair the same level, so the
        // first speaker (the left one of a pair) can stand for the row.
        const auto& speaker = speakers[(size_t) indexes.front()];
        const auto muted = isMuted (speaker.level);
        const auto& bounds = row.bounds;

        if (row.name == focusGroup || row.name == hoveredRow)
            drawRowHighlight (g, bounds);

        // The swatch is 6 pixels across, 6 pixels in from the row's left and centred vertically; a
        // muted group shows it as a ring.
        const juce::Rectangle<float> swatch (bounds.getX() + 6.0f, bounds.getCentreY() - 3.0f, 6.0f, 6.0f);
        g.setColour (juce::Colour (row.colour));
        if (muted)
            panner_drawing::drawCircle (g, swatch.getCentre(), 3.0f, 1.2f);
        else
            panner_drawing::fillCircle (g, swatch.getCentre(), 3.0f);

        g.setColour (juce::Colour (muted ? mutedTextColour : activeTextColour));
        g.setFont (rowFont);
        g.drawText (
            row.name, bounds.withX (bounds.getX() + 17.0f).withWidth (44.0f), juce::Justification::centredLeft, true);
        // The second argument tells formatAngleText whether the speaker belongs to a pair.
        panner_text::drawTabularText (g,
                                      rowFont,
                                      panner_text::formatAngleText (speaker.azimuth, speaker.pairIndex >= 0),
                                      bounds.getX() + 96.0f,
                                      bounds.getY(),
                                      bounds.getHeight());
        panner_text::drawTabularText (g,
                                      rowFont,
                                      panner_text::formatLevelText (speaker.level),
                                      bounds.getX() + 147.0f,
                                      bounds.getY(),
                                      bounds.getHeight());
    }
}

// Needs a valid focused speaker, because its index is used directly; paintFrame calls this only
// when focusSpeaker() is 0 or above.
void PannerComponent::drawInfoBubble (juce::Graphics& g) const
{
    const auto focus = focusSpeaker();
    const auto& speaker = speakers[(size_t) focus];
    const auto place = speakerPosition (focus);
    // A muted speaker is drawn on the muted ring, so the bubble is anchored there instead of at
    // the speaker's position.
    const auto anchor = place.muted ? mutedRingPosition (focus) : juce::Point<float> (place.x, place.y);

    const auto font = makeThemeFont (11.0f, juce::Font::bold);
    // Each column is sized for its widest text, measuring the digit 0 for every digit. The name
    // column fits the longest group name, the angle column a sign, three digits and a degree sign,
    // and the level column a minus sign, three digits, a point and dB.
    const auto digit = juce_compat::stringWidth (font, "0");
    const auto nameWidth = juce_compat::stringWidth (font, "Lrs/Rrs");
    const auto angleWidth =
        juce_compat::stringWidth (font, panner_text::plusMinus() + panner_text::degreeSign()) + 3.0f * digit;
    const auto levelWidth = juce_compat::stringWidth (font, panner_text::minusSign() + ". dB") + 3.0f * digit;
    // There is padding before, between and after the three columns, which makes four paddings;
    // ceil rounds the width up to whole pixels.
    const auto width = std::ceil (nameWidth + angleWidth + levelWidth + 4.0f * bubblePadding);

    const auto bubble = infoBubbleBounds (anchor, width, (float) getWidth());
    {
        const ScopedClip clip (g, bubble);
        g.setColour (juce::Colour (bubbleFill));
        // Using half the height as the corner radius makes both ends fully round.
        g.fillRoundedRectangle (bubble, bubbleHeight / 2.0f);
        g.setColour (juce::Colour (highlightOutline));
        g.drawRoundedRectangle (bubble.reduced (0.5f), bubbleHeight / 2.0f - 0.5f, 1.0f);
    }

    g.setFont (font);
    g.setColour (juce::Colour (speaker.colour));
    g.drawText (groupNameOf (focus),
                juce::Rectangle<float> (bubble.getX() + bubblePadding, bubble.getY(), nameWidth + 4.0f, bubbleHeight),
                juce::Justification::centredLeft,
                false);

    g.setColour (juce::Colour (activeTextColour));
    // The angle's x is the end of its column (padding, name, padding, angle width), and the
    // level's x is the bubble's right edge less padding, so each text ends at its column's right
    // edge.
    panner_text::drawTabularText (g,
                                  font,
                                  panner_text::formatAngleText (speaker.azimuth, speaker.pairIndex >= 0),
                                  bubble.getX() + bubblePadding + nameWidth + bubblePadding + angleWidth,
                                  bubble.getY(),
                                  bubbleHeight);
    panner_text::drawTabularText (g,
                                  font,
                                  panner_text::formatLevelText (speaker.level),
                                  bubble.getRight() - bubblePadding,
                                  bubble.getY(),
                                  bubbleHeight);
}
