#pragma once

#include "ExactlyEqual.h"

#include <limits>

// The last argument and result of a pure function of one double, so that the
// function runs again only when its argument changes. A result that is reused
// is exactly the result a new call would give. An argument that is not a
// number never matches, so it is always computed.
template <typename Result> class CachedResult
{
public:
    template <typename Function> const Result& get (double argument, Function&& function)
    {
        if (!exactlyEqual (argument, lastArgument))
        {
            lastResult = function (argument);
            lastArgument = argument;
        }
        return lastResult;
    }

private:
    double lastArgument = std::numeric_limits<double>::quiet_NaN();
    Result lastResult{};
};
