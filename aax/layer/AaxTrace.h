#pragma once

#include <cstdint>
#include <string>

namespace vantor::aax
{
// Where the AAX layer's trace output goes. One sink serves the whole process;
// without one, traces are dropped.
class TraceSink
{
public:
    virtual ~TraceSink() = default;
    virtual void trace (std::int32_t priority, const std::string& text) = 0;
};

// Priority of the registration entry's exception reports.
inline constexpr std::int32_t tracePriorityHigh = 0x08000000;

void trace (std::int32_t priority, const std::string& text);

// Routes the traces to a sink while it lives, then restores the previous one.
class ScopedTraceSink
{
public:
    explicit ScopedTraceSink (TraceSink&);
    ~ScopedTraceSink();

    ScopedTraceSink (const ScopedTraceSink&) = delete;
    ScopedTraceSink& operator= (const ScopedTraceSink&) = delete;

private:
    TraceSink* previous;
};
} // namespace vantor::aax
