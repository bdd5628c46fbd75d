#pragma once

#include "Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The left edge, in design units, of column 0 to 6 of the slider row.
int sliderColumnX (int column);

// The layout's name for a total output channel count ("7.1.4", "5.1", ...;
// "<n> ch" for counts without a name).
juce::String outputLayoutName (int outputChannels);

// The editor's background in design units (740 x 600): a vertical gradient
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

// Tells the editor's timer when the host has changed the output channel
// count, so that the header's layout text can be redrawn.
class OutputLayoutWatch
{
public:
    // True when outputChannels differs from the count of the previous call
    // (and on the first call); remembers it.
    bool hasChanged (int outputChannels) noexcept;

private:
    int lastChannelCount = -1;
};
