/*
 * Paints the panner in cached layers. staticLayer holds the backdrop, grid, mute zone and labels;
 * baseLayer adds the legend to it when nothing later in the frame can reach the legend;
 * framePicture keeps a whole frame to reuse while nothing has changed. paint compares the current
 * PannerFrameLook with the previous one to decide which pictures to invalidate.
 * areaChangedSinceLastRepaint keeps its own copies of the look, warning and bounds so that it
 * reports only the area that needs repainting. Each frame draws, in order, the base layer,
 * goniometer dots, pair arcs, focus line, muted dots and speakers, then the legend if it is not
 * cached, and the info bubble.
 */
#include "PannerComponent.h"
#include "PannerDrawing.h"
#include "PannerText.h"
#include "SourceMute.h"
#include "theme/Theme.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace panner_drawing;

namespace
{
constexpr std::uint32_t outerRingColour = 0xff474853;
constexpr std::uint32_t angleLabelColour = themePalette.secondaryText;
constexpr std::uint32_t levelLabelColour = 0xff6f7280;
constexpr std::uint32_t warningColour = 0x00e85d75;
constexpr std::uint32_t heightBodyColour = themePalette.surface;
constexpr std::uint32_t floorNameColour = 0xff0b0c10;
constexpr std::uint32_t sourceDotColour = 0x00a0bee6;

constexpr float outerRadius = (float) panner::radius;
constexpr float muteZoneRadius = (float) (panner::muteZoneFraction * panner::radius);
constexpr float sourceDotRadius = 0.92f * outerRadius;
constexpr float minimumDotIntensity = 0.05f;
constexpr float sourceDotDiameter = 1.8f;
constexpr float floorSpeakerRadius = 13.0f;
constexpr float heightSpeakerRadius = 12.0f;
constexpr float haloGap = 2.0f;     // between a speaker and its halo at a silent meter
constexpr float haloGrowth = 14.0f; // the halo's growth from a silent to a full meter
// How far from the centre the speakers, arcs, dots and halos can draw.
constexpr float speakerReach = outerRadius + floorSpeakerRadius + haloGap + haloGrowth + 1.0f;
// The side of a square with the area of a dot.
const float sourceDotSide = sourceDotDiameter * std::sqrt (juce::MathConstants<float>::pi) * 0.5f;

// Each array gives a dash length then a gap length in pixels, passed to createDashedStroke as two
// entries.
const float shortDashes[] = {2.0f, 3.0f};
const float heightArcDashes[] = {4.0f, 4.0f};

// A point of the grid: angle in degrees clockwise from straight up.
juce::Point<float> pointAtAngle (juce::Point<float> centre, float angleDegrees, float radius)
{
    // Screen y grows downwards, hence the minus: 90 degrees lands radius pixels to the right of
    // the centre, and −90 the same distance to the left.
    const auto radians = juce::degreesToRadians (angleDegrees);
    return {centre.x + radius * std::sin (radians), centre.y - radius * std::cos (radians)};
}

juce::Colour whiteWithAlpha (float alpha)
{
    return juce::Colours::white.withAlpha (alpha);
}

// Turns the path into dash outlines and fills them, so dashed lines go through the same fillPath
// as solid shapes.
void fillDashed (juce::Graphics& g, const juce::Path& path, float thickness, const float* dashes)
{
    juce::Path dashed;
    juce::PathStrokeType (thickness).createDashedStroke (dashed, path, dashes, 2);
    panner_drawing::fillPath (g, dashed);
}

juce::String wholeDegrees (int degrees)
{
    return juce::String (degrees) + panner_text::degreeSign();
}

// Examples: 0 gives C, 180 gives ±180°, −30 gives −30° with the typographic minus sign, and 60
// gives 60°.
juce::String gridAngleLabel (int angle)
{
    if (angle == 0)
        return "C";
    if (angle == 180)
        return panner_text::plusMinus() + wholeDegrees (180);
    return (angle < 0 ? panner_text::minusSign() : juce::String()) + wholeDegrees (std::abs (angle));
}

bool isHeightPair (int pairIndex)
{
    return pairIndex >= panner::firstHeightPair;
}

// The meter value a speaker's halo shows: none (0) while the meters are hidden
// or the meter is all but silent, at most 1.
float haloMeter (const Speaker& speaker, bool showMeters)
{
    return showMeters && speaker.meter > 0.005f ? std::min (speaker.meter, 1.0f) : 0.0f;
}
} // namespace

void PannerComponent::resized()
{
}

