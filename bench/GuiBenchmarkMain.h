#pragma once

// The body of main for a benchmark program that draws: Google Benchmark's run
// inside JUCE's GUI set-up (message thread, fonts, desktop).

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

inline int runGuiBenchmarks (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
