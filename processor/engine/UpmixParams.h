#pragma once

#include "OutputLayout.h"

#include <cstdint>

// The effective parameter values the engine works from, handed over once per
// audio block. The default record is what the engine starts from before it is
// first given real values; it deliberately differs from the parameter defaults
// so that the first preparation glides from a neutral bed into the settings.
struct UpmixParams
{
    std::int32_t layoutKind = Layout714; // OutputLayoutKind of the output bus
    float corrLR = 0.5f;                 // pair positions 0..1, angle = position x 180 degrees
    float weightLR = 0.0f;               // weights in dB, -70 or below = silent
    float weightC = -6.0f;
    float corrLsRs = 0.65f;
    float weightLsRs = -12.0f;
    float corrLrsRrs = 0.8f;
    float weightLrsRrs = -24.0f;
    float corrLtfRtf = 0.35f;
    float weightLtfRtf = -18.0f;
    float corrLtbRtb = 0.75f;
    float weightLtbRtb = -24.0f;
    float ambiance = 0.5f;      // mid/side balance of the heights: 0 mid only, 1 side only
    float heightLevelDb = 0.0f; // level of all height outputs in dB
    bool keepLR = false;        // the input's L/R go unchanged to outputs L and R
    std::int32_t lfeMode = 0;   // 0 "Reduced + Sub", 1 "Full No Sub", 2 "Full + Sub"
    float lfeFreqHz = 80.0f;    // crossover cut-off
    float lfeGainDb = -10.0f;   // LFE level in dB
};

// Field-by-field equality: exact float comparison, so a field that is not a
// number never compares equal and 0 equals -0.
bool operator== (const UpmixParams& a, const UpmixParams& b);
bool operator!= (const UpmixParams& a, const UpmixParams& b);
