#pragma once

#include "base/Float4.h"
#include "game/match/MatchSquad.h"

#include <algorithm>
#include <array>
#include <bit>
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
        // In slot order, one at a time. The keeper's lane and the last hold 0, which no draw reaches. The first total
        // is the first weight itself, which is what adding it to 0 gives for a weight that is not negative.
        float total = weights[1];
        _runningTotals[0] = 0;
        _runningTotals[1] = total;
        for (int slot = 2; slot < MatchSquad::kSlots; ++slot)
            _runningTotals[slot] = total += weights[slot];
        _runningTotals[kLanes - 1] = 0;
        _total = total;
    }

    float Total() const { return _total; }

    /// The player whose share of the total holds `draw`; null when it lies beyond the total.
    Player* At(float draw) const
    {
        const int lane = LaneAt(draw);
        return lane >= 0 ? _players[lane] : nullptr;
    }

    /// The slot of that player; -1 when there is none.
    int LaneAt(float draw) const
    {
        // A slot that takes no part repeats the running total before it, so the slot that reached that total first is
        // found first; only those before the first that takes part, at 0, must be kept from a draw of 0.
        // All the slots are compared at once, and the first whose total is reached is the lowest bit set.
        const Float4 least = Splat4(std::max(draw, std::numeric_limits<float>::min()));
        unsigned reached = 0;
        for (int lane = 0; lane < kLanes; lane += 4)
            reached |= LaneBits(Load4(&_runningTotals[lane]) >= least) << lane;
        return reached ? std::countr_zero(reached) : -1;
    }

private:
    Player* const* _players;
    std::array<float, kLanes> _runningTotals;
    float _total = 0;
};
