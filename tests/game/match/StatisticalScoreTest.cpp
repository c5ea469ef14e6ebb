#include "game/match/StatisticalScore.h"

#include "base/Random.h"

#include <gtest/gtest.h>

namespace {

// Against the draws in their order: the gap's draw D from 0 to gap + 5, the home score and then the away score, the
// underdog's from 0..2 when D is below 3 and else 0..1, and for a level score that needs a winner one draw of 0..1
// whose 1 is a home goal and 0 an away goal.
TEST(StatisticalScore, TheFavouriteScoresUpToThreeAndTheDecidingGoalGoesWhereItsDrawSays)
{
    for (const auto& [homeRating, awayRating] : {std::pair{70, 60}, {60, 60}, {55, 58}}) {
        const int favourite = homeRating > awayRating ? 0 : 1;
        int homeDecided = 0;
        int awayDecided = 0;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            Random::Seed(seed);
            RandomSource expected(seed);
            std::array<int, 2> score = DrawStatisticalScore(homeRating, awayRating);

            const bool goodDay = expected.Range(0, std::abs(homeRating - awayRating) + 6) < 3;
            std::array<int, 2> drawn{};
            for (int side : {0, 1})
                drawn[side] = expected.Range(0, side == favourite ? 4 : goodDay ? 3 : 2);
            ASSERT_EQ(score, drawn) << seed;

            if (score[0] != score[1])
                continue;
            AddDecidingGoal(score);
            const int homeGoal = expected.Range(0, 2);
            ++(homeGoal == 1 ? drawn[0] : drawn[1]);
            EXPECT_EQ(score, drawn) << seed;
            ++(homeGoal == 1 ? homeDecided : awayDecided);
        }
        EXPECT_GT(homeDecided, 0);
        EXPECT_GT(awayDecided, 0);
    }
}

} // namespace
