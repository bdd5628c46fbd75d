#pragma once

#include "AaxDescriptionText.h"
#include "AaxGuiLibraryUser.h"
#include "AaxRegistration.h"
#include "AaxTrace.h"
#include "RecordingAaxHost.h"
#include "SimpleGainAudioProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vantor::aax::testing
{
// Collects the registration's traces.
struct RecordingTrace : TraceSink
{
    struct Entry
    {
        std::int32_t priority;
        std::string text;
    };

    void trace (std::int32_t priority, const std::string& text) override
    {
        entries.push_back ({priority, text});
    }

    std::vector<Entry> entries;
};

// The plug-in's processor, counting its live instances and noting the wrapper
// type it was created with.
class ProbeProcessor : public SimpleGainAudioProcessor
{
public:
    ProbeProcessor()
    {
        ++live;
        createdAs = wrapperType;
    }

    ~ProbeProcessor() override
    {
        --live;
    }

    static juce::AudioProcessor* create()
    {
        return new ProbeProcessor();
    }

    static inline int live = 0;
    static inline juce::AudioProcessor::WrapperType createdAs = juce::AudioProcessor::wrapperType_Undefined;
};

// A host, its trace and one registration run against them.
struct Registration
{
    RecordingAaxHost host;
    RecordingTrace traceOutput;
    void* pluginDefinition = nullptr;

    AAX_Result run (ProcessorFactory createProcessor = ProbeProcessor::create)
    {
        const ScopedTraceSink routing (traceOutput);
        return AAXRegisterPlugin (host, &pluginDefinition, createProcessor);
    }

    bool logged (const std::string& call) const
    {
        return std::find (host.log.calls.begin(), host.log.calls.end(), call) != host.log.calls.end();
    }
};
} // namespace vantor::aax::testing
