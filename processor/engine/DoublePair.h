/*
 * Two implementations of one interface are chosen at compile time: SSE2 intrinsics when the target
 * has SSE2, otherwise a struct of two plain doubles. Values come in through load, of, broadcast or
 * ofFloats and are combined with +, - and *. They are spread with firstInBoth or secondInBoth and
 * written back with the store family. In both versions the first value is the low lane.
 */
#pragma once

// Two doubles processed side by side: the engine runs its left and right
// channels (and pairs of matrix rows) through identical arithmetic, so it does
// both at once. Each lane gives exactly the result of the same operation on a
// single double.

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>

struct DoublePair
{
    // The low lane holds the first value and the high lane the second.
    __m128d lanes;

    // Unaligned load: source needs no 16-byte alignment but must hold two doubles.
    static DoublePair load (const double* source)
    {
        return {_mm_loadu_pd (source)};
    }

    static DoublePair of (double first, double second)
    {
        // _mm_set_pd takes the high lane first, so the arguments are swapped to put first in the
        // low lane.
        return {_mm_set_pd (second, first)};
    }

    static DoublePair broadcast (double value)
    {
        return {_mm_set1_pd (value)};
    }

    // Two floats widened to double.
    static DoublePair ofFloats (float first, float second)
    {
        // _mm_set_ps also fills from the highest lane down, and _mm_cvtps_pd widens only the two
        // lowest floats, so the two zeros are never used.
        return {_mm_cvtps_pd (_mm_set_ps (0.0f, 0.0f, second, first))};
    }

    double firstLane() const
    {
        // Reads the low lane, which holds the first value.
        return _mm_cvtsd_f64 (lanes);
    }

    DoublePair firstInBoth() const
    {
        return {_mm_unpacklo_pd (lanes, lanes)};
    }

    DoublePair secondInBoth() const
    {
        return {_mm_unpackhi_pd (lanes, lanes)};
    }

    void store (double* destination) const
    {
        _mm_storeu_pd (destination, lanes);
    }

    void storeFirst (double& destination) const
    {
        _mm_store_sd (&destination, lanes);
    }

    void storeSecond (double& destination) const
    {
        _mm_storeh_pd (&destination, lanes);
    }

    // Each lane rounded to float and stored.
    void storeAsFloats (float* first, float* second) const
    {
        // Both lanes are rounded to float into the two low lanes of rounded. The shuffle with 1
        // moves lane 1 into lane 0 so that _mm_store_ss can write it to second.
        const __m128 rounded = _mm_cvtpd_ps (lanes);
        _mm_store_ss (first, rounded);
        _mm_store_ss (second, _mm_shuffle_ps (rounded, rounded, 1));
    }

    void storeFirstAsFloat (float* first) const
    {
        _mm_store_ss (first, _mm_cvtpd_ps (lanes));
    }

    friend DoublePair operator+ (DoublePair a, DoublePair b)
    {
        return {_mm_add_pd (a.lanes, b.lanes)};
    }

    friend DoublePair operator- (DoublePair a, DoublePair b)
    {
        return {_mm_sub_pd (a.lanes, b.lanes)};
    }

    friend DoublePair operator* (DoublePair a, DoublePair b)
    {
        return {_mm_mul_pd (a.lanes, b.lanes)};
    }
};

#else

// Fallback for targets without SSE2: two named doubles, with each operation written out lane by
// lane.
struct DoublePair
{
    double first;
    double second;

    // source must hold at least two doubles.
    static DoublePair load (const double* source)
    {
        return {source[0], source[1]};
    }

    static DoublePair of (double firstValue, double secondValue)
    {
        return {firstValue, secondValue};
    }

    static DoublePair broadcast (double value)
    {
        return {value, value};
    }

    static DoublePair ofFloats (float firstValue, float secondValue)
    {
        return {static_cast<double> (firstValue), static_cast<double> (secondValue)};
    }

    double firstLane() const
    {
        return first;
    }

    DoublePair firstInBoth() const
    {
        return {first, first};
    }

    DoublePair secondInBoth() const
    {
        return {second, second};
    }

    void store (double* destination) const
    {
        destination[0] = first;
        destination[1] = second;
    }

    void storeFirst (double& destination) const
    {
        destination = first;
    }

    void storeSecond (double& destination) const
    {
        destination = second;
    }

    void storeAsFloats (float* firstDestination, float* secondDestination) const
    {
        *firstDestination = static_cast<float> (first);
        *secondDestination = static_cast<float> (second);
    }

    void storeFirstAsFloat (float* firstDestination) const
    {
        *firstDestination = static_cast<float> (first);
    }

    friend DoublePair operator+ (DoublePair a, DoublePair b)
    {
        return {a.first + b.first, a.second + b.second};
    }

    friend DoublePair operator- (DoublePair a, DoublePair b)
    {
        return {a.first - b.first, a.second - b.second};
    }

    friend DoublePair operator* (DoublePair a, DoublePair b)
    {
        return {a.first * b.first, a.second * b.second};
    }
};

#endif
