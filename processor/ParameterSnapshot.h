#pragma once

#include "ParameterTable.h"

#include <array>

// Every parameter's value in real units, indexed by parameter: what the
// processor reads from the parameter tree at one moment.
class ParameterSnapshot
{
public:
    using Parameter = parameter_table::Parameter;

    float operator[] (Parameter parameter) const
    {
        return values[parameter_table::indexOf (parameter)];
    }

    float& operator[] (Parameter parameter)
    {
        return values[parameter_table::indexOf (parameter)];
    }

private:
    std::array<float, parameter_table::numParameters> values{};
};
