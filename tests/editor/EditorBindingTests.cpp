// The editor's controls and what they write: value texts, the handlers of
// every control, the value labels, the double-click defaults and the host's
// change gestures around every edit.

#include "EditorTestSupport.h"
#include "MouseEventSupport.h"
#include "controls/ValueText.h"

#include <optional>
#include <set>

namespace
{
namespace id = parameter_ids;

// Typed text and expected results use these code points, U+2212 and U+00B0, rather than the ASCII
// hyphen and a literal byte string.
const juce::String minus = juce::String::charToString (0x2212);
const juce::String degree = juce::String::charToString (0x00b0);

// Begins and ends of every parameter balance, and each write of a parameter
// lies inside one of its gestures.
void expectEveryWriteInsideAGesture (const HostNotifications& host)
{
    // Counts the gestures open per parameter id; a log entry reads "kind id", split at the first
    // space.
    std::map<juce::String, int> open;
    for (const auto& entry : host.log)
    {
        // Any kind other than begin and end counts as a write. For "begin x", a write of x, then
        // "end x", the count goes 0, 1 and back to 0, and the write sees 1.
        const auto kind = entry.upToFirstOccurrenceOf (" ", false, false);
        const auto parameterId = entry.fromFirstOccurrenceOf (" ", false, false);
        // The count must be 0 before a begin and 1 before an end, so a nested begin or an
        // unmatched end fails at once.
        if (kind == "begin")
            EXPECT_EQ (open[parameterId]++, 0) << "second begin of " << parameterId;
        else if (kind == "end")
            EXPECT_EQ (open[parameterId]--, 1) << "end without begin of " << parameterId;
        else
            EXPECT_EQ (open[parameterId], 1) << "write outside a gesture of " << parameterId;
    }
    // A gesture that was begun but never ended leaves a count of 1 and fails here.
    for (const auto& [parameterId, count] : open)
        EXPECT_EQ (count, 0) << "gesture left open: " << parameterId;
}

// Edits a value label as the user does: its editor opened, a text typed and
// the editing ended with Return.
void typeInto (juce::Label& label, const juce::String& text)
{
    // ASSERT_NE in a void helper returns only from the helper, so the calling test goes on even
    // without an editor.
    label.showEditor();
    ASSERT_NE (label.getCurrentTextEditor(), nullptr);
    label.getCurrentTextEditor()->setText (text, false);
    // Passing false keeps the typed text, and ending the edit this way applies it.
    label.hideEditor (false);
}
} // namespace

TEST (ValueText, FormatsWithTheMinusSignAndNoSignedZero)
{
    const std::tuple<double, int, const char*, juce::String> cases[] = {
        {-12.04, 1, " dB", minus + "12.0 dB"},
        {45.0, 1, "\xc2\xb0", "45.0" + degree},
        {-0.5, 2, "", minus + "0.50"},
        {-0.25, 2, "", minus + "0.25"},
        {80.0, 0, " Hz", "80 Hz"},
        {140.0, 0, " Hz", "140 Hz"},
        {-0.0000001, 2, "", "0.00"},
        {-0.0, 2, "", "0.00"},
        {-0.04, 1, " dB", "0.0 dB"},
        {-0.05, 1, " dB", minus + "0.1 dB"},
        {6.0, 1, " dB", "6.0 dB"},
    };

    for (const auto& [value, decimals, suffix, expected] : cases)
    {
        const auto text = formatValueText (value, decimals, juce::String::fromUTF8 (suffix));
        EXPECT_EQ (text, expected) << value << " with " << decimals;
        // The formatted text may contain no ASCII hyphen at all; negatives use U+2212 only.
        EXPECT_FALSE (text.containsChar ('-')) << text;
    }
}

