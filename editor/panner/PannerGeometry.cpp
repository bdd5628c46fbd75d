/*
 * Maps the panner's model to screen positions and back. A speaker's level becomes a radius
 * fraction along a power curve, and its azimuth an angle measured from straight up. Muted speakers
 * instead share a small ring around the centre, and the legend rows stack upward from the bottom
 * edge. Hit tests reuse these positions to resolve a point to a legend row, a visible speaker or a
 * muted one.
 */
#include "PannerComponent.h"
#include "SourceGroups.h"
#include "SourceMute.h"
#include "theme/Theme.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// The level curve: t = 1 + dB/40 maps to the radius fraction t^1.7 * 0.86 + 0.14.
constexpr double curveExponent = 1.7;
constexpr double curveSpan = 1.0 - panner::innerFraction;

// Legend rows: six rows of 17 units at a pitch of 18, the last ending 8 above the bottom.
constexpr float legendX = 6.0f;
constexpr float legendWidth = 152.0f;
constexpr float legendRowHeight = 17.0f;
constexpr float legendRowPitch = 18.0f;
constexpr float legendBottomMargin = 8.0f;

// The legend lists the source groups in their order.
constexpr auto& legendOrder = source_group_names::inSourceOrder;
constexpr int legendRowCount = (int) std::size (legendOrder);

constexpr std::uint32_t neutralColour = themePalette.secondaryText;
} // namespace

// Goes by name alone, so any speaker named "LFE" is left out of hit tests and the muted ring.
bool PannerComponent::isShown (int speakerIndex) const
{
    return speakers[(size_t) speakerIndex].name != "LFE";
}

bool PannerComponent::isOnMutedRing (int speakerIndex) const
{
    return isShown (speakerIndex) && isMuted (speakers[(size_t) speakerIndex].level);
}

double PannerComponent::levelToRadius (double levelDb)
{
    if (isMuted (levelDb))
        return 0.0;

    // Levels above 0 dB clamp to t = 1, the outer edge; for example, -20 dB gives t = 0.5, and
    // 0.5^1.7 ≈ 0.308, so the fraction is 0.308 * 0.86 + 0.14 ≈ 0.405.
    const auto t = juce::jlimit (0.0, 1.0, 1.0 + levelDb / -panner::minEditLevelDb);
    return std::pow (t, curveExponent) * curveSpan + panner::innerFraction;
}

double PannerComponent::radiusToLevel (double fraction)
{
    // Any fraction inside the mute zone reads as muted; between the mute zone and the inner
    // fraction, u clamps to 0 and the result is the lowest editable level.
    if (fraction < panner::muteZoneFraction)
        return mutedLevelDb;

    const auto u = std::max ((fraction - panner::innerFraction) / curveSpan, 0.0);
    // The inverse of levelToRadius: a fraction of 0.405 gives u ≈ 0.308, then 0.308^(1/1.7) ≈ 0.5,
    // so the level is -20 dB.
    const auto level = std::pow (u, 1.0 / curveExponent) * -panner::minEditLevelDb + panner::minEditLevelDb;
    return juce::jlimit (panner::minEditLevelDb, panner::maxEditLevelDb, level);
}

juce::Point<float> PannerComponent::pannerCentre() const
{
    return {(float) getWidth() * 0.5f + 36.0f, (float) getHeight() * 0.5f + 4.0f};
}

SpeakerPlacement PannerComponent::speakerPosition (int speakerIndex) const
{
    const auto& speaker = speakers[(size_t) speakerIndex];
    const auto radius = (float) levelToRadius (speaker.level) * (float) panner::radius;
    // Azimuth is in degrees and negated, so 0 points straight up and positive angles go left: at
    // 30 degrees, x = centre - 0.5r and y = centre - 0.866r.
    const auto theta = -speaker.azimuth * juce::MathConstants<double>::pi / 180.0;
    const auto centre = pannerCentre();

    SpeakerPlacement placement;
    placement.x = (float) std::sin (theta) * radius + centre.x;
    placement.y = centre.y - (float) std::cos (theta) * radius;
    placement.radius = radius;
    placement.muted = isMuted (speaker.level);
    return placement;
}

juce::Point<float> PannerComponent::mutedRingPosition (int speakerIndex) const
{
    // The speaker's rank among ring speakers sets its slot, with slots spread evenly from the
    // right-hand side: with three muted, the second sits at 120 degrees. A speaker not on the ring
    // gets slot 0.
    int mutedCount = 0;
    int position = 0;
    for (int i = 0; i < (int) speakers.size(); ++i)
    {
        if (!isOnMutedRing (i))
            continue;
        if (i == speakerIndex)
            position = mutedCount;
        ++mutedCount;
    }

    const auto phi = (float) position * juce::MathConstants<float>::twoPi / (float) std::max (1, mutedCount);
    const auto centre = pannerCentre();
    return {std::cos (phi) * panner::mutedRingRadius + centre.x, std::sin (phi) * panner::mutedRingRadius + centre.y};
}

std::vector<LegendRow> PannerComponent::getLegendRows() const
{
    std::vector<LegendRow> rows;
    rows.reserve ((size_t) legendRowCount);

    const auto top = (float) getHeight() - legendBottomMargin - legendRowPitch * (float) legendRowCount;
    for (int i = 0; i < legendRowCount; ++i)
    {
        const juce::String name (legendOrder[(size_t) i]);
        const auto indexes = speakersOfGroup (name);
        // A group with no speakers falls back to the neutral colour.
        const auto colour = indexes.empty() ? neutralColour : speakers[(size_t) indexes.front()].colour;
        rows.push_back ({name, colour, {legendX, top + legendRowPitch * (float) i, legendWidth, legendRowHeight}});
    }
    return rows;
}

int PannerComponent::legendRowAt (juce::Point<float> point) const
{
    const auto rows = getLegendRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].bounds.contains (point))
            return (int) i;
    return -1;
}

int PannerComponent::speakerAt (juce::Point<float> point) const
{
    int best = -1;
    // Only speakers nearer than the hit radius count. Height pairs have a bias subtracted from
    // their score, so where they overlap ground speakers they win at similar distances.
    auto bestScore = panner::hitRadiusSquared;

    for (int j = 0; j < (int) speakers.size(); ++j)
    {
        if (!isShown (j))
            continue;

        const auto place = speakerPosition (j);
        // Muted speakers all sit at radius 0, so they are left to the ring search below.
        if (place.muted)
            continue;

        auto score = juce::square (place.x - point.x) + juce::square (place.y - point.y);
        if (findPairIndex (groupNameOf (j)) >= panner::firstHeightPair)
            score -= panner::heightHitBias;

        // A strict comparison keeps the earlier speaker on a tie.
        if (score < bestScore)
        {
            best = j;
            bestScore = score;
        }
    }

    if (best >= 0)
        return best;

    // Muted speakers sit on a small ring at the centre; inside the mute zone the nearest one is hit.
    const auto distance = pannerCentre().getDistanceFrom (point);
    if ((double) distance / panner::radius >= panner::muteZoneFraction)
        return -1;

    // No distance limit applies here: inside the mute zone the nearest ring speaker wins. With
    // none muted, -1 is returned.
    auto bestDistance = 1.0e9f;
    for (int j = 0; j < (int) speakers.size(); ++j)
    {
        if (!isOnMutedRing (j))
            continue;

        const auto q = mutedRingPosition (j);
        const auto d = juce::square (q.x - point.x) + juce::square (q.y - point.y);
        if (d < bestDistance)
        {
            best = j;
            bestDistance = d;
        }
    }
    return best;
}
