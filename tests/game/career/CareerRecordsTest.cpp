/*
 * Checks how a career's best results are chosen among the user's spells and how they are put into
 * words. GetHistoryRecord compares the present spell with the past ones and returns the one that
 * holds the record, or null; Describe turns a spell's record into text, or nothing if there is
 * none.
 */
#include "game/career/CareerRecords.h"

#include "game/clubs/Club.h"
#include "support/WorldTest.h"
#include "text/Localization.h"

namespace {

using CareerBests = WorldTest;
using enum CareerRecords::RecordType;

TEST_F(CareerBests, EarlierSpellKeepsATiedRecordAndNoGoalsConcededCounts)
{
    TakeJob();
    ClubRecord& present = User()._currentClubRecords;
    // A copy of the present record, still blank. The reference stays good because no further spell
    // is added.
    ClubRecord& earlier = User()._playerClubRecords.emplace_back(present);
    EXPECT_EQ(CareerRecords::GetHistoryRecord(LowestGoalsConceded), nullptr);
    EXPECT_FALSE(CareerRecords::Describe(RecordWin, present));

    // A 5–1 home win now and a 1–5 away win before are equally large, so the earlier spell keeps
    // the record.
    earlier.recordWinHomeScore = present.recordWinAwayScore = 1;
    earlier.recordWinAwayScore = present.recordWinHomeScore = 5;
    // The season is what marks the amount as real: with it set, 0 goals conceded is a record that
    // beats 20, while without it the 0 above counted for nothing.
    earlier.leastGoalsConceededSeason = present.leastGoalsConceededSeason = 2023;
    earlier.leastGoalsConceededAmount = 20;
    present.leastGoalsConceededAmount = 0;
    EXPECT_EQ(CareerRecords::GetHistoryRecord(RecordWin), &earlier);
    EXPECT_EQ(CareerRecords::GetHistoryRecord(LowestGoalsConceded), &present);
}

TEST_F(CareerBests, AResultIsWrittenWithTheUsersGoalsFirstAndAManagersServiceInGames)
{
    TakeJob();
    ClubRecord& record = User()._currentClubRecords;
    record.recordWinOpponent = record.recordLossOpponent = ClubIn(Country::England, 1)._clubID;
    // Whatever the venue, a win shows the higher score first and a loss the lower, so 0 and 2 give
    // "2–0" and "0–2".
    for (const auto& [home, away, win, loss] : {std::tuple{0, 2, "2–0", "0–2"}, {5, 1, "5–1", "1–5"}}) {
        record.recordWinHomeScore = record.recordLossHomeScore = home;
        record.recordWinAwayScore = record.recordLossAwayScore = away;
        EXPECT_EQ(CareerRecords::Describe(RecordWin, record)->value, win);
        EXPECT_EQ(CareerRecords::Describe(RecordLoss, record)->value, loss);
    }

    record.longestManagerGames = 4;
    record.longestManagerAvatar = 7;
    EXPECT_EQ(CareerRecords::Describe(LongestServingManager, record)->value,
              Localization::Format("Records.GamesInCharge", 4));
    // Guards against a wording that has lost all but the number.
    EXPECT_NE(CareerRecords::Describe(LongestServingManager, record)->value, "4");
}

} // namespace
