/*
 * Drawing helpers that each build a ScopedClip over the area the shape covers and then make the
 * matching JUCE drawing call while it lives. Outlines widen that area by the stroke thickness,
 * because a stroke straddles the shape's edge.
 */
#pragma once

#include "caching/ScopedClip.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

// Small drawing helpers shared by the panner's painting.
namespace panner_drawing
{
inline juce::Colour colourWithAlpha (std::uint32_t argb, float alpha)
{
    return juce::Colour (argb).withAlpha (alpha);
}

inline juce::Rectangle<float> circleBounds (juce::Point<float> centre, float radius)
{
    // A circle of radius 5 at (10, 10) gives the box (5, 5, 10, 10).
    return {centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f};
}

inline void fillCircle (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    const auto bounds = circleBounds (centre, radius);
    const ScopedClip clip (g, bounds);
    g.fillEllipse (bounds);
}

inline void drawCircle (juce::Graphics& g, juce::Point<float> centre, float radius, float thickness)
{
    const auto bounds = circleBounds (centre, radius);
    const ScopedClip clip (g, bounds.expanded (thickness));
    g.drawEllipse (bounds, thickness);
}

inline void drawLine (juce::Graphics& g, juce::Line<float> line, float thickness)
{
    // The box spans the two end points, so a horizontal or vertical line starts with zero height
    // or width; growing it by the thickness keeps the stroke's width inside.
    const ScopedClip clip (g, juce::Rectangle<float> (line.getStart(), line.getEnd()).expanded (thickness));
    g.drawLine (line, thickness);
}

inline void fillPath (juce::Graphics& g, const juce::Path& path)
{
    const ScopedClip clip (g, path.getBounds());
    g.fillPath (path);
}

inline void strokePath (juce::Graphics& g, const juce::Path& path, const juce::PathStrokeType& stroke)
{
    const ScopedClip clip (g, path.getBounds().expanded (stroke.getStrokeThickness()));
    g.strokePath (path, stroke);
}
} // namespace panner_drawing
