// Closing the editor while something it opened is still open, held or about
// to close must neither crash nor leave anything behind that uses the editor
// or its look-and-feel. These tests also run in the sanitizer build.

#include "EditorTestSupport.h"
#include "MouseEventSupport.h"
#include "RenderTestSupport.h"

namespace
{
namespace id = parameter_ids;

// The children the editor did not create itself: popup menu windows.
int foreignChildren (EditorInspector& view)
{
    auto& editor = view.editor;
    const juce::Component* own[] = {&view.presetBox(),
                                    &view.prevPresetButton(),
                                    &view.nextPresetButton(),
                                    &view.savePresetButton(),
                                    &view.settingsButton(),
                                    &view.panner(),
                                    &view.metersToggle(),
                                    &view.goniometerToggle(),
                                    &view.keepLRToggle(),
                                    &view.lfeModeBox(),
                                    &view.notice(),
                                    view.shortcutsPanel()};
    int count = 0;
    for (auto* child : editor.getChildren())
    {
        const auto isOwn = std::find (std::begin (own), std::end (own), child) != std::end (own) ||
                           dynamic_cast<juce::Slider*> (child) != nullptr ||
                           dynamic_cast<juce::Label*> (child) != nullptr;
        count += isOwn ? 0 : 1;
    }
    return count;
}
} // namespace

using EditorLifecycle = EditorFixture;

// The shortcuts panel's close runs one message-loop turn after the panel asks
// for it. An editor closed in between takes the panel with it, and the close
// delivered later touches neither the closed editor nor a new editor that the
// host opened meanwhile (it may even sit at the closed one's address).
TEST_F (EditorLifecycle, ClosingWithACloseQueued)
{
    const auto desktopComponents = juce::Desktop::getInstance().getNumComponents();
    openEditor();
    view().showShortcutsPanel();
    juce::Component::SafePointer<juce::Component> closedPanel (view().shortcutsPanel());
    ASSERT_NE (closedPanel, nullptr);
    view().shortcutsPanel()->onClose();
    closeEditor();
    EXPECT_EQ (closedPanel, nullptr) << "the panel outlives its editor";

    openEditor();
    view().showShortcutsPanel();
    juce::Component::SafePointer<juce::Component> newPanel (view().shortcutsPanel());
    ASSERT_NE (newPanel, nullptr);

    // Messages are delivered in order: once this one has come, so has the close.
    bool closeDelivered = false;
    juce::MessageManager::callAsync ([&closeDelivered] { closeDelivered = true; });
    for (int turn = 0; turn < 200 && !closeDelivered; ++turn)
        runMessageLoop (10);
    ASSERT_TRUE (closeDelivered);

    EXPECT_NE (newPanel, nullptr) << "the closed editor's queued close closed the new editor's panel";
    EXPECT_EQ (view().shortcutsPanel(), newPanel.getComponent());

    closeEditor();
    runMessageLoop();
    EXPECT_EQ (newPanel, nullptr);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), desktopComponents) << "a window is left behind";
}

TEST_F (EditorLifecycle, ClosingWithTheSettingsMenuOpen)
{
    auto& window = openEditor();
    window.setVisible (true);
    view().showSettingsMenu();
    EXPECT_EQ (foreignChildren (view()), 1) << "the menu opens inside the editor";
    render_test::save (window.createComponentSnapshot (window.getLocalBounds()), "editor_settings_menu");
    closeEditor();
    runMessageLoop (100);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
}

TEST_F (EditorLifecycle, ClosingWithABoxListOpen)
{
    auto& window = openEditor();
    window.setVisible (true);
    view().lfeModeBox().showPopup();
    closeEditor();
    runMessageLoop (100);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
}

TEST_F (EditorLifecycle, ClosingWithTheSaveDialogOpen)
{
    openEditor();
    view().showSavePresetDialog();
    ASSERT_NE (view().saveDialog(), nullptr);
    closeEditor();
    runMessageLoop (100);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    EXPECT_FALSE (presetsFolder().getChildFile ("My Preset.xml").exists());
}

TEST_F (EditorLifecycle, ClosingMidDragEndsTheGesture)
{
    openEditor();
    auto& slider = view().outputSlider();
    HostNotifications host (processor);

    slider.mouseDown (mouseEventOn (slider, {10.0f, 11.0f}));
    slider.mouseDrag (mouseEventOn (slider, {30.0f, 11.0f}));
    closeEditor();

    EXPECT_EQ (host.begins[id::outGain], 1);
    EXPECT_EQ (host.ends[id::outGain], 1);
}
