#include "XInput.h"

#include "MessageLoopWait.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace x_input
{
namespace
{
// xdotool's output, with the message loop running while it works (or, with
// runMessageLoop false, standing still); empty when it failed or took longer
// than a few seconds.
std::optional<juce::String> runXdotool (const juce::StringArray& arguments, bool runMessageLoop = true)
{
    juce::ChildProcess process;
    juce::StringArray command{"xdotool"};
    command.addArray (arguments);
    if (!process.start (command))
        return std::nullopt;

    // Asked once more after the process has ended, the framework would lose
    // its exit code and report 0: every failure would pass for success.
    const auto deadline = juce::Time::getMillisecondCounter() + 10000;
    auto running = process.isRunning();
    while (running && juce::Time::getMillisecondCounter() < deadline)
    {
        if (runMessageLoop)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
        else
            juce::Thread::sleep (5);
        running = process.isRunning();
    }

    if (running)
    {
        process.kill();
        return std::nullopt;
    }

    auto output = process.readAllProcessOutput();
    if (process.getExitCode() != 0)
        return std::nullopt;
    return output;
}

// The values xdotool prints with "--shell", as lines "NAME=value"; nullopt
// when it failed or left out one of the names expected.
std::optional<juce::StringPairArray> shellValues (const juce::StringArray& arguments, const juce::StringArray& expected)
{
    const auto output = runXdotool (arguments);
    if (!output.has_value())
        return std::nullopt;

    juce::StringPairArray values;
    for (const auto& line : juce::StringArray::fromLines (*output))
        values.set (line.upToFirstOccurrenceOf ("=", false, false), line.fromFirstOccurrenceOf ("=", false, false));
    for (const auto& name : expected)
        if (!values.containsKey (name))
            return std::nullopt;
    return values;
}
} // namespace

bool xdotool (const juce::StringArray& arguments)
{
    return runXdotool (arguments).has_value();
}

bool sendWhileBusy (const juce::StringArray& arguments)
{
    if (!runXdotool (arguments, false).has_value())
        return false;

    // xdotool has waited for the server to act on what it sent, so the events
    // for this process stand in the connection before the answer.
    juce::Desktop::getMousePosition();
    return true;
}

bool moveTo (juce::Point<int> screenPoint)
{
    // No "--sync": it waits for the pointer to leave the place where it is, so
    // it would wait for ever when the pointer is already at the point (a second
    // click on the same button). The message loop runs on while it moves.
    const auto moved = xdotool ({"mousemove", juce::String (screenPoint.x), juce::String (screenPoint.y)});
    settle (100);
    return moved;
}

bool click (juce::Point<int> screenPoint, int count)
{
    if (!moveTo (screenPoint))
        return false;

    const auto clicked = xdotool ({"click", "--repeat", juce::String (count), "--delay", "80", "1"});
    settle();
    return clicked;
}

bool wheel (int notches)
{
    // X reports the wheel as buttons 4 (up) and 5 (down).
    const auto button = notches > 0 ? "4" : "5";
    const auto sent = xdotool ({"click", "--repeat", juce::String (std::abs (notches)), "--delay", "60", button});
    settle();
    return sent;
}

bool type (const juce::String& text)
{
    // A character that the keyboard map lacks (one beyond ASCII, here)
    // xdotool types on a spare key that it maps to it for the moment of its
    // delay: an application that reads the key later finds the key unmapped
    // again. A longer delay gives a busy application the time to read it.
    auto beyondAscii = false;
    for (const auto character : text)
        beyondAscii = beyondAscii || character > 127;
    const auto delayMs = beyondAscii ? 300 : 40;

    // "--": a text that starts with "-" is no option of xdotool's.
    const auto typed = xdotool ({"type", "--delay", juce::String (delayMs), "--", text});
    settle();
    return typed;
}

bool key (const juce::String& keyName)
{
    const auto pressed = xdotool ({"key", keyName});
    settle();
    return pressed;
}

std::optional<juce::Point<int>> pointerPosition()
{
    const auto values = shellValues ({"getmouselocation", "--shell"}, {"X", "Y"});
    if (!values.has_value())
        return std::nullopt;
    return juce::Point<int> ((*values)["X"].getIntValue(), (*values)["Y"].getIntValue());
}

std::optional<juce::Rectangle<int>> screenBoundsOfWindowNamed (const juce::String& windowName)
{
    const auto values =
        shellValues ({"search", "--onlyvisible", "--name", "^" + windowName + "$", "getwindowgeometry", "--shell"},
                     {"X", "Y", "WIDTH", "HEIGHT"});
    if (!values.has_value())
        return std::nullopt;
    return juce::Rectangle<int> ((*values)["X"].getIntValue(),
                                 (*values)["Y"].getIntValue(),
                                 (*values)["WIDTH"].getIntValue(),
                                 (*values)["HEIGHT"].getIntValue());
}

juce::String focusedWindowName()
{
    return runXdotool ({"getwindowfocus", "getwindowname"}).value_or (juce::String()).trim();
}

bool focusWindow (const juce::Component& windowOnDesktop)
{
    const auto* peer = windowOnDesktop.getPeer();
    if (peer == nullptr)
        return false;

    const auto windowId = juce::String ((juce::pointer_sized_int) peer->getNativeHandle());
    const auto focused = xdotool ({"windowfocus", "--sync", windowId});
    settle();
    return focused;
}

bool focusWindowNamed (const juce::String& windowName)
{
    const auto focused = xdotool ({"search", "--name", "^" + windowName + "$", "windowfocus", "--sync"});
    settle();
    return focused;
}

bool waitForFocusedWindow (const juce::String& windowName, bool has)
{
    return runMessageLoopUntil ([&] { return (focusedWindowName() == windowName) == has; });
}

bool waitUntilHoverAnswered (juce::Rectangle<int> first,
                             juce::Rectangle<int> second,
                             const std::function<bool (juce::Rectangle<int> area)>& isLit)
{
    const auto pointer = pointerPosition();
    if (!pointer.has_value())
        return false;

    // One of the two may be lit already, under a pointer left there; the other
    // lights only once the application has read the pointer's arrival.
    const std::array<juce::Rectangle<int>, 2> areas{first, second};
    for (const auto& area : areas)
        if (!moveTo (area.getCentre()) || !runMessageLoopUntil ([&] { return isLit (area); }))
            return false;

    // The caller goes on with the pointer where it left it, once the
    // application has read its return too: what the pointer left goes dark.
    const auto leftLit = [&]
    {
        return std::any_of (
            areas.begin(), areas.end(), [&] (const auto& area) { return !area.contains (*pointer) && isLit (area); });
    };
    return moveTo (*pointer) && runMessageLoopUntil ([&] { return !leftLit(); });
}

bool waitUntilShown (const juce::String& windowName)
{
    // xdotool waits for the window itself ("--sync"), the message loop running.
    return xdotool ({"search", "--sync", "--onlyvisible", "--name", "^" + windowName + "$"});
}

bool waitUntilGone (const juce::String& windowName)
{
    // "search" fails when it finds no window.
    return runMessageLoopUntil ([&] { return !xdotool ({"search", "--name", "^" + windowName + "$"}); });
}

void settle (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}
} // namespace x_input
