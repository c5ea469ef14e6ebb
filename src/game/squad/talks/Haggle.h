#pragma once

#include "base/Rounding.h"

/// A sum that the user moves between two bounds, in steps that suit its size.
struct Haggle {
    int amount = 0;
    int least = 0;
    int most = 0;

    static int Interval(int sum, bool up) { return ToInt(Utils::GetSignificantFigureInterval(sum, up)); }

    void Increase() { amount = ClampToInt(std::min<int64_t>(int64_t{amount} + Interval(amount, true), most)); }
    void Decrease() { amount = std::max(amount - Interval(amount, false), least); }
    /// `direction` is 1 or -1.
    void Step(int direction) { direction > 0 ? Increase() : Decrease(); }
};
