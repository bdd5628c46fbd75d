#pragma once

// The editor window's grid. Every child is placed in design units on a grid of
// designWidth x designHeight, and every child and the window's own drawing is
// shown designScale times as large (888 x 720 pixels).
namespace editor_layout
{
inline constexpr int designWidth = 740;
inline constexpr int designHeight = 600;
inline constexpr float designScale = 1.2f;

// The left edge, in design units, of column 0 to 6 of the slider row.
constexpr int sliderColumnX (int column)
{
    return 24 + 101 * column;
}
} // namespace editor_layout
