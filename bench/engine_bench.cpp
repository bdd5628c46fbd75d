// Speed of the upmix engine on its own. The audio benchmarks report
// "realtime_factor": seconds of audio processed per CPU second.

#include "UpmixEngine.h"

#include <benchmark/benchmark.h>

#if defined(__SSE2__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

#include <array>
#include <random>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr std::size_t secondOfAudio = 48000;
constexpr std::int32_t blockSize = 512;

UpmixParams benchRecord()
{
    UpmixParams record;
    record.layoutKind = Layout714;
    record.weightC = -8.0f;
    record.corrLsRs = 0.75f;
    record.weightLsRs = -3.0f;
    record.weightLrsRrs = -6.0f;
    record.weightLtfRtf = -3.0f;
    record.weightLtbRtb = -6.0f;
    record.heightLevelDb = -6.0f;
    record.keepLR = false;
    record.lfeMode = 2;
    return record;
}

// The plug-in runs the engine with denormals flushed to zero; so does the bench.
struct ScopedFlushDenormals
{
#if defined(__SSE2__) || defined(_M_X64)
    ScopedFlushDenormals() : savedMode (_mm_getcsr())
    {
        _mm_setcsr (savedMode | 0x8040); // flush-to-zero and denormals-are-zero
    }

    ~ScopedFlushDenormals()
    {
        _mm_setcsr (savedMode);
    }

    unsigned int savedMode;
#endif
};

struct Signal
{
    Signal() : left (secondOfAudio), right (secondOfAudio)
    {
        std::mt19937 generator (1);
        std::uniform_real_distribution<float> distribution (-1.0f, 1.0f);
        for (std::size_t i = 0; i < secondOfAudio; ++i)
        {
            left[i] = distribution (generator);
            right[i] = distribution (generator);
        }
        for (std::size_t slot = 0; slot < numOutputSlots; ++slot)
        {
            outputs[slot].resize (blockSize);
            pointers[slot] = outputs[slot].data();
        }
    }

    std::vector<float> left;
    std::vector<float> right;
    std::array<std::vector<float>, numOutputSlots> outputs;
    std::array<float*, numOutputSlots> pointers{};
};

// One second of stereo in blocks of 512, with a record per block from makeRecord.
template <typename MakeRecord> void processOneSecondPerIteration (benchmark::State& state, MakeRecord makeRecord)
{
    const ScopedFlushDenormals flushDenormals;
    Signal signal;
    UpmixEngine engine;
    engine.prepare (sampleRate);
    engine.setParameters (makeRecord (0), true);

    std::int32_t block = 0;
    for (auto _ : state)
    {
        for (std::size_t start = 0; start + blockSize <= secondOfAudio; start += blockSize)
        {
            engine.setParameters (makeRecord (++block), false);
            engine.process (signal.left.data() + start, signal.right.data() + start, signal.pointers.data(), blockSize);
        }
        benchmark::DoNotOptimize (signal.outputs[SlotLtf][0]);
        benchmark::ClobberMemory();
    }
    const double audioSeconds = double (secondOfAudio / blockSize * blockSize) / sampleRate;
    state.counters["realtime_factor"] =
        benchmark::Counter (audioSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void steadyParameters (benchmark::State& state)
{
    const UpmixParams record = benchRecord();
    processOneSecondPerIteration (state, [&record] (std::int32_t) { return record; });
}

// Automation of a pair position and a weight: the matrix is recomputed for
// every block.
void newRecordEveryBlock (benchmark::State& state)
{
    processOneSecondPerIteration (state,
                                  [] (std::int32_t block)
                                  {
                                      UpmixParams record = benchRecord();
                                      record.corrLsRs = 0.6f + 0.001f * float (block % 100);
                                      record.weightLsRs = -3.0f - 0.01f * float (block % 100);
                                      return record;
                                  });
}

// The crossover cut-off moves too, so the filter coefficients follow every block.
void newCutoffEveryBlock (benchmark::State& state)
{
    processOneSecondPerIteration (state,
                                  [] (std::int32_t block)
                                  {
                                      UpmixParams record = benchRecord();
                                      record.lfeFreqHz = 80.0f + 0.1f * float (block % 100);
                                      return record;
                                  });
}

// One matrix computation with every input new: two records that differ in
// every field take turns, so nothing computed before can be reused.
void updateMatrix (benchmark::State& state)
{
    UpmixEngine engine;
    engine.prepare (sampleRate);
    UpmixParams records[2] = {benchRecord(), benchRecord()};
    UpmixParams& other = records[1];
    other.layoutKind = Layout712;
    other.corrLR = 0.45f;
    other.weightLR = -1.0f;
    other.weightC = -9.0f;
    other.corrLsRs = 0.7f;
    other.weightLsRs = -4.0f;
    other.corrLrsRrs = 0.85f;
    other.weightLrsRrs = -7.0f;
    other.corrLtfRtf = 0.3f;
    other.weightLtfRtf = -4.0f;
    other.corrLtbRtb = 0.7f;
    other.weightLtbRtb = -7.0f;
    other.ambiance = 0.6f;
    other.heightLevelDb = -7.0f;
    other.keepLR = true;
    other.lfeMode = 0;
    other.lfeFreqHz = 90.0f;
    other.lfeGainDb = -11.0f;

    std::size_t turn = 0;
    for (auto _ : state)
    {
        engine.setParameters (records[turn ^= 1], false);
        benchmark::DoNotOptimize (engine.getTargetMatrix());
    }
}

// One matrix computation after one pair weight moved.
void updateMatrixOneWeightMoved (benchmark::State& state)
{
    UpmixEngine engine;
    engine.prepare (sampleRate);
    UpmixParams records[2] = {benchRecord(), benchRecord()};
    records[1].weightLsRs -= 0.5f;

    std::size_t turn = 0;
    for (auto _ : state)
    {
        engine.setParameters (records[turn ^= 1], false);
        benchmark::DoNotOptimize (engine.getTargetMatrix());
    }
}
} // namespace

BENCHMARK (steadyParameters)->Unit (benchmark::kMicrosecond);
BENCHMARK (newRecordEveryBlock)->Unit (benchmark::kMicrosecond);
BENCHMARK (newCutoffEveryBlock)->Unit (benchmark::kMicrosecond);
BENCHMARK (updateMatrix)->Unit (benchmark::kNanosecond);
BENCHMARK (updateMatrixOneWeightMoved)->Unit (benchmark::kNanosecond);

BENCHMARK_MAIN();
