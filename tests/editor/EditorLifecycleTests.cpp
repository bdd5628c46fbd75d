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

TEST_F (EditorLifecycle, ClosingWithACloseQueued)
{
    openEditor();
    view().showShortcutsPanel();
    view().shortcutsPanel()->onClose();
    closeEditor();
    runMessageLoop();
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
