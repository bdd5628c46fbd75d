// The keyboard focus that the shortcuts overlay asks for before its window is
// on the screen, checked with real windows there. These need the screen to
// themselves: another test's window could take the focus.

#include "DesktopWindowSupport.h"
#include "EditorTestSupport.h"
#include "ShortcutsPanelFixture.h"

#include <functional>

using EditorSettings = EditorFixture;

TEST_F (EditorSettings, EscapeReachesAnOverlayOpenedBeforeTheWindowShows)
{
    ::setenv ("VANTOR_SNAP_SHORTCUTS", "1", 1);
    auto& window = openEditor();
    ::unsetenv ("VANTOR_SNAP_SHORTCUTS");
    ASSERT_NE (view().shortcutsPanel(), nullptr);

    window.setVisible (true);
    window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    runMessageLoop (100);

    EXPECT_TRUE (view().shortcutsPanel()->hasKeyboardFocus (false));
    window.removeFromDesktop();
}

TEST_F (ShortcutsPanelFixture, FocusAskedForBeforeTheEditorIsShowingArrivesWhenItShows)
{
    desktop_test::openDisplayIgnoringXErrors();

    // The editor is the top-level window itself, or a child of one.
    struct Scenario
    {
        const char* name;
        bool editorInsideWindow;
        std::function<void (juce::Component& topLevel, juce::Component& editor)> putOnScreen;
    };

    const Scenario scenarios[] = {
        {"editor added to the desktop, then shown",
         false,
         [] (juce::Component& topLevel, juce::Component&)
         {
             topLevel.addToDesktop (0);
             topLevel.setVisible (true);
         }},
        {"editor shown, then added to the desktop",
         false,
         [] (juce::Component& topLevel, juce::Component&)
         {
             topLevel.setVisible (true);
             topLevel.addToDesktop (0);
         }},
        {"editor shown inside a window already on screen",
         true,
         [] (juce::Component&, juce::Component& editor) { editor.setVisible (true); }},
    };

    for (const auto& scenario : scenarios)
    {
        SCOPED_TRACE (scenario.name);
        juce::Component window;
        juce::Component editor;
        window.setBounds (60, 60, 740, 600);
        editor.setBounds (window.getLocalBounds());
        editor.addAndMakeVisible (panel);

        if (scenario.editorInsideWindow)
        {
            window.addChildComponent (editor);
            window.setVisible (true);
            window.addToDesktop (0);
        }

        // As the editor's constructor asks, before anything is on screen.
        panel.takeKeyboardFocusWhenShowing();
        EXPECT_FALSE (panel.hasKeyboardFocus (false));

        auto& topLevel = scenario.editorInsideWindow ? window : editor;
        scenario.putOnScreen (topLevel, editor);
        ASSERT_TRUE (panel.isShowing());
        EXPECT_TRUE (panel.hasKeyboardFocus (false));

        // Escape from the keyboard reaches the overlay through the window.
        closeRequests = 0;
        ASSERT_NE (topLevel.getPeer(), nullptr);
        EXPECT_TRUE (topLevel.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey)));
        EXPECT_EQ (closeRequests, 1);

        topLevel.removeFromDesktop();
        editor.removeChildComponent (&panel);
    }
}
