#include "HostedEditorWindow.h"

#include "DesktopWindowSupport.h"
#include "EditorPlaces.h"
#include "ParameterIds.h"
#include "RenderTestSupport.h"
#include "ScreenGrab.h"
#include "SimpleGainAudioProcessor.h"
#include "XFocus.h"
#include "XInput.h"
#include "theme/Theme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
// Ten frames of the editor's 60 a second.
constexpr juce::uint32 stillForMs = 170;

// How often a menu is opened, or an item of it clicked, while a window
// manager's focus moves keep closing it (see openMenu).
constexpr int attemptsWhileTheFocusMoves = 5;

// The preset chevrons, in design units.
const juce::Rectangle<float> previousChevron{102.0f, 8.0f, 20.0f, 24.0f};
const juce::Rectangle<float> nextChevron{312.0f, 8.0f, 20.0f, 24.0f};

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

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds() || a.getFormat() != b.getFormat())
        return false;
    if (!a.isValid())
        return true;

    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    const auto lineBytes = (size_t) (first.width * first.pixelStride);
    for (int y = 0; y < first.height; ++y)
        if (std::memcmp (first.getLinePointer (y), second.getLinePointer (y), lineBytes) != 0)
            return false;
    return true;
}

// Whether a chevron is drawn in its hover colour: its brightest pixel lies
// nearer that than the colour it has at rest.
bool isLit (const juce::Image& chevron)
{
    const auto lit = juce::Colour (themePalette.text).getBrightness();
    const auto atRest = juce::Colour (themePalette.secondaryText).getBrightness();
    float brightest = 0.0f;
    for (int y = 0; y < chevron.getHeight(); ++y)
        for (int x = 0; x < chevron.getWidth(); ++x)
            brightest = std::max (brightest, chevron.getPixelAt (x, y).getBrightness());
    return brightest > (lit + atRest) / 2.0f;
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
    return grabScreenArea (editor->getLocalBounds() + screenPositionOf (*editor));
}

bool HostedEditorWindow::waitUntilStill() const
{
    auto picture = grab();
    auto unchangedSince = juce::Time::getMillisecondCounter();
    return runMessageLoopUntil (
        [&]
        {
            auto now = grab();
            if (!samePixels (now, picture))
            {
                picture = std::move (now);
                unchangedSince = juce::Time::getMillisecondCounter();
            }
            return juce::Time::getMillisecondCounter() - unchangedSince >= stillForMs;
        });
}

bool HostedEditorWindow::waitUntilPluginCaughtUp() const
{
    const auto areaOf = [this] (juce::Rectangle<float> chevron)
    { return editor_places::pixelsOf (chevron) + screenPositionOf (*editor); };
    return x_input::waitUntilHoverAnswered (
        areaOf (previousChevron), areaOf (nextChevron), [] (auto area) { return isLit (grabScreenArea (area)); });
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
