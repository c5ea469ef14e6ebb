#pragma once

#include "game/match/MatchSquad.h"

#include <array>

/// A side's outfield players, each with a weight, for drawing one of them.
class WeightedSlots {
public:
    /// In slot order.
    void Add(Player& player, float weight)
    {
        _total += weight;
        _players[_count] = &player;
        _runningTotals[_count++] = _total;
    }

    float Total() const { return _total; }

    /// The player whose share of the total holds `draw`; null when it lies beyond the total.
    Player* At(float draw) const
    {
        for (int i = 0; i < _count; ++i)
            if (_runningTotals[i] >= draw)
                return _players[i];
        return nullptr;
    }

private:
    std::array<Player*, MatchSquad::kSlots> _players;
    std::array<float, MatchSquad::kSlots> _runningTotals;
    int _count = 0;
    float _total = 0;
};
