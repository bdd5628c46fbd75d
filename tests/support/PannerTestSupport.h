#pragma once

#include "MouseEventSupport.h"
#include "panner/PannerComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The panner at the size the editor gives it, with every callback recorded in
// the order it fired.
struct PannerCallbackLog
{
    struct Entry
    {
        juce::String kind; // "level", "angle" or "double"
        juce::String name;
        float value = 0.0f;
    };

    std::vector<Entry> entries;

    void attach (PannerComponent& panner)
    {
        panner.onSourceLevelChanged = [this] (const juce::String& name, float value) {
            entries.push_back ({"level", name, value});
        };
        panner.onPairAngleChanged = [this] (const juce::String& name, float value) {
            entries.push_back ({"angle", name, value});
        };
        panner.onSourceDoubleClicked = [this] (const juce::String& name) {
            entries.push_back ({"double", name, 0.0f});
        };
    }
};

inline constexpr int pannerWidth = 724;
inline constexpr int pannerHeight = 448;

// A point at an angle (degrees, positive = left of the front, as the speakers'
// azimuths) and a distance from the panner's centre.
inline juce::Point<float> pointAt (const PannerComponent& panner, double angleDegrees, double distance)
{
    const auto centre = panner.pannerCentre();
    const auto theta = -angleDegrees * juce::MathConstants<double>::pi / 180.0;
    return {centre.x + (float) (std::sin (theta) * distance), centre.y - (float) (std::cos (theta) * distance)};
}

// The distance from the centre at which a drag reads levelDb.
inline double distanceForLevel (double levelDb)
{
    return PannerComponent::levelToRadius (levelDb) * panner::radius;
}

// Where a speaker is drawn (its centre).
inline juce::Point<float> pointOfSpeaker (const PannerComponent& panner, const char* speakerName)
{
    const auto place = panner.speakerPosition (panner.findSpeakerIndex (speakerName));
    return {place.x, place.y};
}

inline double levelOf (const PannerComponent& panner, const char* speakerName)
{
    return panner.getSpeakers()[(size_t) panner.findSpeakerIndex (speakerName)].level;
}

inline double azimuthOf (const PannerComponent& panner, const char* speakerName)
{
    return panner.getSpeakers()[(size_t) panner.findSpeakerIndex (speakerName)].azimuth;
}

// Level values as the editor writes them in: (dB + 70) / 70.
inline float levelValue (double levelDb)
{
    return (float) ((levelDb + 70.0) / 70.0);
}

struct PannerFixture : ::testing::Test
{
    PannerComponent panner;
    PannerCallbackLog log;

    PannerFixture()
    {
        panner.setSize (pannerWidth, pannerHeight);
        log.attach (panner);
    }

    // Sets a group's level exactly, leaving the callback log empty.
    void setLevel (const char* group, double levelDb)
    {
        panner.setGroupLevel (group, levelDb);
        log.entries.clear();
    }

    void setAngle (const char* pair, double degrees)
    {
        panner.updatePairAngle (pair, (float) (1.0 - degrees / 180.0));
    }

    juce::Point<float> speakerPoint (const char* name) const
    {
        return pointOfSpeaker (panner, name);
    }
};
