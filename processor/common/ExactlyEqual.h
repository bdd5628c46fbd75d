#pragma once

#include <functional>

// Exact equality of two values, for the places where "unchanged" must mean
// "the very same value": a cached result is reused, or work is skipped, only
// for the argument it was made from, and an exact zero is told apart from a
// tiny one. A tolerance would hand back results made for a different input.
// It is operator== itself, so a value that is not a number equals nothing and
// 0 equals -0; spelling it out keeps compilers from warning that the
// comparison of floating-point values may be unintended.
template <typename Value> constexpr bool exactlyEqual (Value a, Value b) noexcept
{
    return std::equal_to<Value>() (a, b);
}
