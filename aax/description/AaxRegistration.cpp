/*
 * Runs the whole registration under one try block. It creates a collection from the host,
 * describes the effect into it and asks the collection's unknown interface for the plug-in
 * definition. Any failure, thrown or returned, is traced at high priority and turned into a result
 * code. Result errors keep their own code, and every other exception gives
 * AAX_ERROR_UNKNOWN_EXCEPTION.
 */
#include "AaxRegistration.h"

#include "AaxExceptions.h"
#include "AaxTrace.h"

#include <exception>

namespace vantor::aax
{
namespace
{
AAX_Result reportException (const std::string& text, AAX_Result result)
{
    trace (tracePriorityHigh, "AAXRegisterPlugin exception caught: " + text);
    return result;
}

void queryPluginDefinition (AAX_ICollection& collection, void** pluginDefinition)
{
    *pluginDefinition = nullptr;
    // The out pointer was cleared above, so every throwing path leaves the caller with null; a
    // collection without an unknown interface counts as a failed query.
    auto* unknown = collection.unknown();
    const auto result = unknown != nullptr ? unknown->queryInterface (pluginDefinitionInterfaceId, pluginDefinition)
                                           : AAX_ERROR_NULL_OBJECT;

    // A query that reports success but hands back null is treated as a failure too.
    if (result != AAX_SUCCESS || *pluginDefinition == nullptr)
    {
        *pluginDefinition = nullptr; // a failed query hands back nothing
        throw AaxResultError (AAX_ERROR_NULL_OBJECT);
    }
}
} // namespace

AAX_Result AAXRegisterPlugin (AAX_IHost& host, void** pluginDefinition, ProcessorFactory createProcessor)
{
    try
    {
        const auto collection = host.newCollection();
        // A null out pointer is only checked after the collection is made; the collection is
        // released when this function returns.
        if (collection == nullptr || pluginDefinition == nullptr)
            throw AaxResultError (AAX_ERROR_NULL_OBJECT);

        // A failing result from the description is thrown, so it reaches the result-error handler
        // and keeps its code.
        throwIfFailed (addEffectDescription (*collection, createProcessor));
        queryPluginDefinition (*collection, pluginDefinition);
        return AAX_SUCCESS;
    }
    catch (const AaxResultError& error)
    {
        return reportException (error.what(), error.result());
    }
    catch (const AaxException& exception)
    {
        return reportException (exception.what(), AAX_ERROR_UNKNOWN_EXCEPTION);
    }
    catch (const std::exception& exception)
    {
        return reportException (exception.what(), AAX_ERROR_UNKNOWN_EXCEPTION);
    }
    catch (...)
    {
        return reportException ("unknown", AAX_ERROR_UNKNOWN_EXCEPTION);
    }
}
} // namespace vantor::aax