TEST (ValueText, ReadsTypedValues)
{
    // A comma works as the decimal point, parsing stops at a second separator ("1.5,0" gives 1.5),
    // and text around the number is skipped ("x7y" gives 7).
    const std::pair<juce::String, std::optional<double>> cases[] = {
        {minus + "6.5 dB", -6.5},
        {"-6.5", -6.5},
        {"120Hz", 120.0},
        {"1,5", 1.5},
        {"-1,25 dB", -1.25},
        {"1.5,0", 1.5},
        {"+3", 3.0},
        {"45.0" + degree, 45.0},
        {"0", 0.0},
        {"-.5", -0.5},
        {"x7y", 7.0},
        // No digit, no number.
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-inf dB", std::nullopt},
        {"-", std::nullopt},
        {minus, std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {",", std::nullopt},
        {" dB", std::nullopt},
    };

    for (const auto& [text, expected] : cases)
        EXPECT_EQ (parseValueText (text), expected) << "\"" << text << "\"";
}

using EditorBinding = EditorFixture;

TEST_F (EditorBinding, EveryControlWritesItsParameter)
{
    // Each setValue below uses sendNotificationSync, so the listener writes the parameter before
    // the check that follows it.
    openEditor();
    auto& v = view();

    struct Case
    {
        juce::Slider* slider;
        double sliderValue;
        const char* parameterId;
        float expected;
    };
    const Case cases[] = {
        {&v.divergenceSlider(), -45.0, id::spread, -45.0f},
        {&v.tiltSlider(), 0.5, id::tilt, 0.5f},
        {&v.heightSlider(), -33.3, id::heightLevel, -33.3f},
        {&v.ambianceSlider(), -1.0, id::ambiance, 0.0f},
        {&v.ambianceSlider(), 0.0, id::ambiance, 0.5f},
        {&v.ambianceSlider(), 1.0, id::ambiance, 1.0f},
        {&v.lfeGainSlider(), 4.5, id::lfeGain, 4.5f},
        {&v.cutoffSlider(), 120.0, id::lfeFreq, 120.0f},
        {&v.outputSlider(), -7.5, id::outGain, -7.5f},
    };

    for (const auto& c : cases)
    {
        c.slider->setValue (c.sliderValue, juce::sendNotificationSync);
        EXPECT_NEAR (parameter (c.parameterId), c.expected, 1e-4f) << c.parameterId << " at " << c.sliderValue;
    }

    // Item ids 3, 2 and 1 map to lfeMode 2, 1 and 0, that is id minus one; each id differs from
    // the one before it.
    const std::pair<int, float> modes[] = {{3, 2.0f}, {2, 1.0f}, {1, 0.0f}};
    for (const auto& [itemId, mode] : modes)
    {
        v.lfeModeBox().setSelectedId (itemId, juce::sendNotificationSync);
        EXPECT_EQ (parameter (id::lfeMode), mode) << itemId;
    }

    // triggerClick posts the click, so the message loop must run before the parameter shows the
    // change; the first click gives 0 and the second gives 1.
    v.keepLRToggle().triggerClick();
    runMessageLoop();
    EXPECT_EQ (parameter (id::keepLR), 0.0f);
    v.keepLRToggle().triggerClick();
    runMessageLoop();
    EXPECT_EQ (parameter (id::keepLR), 1.0f);
}

// The slider row's table binds, synchronises and resets every slider: one
// that the window shows but the table leaves out would do none of these.
TEST_F (EditorBinding, EverySliderOfTheWindowIsInTheSliderRow)
{
    openEditor();
    const auto row = view().visibleSliders();
    // The set drops duplicates, so equal sizes mean no slider appears twice in the row.
    const std::set<juce::Slider*> listed (row.begin(), row.end());
    EXPECT_EQ (listed.size(), row.size()) << "a slider listed twice";

    // Every Slider child of the editor must be in the row, and the count must match the row's
    // size, so the row holds no slider the window lacks.
    int shown = 0;
    for (auto* child : view().editor.getChildren())
    {
        if (auto* slider = dynamic_cast<juce::Slider*> (child))
        {
            ++shown;
            EXPECT_EQ (listed.count (slider), 1u) << "a slider left out of the row at child " << shown;
        }
    }
    EXPECT_EQ (shown, (int) row.size());
}

TEST_F (EditorBinding, TheDisplayTogglesWriteNoParameter)
{
    openEditor();
    // Created after openEditor, so whatever opening the editor writes is not in the log.
    HostNotifications host (processor);

    view().metersToggle().triggerClick();
    view().goniometerToggle().triggerClick();
    runMessageLoop();

    // Both toggles change only the panner's display flags; an empty log shows no host notification
    // at all.
    EXPECT_FALSE (view().panner().showMeters);
    EXPECT_FALSE (view().panner().showSourceDots);
    EXPECT_TRUE (host.log.isEmpty()) << host.log.joinIntoString (", ");
}

TEST_F (EditorBinding, ATypedValueIsWrittenOnceAndARepeatWritesNothing)
{
    openEditor();
    HostNotifications host (processor);
    auto& label = view().valueLabel (view().outputSlider());

    typeInto (label, minus + "3 dB");
    EXPECT_FLOAT_EQ (parameter (id::outGain), -3.0f);
    // One change, inside a gesture; typing "−3 dB" with U+2212 reaches the same value as ASCII
    // "-3".
    EXPECT_EQ (host.changes[id::outGain], 1);
    expectEveryWriteInsideAGesture (host);

    host.clear();
    // The same value typed again in ASCII form leaves the log empty: no write and no gesture.
    typeInto (label, "-3");
    EXPECT_TRUE (host.log.isEmpty()) << host.log.joinIntoString (", ");

    // Out of range: the slider clamps.
    typeInto (label, "500");
    // 500 is clamped to 6, the highest output gain the slider accepts.
    EXPECT_FLOAT_EQ (parameter (id::outGain), 6.0f);
}

TEST_F (EditorBinding, ATextWithoutANumberLeavesTheValueAndShowsItAgain)
{
    openEditor();
    // Set the parameters and tick so the labels show these values before typing starts.
    setParameter (id::heightLevel, -25.0f);
    setParameter (id::lfeFreq, 80.0f);
    view().tick();
    HostNotifications host (processor);

    for (auto* slider : {&view().heightSlider(), &view().cutoffSlider()})
    {
        auto& label = view().valueLabel (*slider);
        const auto shown = label.getText();
        // None of these texts holds a digit, so parseValueText returns nothing and the label must
        // show its old text again.
        for (const auto* typed : {"", "abc", "nan", "inf", "-", "."})
        {
            typeInto (label, typed);
            EXPECT_EQ (label.getText(), shown) << "typed \"" << typed << "\"";
        }
    }

    EXPECT_FLOAT_EQ (parameter (id::heightLevel), -25.0f);
    EXPECT_FLOAT_EQ (parameter (id::lfeFreq), 80.0f);
    EXPECT_TRUE (host.log.isEmpty()) << host.log.joinIntoString (", ");
}

TEST_F (EditorBinding, ValueLabelsEditOnADoubleClickAndKeepTextOnLostFocus)
{
    openEditor();
    // A single click must not open the field, and losing focus keeps what was typed.
    for (auto* slider : view().visibleSliders())
    {
        auto& label = view().valueLabel (*slider);
        EXPECT_FALSE (label.isEditableOnSingleClick());
        EXPECT_TRUE (label.isEditableOnDoubleClick());
        EXPECT_FALSE (label.doesLossOfFocusDiscardChanges());
    }
}

TEST_F (EditorBinding, KeysThatReachAValueLabelBeingEditedGoIntoItsField)
{
    // A field opened while a window manager held the keyboard for a moment
    // could not take it: the keys come to the label instead.
    openEditor();
    auto& label = view().valueLabel (view().outputSlider());
    // The field opens, but the key presses below are sent to the label itself rather than to its
    // field.
    label.showEditor();
    ASSERT_NE (label.getCurrentTextEditor(), nullptr);

    for (const auto character : {'-', '4'})
        EXPECT_TRUE (label.keyPressed (juce::KeyPress (character, {}, character)));
    ASSERT_NE (label.getCurrentTextEditor(), nullptr);
    EXPECT_EQ (label.getCurrentTextEditor()->getText(), "-4") << "the typed text did not replace the value's";

    EXPECT_TRUE (label.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    // The field is expected to close only once the message loop has run after Return.
    runMessageLoop (50);
    EXPECT_EQ (label.getCurrentTextEditor(), nullptr) << "Return left the field open";
    EXPECT_FLOAT_EQ (parameter (id::outGain), -4.0f);

    // Without a field open, the keys go on to the editor as before.
    EXPECT_FALSE (label.keyPressed (juce::KeyPress ('5', {}, '5')));
}

TEST_F (EditorBinding, ALabelBeingEditedIsNotRefreshed)
{
    openEditor();
    auto& label = view().valueLabel (view().cutoffSlider());
    label.showEditor();
    label.getCurrentTextEditor()->setText ("12", false);

    // tick updates the slider to 130 but leaves the label's open field holding "12".
    setParameter (id::lfeFreq, 130.0f);
    view().tick();

    EXPECT_EQ (label.getCurrentTextEditor()->getText(), "12");
    EXPECT_DOUBLE_EQ (view().cutoffSlider().getValue(), 130.0);

    // Passing true drops "12", so the next tick writes the parameter's formatted value into the
    // label.
    label.hideEditor (true);
    view().tick();
    EXPECT_EQ (label.getText(), "130 Hz");
}

TEST_F (EditorBinding, DoubleClickReturnsEverySliderToItsParameterDefault)
{
    openEditor();
    auto& v = view();

    // Each case holds the slider's double-click value and the parameter value it writes;
    // ambiance's slider 0 is parameter 0.5.
    const std::tuple<juce::Slider*, double, const char*, float> cases[] = {
        {&v.divergenceSlider(), 0.0, id::spread, 0.0f},
        {&v.tiltSlider(), 0.0, id::tilt, 0.0f},
        {&v.heightSlider(), -25.0, id::heightLevel, -25.0f},
        {&v.ambianceSlider(), 0.0, id::ambiance, 0.5f},
        {&v.lfeGainSlider(), -10.0, id::lfeGain, -10.0f},
        {&v.cutoffSlider(), 80.0, id::lfeFreq, 80.0f},
        {&v.outputSlider(), 0.0, id::outGain, 0.0f},
    };

    for (const auto& [slider, sliderDefault, parameterId, parameterDefault] : cases)
    {
        EXPECT_TRUE (slider->isDoubleClickReturnEnabled()) << parameterId;
        EXPECT_DOUBLE_EQ (slider->getDoubleClickReturnValue(), sliderDefault) << parameterId;

        // Starting at the minimum makes the double-click a real change of value.
        slider->setValue (slider->getMinimum(), juce::sendNotificationSync);
        HostNotifications host (processor);
        // A click count of 2 makes the event a double-click.
        slider->mouseDoubleClick (mouseEventOn (*slider, {40.0f, 11.0f}, {}, 2));
        EXPECT_FLOAT_EQ (parameter (parameterId), parameterDefault) << parameterId;
        expectEveryWriteInsideAGesture (host);
    }

    // A click with Alt held does the same.
    v.heightSlider().setValue (-60.0, juce::sendNotificationSync);
    const auto altClick = mouseEventOn (v.heightSlider(), {40.0f, 11.0f}, juce::ModifierKeys::altModifier);
    // A full press and release with Alt must reset to −25, as the double-click does.
    v.heightSlider().mouseDown (altClick);
    v.heightSlider().mouseUp (altClick);
    EXPECT_FLOAT_EQ (parameter (id::heightLevel), -25.0f);
}

TEST_F (EditorBinding, ASliderDragIsOneGesture)
{
    openEditor();
    auto& slider = view().heightSlider();
    HostNotifications host (processor);

    // Drags at x 12 to 66 in steps of 6, ten events, all inside one begin; no end comes until the
    // release.
    slider.mouseDown (mouseEventOn (slider, {10.0f, 11.0f}));
    for (float x = 12.0f; x < 70.0f; x += 6.0f)
        slider.mouseDrag (mouseEventOn (slider, {x, 11.0f}));
    EXPECT_EQ (host.begins[id::heightLevel], 1);
    EXPECT_EQ (host.ends[id::heightLevel], 0);

    slider.mouseUp (mouseEventOn (slider, {70.0f, 11.0f}));
    EXPECT_EQ (host.ends[id::heightLevel], 1);
    // More than one write during the drag, every one of them inside that single gesture.
    EXPECT_GT (host.changes[id::heightLevel], 1);
    expectEveryWriteInsideAGesture (host);
}

TEST_F (EditorBinding, OneShotEditsAreOneGestureEach)
{
    openEditor();
    auto& v = view();
    HostNotifications host (processor);

    // A toggle, a box choice and a single setValue each bring exactly one begin, one write and one
    // end.
    v.keepLRToggle().triggerClick();
    runMessageLoop();
    v.lfeModeBox().setSelectedId (2, juce::sendNotificationSync);
    v.cutoffSlider().setValue (100.0, juce::sendNotificationSync);

    for (const auto* parameterId : {id::keepLR, id::lfeMode, id::lfeFreq})
    {
        EXPECT_EQ (host.begins[parameterId], 1) << parameterId;
        EXPECT_EQ (host.changes[parameterId], 1) << parameterId;
        EXPECT_EQ (host.ends[parameterId], 1) << parameterId;
    }
    expectEveryWriteInsideAGesture (host);
}

TEST_F (EditorBinding, PannerDragsAndClicksAreGestures)
{
    openEditor();
    auto& panner = view().panner();
    HostNotifications host (processor);

    // A drag of the L speaker holds the L/R angle and level from press to release.
    const auto placement = panner.speakerPosition (panner.findSpeakerIndex ("L"));
    const juce::Point<float> start (placement.x, placement.y);
    panner.mouseDown (mouseEventOn (panner, start));
    EXPECT_EQ (host.begins[id::correlLR], 1);
    EXPECT_EQ (host.begins[id::weightLR], 1);
    for (int step = 1; step <= 10; ++step)
        panner.mouseDrag (mouseEventOn (panner, start.translated (8.0f * (float) step, -3.0f * (float) step)));
    panner.mouseUp (mouseEventOn (panner, start.translated (80.0f, -30.0f)));
    EXPECT_EQ (host.ends[id::correlLR], 1);
    EXPECT_EQ (host.ends[id::weightLR], 1);
    // At least one of the two parameters changed during the drag.
    EXPECT_GT (host.changes[id::correlLR] + host.changes[id::weightLR], 0);
    expectEveryWriteInsideAGesture (host);

    // A click on a legend row mutes the group in one gesture.
    host.clear();
    const auto rows = panner.getLegendRows();
    // The legend row named "Ls/Rs" must exist; a press and release at its centre sets weightLsRs
    // to −70.
    const auto row = std::find_if (rows.begin(), rows.end(), [] (const auto& r) { return r.name == "Ls/Rs"; });
    ASSERT_NE (row, rows.end());
    const auto click = mouseEventOn (panner, row->bounds.getCentre());
    panner.mouseDown (click);
    panner.mouseUp (click);
    EXPECT_FLOAT_EQ (parameter (id::weightLsRs), -70.0f);
    EXPECT_EQ (host.begins[id::weightLsRs], 1);
    EXPECT_EQ (host.ends[id::weightLsRs], 1);
    expectEveryWriteInsideAGesture (host);
}

TEST_F (EditorBinding, EachSliderHasItsOwnValueLabelAndAStrangerHasNone)
{
    openEditor();

    std::set<juce::Label*> labels;
    for (auto* slider : view().visibleSliders())
    {
        // Each label must exist and sit directly in the editor; the set then shows that no two
        // sliders share one.
        auto* label = view().findValueLabel (*slider);
        ASSERT_NE (label, nullptr);
        EXPECT_EQ (label->getParentComponent(), &view().editor);
        labels.insert (label);
    }
    EXPECT_EQ (labels.size(), view().visibleSliders().size()) << "two sliders share a label";

    // A slider that was never set up finds no label: restyling or placing
    // "its" label must not move another slider's.
    juce::Slider stranger;
    // findValueLabel returns nullptr for a slider that was never registered rather than some other
    // slider's label.
    EXPECT_EQ (view().findValueLabel (stranger), nullptr);
}
