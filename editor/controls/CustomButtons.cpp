/*
 * Paints two buttons by hand, each paint working from the current size and hover or press state,
 * with nothing kept between paints.
 */
#include "CustomButtons.h"

#include <algorithm>

ChevronButton::ChevronButton (int directionToPoint) : juce::Button ("chevron"), direction (directionToPoint)
{
}

void ChevronButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // An unknown direction returns before anything is drawn, leaving the button blank.
    if (direction < 0 || direction > 3)
        return;

    const auto cx = (float) getWidth() / 2.0f;
    const auto cy = (float) getHeight() / 2.0f;
    constexpr float depth = 2.25f; // half the chevron's depth along its direction
    constexpr float span = 4.5f;   // half its width across it

    // The tip lies towards smaller coordinates for left and up (sign -1).
    const auto horizontal = direction < 2;
    const auto sign = (direction == 0 || direction == 2) ? -1.0f : 1.0f;

    juce::Path chevron;

    if (horizontal)
    {
        // The open ends lie at cx - sign * depth and the tip at cx + sign * depth: for left (sign
        // -1) in a button 20 wide, the ends are at x 12.25 and the tip at 7.75, reaching 4.5 above
        // and below centre.
        chevron.startNewSubPath (cx - sign * depth, cy - span);
        chevron.lineTo (cx + sign * depth, cy);
        chevron.lineTo (cx - sign * depth, cy + span);
    }
    else
    {
        // The same shape turned: for up (sign -1) the tip lies 2.25 above cy and the ends 2.25
        // below, 4.5 to each side.
        chevron.startNewSubPath (cx - span, cy - sign * depth);
        chevron.lineTo (cx, cy + sign * depth);
        chevron.lineTo (cx + span, cy - sign * depth);
    }

    // Hover and press share the one brighter colour.
    g.setColour (shouldDrawButtonAsHighlighted || shouldDrawButtonAsDown ? hoverColour : normalColour);
    g.strokePath (chevron, juce::PathStrokeType (1.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

DotsButton::DotsButton (const juce::String& name) : juce::Button (name)
{
}

void DotsButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Press takes precedence over hover: darker when down, brighter when only hovered.
    const auto fill = shouldDrawButtonAsDown
                          ? backgroundColour.darker (0.25f)
                          : (shouldDrawButtonAsHighlighted ? backgroundColour.brighter (0.15f) : backgroundColour);

    // The one-pixel inset keeps the one-pixel outline inside the bounds; std::max keeps the size
    // from going negative in a button under 2 pixels. A corner of half the height rounds the ends
    // fully.
    const juce::Rectangle<float> pill (
        1.0f, 1.0f, std::max (0.0f, (float) getWidth() - 2.0f), std::max (0.0f, (float) getHeight() - 2.0f));
    const auto cornerSize = pill.getHeight() / 2.0f;
    g.setColour (fill);
    g.fillRoundedRectangle (pill, cornerSize);
    g.setColour (outlineColour);
    g.drawRoundedRectangle (pill, cornerSize, 1.0f);

    // The dots scale with the pill, at least one unit in radius: a button 24 high gives a pill 22
    // high, radius 1.87 and spacing 6.36.
    const auto radius = std::max (1.0f, 0.085f * pill.getHeight());
    const auto spacing = 3.4f * radius;
    // Adding back the inset of 1 gives the pill's centre in component coordinates.
    const auto mx = 1.0f + pill.getWidth() / 2.0f;
    const auto my = 1.0f + pill.getHeight() / 2.0f;
    g.setColour (dotColour);

    for (const auto dx : {-spacing, 0.0f, spacing})
        g.fillEllipse (mx + dx - radius, my - radius, 2.0f * radius, 2.0f * radius);
}
