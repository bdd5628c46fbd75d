#include "SimpleGainAudioProcessor.h"

#include <algorithm>

namespace
{
constexpr int scopeDecimation = 16;
}

void SimpleGainAudioProcessor::feedScope (int numSamples)
{
    // The audio thread sees the rings as soon as prepareToPlay has sized them;
    // the two never run at the same time.
    if (scopeLeft.empty())
        return;

    const auto step = std::max (1, numSamples / scopeDecimation);
    const auto* left = inputScratch[0].data();
    const auto* right = inputScratch[1].data();

    for (int i = 0; i < numSamples; i += step)
    {
        const auto w = scopeWriteIndex.load();
        scopeLeft[(size_t) w] = left[i];
        scopeRight[(size_t) w] = right[i];
        scopeWriteIndex.store ((w + 1) % scopeRingSize);
    }
}

int SimpleGainAudioProcessor::readScopeSamples (float* left, float* right)
{
    // The flag, stored after the first sizing of the rings, keeps this reader
    // away from them until then; they are never resized afterwards.
    if (!scopeRingsPublished.load() || left == nullptr || right == nullptr)
        return 0;

    const auto r = scopeReadIndex.load();
    const auto w = scopeWriteIndex.load();
    const auto count = std::min ((w - r + scopeRingSize) % scopeRingSize, maxScopeRead);

    for (int j = 0; j < count; ++j)
    {
        const auto index = (size_t) ((r + j) % scopeRingSize);
        left[j] = scopeLeft[index];
        right[j] = scopeRight[index];
    }

    scopeReadIndex.store ((r + count) % scopeRingSize);
    return count;
}
