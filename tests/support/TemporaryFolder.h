#pragma once

#include <juce_core/juce_core.h>

// A fresh folder under the system's temporary folder while it lives; it goes
// with everything in it.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        folder.createDirectory();
    }

    ~TemporaryFolder()
    {
        folder.deleteRecursively();
    }

    const juce::File folder = juce::File::createTempFile ("vantor-test-folder");
};
