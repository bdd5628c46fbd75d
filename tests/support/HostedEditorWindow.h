#pragma once

#include "HostedPlugin.h"
#include "MessageLoopWait.h"
#include "TemporaryHome.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

// The built plug-in's editor in a window of its own on the (virtual) screen,
// opened through JUCE's VST3 hosting as a DAW opens it. The plug-in draws in
// an X window of its own inside the host's window, so what it shows is read
// from the screen and what it is told goes through real X events (XInput.h).
class HostedEditorWindow
{
public:
    // Loads the plug-in and creates its editor; with withShortcuts the editor
    // opens with its shortcuts overlay. $HOME points at a temporary folder
    // while the window lives; prepareHome, when given, is called with it
    // before the plug-in loads (to put preset files there, say).
    explicit HostedEditorWindow (bool withShortcuts = false,
                                 const std::function<void (const juce::File& home)>& prepareHome = {});
    ~HostedEditorWindow();

    // Puts the editor on the screen and waits until the plug-in has drawn it
    // whole: its window shows something, and has stopped changing.
    void show();

    // What the editor shows now, grabbed from the screen.
    juce::Image grab() const;

    // Runs the message loop until what the editor shows has stopped changing:
    // the same picture over ten frames of its 60 a second; false when it keeps
    // changing for a few seconds.
    bool waitUntilStill() const;

    // Runs the message loop until the plug-in has read every X event sent to
    // it so far; false when it does not within a few seconds. It has once it
    // lights the one preset chevron, then the other, under the pointer
    // (x_input::waitUntilHoverAnswered). The pointer goes back where it was.
    bool waitUntilPluginCaughtUp() const;

    // Opens a menu, or a box's list, with a click at opener and waits until
    // it covers menuArea (both in design units) and takes clicks; false when
    // it does not open within a few seconds or closes again by itself. A menu
    // ignores a click in its first quarter second, taking it for the release
    // of the press that opened it: an item clicked at once may never be chosen.
    //
    // A window manager may give the host's window the keyboard for a moment
    // when the user clicks into the plug-in (openbox does so on every click).
    // While the plug-in lacks the keyboard the framework's menus drop clicks,
    // and close when that lasts: a busy plug-in may read the click in that
    // moment. Where the focus did move so and the menu closed, the menu is
    // opened again, a few times at most; without such a move a menu that
    // closes fails at once.
    bool openMenu (juce::Point<float> opener, juce::Rectangle<float> menuArea) const;

    // Opens a menu as openMenu does, clicks the item at `item` and runs the
    // message loop until `chosen` holds; false when it does not within a few
    // seconds. Where the window manager moved the focus on the click, the
    // item is clicked again, in the menu opened again if it closed (see
    // openMenu), a few times at most.
    bool chooseInMenu (juce::Point<float> opener,
                       juce::Rectangle<float> menuArea,
                       juce::Point<float> item,
                       const std::function<bool()>& chosen) const;

    // Opens a menu as openMenu does and clicks the item at `item`, one that
    // takes no click (a dimmed one); true when the menu still shows a moment
    // later. Where the window manager moved the focus on the click and the
    // menu closed, all is done again (see chooseInMenu).
    bool
    clickLeavesMenuOpen (juce::Point<float> opener, juce::Rectangle<float> menuArea, juce::Point<float> item) const;

    // The screen position of a point in the editor's design units (740 x 600,
    // drawn 1.2 times as large).
    juce::Point<int> screenPointOf (juce::Point<float> designPoint) const;

    // The hosted parameter with a text id, as the host sees it.
    juce::AudioProcessorParameter& parameter (const char* parameterId) const;

    // The hosted parameter's value in the plug-in's own units (dB, Hz, ...).
    float valueOf (const char* parameterId) const;

    // Runs the message loop until the X input focus lies in the plug-in's own
    // window, where the keys typed reach the plug-in; false when it does not
    // within a few seconds. A click into the plug-in moves the focus there,
    // but a window manager may give it to the host's window for a moment
    // first (and the host swallows the keys it gets).
    bool waitUntilPluginHasKeyboard() const;

    // The editor reads and writes user presets under $HOME: a fresh one for
    // each window keeps the tests away from the real presets folder.
    TemporaryHome home;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    std::unique_ptr<juce::AudioProcessorEditor> editor;

private:
    // Opens a menu as openMenu does, clicks the item at `item` and asks
    // `answered` (given a picture of the editor without the menu) whether the
    // editor answered the click as it should; tries again as chooseInMenu
    // tells.
    bool clickInMenu (juce::Point<float> opener,
                      juce::Rectangle<float> menuArea,
                      juce::Point<float> item,
                      const std::function<bool (const juce::Image& withoutMenu)>& answered) const;

    // The X window of the host's own window, which holds the plug-in's.
    unsigned long hostWindowId() const;

    // Whether a menu covers menuArea (in design units): the area differs from
    // a picture of the editor taken without the menu.
    bool menuCovers (const juce::Image& withoutMenu, juce::Rectangle<float> menuArea) const;
};
