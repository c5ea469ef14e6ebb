#pragma once

#include "base/Float4.h"
#include "game/match/MatchSquad.h"

#include <array>
#include <limits>

/// A side's outfield players, each with a weight, for drawing one of them.
class WeightedSlots {
public:
    /// A side's slots, and one more that is always empty, so that they make whole vectors of four.
    static constexpr int kLanes = 12;

    /// `players` are a side's slots in order. A slot whose weight is 0 takes no part; every other weight is positive.
    /// The keeper's slot and the last lane take no part.
    WeightedSlots(Player* const* players, const std::array<float, kLanes>& weights) : _players(players)
    {
        // In slot order, one at a time.
        float total = 0;
        _runningTotals[0] = 0;
        for (int slot = 1; slot < MatchSquad::kSlots; ++slot)
            _runningTotals[slot] = total += weights[slot];
        _runningTotals[kLanes - 1] = total;
        _total = total;
        for (int lane = 0; lane < kLanes; lane += 4)
            Store4(&_runningTotals[lane],
                   Select(Load4(&weights[lane]) > 0, Load4(&_runningTotals[lane]), Splat4(kNone)));
    }

    float Total() const { return _total; }

    /// The player whose share of the total holds `draw`; null when it lies beyond the total.
    Player* At(float draw) const
    {
        for (int slot = 1; slot < MatchSquad::kSlots; ++slot)
            if (_runningTotals[slot] >= draw)
                return _players[slot];
        return nullptr;
    }

private:
    /// For a slot that takes no part: no draw is at most that.
    static constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

    Player* const* _players;
    std::array<float, kLanes> _runningTotals;
    float _total = 0;
};
