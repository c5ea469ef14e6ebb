#pragma once

#include "base/Format.h"

/// A goal difference as tables write it: with its sign, so "+12", "0" and "-3".
inline std::string FormatGoalDifference(int difference)
{
    return (difference > 0 ? "+" : "") + FormatNumber(difference, "N0");
}
