#include "HostedEditorWindow.h"

#include "ChevronLook.h"
#include "DesktopWindowSupport.h"
#include "EditorPlaces.h"
#include "ParameterIds.h"
#include "RenderTestSupport.h"
#include "ScreenGrab.h"
#include "SimpleGainAudioProcessor.h"
#include "XFocus.h"
#include "XInput.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// How often a menu is opened, or an item of it clicked, while a window
// manager's focus moves keep closing it (see openMenu).
constexpr int attemptsWhileTheFocusMoves = 5;

// Whether an image shows more than one colour: the plug-in has drawn into
// its window once the area is no longer a flat fill.
bool showsSomething (const juce::Image& image)
{
    if (!image.isValid())
        return false;

    const auto first = image.getPixelAt (0, 0);
    for (int y = 0; y < image.getHeight(); y += 7)
        for (int x = 0; x < image.getWidth(); x += 7)
            if (image.getPixelAt (x, y) != first)
                return true;
    return false;
}
} // namespace

HostedEditorWindow::HostedEditorWindow (bool withShortcuts,
                                        const std::function<void (const juce::File& home)>& prepareHome)
{
    if (prepareHome)
        prepareHome (home.folder);
    desktop_test::openDisplayIgnoringXErrors();
    if (withShortcuts)
        ::setenv ("VANTOR_SNAP_SHORTCUTS", "1", 1);
    instance = hosted_plugin::create();
    editor.reset (instance != nullptr ? instance->createEditorIfNeeded() : nullptr);
    ::unsetenv ("VANTOR_SNAP_SHORTCUTS");
}

HostedEditorWindow::~HostedEditorWindow()
{
    editor.reset();
    instance.reset();
}

void HostedEditorWindow::show()
{
    editor->setTopLeftPosition (60, 60);
    editor->setVisible (true);
    // A title bar, as a host's plug-in window has under a window manager.
    editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    editor->toFront (true);

    // The plug-in paints from its own timer and the host's run loop; wait
    // until it has, and until every child has drawn its first frame.
    EXPECT_TRUE (runMessageLoopUntil ([this] { return showsSomething (grab()); }, 10000))
        << "the plug-in drew nothing into its window";
    EXPECT_TRUE (waitUntilStill()) << "the plug-in's window kept changing";
}

juce::Image HostedEditorWindow::grab() const
{
    return grabWindow (*editor);
}

bool HostedEditorWindow::waitUntilStill() const
{
    return waitUntilWindowStill (*editor);
}

bool HostedEditorWindow::waitUntilPluginCaughtUp() const
{
    const auto areaOf = [this] (juce::Rectangle<float> chevron)
    { return editor_places::pixelsOf (chevron) + screenPositionOf (*editor); };
    return x_input::waitUntilHoverAnswered (areaOf (editor_places::previousChevronArea),
                                            areaOf (editor_places::nextChevronArea),
                                            [] (auto area) { return chevronIsLit (grabScreenArea (area)); });
}

bool HostedEditorWindow::openMenu (juce::Point<float> opener, juce::Rectangle<float> menuArea) const
{
    const auto withoutMenu = grab();
    const auto covers = [&] { return menuCovers (withoutMenu, menuArea); };
    for (int attempt = 0; attempt < attemptsWhileTheFocusMoves; ++attempt)
    {
        FocusFromInsideWatch watch (hostWindowId());
        if (!x_input::click (screenPointOf (opener)))
            return false;

        if (runMessageLoopUntil (covers))
        {
            x_input::settle (300);
            if (covers())
                return true;
        }
        if (!watch.focusCameUp())
            return false;
    }
    return false;
}

bool HostedEditorWindow::chooseInMenu (juce::Point<float> opener,
                                       juce::Rectangle<float> menuArea,
                                       juce::Point<float> item,
                                       const std::function<bool()>& chosen) const
{
    return clickInMenu (opener, menuArea, item, [&] (const juce::Image&) { return runMessageLoopUntil (chosen); });
}

bool HostedEditorWindow::clickLeavesMenuOpen (juce::Point<float> opener,
                                              juce::Rectangle<float> menuArea,
                                              juce::Point<float> item) const
{
    return clickInMenu (opener,
                        menuArea,
                        item,
                        [&] (const juce::Image& withoutMenu)
                        {
                            x_input::settle (300);
                            return menuCovers (withoutMenu, menuArea);
                        });
}

bool HostedEditorWindow::clickInMenu (juce::Point<float> opener,
                                      juce::Rectangle<float> menuArea,
                                      juce::Point<float> item,
                                      const std::function<bool (const juce::Image& withoutMenu)>& answered) const
{
    const auto withoutMenu = grab();
    for (int attempt = 0; attempt < attemptsWhileTheFocusMoves; ++attempt)
    {
        // A click lost to the focus move may have closed the menu, or left it open.
        if (!menuCovers (withoutMenu, menuArea) && !openMenu (opener, menuArea))
            return false;

        FocusFromInsideWatch watch (hostWindowId());
        if (!x_input::click (screenPointOf (item)))
            return false;
        if (answered (withoutMenu))
            return true;
        if (!watch.focusCameUp())
            return false;
    }
    return false;
}

bool HostedEditorWindow::menuCovers (const juce::Image& withoutMenu, juce::Rectangle<float> menuArea) const
{
    return render_test::countChanged (withoutMenu, grab(), editor_places::pixelsOf (menuArea)) > 500;
}

unsigned long HostedEditorWindow::hostWindowId() const
{
    const auto* peer = editor->getPeer();
    return peer != nullptr ? (unsigned long) (juce::pointer_sized_uint) peer->getNativeHandle() : 0;
}

juce::Point<int> HostedEditorWindow::screenPointOf (juce::Point<float> designPoint) const
{
    return screenPositionOf (*editor) + (designPoint * editor_places::designScale).roundToInt();
}

juce::AudioProcessorParameter& HostedEditorWindow::parameter (const char* parameterId) const
{
    for (int index = 0; index < parameter_ids::count; ++index)
        if (juce::String (parameter_ids::all[index]) == parameterId)
            return *instance->getParameters()[index];

    ADD_FAILURE() << "no parameter " << parameterId;
    return *instance->getParameters()[0];
}

float HostedEditorWindow::valueOf (const char* parameterId) const
{
    // The plug-in's own parameter ranges turn the host's 0..1 into real units.
    const SimpleGainAudioProcessor ranges;
    return ranges.parameters.getParameterRange (parameterId).convertFrom0to1 (parameter (parameterId).getValue());
}

bool HostedEditorWindow::waitUntilPluginHasKeyboard() const
{
    // The host's window holds its embedding window, which holds the
    // plug-in's own window: two levels down.
    const auto windowId = hostWindowId();
    return runMessageLoopUntil ([windowId] { return focusDepthWithin (windowId).value_or (0) >= 2; });
}
