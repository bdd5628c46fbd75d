/*
 * Polls a condition between 20 ms slices of the message loop until it holds or the deadline
 * passes.
 */
#include "MessageLoopWait.h"

#include <juce_events/juce_events.h>

bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (!condition())
    {
        // Past the deadline the condition is checked once more before giving up.
        if (juce::Time::getMillisecondCounter() >= deadline)
            return condition();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    }
    return true;
}
