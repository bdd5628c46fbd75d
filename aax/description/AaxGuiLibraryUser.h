#pragma once

#include <juce_events/juce_events.h>

namespace vantor::aax
{
// One user of the framework's GUI library for as long as it lives: the first
// user of the process initialises the library on the calling thread, the last
// one shuts it down.
class GuiLibraryUser
{
public:
    GuiLibraryUser();
    ~GuiLibraryUser();

    GuiLibraryUser (const GuiLibraryUser&) = delete;
    GuiLibraryUser& operator= (const GuiLibraryUser&) = delete;

    // How many users of this kind are alive right now.
    static int liveCount();

private:
    juce::ScopedJuceInitialiser_GUI library;
};
} // namespace vantor::aax
