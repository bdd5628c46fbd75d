#pragma once

#include "OutputLayout.h"
#include "PannerFrameLook.h"
#include "PannerTypes.h"
#include "caching/CachedPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <map>
#include <vector>

// Top view of the twelve loudspeakers of the 7.1.4 layout, one for each output
// slot and in slot order. Each speaker sits at its azimuth and at a distance
// from the centre that shows its level; the five mirrored pairs and C are the
// source groups the user edits by mouse.
//
// The component's life and its tick are in PannerComponent.cpp, the model and
// geometry in PannerModel.cpp and PannerGeometry.cpp, the
// painting in PannerPainting.cpp and PannerLegend.cpp, the mouse gestures in
// PannerInteraction.cpp, with the focus (held or hovered speaker) they give.
class PannerComponent : public juce::Component, public juce::Timer
{
public:
    PannerComponent();
    ~PannerComponent() override;

    // Mouse gestures.
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Fades the goniometer dots and repaints; runs every 16 ms.
    void timerCallback() override;

    // A pair's angle changed by a drag; position = pairAngleNormalised.
    std::function<void (const juce::String& pairName, float position)> onPairAngleChanged;
    // A group's level changed by a drag, the wheel or a legend click; level = sourceLevelOfDb (dB).
    std::function<void (const juce::String& groupName, float level)> onSourceLevelChanged;
    // A speaker was double-clicked; reports its group.
    std::function<void (const juce::String& groupName)> onSourceDoubleClicked;
    // The mouse went down on a speaker, which the following drag moves, and
    // came up again; both report the speaker's group.
    std::function<void (const juce::String& groupName)> onSourceDragStarted;
    std::function<void (const juce::String& groupName)> onSourceDragEnded;

    // Written by the editor's "Meters" and "Goniometer" toggles.
    bool showMeters = true;
    bool showSourceDots = true;

    // What lies beneath the panner, painted in its coordinates. The panner
    // draws it into its static layer (the grid, the labels), once per size and
    // display scale, and is then opaque: it paints every pixel it touches, so
    // whatever is beneath need not be drawn again on each frame.
    // backdropChanged draws the layer afresh.
    //
    // A frame that looks as the one before it is copied from a picture of it,
    // and a repaint of the whole panner reaches the window only where the
    // frame would change (RepaintOnChange), so that a panner at rest costs
    // one pixel a frame. While meters and dots
    // move, the legend lies in a copy of the static layer that is drawn afresh
    // only when a level, an angle or the highlight changes.
    void setBackdrop (std::function<void (juce::Graphics&)> paintBackdrop);
    void backdropChanged();
    const CachedPicture& getStaticLayer() const
    {
        return staticLayer;
    }

    // Model.
    void buildDefaultLayout();
    const std::vector<Speaker>& getSpeakers() const
    {
        return speakers;
    }
    const std::vector<SpeakerPair>& getPairs() const
    {
        return pairs;
    }
    int findPairIndex (const juce::String& name) const;
    int findSpeakerIndex (const juce::String& name) const;
    std::vector<int> speakersOfGroup (const juce::String& name) const;
    juce::String groupNameOf (int speakerIndex) const;
    void setGroupLevel (const juce::String& groupName, double levelDb);
    void notifyLevelChanged (int speakerIndex);
    float pairAngleNormalised (int pairIndex) const;
    void notifyPairAngleChanged (int pairIndex);

    // Geometry.
    static double levelToRadius (double levelDb);
    static double radiusToLevel (double fraction);
    juce::Point<float> pannerCentre() const;
    SpeakerPlacement speakerPosition (int speakerIndex) const;
    juce::Point<float> mutedRingPosition (int speakerIndex) const;
    std::vector<LegendRow> getLegendRows() const;
    int legendRowAt (juce::Point<float> point) const;
    int speakerAt (juce::Point<float> point) const;
    // The info bubble of a speaker at anchor: above it, or below it near the top, kept inside the panner.
    static juce::Rectangle<float> infoBubbleBounds (juce::Point<float> anchor, float bubbleWidth, float componentWidth);

    // Written by the editor; none of these fires a callback.
    void updateSourceLevel (const juce::String& name, float value);
    void updatePairAngle (const juce::String& pairName, float value);
    // The meter of the speaker of an output slot: speaker i is slot i.
    void pushMeterLevel (OutputSlot slot, float linearPeak);
    void pushSourceSamples (const float* left, const float* right, int count);