// The component, and with it all three pictures, is opaque only when there is a backdrop, since
// only the backdrop fills the whole area.
void PannerComponent::setBackdrop (std::function<void (juce::Graphics&)> paintBackdrop)
{
    backdrop = std::move (paintBackdrop);
    setOpaque (backdrop != nullptr);
    for (auto* picture : {&staticLayer, &baseLayer, &framePicture})
        picture->setOpaque (isOpaque());
    // backdropChanged then drops all three pictures so that the next paint shows the new backdrop.
    backdropChanged();
}

void PannerComponent::backdropChanged()
{
    for (auto* picture : {&staticLayer, &baseLayer, &framePicture})
        picture->invalidate();
    // This flag makes the next areaChangedSinceLastRepaint report the whole component.
    layersRedrawn = true;
    repaint();
}

// Returns the whole bounds, a square of side 2 × speakerReach around the centre cut to the bounds,
// or an empty rectangle. Its repainted copies are separate from paint's lastFrameLook, so calling
// it does not affect what paint caches.
juce::Rectangle<int> PannerComponent::areaChangedSinceLastRepaint()
{
    // Anything that a frame shows is in its look, the mute zone's warning, the
    // size and the layers. Meters and fading dots, which change on every frame
    // while audio plays, draw only within the speakers' reach of the centre.
    auto look = currentFrameLook();
    const auto warns = selectedIsMuted();
    // std::exchange reads the flag and clears it in one step, so each redraw is reported once.
    const auto redrawn = std::exchange (layersRedrawn, false);
    const auto wholeFrameChanged = redrawn || !(look.model == repaintedLook.model) || warns != repaintedWarns ||
                                   getLocalBounds() != repaintedBounds;
    // While any dot remains visible it keeps fading, so every call counts the moving parts as
    // changed.
    const auto movingPartsChanged = look.sourceDotsShown || !(look == repaintedLook);

    repaintedLook = std::move (look);
    repaintedWarns = warns;
    repaintedBounds = getLocalBounds();

    if (wholeFrameChanged)
        return getLocalBounds();

    if (!movingPartsChanged)
        return {};

    const auto centre = pannerCentre();
    return juce::Rectangle<float> (
               centre.x - speakerReach, centre.y - speakerReach, 2.0f * speakerReach, 2.0f * speakerReach)
        .getSmallestIntegerContainer()
        .getIntersection (getLocalBounds());
}

bool PannerComponent::selectedIsMuted() const
{
    return selectedSpeaker >= 0 && isMuted (speakers[(size_t) selectedSpeaker].level);
}

bool PannerComponent::sourceDotsShown() const
{
    // Dots under minimumDotIntensity are not drawn, so once every dot has faded below it, frames
    // can be reused again.
    return showSourceDots && std::any_of (sourceDotIntensities.begin(),
                                          sourceDotIntensities.end(),
                                          [] (float intensity) { return intensity >= minimumDotIntensity; });
}

// Halos are kept outside look.model, so a moving meter repaints only the speakers' square and
// never drops the cached base layer.
PannerFrameLook PannerComponent::currentFrameLook() const
{
    PannerFrameLook look;
    for (const auto& speaker : speakers)
    {
        look.model.placements.emplace_back (speaker.azimuth, speaker.level);
        look.halos.push_back (haloMeter (speaker, showMeters));
    }

    look.model.selectedSpeaker = selectedSpeaker;
    look.model.hoveredSpeaker = hoveredSpeaker;
    look.model.hoveredRow = hoveredRow;
    look.sourceDotsShown = sourceDotsShown();
    return look;
}

void PannerComponent::paint (juce::Graphics& g)
{
    // The mute zone turns red while the held speaker is muted: the static
    // layer is drawn afresh when the user drags into the zone or out of it.
    if (staticLayerWarns != selectedIsMuted())
    {
        staticLayerWarns = selectedIsMuted();
        staticLayer.invalidate();
        baseLayer.invalidate();
    }

    auto look = currentFrameLook();
    // The base layer's legend shows levels and hover, and the model holds both, so any model
    // change drops it.
    if (!(look.model == lastFrameLook.model))
        baseLayer.invalidate();

    // A frame is reused only when no dots are visible and the whole look, halos included, matches
    // the previous one.
    const auto unchanged = !look.sourceDotsShown && look == lastFrameLook;
    lastFrameLook = std::move (look);

    if (unchanged)
    {
        // framePicture.draw is handed paintFrame as the way to fill the picture when it has been
        // invalidated.
        framePicture.draw (
            g, getLocalBounds(), [this] (juce::Graphics& frame) { paintFrame (frame); }, pixelOriginOf (*this, g));
    }
    else
    {
        // A changed frame is painted straight to g and the picture is dropped, so the next
        // unchanged frame rebuilds it.
        framePicture.invalidate();
        paintFrame (g);
    }
}

