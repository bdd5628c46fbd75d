// Runs the plug-in's AAX registration against a recording host and prints the
// whole description it announces. Traces of the registration go to stderr.

#include "AaxDescriptionText.h"
#include "AaxRegistration.h"
#include "AaxTrace.h"
#include "RecordingAaxHost.h"

#include <iostream>

namespace
{
struct StandardErrorTrace : vantor::aax::TraceSink
{
    void trace (std::int32_t priority, const std::string& text) override
    {
        std::cerr << "trace (" << vantor::aax::hexText ((std::uint32_t) priority, 8) << "): " << text << "\n";
    }
};
} // namespace

int main()
{
    using namespace vantor::aax;

    StandardErrorTrace traceOutput;
    const ScopedTraceSink traceRouting (traceOutput);

    RecordingAaxHost host;
    void* pluginDefinition = nullptr;
    const auto result = AAXRegisterPlugin (host, &pluginDefinition);

    std::cout << describeRecording (host) << "\nRegistration result: " << result << "\n";
    return result == AAX_SUCCESS ? 0 : 1;
}