    // State kept by the mouse handlers and the goniometer ring.
    int getSelectedSpeaker() const
    {
        return selectedSpeaker;
    }
    int getHoveredSpeaker() const
    {
        return hoveredSpeaker;
    }
    const juce::String& getHoveredRow() const
    {
        return hoveredRow;
    }
    const std::map<juce::String, double>& getRememberedLevels() const
    {
        return rememberedLevels;
    }
    const std::array<juce::Point<float>, panner::sourceDotCount>& getSourceDots() const
    {
        return sourceDots;
    }
    const std::array<float, panner::sourceDotCount>& getSourceDotIntensities() const
    {
        return sourceDotIntensities;
    }
    int getSourceDotWriteIndex() const
    {
        return sourceDotWriteIndex;
    }

private:
    std::vector<Speaker> speakers;
    std::vector<SpeakerPair> pairs;
    bool suppressCallbacks = false;
    int selectedSpeaker = -1;
    int hoveredSpeaker = -1;
    juce::String hoveredRow;
    std::map<juce::String, double> rememberedLevels;
    // The speaker that a run of wheel notches with the pointer at rest steps,
    // and where the pointer rests; -1 when no run is in progress.
    int wheelRunSpeaker = -1;
    juce::Point<float> wheelRunPosition;
    std::array<juce::Point<float>, panner::sourceDotCount> sourceDots{};
    int sourceDotWriteIndex = 0;
    float sourceDotDecay = 0.95f;
    std::array<float, panner::sourceDotCount> sourceDotIntensities{};
    std::function<void (juce::Graphics&)> backdrop;
    CachedPicture staticLayer;
    bool staticLayerWarns = false; // its mute zone shows a held speaker that is muted
    CachedPicture baseLayer;       // the static layer with the legend
    CachedPicture framePicture;
    PannerFrameLook lastFrameLook;
    // What the last repaint of the whole panner that went through asked for.
    PannerFrameLook repaintedLook;
    bool repaintedWarns = false;
    juce::Rectangle<int> repaintedBounds;
    bool layersRedrawn = true; // backdropChanged has drawn the layers afresh since

    bool isValidSpeaker (int index) const;
    bool isValidPair (int index) const;
    // The LFE speaker takes meter values but is never hit, listed or drawn.
    bool isShown (int speakerIndex) const;
    bool isOnMutedRing (int speakerIndex) const;
    // The speaker the mouse holds, else the one it hovers; -1 when neither.
    int focusSpeaker() const;
    void toggleGroupMute (const juce::String& groupName);
    // Whether a wheel notch or a move at this position belongs to the run of
    // notches in progress: the pointer has not moved since it started.
    bool continuesWheelRun (juce::Point<float> position) const;
    void endWheelRun();
    // The parts of a drag of the selected speaker; dx and dy are the pointer's offset from the centre.
    void dragLevel (double fraction, bool fine);
    void dragAngle (double dx, double dy);

    // Painting layers, in drawing order. What does not change from frame to
    // frame is drawn once into the static layer.
    bool selectedIsMuted() const;
    bool sourceDotsShown() const;
    PannerFrameLook currentFrameLook() const;
    // Where a repaint of the whole panner now would show anything but what the
    // last one that went through showed (all of it, the part around the
    // centre, or nothing); remembers what it answered for.
    juce::Rectangle<int> areaChangedSinceLastRepaint();
    void paintFrame (juce::Graphics& g);
    bool legendIsInBaseLayer() const;
    void drawBaseLayer (juce::Graphics& g);
    void drawStaticLayer (juce::Graphics& g);
    void paintStaticLayer (juce::Graphics& g) const;
    void drawGrid (juce::Graphics& g, juce::Point<float> centre) const;
    void drawMuteZone (juce::Graphics& g, juce::Point<float> centre) const;
    void drawGridLabels (juce::Graphics& g, juce::Point<float> centre) const;
    void drawSourceDots (juce::Graphics& g, float cx, float cy, float radius) const;
    void drawPairArcs (juce::Graphics& g, juce::Point<float> centre) const;
    void drawFocusLine (juce::Graphics& g, juce::Point<float> centre) const;
    void drawMutedDots (juce::Graphics& g) const;
    void drawSpeakers (juce::Graphics& g) const;
    void drawSpeaker (juce::Graphics& g, int index) const;
    juce::Rectangle<float> legendBounds() const;
    void drawLegend (juce::Graphics& g) const;
    void drawInfoBubble (juce::Graphics& g) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PannerComponent)
};
