#include "game/match/WeightedSlots.h"

#include "game/core/Player.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// What a draw finds, slot by slot as the rules say: the first outfield slot whose running total is at least the draw,
// a draw of 0 going to the first that takes part.
int SlotFound(const std::array<float, WeightedSlots::kLanes>& weights, float draw)
{
    float total = 0;
    for (int slot = 1; slot < MatchSquad::kSlots; ++slot) {
        total += weights[slot];
        if (weights[slot] > 0 && total >= draw)
            return slot;
    }
    return -1;
}

} // namespace

TEST(WeightedSlots, ADrawFindsTheFirstSlotWhoseTotalItReachesOrNone)
{
    std::array<Player, MatchSquad::kSlots> squad;
    std::array<Player*, WeightedSlots::kLanes> players{};
    for (int slot = 0; slot < MatchSquad::kSlots; ++slot)
        players[slot] = &squad[slot];

    using Weights = std::array<float, WeightedSlots::kLanes>;
    // The keeper's weight and the last lane's are never drawn, whatever they hold.
    const Weights cases[] = {
        {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
        {5, 0, 0, 0, 2.5f, 0, 0, 0, 0, 0, 0.1f, 9},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0},
        {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0.1f, 200, 0.1f, 0, 37.5f, 0.1f, 0.1f, 0, 12, 0.1f, 0},
    };
    for (const Weights& weights : cases) {
        const WeightedSlots slots(players.data(), weights);
        std::vector<float> draws{
            0, std::numeric_limits<float>::denorm_min(), slots.Total(), slots.Total() * 1.0001f, kNaN, -1};
        // Each running total, and just either side of it.
        float total = 0;
        for (int slot = 1; slot < MatchSquad::kSlots; ++slot) {
            total += weights[slot];
            draws.insert(draws.end(), {total, std::nextafter(total, 0.0f), std::nextafter(total, 1e9f)});
        }
        for (const float draw : draws) {
            const int expected = SlotFound(weights, draw);
            EXPECT_EQ(slots.At(draw), expected < 0 ? nullptr : players[expected]) << "draw " << draw;
        }
    }
}
