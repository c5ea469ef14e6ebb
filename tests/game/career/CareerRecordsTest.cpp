#include "game/career/CareerRecords.h"

#include "support/WorldTest.h"

namespace {

using CareerBests = WorldTest;
using enum CareerRecords::RecordType;

TEST_F(CareerBests, EarlierSpellKeepsATiedRecordAndNoGoalsConcededCounts)
{
    TakeJob();
    ClubRecord& present = User()._currentClubRecords;
    ClubRecord& earlier = User()._playerClubRecords.emplace_back(present);
    EXPECT_EQ(CareerRecords::GetHistoryRecord(LowestGoalsConceded), nullptr);
    EXPECT_FALSE(CareerRecords::Describe(RecordWin, present));

    earlier.recordWinHomeScore = present.recordWinAwayScore = 1;
    earlier.recordWinAwayScore = present.recordWinHomeScore = 5;
    earlier.leastGoalsConceededSeason = present.leastGoalsConceededSeason = 2023;
    earlier.leastGoalsConceededAmount = 20;
    present.leastGoalsConceededAmount = 0;
    EXPECT_EQ(CareerRecords::GetHistoryRecord(RecordWin), &earlier);
    EXPECT_EQ(CareerRecords::GetHistoryRecord(LowestGoalsConceded), &present);
}

} // namespace
