/*
 * Turns AAX result codes into the layer's exceptions: throwIfFailed throws an AaxResultError for
 * any result but AAX_SUCCESS, with text from describeResult and the code kept for result().
 */
#include "AaxExceptions.h"

namespace vantor::aax
{
namespace
{
std::string describeResult (AAX_Result result)
{
    switch (result)
    {
        case AAX_SUCCESS: return "AAX_SUCCESS (0)";
        case AAX_ERROR_NULL_OBJECT: return "AAX_ERROR_NULL_OBJECT (-20004)";
        case AAX_ERROR_UNKNOWN_EXCEPTION: return "AAX_ERROR_UNKNOWN_EXCEPTION (-20042)";
        // Codes without a case of their own show just their number, e.g. -1 gives "AAX result -1".
        default: return "AAX result " + std::to_string (result);
    }
}
} // namespace

AaxException::AaxException (std::string textIn) : text (std::move (textIn))
{
}

const std::string& AaxException::what() const noexcept
{
    return text;
}

AaxResultError::AaxResultError (AAX_Result result) : AaxException (describeResult (result)), code (result)
{
}

AAX_Result AaxResultError::result() const noexcept
{
    return code;
}

void throwIfFailed (AAX_Result result)
{
    if (result != AAX_SUCCESS)
        throw AaxResultError (result);
}
} // namespace vantor::aax
