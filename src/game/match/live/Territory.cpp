/*
 * Counts samples of the ball by third of the pitch and gives them as percentages.
 */
#include "game/match/live/Territory.h"

#include <algorithm>

namespace {
constexpr int kFirstMiddleRow = 10;
constexpr int kFirstAttackingRow = 18;
} // namespace

void Territory::Sample(int teamOnBall, int row)
{
    const int third = row >= kFirstAttackingRow ? 2 : row >= kFirstMiddleRow ? 1 : 0;
    // Mirrored for the away side: its row 20 is third 2, counted as 0, the left.
    ++_counts[teamOnBall == 0 ? third : 2 - third];
}

Territory::Thirds Territory::GetThirdsPosessions() const
{
    const int samples = std::max(_counts[0] + _counts[1] + _counts[2], 1);
    // Fractions are dropped, so one sample in each third gives 33, 33 and 33.
    return {_counts[0] * 100 / samples, _counts[1] * 100 / samples, _counts[2] * 100 / samples};
}
