#include "HostedEditorWindow.h"

#include "DesktopWindowSupport.h"
#include "ParameterIds.h"
#include "PluginProcessor.h"
#include "ScreenGrab.h"
#include "XFocus.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
constexpr float designScale = 1.2f;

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

bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (!condition())
    {
        if (juce::Time::getMillisecondCounter() >= deadline)
            return condition();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }
    return true;
}

HostedEditorWindow::HostedEditorWindow (bool withShortcuts,
                                        const std::function<void (const juce::File& home)>& prepareHome)
{
    if (prepareHome)
        prepareHome (home.folder);
    desktop_test::openDisplayIgnoringXErrors();
    if (withShortcuts)
        ::setenv ("VANTOR_SNAP_SHORTCUTS", "1", 1);
    instance = HostedPlugin::create();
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
    // until it has, then a little longer for every child's first frame.
    EXPECT_TRUE (runMessageLoopUntil ([this] { return showsSomething (grab()); }, 10000))
        << "the plug-in drew nothing into its window";
    juce::MessageManager::getInstance()->runDispatchLoopUntil (300);
}

juce::Image HostedEditorWindow::grab() const
{
    return grabScreenArea (editor->getLocalBounds() + screenPositionOf (*editor));
}

juce::Point<int> HostedEditorWindow::screenPointOf (juce::Point<float> designPoint) const
{
    return screenPositionOf (*editor) + (designPoint * designScale).roundToInt();
}

juce::AudioProcessorParameter& HostedEditorWindow::parameter (const char* parameterId) const
{
    for (int index = 0; index < ParameterIds::count; ++index)
        if (juce::String (ParameterIds::all[index]) == parameterId)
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
    const auto* peer = editor->getPeer();
    const auto windowId = peer != nullptr ? (unsigned long) (juce::pointer_sized_uint) peer->getNativeHandle() : 0;
    return runMessageLoopUntil ([windowId] { return focusDepthWithin (windowId).value_or (0) >= 2; });
}
