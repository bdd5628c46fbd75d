#pragma once

// Tells the editor's timer when the host has changed the output channel
// count, so that the header's layout text can be redrawn.
class OutputLayoutWatch
{
public:
    // True when outputChannels differs from the count of the previous call
    // (and on the first call); remembers it.
    bool hasChanged (int outputChannels) noexcept
    {
        const auto changed = outputChannels != lastChannelCount;
        lastChannelCount = outputChannels;
        return changed;
    }

private:
    int lastChannelCount = -1;
};
