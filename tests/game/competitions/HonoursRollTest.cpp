/*
 * Checks that the roll of past winners keeps its order and its marks for the current season
 * through saving and reading, and that impossible counts in the saved bytes are refused.
 */
#include "base/RecordIo.h"
#include "support/WorldTest.h"

using HonoursRollTest = WorldTest;

TEST_F(HonoursRollTest, AWinnerJoinsThePastOnesAndCountsAsThisSeasonsUntilTheNext)
{
    CompetitionHistoryManager& roll = User().competitionHistoryManager;
    EXPECT_EQ(Serialize(roll).size(), 6946u);
    EXPECT_EQ(roll.GetLeagueIdx("SC1"), 29);
    EXPECT_EQ(roll.GetCupIdx("E_C3"), 11);
    // A play-off has no list of winners, so its ID gives null.
    EXPECT_EQ(roll.GetLeagueWinners("E_2_P"), nullptr);

    roll.AddLeagueWinner(Country::England, 1, 7, true);
    roll.AddCupWinner("G_1C", 8, true);
    CompetitionHistoryManager loaded;
    Deserialize(loaded, Serialize(roll));

    const std::vector<int>& champions = *loaded.GetLeagueWinners("E_1");
    // The new champion is appended after the winners the roll starts with, while the cup's list
    // below was empty before.
    EXPECT_THAT(std::vector(champions.end() - 4, champions.end()), testing::ElementsAre(36, 90, 90, 7));
    EXPECT_THAT(*loaded.GetCupWinners("G_1C"), testing::ElementsAre(8));
    EXPECT_TRUE(loaded.LeagueWonThisSeason("E_1") && loaded.CupWonThisSeason("G_1C"));
    loaded.StartNewSeason();
    EXPECT_FALSE(loaded.LeagueWonThisSeason("E_1") || loaded.CupWonThisSeason("G_1C"));
}

TEST(DamagedHonoursRollTest, CountsThatCannotBeRightFailTheRead)
{
    CompetitionHistoryManager roll;
    const Bytes sound = Serialize(roll);
    // The number of league lists, of cup lists, and the first list's length made negative and then huge.
    for (const auto& [position, byte] : {std::pair(0, 35), {4, 19}, {11, 0x80}, {11, 0x40}}) {
        // Each case damages a new copy. The counts are four bytes, low byte first, so position 11
        // is the top byte of the first length: 0x80 sets its sign and 0x40 makes it over a
        // billion.
        Bytes damaged = sound;
        damaged[position] = byte;
        EXPECT_THROW(Deserialize(roll, damaged), ReadError) << position;
    }
}
