#pragma once

#include "ExactlyEqual.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <utility>
#include <vector>

// What a frame of the panner shows on top of its static layer, as far as it
// can change from one frame to the next. Everything else that the panner draws
// is fixed, so two frames with equal looks are drawn alike.
struct PannerFrameLook
{
    // Where the speakers stand (azimuth and level of each), the speaker and
    // legend row under the mouse and the held speaker: all that the arcs, the
    // speakers' bodies, the legend and the info bubble show.
    struct Model
    {
        std::vector<std::pair<double, double>> placements;
        int selectedSpeaker = -1;
        int hoveredSpeaker = -1;
        juce::String hoveredRow;

        bool operator== (const Model& other) const
        {
            const auto samePlacement = [] (const auto& a, const auto& b)
            { return exactlyEqual (a.first, b.first) && exactlyEqual (a.second, b.second); };
            return std::equal (placements.begin(),
                               placements.end(),
                               other.placements.begin(),
                               other.placements.end(),
                               samePlacement) &&
                   selectedSpeaker == other.selectedSpeaker && hoveredSpeaker == other.hoveredSpeaker &&
                   hoveredRow == other.hoveredRow;
        }
    };

    Model model;
    std::vector<float> halos;     // the meter value each speaker's halo shows; 0 without a halo
    bool sourceDotsShown = false; // goniometer dots fade on every tick

    bool operator== (const PannerFrameLook& other) const
    {
        return model == other.model &&
               std::equal (halos.begin(), halos.end(), other.halos.begin(), other.halos.end(), exactlyEqual<float>) &&
               sourceDotsShown == other.sourceDotsShown;
    }
};
