#pragma once

#include "Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's background, one pixel per design unit: a vertical gradient
// with a fine grain from a fixed seed, so every build gives the same image.
juce::Image buildBackgroundImage();

// What the editor's painting reads from the editor window.
struct EditorPaintInputs
{
    const ThemePalette& palette;
    float designScale;                     // design units to window pixels
    int outputChannels;                    // the processor's total output channel count
    juce::Rectangle<int> lfeModeBoxBounds; // in design units
};

// Paints everything of the editor window that is not a child component: the
// background (built into backgroundImage on first use, then reused), the
// header with the output layout, the glass panels, the captions and the
// separators of the slider row.
void paintEditor (juce::Graphics&, juce::Image& backgroundImage, const EditorPaintInputs&);

// Leaves out of g's clip every pixel that the parent's visible, opaque
// children touch, so that the parent's paint does not draw there. An opaque
// child paints all of those pixels, also those it covers only in part under a
// transform (the panner draws what lies beneath it there). The framework
// leaves out opaque children by itself only when they have no transform.
void excludeOpaqueChildren (juce::Graphics&, const juce::Component& parent);

// The header area in window pixels, to be repainted when the output layout
// changes.
juce::Rectangle<int> headerRepaintArea (float designScale);