void PannerComponent::paintFrame (juce::Graphics& g)
{
    // The drawing order is the stacking order: dots lie under the arcs and focus line, those lie
    // under the speakers, and the legend and bubble go on top.
    const auto centre = pannerCentre();
    drawBaseLayer (g);
    drawSourceDots (g, centre.x, centre.y, sourceDotRadius);
    drawPairArcs (g, centre);
    drawFocusLine (g, centre);
    drawMutedDots (g);
    drawSpeakers (g);

    if (!legendIsInBaseLayer())
        drawLegend (g);

    if (focusSpeaker() >= 0)
        drawInfoBubble (g);
}

// The legend comes after the speakers, but nothing drawn between the static
// layer and the legend reaches the legend's corner (at the editor's size; a
// panner too small for that draws it in its turn), so it can lie in the layer
// beneath.
bool PannerComponent::legendIsInBaseLayer() const
{
    // getConstrainedPoint gives the point of the legend's bounds, widened by a pixel, that is
    // nearest the centre, or the centre itself when it lies inside them; the legend can be cached
    // only if that point is farther than speakerReach.
    const auto centre = pannerCentre();
    return legendBounds().expanded (1.0f).getConstrainedPoint (centre).getDistanceFrom (centre) > speakerReach;
}

void PannerComponent::drawBaseLayer (juce::Graphics& g)
{
    // When the legend cannot be cached, baseLayer is not used at all and paintFrame draws the
    // legend after the speakers.
    if (!legendIsInBaseLayer())
    {
        drawStaticLayer (g);
        return;
    }

    baseLayer.draw (
        g,
        getLocalBounds(),
        [this] (juce::Graphics& base)
        {
            drawStaticLayer (base);
            drawLegend (base);
        },
        pixelOriginOf (*this, g));
}

void PannerComponent::drawStaticLayer (juce::Graphics& g)
{
    staticLayer.draw (
        g, getLocalBounds(), [this] (juce::Graphics& layer) { paintStaticLayer (layer); }, pixelOriginOf (*this, g));
}

// The layers below the goniometer dots.
void PannerComponent::paintStaticLayer (juce::Graphics& g) const
{
    if (backdrop != nullptr)
    {
        // The saved state keeps the backdrop's clip, transform and colour changes from reaching
        // the grid.
        const juce::Graphics::ScopedSaveState savedState (g);
        backdrop (g);
    }

    const auto centre = pannerCentre();
    drawGrid (g, centre);
    drawMuteZone (g, centre);

    g.setColour (juce::Colour (outerRingColour));
    drawCircle (g, centre, outerRadius, 1.5f);
    g.setColour (whiteWithAlpha (0.22f));
    // A short tick crosses the ring's bottom edge, reaching 5 pixels to either side of it.
    drawLine (g, {centre.x, centre.y + outerRadius - 5.0f, centre.x, centre.y + outerRadius + 5.0f}, 1.0f);

    drawGridLabels (g, centre);
}

// Draws twelve spokes 30 degrees apart, brighter at 0, 90, 180 and 270. It also draws rings at the
// listed levels, brighter at multiples of 6 dB, each at levelToRadius's fraction of the outer
// radius.
void PannerComponent::drawGrid (juce::Graphics& g, juce::Point<float> centre) const
{
    for (int angle = 0; angle < 360; angle += 30)
    {
        g.setColour (whiteWithAlpha (angle % 90 == 0 ? 0.1f : 0.06f));
        drawLine (g, {centre, pointAtAngle (centre, (float) angle, outerRadius)}, 1.0f);
    }

    for (const auto levelDb : {-3, -6, -9, -12, -15, -18, -21, -24, -30, -36})
    {
        g.setColour (whiteWithAlpha (levelDb % 6 == 0 ? 0.14f : 0.06f));
        drawCircle (g, centre, (float) levelToRadius (levelDb) * outerRadius, 1.0f);
    }
}

void PannerComponent::drawMuteZone (juce::Graphics& g, juce::Point<float> centre) const
{
    // The fill takes the warning tint at 0.16 alpha while the selected speaker is muted; paint
    // redraws the static layer when that state changes.
    g.setColour (selectedIsMuted() ? colourWithAlpha (warningColour, 0.16f) : whiteWithAlpha (0.035f));
    fillCircle (g, centre, muteZoneRadius);

    juce::Path outline;
    outline.addEllipse (
        centre.x - muteZoneRadius, centre.y - muteZoneRadius, muteZoneRadius * 2.0f, muteZoneRadius * 2.0f);
    g.setColour (whiteWithAlpha (0.12f));
    fillDashed (g, outline, 1.0f, shortDashes);
}

