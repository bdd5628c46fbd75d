#pragma once

#include <functional>

// Runs the message loop until condition holds or timeoutMs have passed;
// returns whether it holds. Windows on the screen, the hosted plug-in's among
// them, answer their events meanwhile.
bool runMessageLoopUntil (const std::function<bool()>& condition, int timeoutMs = 5000);
