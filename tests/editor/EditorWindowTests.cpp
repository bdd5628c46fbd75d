// The editor window: its size, the layout of its children in design units,
// which control takes a click, what a new window shows, and the overlay that
// an environment variable opens.

#include "EditorTestSupport.h"
#include "RenderTestSupport.h"
#include "caching/CachedComponentPicture.h"
#include "theme/SpeakerColours.h"

#include <cstdlib>

namespace
{
namespace id = parameter_ids;

// Only an exact scale of 1.2 passes, so any added translation or rotation fails. 1.2 is the window
// over the design size: 740 × 1.2 = 888 and 600 × 1.2 = 720.
bool isUniformDesignScale (const juce::AffineTransform& transform)
{
    return transform == juce::AffineTransform::scale (1.2f);
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnvironmentVariable
{
public:
    // The earlier value is copied into a std::string because the pointer getenv returns may no
    // longer be valid after the setenv below.
    ScopedEnvironmentVariable (const char* nameToSet, const char* value) : name (nameToSet)
    {
        if (const auto* previous = std::getenv (name))
            previousValue = previous;

        // A null value unsets the variable, which lets a case tell "unset" apart from an empty
        // string.
        if (value != nullptr)
            ::setenv (name, value, 1);
        else
            ::unsetenv (name);
    }

    // The earlier value is put back, or the variable removed if it had none, so one case's setting
    // does not reach the next case or test.
    ~ScopedEnvironmentVariable()
    {
        if (previousValue.has_value())
            ::setenv (name, previousValue->c_str(), 1);
        else
            ::unsetenv (name);
    }

private:
    // Only the pointer is kept, so the name passed in must outlive the object; a string literal
    // does.
    const char* name;
    std::optional<std::string> previousValue;
};
} // namespace

using EditorWindow = EditorFixture;

TEST_F (EditorWindow, IsAFixedWindowOf888By720)
{
    auto& window = openEditor();
    EXPECT_EQ (window.getWidth(), 888);
    EXPECT_EQ (window.getHeight(), 720);
    EXPECT_FALSE (window.isResizable());
}

TEST_F (EditorWindow, ChildrenLieAtTheirDesignBoundsUnderAUniformScale)
{
    openEditor();
    auto& v = view();

    // These bounds are in design units, in the editor's coordinates before each child's 1.2
    // transform.
    const std::pair<juce::Component*, juce::Rectangle<int>> fixed[] = {
        {&v.prevPresetButton(), {102, 8, 20, 24}},
        {&v.presetBox(), {126, 8, 182, 24}},
        {&v.nextPresetButton(), {312, 8, 20, 24}},
        {&v.savePresetButton(), {340, 8, 56, 24}},
        {&v.settingsButton(), {702, 6, 28, 28}},
        {&v.panner(), {8, 42, 724, 448}},
        {&v.keepLRToggle(), {16, 50, 112, 26}},
        {&v.goniometerToggle(), {590, 50, 134, 26}},
        {&v.metersToggle(), {480, 50, 104, 26}}, // 110 units left of the goniometer toggle
        {&v.lfeModeBox(), {570, 456, 150, 24}},
    };
    for (const auto& [child, bounds] : fixed)
        EXPECT_EQ (child->getBounds(), bounds) << child->getName();

    // The slider row: column i starts at x = 24 + 101 i, in the order of the captions.
    const auto sliders = v.visibleSliders();
    const juce::Slider* columnOrder[] = {&v.divergenceSlider(),
                                         &v.tiltSlider(),
                                         &v.heightSlider(),
                                         &v.ambianceSlider(),
                                         &v.lfeGainSlider(),
                                         &v.cutoffSlider(),
                                         &v.outputSlider()};
    // For example, column 3 (ambiance) starts at x = 24 + 303 = 327. Its 93-wide value label sits
    // at y 533 and its 85-wide slider just below, at y 560.
    for (int column = 0; column < 7; ++column)
    {
        auto& slider = *sliders[(size_t) column];
        EXPECT_EQ (&slider, columnOrder[column]);
        const auto x = 24 + 101 * column;
        EXPECT_EQ (v.valueLabel (slider).getBounds(), juce::Rectangle<int> (x, 533, 93, 24)) << column;
        EXPECT_EQ (slider.getBounds(), juce::Rectangle<int> (x, 560, 85, 22)) << column;
    }

    // Each direct child of the editor carries the scale in its own transform, so getBounds stays
    // in design units.
    for (auto* child : v.editor.getChildren())
        EXPECT_TRUE (isUniformDesignScale (child->getTransform())) << child->getName();

    // The panner covers the window area (9.6, 50.4, 868.8, 537.6).
    const auto pannerArea = v.editor.getLocalArea (&v.panner(), v.panner().getLocalBounds().toFloat());
    // Each expected figure is the design bound times 1.2: 8 → 9.6, 42 → 50.4, 724 → 868.8 and 448
    // → 537.6.
    EXPECT_NEAR (pannerArea.getX(), 9.6f, 1e-4f);
    EXPECT_NEAR (pannerArea.getY(), 50.4f, 1e-4f);
    EXPECT_NEAR (pannerArea.getWidth(), 868.8f, 1e-3f);
    EXPECT_NEAR (pannerArea.getHeight(), 537.6f, 1e-3f);
}

TEST_F (EditorWindow, ValueLabelsUseTheBoldThemeFontLeftCentred)
{
    openEditor();
    for (auto* slider : view().visibleSliders())
    {
        auto& label = view().valueLabel (*slider);
        EXPECT_EQ (label.getFont().getTypefaceName(), "Mulish");
        EXPECT_TRUE (label.getFont().isBold());
        EXPECT_FLOAT_EQ (label.getFont().getHeight(), 19.0f);
        EXPECT_EQ (label.getJustificationType(), juce::Justification::centredLeft);
    }
}

TEST_F (EditorWindow, ControlsOverThePannerTakeTheClick)
{
    auto& window = openEditor();
    window.setVisible (true);
    auto& v = view();

    // The casts give the initializer list one element type. Each centre is mapped into window
    // coordinates through the control's transform. The hit may be the control or a child of it, as
    // a combo box can contain components.
    for (juce::Component* control : {static_cast<juce::Component*> (&v.keepLRToggle()),
                                     static_cast<juce::Component*> (&v.metersToggle()),
                                     static_cast<juce::Component*> (&v.goniometerToggle()),
                                     static_cast<juce::Component*> (&v.lfeModeBox())})
    {
        const auto centre = window.getLocalPoint (control, control->getLocalBounds().getCentre());
        auto* hit = window.getComponentAt (centre);
        EXPECT_TRUE (hit == control || control->isParentOf (hit)) << control->getName();
    }

    // Elsewhere over the panner, the panner takes it.
    EXPECT_EQ (window.getComponentAt (window.getLocalPoint (&v.panner(), juce::Point<int> (362, 224))), &v.panner());
}

TEST_F (EditorWindow, ThePresetBoxNeverTakesTheKeyboard)
{
    // Arrow keys meant for the host must not step through the presets: the
    // box neither asks for the keyboard nor takes it when clicked.
    openEditor();
    EXPECT_FALSE (view().presetBox().getWantsKeyboardFocus());
    EXPECT_FALSE (view().presetBox().getMouseClickGrabsKeyboardFocus());
}

TEST_F (EditorWindow, ShowsTheProcessorsValuesBeforeAnyTimerTick)
{
    // Every parameter is set before the editor exists, and no tick runs before the checks. The
    // values must therefore be read when the editor is built.
    setParameter (id::spread, 30.0f);
    setParameter (id::tilt, -0.5f);
    setParameter (id::keepLR, 0.0f);
    setParameter (id::ambiance, 0.25f);
    setParameter (id::heightLevel, -12.5f);
    setParameter (id::lfeMode, 2.0f);
    setParameter (id::lfeFreq, 100.0f);
    setParameter (id::lfeGain, -3.5f);
    setParameter (id::outGain, -6.0f);
    setParameter (id::weightLsRs, -20.0f);

    openEditor();
    auto& v = view();

    EXPECT_DOUBLE_EQ (v.divergenceSlider().getValue(), 30.0);
    EXPECT_DOUBLE_EQ (v.tiltSlider().getValue(), -0.5);
    EXPECT_FALSE (v.keepLRToggle().getToggleState());
    // A parameter of 0.25 shows as -0.5, so this slider shows a converted value rather than the
    // raw one.
    EXPECT_DOUBLE_EQ (v.ambianceSlider().getValue(), -0.5);
    EXPECT_DOUBLE_EQ (v.heightSlider().getValue(), -12.5);
    // An LFE mode of 2 selects item id 3, one above the value, as in the sync tests.
    EXPECT_EQ (v.lfeModeBox().getSelectedId(), 3);
    EXPECT_DOUBLE_EQ (v.cutoffSlider().getValue(), 100.0);
    EXPECT_DOUBLE_EQ (v.lfeGainSlider().getValue(), -3.5);
    EXPECT_DOUBLE_EQ (v.outputSlider().getValue(), -6.0);

    const juce::String minus = juce::String::charToString (0x2212);
    EXPECT_EQ (v.valueLabel (v.outputSlider()).getText(), minus + "6.0 dB");
    EXPECT_EQ (v.valueLabel (v.divergenceSlider()).getText(), "30.0" + juce::String::charToString (0x00b0));

    // The panner shows the effective values: divergence moves every pair.
    const auto effective = processor.computeEffectiveValues();
    const auto& panner = v.panner();
    const auto& ls = panner.getSpeakers()[(size_t) panner.findSpeakerIndex ("Ls")];
    EXPECT_NEAR (ls.azimuth, effective.corrLsRs * 180.0f, 1e-3);
    EXPECT_NEAR (ls.level, effective.weightLsRs, 1e-3);
}

TEST_F (EditorWindow, ANewWindowShowsMetersAndGoniometerAgain)
{
    openEditor();
    view().metersToggle().triggerClick();
    view().goniometerToggle().triggerClick();
    runMessageLoop();
    ASSERT_FALSE (view().panner().showMeters);
    ASSERT_FALSE (view().goniometerEnabled());
    ASSERT_FALSE (view().panner().showSourceDots);
    // The toggles' state does not survive closing: a new editor starts with meters, goniometer and
    // source dots all on again.
    closeEditor();

    openEditor();
    EXPECT_TRUE (view().metersToggle().getToggleState());
    EXPECT_TRUE (view().goniometerToggle().getToggleState());
    EXPECT_TRUE (view().panner().showMeters);
    EXPECT_TRUE (view().goniometerEnabled());
    EXPECT_TRUE (view().panner().showSourceDots);
}

TEST_F (EditorWindow, TheSnapVariableOpensTheShortcutsOverlay)
{
    // An unset or empty variable leaves the overlay closed. Any non-empty value opens it, "0"
    // included.
    const std::pair<const char*, bool> cases[] = {{nullptr, false}, {"", false}, {"0", true}, {"1", true}};

    for (const auto& [value, opens] : cases)
    {
        // Declared inside the loop, the variable is restored at the end of each case, after
        // closeEditor.
        const ScopedEnvironmentVariable variable ("VANTOR_SNAP_SHORTCUTS", value);
        openEditor();
        auto* overlay = view().shortcutsPanel();
        EXPECT_EQ (overlay != nullptr, opens) << (value == nullptr ? "unset" : value);

        if (overlay != nullptr)
        {
            // 740 × 600 design units under the 1.2 scale cover the whole 888 × 720 window.
            EXPECT_EQ (overlay->getBounds(), juce::Rectangle<int> (0, 0, 740, 600));
            // Being the last child puts the overlay above every other child.
            EXPECT_EQ (view().editor.getChildren().getLast(), overlay);
            EXPECT_TRUE (isUniformDesignScale (overlay->getTransform()));
        }
        closeEditor();
    }
}

TEST_F (EditorWindow, RendersAtTheSizeTheUserSees)
{
    auto& window = openEditor();
    view().tick();
    // A scale of 1.0 makes snapshot pixels match window pixels one to one.
    const auto image = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
    render_test::save (image, "editor_window");

    ASSERT_EQ (image.getWidth(), 888);
    ASSERT_EQ (image.getHeight(), 720);

    // What the user sees, each part at its place in window pixels: design
    // units times 1.2. A speaker lies where the processor's values put it
    // about the panner's centre, (406, 270) in design units; it is looked at
    // below its name, inside its body.
    const auto pixelsOf = [] (juce::Rectangle<float> designArea)
    { return (designArea * 1.2f).getSmallestIntegerContainer(); };
    const auto speakerBody = [&] (float azimuthDegrees, float levelDb)
    {
        // The level's radius times 180 gives design units. Azimuth 0 points straight up from the
        // centre, and positive azimuths move left, since x subtracts the sine. The extra 10 looks
        // below the speaker's name.
        const auto radius = (float) PannerComponent::levelToRadius (levelDb) * 180.0f;
        const auto theta = juce::degreesToRadians (azimuthDegrees);
        const juce::Point<float> designPoint (406.0f - radius * std::sin (theta),
                                              270.0f - radius * std::cos (theta) + 10.0f);
        return pixelsOf (juce::Rectangle<float> (4.0f, 4.0f).withCentre (designPoint));
    };
    const auto effective = processor.computeEffectiveValues();
    const auto areaOf = [] (const juce::Rectangle<int>& area) { return area.getWidth() * area.getHeight(); };

    struct Part
    {
        const char* what;
        juce::Rectangle<int> area;
        juce::Colour colour;
        int tolerance;
        int atLeast; // pixels of the area near the colour
    };
    // This region must be entirely the background colour: atLeast is its full pixel count.
    const auto background = pixelsOf ({575.0f, 4.0f, 115.0f, 30.0f}); // between the layout text and the "..."
    const Part parts[] = {
        {"background", background, juce::Colour (0xff1e1e21u), 4, areaOf (background)},
        {"title", pixelsOf ({14.0f, 0.0f, 90.0f, 40.0f}), juce::Colours::white, 60, 30},
        {"output layout", pixelsOf ({470.0f, 0.0f, 100.0f, 40.0f}), juce::Colour (themePalette.secondaryText), 40, 10},
        {"Keep L/R on", pixelsOf ({16.0f, 50.0f, 112.0f, 26.0f}), juce::Colour (switchOnColour), 10, 30},
        {"speaker L",
         speakerBody (effective.corrLR * 180.0f, effective.weightLR),
         juce::Colour (speaker_colours::front),
         10,
         16},
        {"speaker C", speakerBody (0.0f, effective.weightC), juce::Colour (speaker_colours::centre), 10, 16},
        {"speaker Ls",
         speakerBody (effective.corrLsRs * 180.0f, effective.weightLsRs),
         juce::Colour (speaker_colours::surround),
         10,
         16},
        {"Height's fill",
         pixelsOf ({226.0f, 560.0f, 85.0f, 22.0f}),
         juce::Colour (speaker_colours::frontHeight),
         10,
         40},
        {"Height's value", pixelsOf ({226.0f, 533.0f, 93.0f, 24.0f}), juce::Colour (themePalette.text), 40, 30},
        {"Output's caption", pixelsOf ({630.0f, 510.0f, 85.0f, 20.0f}), juce::Colours::white, 60, 20},
    };

    // Each part passes when at least atLeast pixels in its area lie within the tolerance of its
    // colour.
    for (const auto& part : parts)
    {
        EXPECT_GE (render_test::countNear (image, part.area, part.colour, part.tolerance), part.atLeast)
            << part.what << " in " << part.area.toString();
    }
}

TEST_F (EditorWindow, TheHeaderFollowsTheOutputLayout)
{
    auto& window = openEditor();
    const auto header = [&window] {
        // Only the top 48 pixels, the header strip, are captured. Converting to RGB lets the
        // pixels be compared without alpha.
        return window.createComponentSnapshot ({0, 0, 888, 48}, true, 1.0f).convertedToFormat (juce::Image::RGB);
    };
    view().tick();
    const auto before = header();

    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (juce::AudioChannelSet::stereo());
    layout.outputBuses.add (juce::AudioChannelSet::create5point1());
    // Switching the output from the default to 5.1 must change the header's layout text.
    ASSERT_TRUE (processor.setBusesLayout (layout));
    view().tick();
    const auto after = header();

    int differing = 0;
    for (int y = 0; y < before.getHeight(); ++y)
        for (int x = 0; x < before.getWidth(); ++x)
            differing += before.getPixelAt (x, y) != after.getPixelAt (x, y) ? 1 : 0;
    // More than 20 differing pixels shows the text changed, not just a stray pixel.
    EXPECT_GT (differing, 20) << "the header still names the old layout";
}

TEST_F (EditorWindow, ThePannerDrawsWhatLiesBeneathItOncePerOutputLayout)
{
    auto& window = openEditor();
    auto& panner = view().panner();
    // Both must be opaque, so the window does not paint again beneath the panner.
    EXPECT_TRUE (window.isOpaque());
    EXPECT_TRUE (panner.isOpaque()) << "the window would draw again beneath the panner";

    const auto frame = [&]
    {
        view().tick();
        // timerCallback is called directly, so each frame advances the panner without waiting for
        // its timer.
        panner.timerCallback();
        window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
        return panner.getStaticLayer().getPaintCount();
    };
    const auto first = frame();
    EXPECT_EQ (first, 1);

    // Value changes must leave the static layer alone: its paint count stays at the first frame's.
    setParameter (id::weightLsRs, -9.0f);
    setParameter (id::outGain, -3.0f);
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_EQ (frame(), first) << "frame " << tick;

    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (juce::AudioChannelSet::stereo());
    layout.outputBuses.add (juce::AudioChannelSet::create5point1());
    ASSERT_TRUE (processor.setBusesLayout (layout));
    // A new layout repaints the static layer once. The frame after that reuses it, so the count
    // stays at first + 1.
    EXPECT_EQ (frame(), first + 1);
    EXPECT_EQ (frame(), first + 1);
}

TEST_F (EditorWindow, TheControlsOverThePannerAreCopiedWithItsFrames)
{
    auto& window = openEditor();
    const auto frame = [&]
    {
        view().tick();
        view().panner().timerCallback();
        window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
    };
    const auto picturePaints = [] (juce::Component& control)
    {
        // -1 marks a control with no CachedComponentPicture, which keeps it apart from a real
        // paint count.
        const auto* picture = dynamic_cast<const CachedComponentPicture*> (control.getCachedComponentImage());
        return picture != nullptr ? picture->getPicture().getPaintCount() : -1;
    };

    const std::pair<const char*, juce::Component*> controls[] = {{"Meters", &view().metersToggle()},
                                                                 {"Goniometer", &view().goniometerToggle()},
                                                                 {"Keep L/R", &view().keepLRToggle()},
                                                                 {"LFE mode", &view().lfeModeBox()}};
    frame();
    for (const auto& [name, control] : controls)
        EXPECT_EQ (picturePaints (*control), 1) << name;

    for (int tick = 0; tick < 3; ++tick)
        frame();
    for (const auto& [name, control] : controls)
        EXPECT_EQ (picturePaints (*control), 1) << name << " was painted again with the panner";

    // Clicking the meters toggle repaints only its own picture; the goniometer toggle's count
    // stays at 1.
    view().metersToggle().triggerClick();
    runMessageLoop();
    frame();
    EXPECT_EQ (picturePaints (view().metersToggle()), 2);
    EXPECT_EQ (picturePaints (view().goniometerToggle()), 1);
}
