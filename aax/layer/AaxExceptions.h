#pragma once

#include "AaxTypes.h"

#include <string>

namespace vantor::aax
{
// The AAX layer's exception family. It stands apart from std::exception, so
// a handler can tell the layer's failures from every other one.
class AaxException
{
public:
    explicit AaxException (std::string text);
    virtual ~AaxException() = default;

    const std::string& what() const noexcept;

private:
    std::string text;
};

// A call of the layer that failed with a result code.
class AaxResultError : public AaxException
{
public:
    explicit AaxResultError (AAX_Result result);

    AAX_Result result() const noexcept;

private:
    AAX_Result code;
};

// The layer's result guard: throws any result other than AAX_SUCCESS.
void throwIfFailed (AAX_Result result);
} // namespace vantor::aax
