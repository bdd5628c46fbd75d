// X events that arrive while the editor's process is busy, and that Xlib then
// reads off the connection during a round trip of the framework's (asking
// where the pointer is, say): the run loop no longer learns of them, yet the
// editor on the screen answers them at its next frame, as a user expects.
// These drive a real window with real X events, so they need the screen alone.

#include "ChevronLook.h"
#include "EditorPlaces.h"
#include "EditorTestSupport.h"
#include "FrameworkXConnection.h"
#include "MessageLoopWait.h"
#include "ScreenGrab.h"
#include "XInput.h"

using namespace editor_places;

namespace
{
struct StrandedWindowEvents : EditorFixture
{
    StrandedWindowEvents()
    {
        auto& window = openEditor();
        window.setTopLeftPosition (60, 60);
        window.setVisible (true);
        window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        window.toFront (true);
    }

    juce::Point<int> screenPointOf (juce::Point<float> designPoint) const
    {
        return screenPositionOf (*editor) + (designPoint * designScale).roundToInt();
    }

    bool nextChevronIsLit() const
    {
        return chevronIsLit (grabScreenArea (pixelsOf (nextChevronArea) + screenPositionOf (*editor)));
    }

    // The pointer over the next-preset chevron, which shows it lit.
    void pointAtTheNextChevron()
    {
        ASSERT_TRUE (x_input::moveTo (screenPointOf (nextChevron)));
        ASSERT_TRUE (runMessageLoopUntil ([this] { return nextChevronIsLit(); })) << "the chevron never lit up";
        ASSERT_TRUE (waitUntilWindowStill (*editor));
    }

    // Sends X input while the editor's process is busy, so that Xlib holds
    // the events and the connection shows nothing to read, then lets one
    // frame of the editor pass without running the message loop: the run
    // loop alone would never hand the events on.
    void sendWhileBusyThenOneFrame (const juce::StringArray& xdotoolArguments)
    {
        ASSERT_TRUE (x_input::sendWhileBusy (xdotoolArguments));
        ASSERT_GT (framework_x_connection::numEventsHeldByXlib(), 0) << "Xlib holds no event";
        ASSERT_FALSE (framework_x_connection::hasSomethingToRead()) << "the run loop would see the events anyway";

        view().tick();
    }
};
} // namespace

TEST_F (StrandedWindowEvents, ThePointerLeavingAButtonDarkensIt)
{
    pointAtTheNextChevron();
    const auto away = screenPointOf (emptySpace);
    sendWhileBusyThenOneFrame ({"mousemove", juce::String (away.x), juce::String (away.y)});
    EXPECT_FALSE (view().nextPresetButton().isOver()) << "the chevron did not learn that the pointer had left";

    EXPECT_TRUE (runMessageLoopUntil ([this] { return !nextChevronIsLit(); }))
        << "the chevron stayed lit after the pointer had left it";
}

TEST_F (StrandedWindowEvents, AButtonLetGoClicks)
{
    // A fresh instance matches "5.1 Speakers + Keep L/R"; the next preset
    // turns Keep L/R off.
    ASSERT_EQ (parameter (parameter_ids::keepLR), 1.0f);
    pointAtTheNextChevron();
    ASSERT_TRUE (x_input::xdotool ({"mousedown", "1"}));
    ASSERT_TRUE (runMessageLoopUntil ([this] { return view().nextPresetButton().isDown(); }));
    sendWhileBusyThenOneFrame ({"mouseup", "1"});

    EXPECT_FALSE (view().nextPresetButton().isDown()) << "the chevron stayed pressed";
    EXPECT_LT (parameter (parameter_ids::keepLR), 0.5f) << "the click on the chevron did not step to the next preset";
}
