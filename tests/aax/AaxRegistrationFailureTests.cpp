#include "AaxExceptions.h"
#include "AaxTestSupport.h"

#include <stdexcept>

using namespace vantor::aax;
using namespace vantor::aax::testing;

namespace
{
// Prefix of the single trace text each failure writes.
constexpr auto caught = "AAXRegisterPlugin exception caught: ";

// Checks what every failed registration must leave behind: one high-priority
// trace, no plug-in definition, and no processor, GUI library user, feature
// information or collection still held.
void expectFailedRegistration (const Registration& registration, const std::string& traceText)
{
    ASSERT_EQ (registration.traceOutput.entries.size(), 1u);
    EXPECT_EQ (registration.traceOutput.entries[0].priority, 0x08000000);
    EXPECT_EQ (registration.traceOutput.entries[0].text, caught + traceText);
    EXPECT_EQ (registration.pluginDefinition, nullptr);
    EXPECT_EQ (ProbeProcessor::live, 0);
    EXPECT_EQ (GuiLibraryUser::liveCount(), 0);
    EXPECT_TRUE (registration.logged ("collection.release"));
    // Feature information is only acquired when the host offers it, so its release is required
    // only when the acquisition was logged.
    if (registration.logged ("descriptionHost.acquireFeatureProperties stem formats"))
    {
        EXPECT_TRUE (registration.logged ("featureInfo.release"));
    }
}

struct ThrownFailure
{
    const char* name;
    const char* throwAt; // the logged call after which the host throws
    std::function<void()> raise;
    AAX_Result expectedResult;
    const char* expectedTrace;
};
} // namespace

TEST (AaxRegistrationFailure, CollectionWithoutEffectDescriptor)
{
    Registration registration;
    // The host hands back no effect descriptor, so the effect is never named and nothing is added
    // to the collection.
    registration.host.givesEffectDescriptor = false;

    EXPECT_EQ (registration.run(), AAX_ERROR_NULL_OBJECT);
    expectFailedRegistration (registration, "AAX_ERROR_NULL_OBJECT (-20004)");
    EXPECT_FALSE (registration.logged ("effect.addName Vantor Upmix"));
    EXPECT_TRUE (registration.host.collection.effects.empty());
}

TEST (AaxRegistrationFailure, MissingPluginDefinitionInterface)
{
    Registration registration;
    registration.host.givesPluginDefinition = false;

    EXPECT_EQ (registration.run(), AAX_ERROR_NULL_OBJECT);
    expectFailedRegistration (registration, "AAX_ERROR_NULL_OBJECT (-20004)");
}

TEST (AaxRegistrationFailure, FactoryThatCreatesNoProcessor)
{
    Registration registration;

    EXPECT_EQ (registration.run ([]() -> juce::AudioProcessor* { return nullptr; }), AAX_ERROR_NULL_OBJECT);
    expectFailedRegistration (registration, "AAX_ERROR_NULL_OBJECT (-20004)");
}

TEST (AaxRegistrationFailure, NoPlaceForThePluginDefinition)
{
    Registration registration;
    // AAXRegisterPlugin is called directly here, so the test routes traces into
    // registration.traceOutput itself for expectFailedRegistration to read.
    const ScopedTraceSink routing (registration.traceOutput);

    // A null place for the plug-in definition fails before any effect descriptor is requested.
    EXPECT_EQ (AAXRegisterPlugin (registration.host, nullptr, ProbeProcessor::create), AAX_ERROR_NULL_OBJECT);
    expectFailedRegistration (registration, "AAX_ERROR_NULL_OBJECT (-20004)");
    EXPECT_FALSE (registration.logged ("collection.newDescriptor"));
}

TEST (AaxRegistrationFailure, ExceptionsFromInsideTheDescription)
{
    // An AaxResultError's code is returned as it is; any other exception becomes
    // AAX_ERROR_UNKNOWN_EXCEPTION with its message as the trace, or "unknown" for a thrown int.
    // -20004 is traced under its name, -20010 only as a number.
    const ThrownFailure failures[]{
        {"result error from the effect",
         "effect.addName Vantor Upmix",
         [] { throw AaxResultError (-20010); },
         -20010,
         "AAX result -20010"},
        {"result error from a component",
         "properties.addProperty 309 1",
         [] { throw AaxResultError (AAX_ERROR_NULL_OBJECT); },
         AAX_ERROR_NULL_OBJECT,
         "AAX_ERROR_NULL_OBJECT (-20004)"},
        {"other AAX exception",
         "effect.addProcedure 0",
         [] { throw AaxException ("descriptor is locked"); },
         AAX_ERROR_UNKNOWN_EXCEPTION,
         "descriptor is locked"},
        {"standard exception",
         "component.addField 8 private data, 8 bytes",
         [] { throw std::runtime_error ("out of descriptors"); },
         AAX_ERROR_UNKNOWN_EXCEPTION,
         "out of descriptors"},
        {"unknown exception", "effect.addCategory 512", [] { throw 42; }, AAX_ERROR_UNKNOWN_EXCEPTION, "unknown"},
        {"exception after the description",
         "collection.addPackageName Vantor Upmix",
         [] { throw std::logic_error ("package list full"); },
         AAX_ERROR_UNKNOWN_EXCEPTION,
         "package list full"},
    };

    for (const auto& failure : failures)
    {
        SCOPED_TRACE (failure.name);
        Registration registration;
        int liveWhenThrown = -1;
        registration.host.log.onCall = [&] (const std::string& call)
        {
            if (call == failure.throwAt)
            {
                liveWhenThrown = ProbeProcessor::live;
                failure.raise();
            }
        };

        EXPECT_EQ (registration.run(), failure.expectedResult);
        expectFailedRegistration (registration, failure.expectedTrace);
        // The temporary processor still exists at a throw before collection.addEffect and is gone
        // at one after it: only the last row throws at addPackageName, after the effect was added,
        // so it expects 0 and the others 1.
        EXPECT_EQ (liveWhenThrown, registration.logged ("collection.addEffect com.vantoraudio.upmix") ? 0 : 1);
    }
}

TEST (AaxRegistrationFailure, SucceedsAgainAfterAFailedScan)
{
    {
        // The failed registration is destroyed at the end of this scope, before the second one is
        // built.
        Registration failed;
        failed.host.log.onCall = [] (const std::string& call)
        {
            if (call == "effect.addName Vantor Upmix")
                throw std::runtime_error ("interrupted");
        };
        ASSERT_EQ (failed.run(), AAX_ERROR_UNKNOWN_EXCEPTION);
    }

    Registration registration;
    EXPECT_EQ (registration.run(), AAX_SUCCESS);
    EXPECT_EQ (registration.host.collection.effects.at (0).second->components.size(), 8u);
}
