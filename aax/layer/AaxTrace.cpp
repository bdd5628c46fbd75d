/*
 * Holds one process-wide trace sink in an atomic; trace drops text while none is set.
 */
#include "AaxTrace.h"

#include <atomic>

namespace vantor::aax
{
namespace
{
std::atomic<TraceSink*> currentSink{nullptr};
}

void trace (std::int32_t priority, const std::string& text)
{
    if (auto* sink = currentSink.load())
        sink->trace (priority, text);
}

// Nested scopes restore in reverse order, since each keeps the sink it replaced.
ScopedTraceSink::ScopedTraceSink (TraceSink& sink) : previous (currentSink.exchange (&sink))
{
}

ScopedTraceSink::~ScopedTraceSink()
{
    currentSink.store (previous);
}
} // namespace vantor::aax
