/*
 * Checks what a fixture works out from its own data: winner and loser, pass accuracy and
 * attendance. The first two need little more than hand-made records. Attendance needs a full
 * world, because asking for it can also record the crowd, raise complaints and prepare a headline.
 */
#include "game/core/Fixture.h"
#include "SmallWorldTest.h"
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/news/Newspaper.h"

namespace {

using ResultTest = SmallWorldTest;
using AttendanceTest = WorldTest;

TEST_F(ResultTest, AShootOutOutweighsTheScore)
{
    Club* home = &AddClub();
    Club* away = &AddClub();
    // Penalties of 0 and 0 mean that there was no shoot-out, so 1-1 has no winner. With a
    // shoot-out the goals stop counting: 1-0 with penalties of 3-5 goes to the away club.
    const struct {
        int homeGoals, awayGoals, homePenalties, awayPenalties;
        Club *winner, *loser;
    } cases[] = {
        {2, 1, 0, 0, home, away}, {1, 1, 0, 0, nullptr, nullptr}, {2, 2, 4, 3, home, away},
        {1, 0, 3, 5, away, home}, {0, 1, 5, 3, home, away},
    };
    for (const auto& c : cases) {
        Fixture fixture{._homeScore = c.homeGoals,
                        ._awayScore = c.awayGoals,
                        ._homePenalties = c.homePenalties,
                        ._awayPenalties = c.awayPenalties,
                        ._homeTeam = home,
                        ._awayTeam = away};
        // Scores alone do not make a result: until the fixture is marked as played there is no
        // winner.
        EXPECT_EQ(fixture.GetWinner(), nullptr);
        fixture._played = true;
        EXPECT_EQ(fixture.GetWinner(), c.winner);
        EXPECT_EQ(fixture.GetLoser(), c.loser);
    }
}

TEST_F(ResultTest, PassAccuracyIsZeroBeforeKickOff)
{
    EXPECT_EQ(MatchStats().GetPassAccuracy(), 0);
    // Two passes of three are 66.7 %, cut down to 66. With no passes at all the answer is 0, where
    // a plain division would be by zero.
    EXPECT_EQ((MatchStats{._successfulPasses = 2, ._failedPasses = 1}).GetPassAccuracy(), 66);
}

TEST_F(AttendanceTest, FansComplainAtTheFourthSellOutAndThenHoldTheirPeace)
{
    Club& club = TakeJob();
    Fixture& match = *FirstWhere(FixtureManager::GetAllFixturesForClub(&club), [&](const Fixture* fixture) {
        return fixture->_homeTeam == &club && fixture->_fixtureType == FixtureType::League;
    });
    DateManager::SetDate(match._matchDate);
    club._stadiumLevel = 1;
    // With both fanbases at 50,000 the crowd is whichever is smaller, the fans who want to come or
    // the seats. The tolerance of 1 allows for rounding to whole people.
    club._fanbase = match._awayTeam->_fanbase = 50'000;
    EXPECT_NEAR(match.GetAttendance(), std::min<float>(club.FanDesire() * 50'000, club.GetCapacity(false)), 1);

    // So many fans fill the small ground at each of the calls below.
    club._fanbase = 2'000'000;
    const auto complaints = [] {
        return CountIf(TickerTapeList::Messages(),
                       [](const auto& message) { return message->panelType == MessageType::TicketAvailability; });
    };
    // Passing true makes the call count as a match held, so five calls are five sell-outs in a
    // row. The fourth brings the complaint and the fifth adds no second one.
    for (const int expected : {0, 0, 0, 1, 1}) {
        EXPECT_EQ(match.GetAttendance(true), club.GetCapacity(false));
        EXPECT_EQ(complaints(), expected);
    }
    EXPECT_TRUE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::FansUnhappyWithTicketAvailability));
    EXPECT_EQ(User()._currentClubRecords.highestAttendanceAmount, club.GetCapacity(false));
}

} // namespace
