// The built plug-in's editor in a host window, driven by real X mouse and key
// events as a user drives it. CTest runs these alone on the suite's screen,
// and once more on a screen of their own with a window manager (openbox).

#include "EditorPlaces.h"
#include "HostedEditorWindow.h"
#include "ParameterIds.h"
#include "XInput.h"

#include <gtest/gtest.h>

namespace id = parameter_ids;

TEST (RealInput, ClickingTheNextChevronLoadsTheNextFactoryPreset)
{
    HostedEditorWindow window;
    ASSERT_NE (window.editor, nullptr);
    window.show();

    // A fresh instance shows "5.1 Speakers + Keep L/R"; the next preset,
    // "7.1.4 Speakers", turns Keep L/R off and the rear surrounds on.
    ASSERT_GT (window.valueOf (id::keepLR), 0.5f);

    ASSERT_TRUE (x_input::click (window.screenPointOf (editor_places::nextChevron)));
    EXPECT_TRUE (runMessageLoopUntil ([&] { return window.valueOf (id::keepLR) < 0.5f; }));
    EXPECT_NEAR (window.valueOf (id::weightLrsRrs), -12.0f, 1.0e-3f);
}
