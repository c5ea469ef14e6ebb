#pragma once

#include "base/Rounding.h"

/// Sums of money stop at the ends of their range; they never wrap.
namespace Money {

constexpr int kWeeksPerYear = 52;

constexpr int Sum(std::integral auto... amounts)
{
    return ClampToInt((int64_t{0} + ... + amounts));
}

constexpr int Difference(int64_t amount, int64_t less)
{
    return ClampToInt(amount - less);
}

constexpr int Product(int64_t amount, int64_t times)
{
    return ClampToInt(amount * times);
}

constexpr void Add(int& tally, int64_t amount)
{
    tally = ClampToInt(tally + amount);
}

constexpr void Take(int& tally, int64_t amount)
{
    tally = ClampToInt(tally - amount);
}

} // namespace Money
