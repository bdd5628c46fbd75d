#pragma once

#include "DoublePair.h"
#include "FilterSections.h"

// A left and a right filter section stepped together, each lane with its own
// coefficients and state and with exactly the arithmetic of the single
// section. Made from the two sections at the start of a block; the states go
// back with storeStates at its end.

struct StereoFirstOrderSection
{
    StereoFirstOrderSection (const FirstOrderSection& left, const FirstOrderSection& right) :
        b0 (DoublePair::of (left.b0, right.b0)), b1 (DoublePair::of (left.b1, right.b1)),
        a1 (DoublePair::of (left.a1, right.a1)), state (DoublePair::of (left.state, right.state))
    {
    }

    DoublePair process (DoublePair x)
    {
        const DoublePair y = b0 * x + state;
        state = b1 * x - a1 * y;
        return y;
    }

    void storeStates (FirstOrderSection& left, FirstOrderSection& right) const
    {
        state.storeFirst (left.state);
        state.storeSecond (right.state);
    }

    DoublePair b0, b1, a1, state;
};

struct StereoBiquadSection
{
    StereoBiquadSection (const BiquadSection& left, const BiquadSection& right) :
        b0 (DoublePair::of (left.b0, right.b0)), b1 (DoublePair::of (left.b1, right.b1)),
        b2 (DoublePair::of (left.b2, right.b2)), a1 (DoublePair::of (left.a1, right.a1)),
        a2 (DoublePair::of (left.a2, right.a2)), z1 (DoublePair::of (left.z1, right.z1)),
        z2 (DoublePair::of (left.z2, right.z2))
    {
    }

    DoublePair process (DoublePair x)
    {
        const DoublePair y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

    void storeStates (BiquadSection& left, BiquadSection& right) const
    {
        z1.storeFirst (left.z1);
        z1.storeSecond (right.z1);
        z2.storeFirst (left.z2);
        z2.storeSecond (right.z2);
    }

    DoublePair b0, b1, b2, a1, a2, z1, z2;
};