void PannerComponent::drawGridLabels (juce::Graphics& g, juce::Point<float> centre) const
{
    g.setFont (makeThemeFont (10.5f, juce::Font::plain));
    g.setColour (juce::Colour (angleLabelColour));
    // Twelve labels run from −150 to 180 degrees. The labels for 0 and 180 are centred 197 pixels
    // out; the others sit 207 pixels out, ending at their point for negative angles and starting
    // at it for positive ones.
    for (int angle = -150; angle <= 180; angle += 30)
    {
        const auto onAxis = angle == 0 || angle == 180;
        const auto at = pointAtAngle (centre, (float) angle, onAxis ? 197.0f : 207.0f);
        const auto text = gridAngleLabel (angle);

        if (onAxis)
            g.drawText (text,
                        juce::Rectangle<float> (at.x - 25.0f, at.y - (angle == 0 ? 7.0f : 5.0f), 50.0f, 14.0f),
                        juce::Justification::centred,
                        true);
        else if (angle < 0)
            g.drawText (text,
                        juce::Rectangle<float> (at.x - 50.0f, at.y - 7.0f, 50.0f, 14.0f),
                        juce::Justification::centredRight,
                        true);
        else
            g.drawText (
                text, juce::Rectangle<float> (at.x, at.y - 7.0f, 50.0f, 14.0f), juce::Justification::centredLeft, true);
    }

    g.setFont (makeThemeFont (9.5f, juce::Font::plain));
    g.setColour (juce::Colour (levelLabelColour));
    // Each level label sits just to the right of the vertical axis, in a 12-pixel box that ends
    // where its ring crosses that axis below the centre.
    for (const auto levelDb : {0, -6, -12, -18, -24, -30})
    {
        const auto radius = (float) levelToRadius (levelDb) * outerRadius;
        const auto text = levelDb == 0 ? juce::String ("0 dB") : panner_text::minusSign() + juce::String (-levelDb);
        g.drawText (text,
                    juce::Rectangle<float> (centre.x + 4.0f, centre.y + radius - 12.0f, 40.0f, 12.0f),
                    juce::Justification::centredLeft,
                    true);
    }
}

void PannerComponent::drawSourceDots (juce::Graphics& g, float cx, float cy, float radius) const
{
    if (!showSourceDots)
        return;

    // At full scale, a mid value of 1 reaches 90% of the given radius.
    const auto scale = 0.9f * radius;
    const auto radiusSquared = radius * radius;
    for (size_t i = 0; i < sourceDots.size(); ++i)
    {
        const auto intensity = sourceDotIntensities[i];
        if (intensity < minimumDotIntensity)
            continue;

        // Mid points to the front, a left-heavy side to the left; the side axis is stretched twice.
        const auto x = cx - 2.0f * scale * sourceDots[i].y;
        // Example: a left-only sample with L = 0.5 has mid and side both 0.25, so it lands 0.45 ×
        // radius to the left of the centre and 0.225 × radius above it, inside the disc.
        const auto y = cy - scale * sourceDots[i].x;
        const auto inside = juce::square (x - cx) + juce::square (y - cy) <= radiusSquared; // false for NaN samples
        if (!inside)
            continue;

        // A dot is about two pixels across, where a square of the disc's area looks the same as
        // the disc; the renderer fills a rectangle many times faster than any path.
        g.setColour (colourWithAlpha (sourceDotColour, 0.4f * intensity));
        g.fillRect (juce::Rectangle<float> (sourceDotSide, sourceDotSide).withCentre ({x, y}));
    }
}

