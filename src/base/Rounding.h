#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

/// Drops the fraction. What an `int` cannot hold (infinity and not-a-number too) gives the most negative `int`.
constexpr int ToInt(double value)
{
    return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

/// The same for sums that need 64 bits.
constexpr int64_t ToInt64(double value)
{
    return value >= -0x1p63 && value < 0x1p63 ? static_cast<int64_t>(value) : std::numeric_limits<int64_t>::min();
}

/// Narrows a 64-bit sum, holding it at the ends of the range of `int`.
constexpr int ClampToInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The nearest whole number; halves go to the even one.
inline float RoundHalfEven(float value)
{
    return std::rint(value);
}

inline int RoundToInt(double value)
{
    return ToInt(std::rint(value));
}

/// As `ToInt(std::floor(value))`, without a call to the library: the line-ups floor every rating they look at.
constexpr int FloorToInt(double value)
{
    if (!(value >= -2147483648.0 && value < 2147483648.0))
        return std::numeric_limits<int>::min();
    const int truncated = static_cast<int>(value);
    return value < truncated ? truncated - 1 : truncated;
}

inline int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

/// Unlike `std::clamp`, well defined when the bounds cross: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    return value < low ? low : value > high ? high : value;
}

/// Morale, confidence and sharpness are meters from 0 to 100: a change moves one, and its ends stop it.
constexpr float MoveMeter(float meter, float change)
{
    return Clamp(meter + change, 0.0f, 100.0f);
}

/// From `from` to `to` as `t` goes from 0 to 1; `t` is held inside that range.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp(t, 0.0f, 1.0f);
}

/// Where `value` lies between `from` (0) and `to` (1), held inside that range.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp((value - from) / (to - from), 0.0f, 1.0f);
}

/// Amounts are rounded to a step that grows with their size, so that they look like 12,000 and not 12,347.
namespace Utils {

int GetIncrement(float amount);
int RoundToIncrement(float value, float increment);
int RoundToSignificantFigure(float amount);
int RoundSeverence(float compensation);

/// The step by which a screen raises or lowers an amount: from a threshold, up by the larger step and down by the
/// smaller.
float GetSignificantFigureInterval(float amount, bool goingUp);

/// To two decimals.
float Round(float value);

/// In hundredths, the fraction dropped.
constexpr int ToBigInt(float value)
{
    return ToInt(value * 100.0f);
}

} // namespace Utils
