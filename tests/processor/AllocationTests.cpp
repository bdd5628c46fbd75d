/*
 * Checks that the processor's processBlock makes no heap allocation once prepared, over two output
 * layouts, changing block sizes and parameter changes between blocks. The replacements below route
 * every allocation through a per-thread counter. An AllocationWatch reads that counter as a
 * difference, and only while at least one watch is open. The first test proves that the watch sees
 * ordinary vector and JUCE buffer allocations. A zero in the second test therefore means nothing
 * was allocated, rather than that the counting missed it.
 */
#include "ProcessorTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

// Counts heap allocations made by the current thread while a watch is open.
// Global operator new is replaced for the whole test program, and on glibc the
// C allocation functions are wrapped as well, since JUCE's buffers allocate
// through malloc directly.
namespace
{
// Number of watches open on this thread. Because it is thread_local, allocations made by other
// threads are never counted.
thread_local int openWatches = 0;
// Only ever increases. Each watch subtracts its starting value, so nested watches each see their
// own window.
thread_local long allocationsSeen = 0;

void noteAllocation() noexcept
{
    if (openWatches > 0)
        ++allocationsSeen;
}

void* allocateOrThrow (std::size_t size)
{
    // On glibc the std::malloc below reaches the wrapped malloc, which counts again. One operator
    // new can therefore count twice, which suits the tests since they compare only against zero or
    // a lower bound.
    noteAllocation();
    // A zero-byte request becomes one byte, so new still returns a distinct non-null pointer.
    if (auto* memory = std::malloc (size == 0 ? 1 : size))
        return memory;
    // The throwing forms must signal failure with bad_alloc, never with a null return.
    throw std::bad_alloc();
}

// The allocations the current thread makes while this object lives.
class AllocationWatch
{
public:
    // The count is relative to the counter's value when the watch opens.
    AllocationWatch() : start (allocationsSeen)
    {
        ++openWatches;
    }

    ~AllocationWatch()
    {
        --openWatches;
    }

    long count() const
    {
        return allocationsSeen - start;
    }

private:
    long start;
};
} // namespace

void* operator new (std::size_t size)
{
    return allocateOrThrow (size);
}

void* operator new[] (std::size_t size)
{
    return allocateOrThrow (size);
}

// The nothrow forms return null when malloc fails instead of throwing.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return std::malloc (size == 0 ? 1 : size);
}

void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return std::malloc (size == 0 ? 1 : size);
}

// Every replaced new takes its memory from malloc, so every delete, sized or not, hands it back to
// free and ignores the size.
void operator delete (void* memory) noexcept
{
    std::free (memory);
}

void operator delete[] (void* memory) noexcept
{
    std::free (memory);
}

void operator delete (void* memory, std::size_t) noexcept
{
    std::free (memory);
}

void operator delete[] (void* memory, std::size_t) noexcept
{
    std::free (memory);
}

#if defined(__GLIBC__)
extern "C"
{
    // These are glibc's own entry points. The wrappers forward to them because calling malloc from
    // inside malloc would recurse into the wrapper itself.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);

    void* malloc (std::size_t size)
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size)
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    // Counted on every call, including a shrink or a resize in place, because any realloc may
    // allocate.
    void* realloc (void* memory, std::size_t size)
    {
        noteAllocation();
        return __libc_realloc (memory, size);
    }
}
#endif

using namespace processor_test;
namespace id = parameter_ids;

TEST (RealTimeSafety, TheAllocationWatchSeesAllocations)
{
    AllocationWatch watch;
    {
        std::vector<float> samples (64);
        juce::AudioBuffer<float> buffer (2, 64);
        samples[0] = buffer.getSample (0, 0);
    }
    // At least one allocation each is expected for the vector and the AudioBuffer.
    EXPECT_GE (watch.count(), 2);
}

TEST (RealTimeSafety, SteadyStateBlocksAllocateNothing)
{
    using Set = juce::AudioChannelSet;
    for (const auto& output : {Set::create7point1point4(), Set::create5point1()})
    {
        SimpleGainAudioProcessor processor;
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (Set::stereo());
        layout.outputBuses.add (output);
        ASSERT_TRUE (processor.setBusesLayout (layout));
        processor.prepareToPlay (48000.0, 512);

        juce::AudioBuffer<float> buffer (output.size(), 512);
        juce::MidiBuffer midi;
        // The sizes, cycled by block % 6, include single-sample and empty blocks and never exceed
        // the prepared 512, so setSize below can shrink the buffer without reallocating.
        const int blockSizes[] = {512, 480, 1, 0, 511, 64};
        long allocations = 0;

        for (int block = 0; block < 300; ++block)
        {
            // Parameter changes arrive between blocks, as host automation does.
            if (block % 7 == 3)
            {
                // phase steps through 0, 0.25, 0.5, 0.75 and 1. For block 3 it is 0.75, which
                // gives spread 45, tilt 0.25 and lfeFreq 115.
                const auto phase = (float) (block % 5) / 4.0f;
                setParameter (processor, id::spread, -90.0f + 180.0f * phase);
                setParameter (processor, id::tilt, phase - 0.5f);
                setParameter (processor, id::weightLtfRtf, -60.0f * phase);
                setParameter (processor, id::correlLsRs, phase);
                setParameter (processor, id::lfeFreq, 40.0f + 100.0f * phase);
                // lfeMode cycles through 0 to 2 and keepLR through 0 to 1, so mode switches are
                // exercised too.
                setParameter (processor, id::lfeMode, (float) (block % 3));
                setParameter (processor, id::keepLR, (float) (block % 2));
                setParameter (processor, id::outGain, -24.0f + 30.0f * phase);
            }

            const auto numSamples = blockSizes[block % 6];
            buffer.setSize (output.size(), numSamples, false, false, true);
            buffer.clear();
            fillStereoTone (buffer, block * 512);

            // The watch covers processBlock alone, so setSize, clear and filling the tone never
            // count.
            AllocationWatch watch;
            processor.processBlock (buffer, midi);
            allocations += watch.count();
        }
        // The sum over all 300 blocks must be zero. The description names the failing layout.
        EXPECT_EQ (allocations, 0) << output.getDescription();
    }
}
