/*
 * Turns a fixture and its squad into what the user reads: score texts, a possession figure and the
 * under-23 mail. `FinalScore` falls back on `RunningScore` unless there was a shoot-out, and the
 * mail draws its candidates from `PlayersUsed`.
 */
#include "game/match/live/MatchReport.h"

#include "base/Format.h"
#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"

namespace {
constexpr int kReportExpiry = 7;
}

MatchReport::Scoreline MatchReport::RunningScore(const Fixture& fixture, int homeGoals, int awayGoals)
{
    if (!fixture.IsSecondLegMatch())
        return {std::to_string(homeGoals), std::to_string(awayGoals)};
    const Fixture::Score aggregate = fixture.GetAggregateScore(homeGoals, awayGoals);
    return {Utils::StringFormat("({0}){1}", aggregate.home, homeGoals),
            Utils::StringFormat("{0}({1})", awayGoals, aggregate.away)};
}

MatchReport::Scoreline MatchReport::FinalScore(const Fixture& fixture)
{
    if (!fixture.WentToPenalties())
        return RunningScore(fixture, fixture._homeScore, fixture._awayScore);
    // The kicks replace the goals, and any aggregate with them: a shoot-out won 5 to 4 reads "(5)"
    // and "(4)".
    return {Utils::StringFormat("({0})", fixture._homePenalties), Utils::StringFormat("({0})", fixture._awayPenalties)};
}

int MatchReport::PossessionShare(const MatchStats& ours, const MatchStats& theirs)
{
    const float total = ours._possession + theirs._possession;
    // 30 against 60 gives 33, and 67 when asked for the other side. The test keeps 0 from being
    // divided by 0 before the first possession.
    return total > 0 ? RoundToInt(ours._possession / total * 100) : 0;
}

std::vector<Player*> MatchReport::PlayersUsed(const Fixture& fixture, const Club& club)
{
    const SquadController& squad = club.Squad();
    const bool under23 = fixture._fixtureType == FixtureType::U23;
    std::vector<Player*> players = under23 ? squad.GetLastStartingU23Eleven() : squad.GetLastStartingEleven();
    // A negative start time marks a substitute who stayed on the bench. The starters are not
    // filtered by time.
    Append(players, Filter(under23 ? squad.GetLastStartingU23Subs() : squad.GetLastStartingSubs(),
                           [](const Player* sub) { return sub && sub->_lastClubMatchStartTime >= 0; }));
    // The filter has already dropped empty bench places, so this clears the gaps among the
    // starters.
    std::erase(players, nullptr);
    return players;
}

void MatchReport::SendUnder23Report(const Fixture& fixture, const Club& club)
{
    // He signs the mail, so without him there is none.
    const Staff* u23Manager = club.GetStaffMember(StaffType::U23Manager);
    if (fixture._fixtureType != FixtureType::U23 || !u23Manager)
        return;
    const std::vector<Player*> pool = club.Squad().GetAllPlayersInU23Match();
    // Of those who played, only players in the club's under-23 pool can be named.
    auto own = Filter(PlayersUsed(fixture, club), [&pool](const Player* player) { return Contains(pool, player); });
    // The mail names two players, and `own[0]` and `own[1]` are read below without another check.
    if (Count(own) < 2)
        return;
    // Match points decide, and the extra points only break a tie: 8 and 0 comes before 7 and 3,
    // which comes before 7 and 1.
    SortByDescending(own, [](const Player* player) {
        return std::pair(SquadController::GetPlayerMatchPoints(*player),
                         SquadController::GetPlayerExtraMatchPoints(*player));
    });
    const std::string result =
        Utils::StringFormat("{0} {1} - {2} {3}", fixture._homeTeam->_clubName, fixture._homeScore,
                            fixture._awayTeam->_clubName, fixture._awayScore);
    // The club in the mail is the opponent, and the two values are the players' numbers, the
    // better one first.
    MailManager::AddMail(MailType::U23Game, u23Manager->_name,
                         {.expiry = kReportExpiry,
                          .club = fixture._homeTeam == &club ? fixture._awayTeam : fixture._homeTeam,
                          .value1 = own[0]->_pID,
                          .value2 = own[1]->_pID,
                          .fixedString = result});
}
