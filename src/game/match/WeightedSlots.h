#pragma once

#include "base/Float4.h"
#include "game/match/MatchSquad.h"

#include <algorithm>
#include <array>
#include <bit>

/// A side's outfield players, each with a weight, for drawing one of them.
class WeightedSlots {
public:
    /// A side's slots, and one more that is always empty, so that they make whole vectors of four.
    static constexpr int kLanes = 12;

    /// `players` are a side's slots in order. A slot whose weight is 0 takes no part; every other weight is positive.
    /// The keeper's slot and the last lane take no part.
    WeightedSlots(Player* const* players, const std::array<float, kLanes>& weights)
        : WeightedSlots(players, weights, TakingPart(weights))
    {}
    /// The same when the slots that take part are known: a bit for each, the first slot's lowest.
    WeightedSlots(Player* const* players, const std::array<float, kLanes>& weights, unsigned takingPart)
        : _players(players), _takingPart(takingPart & kOutfield)
    {
        // The running totals four lanes at a time: within each four by adding it to itself moved up one lane and
        // then two, and then the last total of the four before it.
        constexpr Mask4 kAll{-1, -1, -1, -1};
        Float4 before{};
        for (int lane = 0; lane < kLanes; lane += 4) {
            const Mask4 lanes = lane == 0 ? Mask4{0, -1, -1, -1} : lane == kLanes - 4 ? Mask4{-1, -1, -1, 0} : kAll;
            const Float4 weight = Keep(Load4(&weights[lane]), lanes);
            Float4 totals = weight + MoveUp<1>(weight);
            totals += MoveUp<2>(totals);
            totals += before;
            Store4(&_runningTotals[lane], totals);
            before = Splat4(totals[3]);
        }
        _total = before[0];
    }

    float Total() const { return _total; }

    /// The player whose share of the total holds `draw`: the first who takes part whose running total reaches it.
    /// Null when it lies beyond the total.
    Player* At(float draw) const
    {
        // All the slots are compared at once, and the first whose total is reached is the lowest bit set.
        const Float4 reach = Splat4(draw);
        unsigned reached = 0;
        for (int lane = 0; lane < kLanes; lane += 4)
            reached |= LaneBits(Load4(&_runningTotals[lane]) >= reach) << lane;
        reached &= _takingPart;
        return reached ? _players[std::countr_zero(reached)] : nullptr;
    }

private:
    /// The outfield slots, which alone can take part.
    static constexpr unsigned kOutfield = (1u << MatchSquad::kSlots) - 2;

    static unsigned TakingPart(const std::array<float, kLanes>& weights)
    {
        unsigned takingPart = 0;
        for (int lane = 0; lane < kLanes; lane += 4)
            takingPart |= LaneBits(Load4(&weights[lane]) > 0) << lane;
        return takingPart;
    }

    Player* const* _players;
    std::array<float, kLanes> _runningTotals;
    /// A bit for each slot that takes part.
    unsigned _takingPart;
    float _total = 0;
};