// Each pair's arc runs through the front, from the left speaker's angle to its mirror, at that
// speaker's radius; addCentredArc measures angles from 12 o'clock, as pointAtAngle does.
void PannerComponent::drawPairArcs (juce::Graphics& g, juce::Point<float> centre) const
{
    for (size_t p = 0; p < pairs.size(); ++p)
    {
        const auto leftIndex = pairs[p].leftIndex;
        if (leftIndex < 0)
            continue;

        const auto place = speakerPosition (leftIndex);
        // A muted pair has no arc, since its speakers sit on the muted ring.
        if (place.muted)
            continue;

        const auto& left = speakers[(size_t) leftIndex];
        const auto theta = (float) juce::degreesToRadians (std::abs (left.azimuth));
        juce::Path arc;
        arc.addCentredArc (centre.x, centre.y, place.radius, place.radius, 0.0f, -theta, theta, true);

        // The arc is dimmed only while some other row is hovered.
        const auto dimmed = hoveredRow.isNotEmpty() && hoveredRow != pairs[p].name;
        g.setColour (colourWithAlpha (left.colour, dimmed ? 0.35f : 0.87f));
        // Height pairs get a dashed arc and floor pairs a solid one.
        if (isHeightPair ((int) p))
            fillDashed (g, arc, 1.8f, heightArcDashes);
        else
            panner_drawing::strokePath (
                g, arc, juce::PathStrokeType (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}

void PannerComponent::drawFocusLine (juce::Graphics& g, juce::Point<float> centre) const
{
    // No line is drawn when nothing has focus or when the focused speaker sits on the muted ring.
    const auto focus = focusSpeaker();
    if (focus < 0)
        return;

    const auto place = speakerPosition (focus);
    if (place.muted)
        return;

    juce::Path line;
    line.startNewSubPath (centre);
    line.lineTo (place.x, place.y);
    g.setColour (colourWithAlpha (speakers[(size_t) focus].colour, 0.35f));
    fillDashed (g, line, 1.0f, shortDashes);
}

void PannerComponent::drawMutedDots (juce::Graphics& g) const
{
    const auto focus = focusSpeaker();
    for (int i = 0; i < (int) speakers.size(); ++i)
    {
        // Each speaker on the muted ring shows as a 3-pixel dot, bright while its row is hovered
        // or it has focus.
        if (!isOnMutedRing (i))
            continue;

        const auto highlighted = hoveredRow == groupNameOf (i) || i == focus;
        g.setColour (colourWithAlpha (speakers[(size_t) i].colour, highlighted ? 0.95f : 0.45f));
        fillCircle (g, mutedRingPosition (i), 3.0f);
    }
}

void PannerComponent::drawSpeakers (juce::Graphics& g) const
{
    // Heights are drawn last so that they lie on top of the floor.
    for (const auto heights : {false, true})
        for (int i = 0; i < (int) speakers.size(); ++i)
            if (isHeightPair (speakers[(size_t) i].pairIndex) == heights && isShown (i) &&
                !isMuted (speakers[(size_t) i].level))
                drawSpeaker (g, i);
}

void PannerComponent::drawSpeaker (juce::Graphics& g, int index) const
{
    const auto& speaker = speakers[(size_t) index];
    const auto place = speakerPosition (index);
    const juce::Point<float> at (place.x, place.y);
    const auto height = isHeightPair (speaker.pairIndex);
    const auto size = height ? heightSpeakerRadius : floorSpeakerRadius;

    const auto group = groupNameOf (index);
    // The speaker is dimmed while another row is hovered, unless its group holds the focus.
    const auto dimmed = hoveredRow.isNotEmpty() && hoveredRow != group && groupNameOf (focusSpeaker()) != group;
    const auto alpha = dimmed ? 0.4f : 1.0f;

    if (const auto meter = haloMeter (speaker, showMeters); meter > 0.0f)
    {
        // The halo has radius size + 2 + 14 × meter and alpha 0.12 + 0.24 × meter; a floor speaker
        // at meter 0.5 gets a radius of 22 and an alpha of 0.24.
        g.setColour (colourWithAlpha (speaker.colour, (0.12f + 0.24f * meter) * alpha));
        fillCircle (g, at, size + haloGap + haloGrowth * meter);
    }

    if (height)
    {
        g.setColour (colourWithAlpha (heightBodyColour, alpha));
        fillCircle (g, at, size);
        g.setColour (colourWithAlpha (speaker.colour, alpha));
        drawCircle (g, at, size - 1.2f, 2.4f);
    }
    else
    {
        g.setColour (colourWithAlpha (speaker.colour, alpha));
        fillCircle (g, at, size);
    }

    if (index == focusSpeaker())
    {
        g.setColour (juce::Colours::white);
        drawCircle (g, at, size + 3.0f, 1.5f);
    }

    // Names of two letters or fewer use the larger font. The name is dark on a filled floor
    // speaker and coloured on a height speaker's body.
    g.setFont (makeThemeFont (speaker.name.length() <= 2 ? 9.5f : 8.5f, juce::Font::bold));
    g.setColour (colourWithAlpha (height ? speaker.colour : floorNameColour, alpha));
    g.drawText (speaker.name,
                juce::Rectangle<float> (place.x - 16.0f, place.y - 6.5f, 32.0f, 14.0f),
                juce::Justification::centred,
                false);
}
