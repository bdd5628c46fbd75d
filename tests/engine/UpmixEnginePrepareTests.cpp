#include "UpmixEngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// A host that prepares again, maybe at another sample rate, with the engine
// in the middle of a run: what it played before must leave no trace.
struct RepreparationCase
{
    double oldSampleRate;
    double newSampleRate; // 0 or less: the host gave none
    float oldCutoff;
    float newCutoff;
};

// The record the engine runs with before the new preparation, and the one the
// host hands over right after it, as prepareToPlay does.
UpmixParams recordBefore (float cutoff)
{
    UpmixParams record = busyRecord();
    record.lfeFreqHz = cutoff;
    return record;
}

UpmixParams recordAfter (float cutoff)
{
    UpmixParams record = busyRecord();
    record.keepLR = true;
    record.lfeMode = 0;
    record.lfeGainDb = 0.0f;
    record.corrLsRs = 0.6f;
    record.lfeFreqHz = cutoff;
    return record;
}

// Every filter (both high-pass chains, both allpasses and the LFE's low-pass on
// the mid signal) holds state from noise, and the matrix is mid-glide, when the
// engine is prepared again. From then on it must play exactly what an engine
// that never ran plays: the same twelve outputs, bit for bit.
TEST (UpmixEnginePrepare, PreparingAgainGivesAFreshEngine)
{
    const RepreparationCase cases[] = {{48000.0, 48000.0, 80.0f, 80.0f},
                                       {48000.0, 96000.0, 80.0f, 80.0f},
                                       {96000.0, 44100.0, 150.0f, 150.0f},
                                       {44100.0, 48000.0, 150.0f, 60.0f},
                                       {96000.0, 0.0, 120.0f, 120.0f}};
    const auto noiseLeft = makeNoise (6000, 71);
    const auto noiseRight = makeNoise (6000, 72);
    const auto left = makeNoise (4000, 73);
    const auto right = makeNoise (4000, 74);

    for (const auto& reprepared : cases)
    {
        SCOPED_TRACE (testing::Message() << reprepared.oldSampleRate << " Hz at " << reprepared.oldCutoff
                                         << " Hz, then " << reprepared.newSampleRate << " Hz at "
                                         << reprepared.newCutoff << " Hz");
        UpmixEngine used;
        used.prepare (reprepared.oldSampleRate);
        used.setParameters (recordBefore (reprepared.oldCutoff), true);
        runEngine (used, noiseLeft.data(), noiseRight.data(), noiseLeft.size());

        // The fresh engine has been given the same record, so that both start
        // from its matrix.
        UpmixEngine fresh;
        fresh.setParameters (recordBefore (reprepared.oldCutoff), true);

        for (auto* engine : {&used, &fresh})
        {
            engine->prepare (reprepared.newSampleRate);
            engine->setParameters (recordAfter (reprepared.newCutoff), true);
        }
        EXPECT_EQ (used.getSampleRate(), fresh.getSampleRate());
        EXPECT_EQ (used.getCurrentMatrix(), fresh.getCurrentMatrix());

        const auto usedOutputs = runEngine (used, left.data(), right.data(), left.size());
        const auto freshOutputs = runEngine (fresh, left.data(), right.data(), left.size());
        EXPECT_EQ (used.getCrossoverFrequency(), fresh.getCrossoverFrequency());
        for (std::size_t slot = 0; slot < numOutputSlots; ++slot)
        {
            const auto& usedSlot = usedOutputs.buffers[slot];
            const auto& freshSlot = freshOutputs.buffers[slot];
            const auto [usedSample, freshSample] = std::mismatch (usedSlot.begin(), usedSlot.end(), freshSlot.begin());
            EXPECT_TRUE (usedSample == usedSlot.end())
                << "slot " << slot << " differs from sample " << (usedSample - usedSlot.begin())
                << " on: " << *usedSample << " instead of " << *freshSample;
        }
    }
}
} // namespace
