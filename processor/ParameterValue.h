#pragma once

#include <atomic>
#include <cmath>

// One parameter's value in real units, as the parameter tree's atomic shares it
// with every thread and as the audio path uses it. A host can hand a parameter
// a value that is not a number (the VST3 wrapper passes NaN on as it comes); a
// block run with one would leave the filters and the coefficient glide NaN
// until the next prepareToPlay. So the audio path reads a value that is not
// finite as the last finite value it read, or as the default before any.
class ParameterValue
{
public:
    ParameterValue() = default;

    // Made while the atomic still holds the parameter's default, which stands
    // in until the audio path has read a finite value.
    explicit ParameterValue (std::atomic<float>* sharedValue) noexcept :
        shared (sharedValue), lastFinite (sharedValue->load())
    {
    }

    // The value as it stands, for any thread.
    float load() const noexcept
    {
        return shared->load();
    }

    // The value for the audio path, always finite. Only the thread that renders
    // calls this (processBlock, and prepareToPlay, which never runs beside it);
    // load() never touches what it keeps.
    float loadFinite() noexcept
    {
        const auto value = shared->load();
        if (std::isfinite (value))
            lastFinite = value;
        return lastFinite;
    }

private:
    std::atomic<float>* shared = nullptr;
    float lastFinite = 0.0f;
};
