/*
 * Answers questions about a club's recent results and its honours, working each answer out on
 * request from the fixtures, the league table and the competition winners, and changing nothing in
 * the club. Cup honours all rest on `HasWonCompetition`, whereas the league title is read from the
 * club's rank once the league is finished. The treble combines both kinds.
 */
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/RecentForm.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Fixture.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

constexpr int kLosingStreakLength = 10;
// Indexed by the value of the result, so the order must stay defeat, draw, win.
constexpr Term kResultLetters[] = {ScriptLocalization::LostShort, ScriptLocalization::DrawnShort,
                                   ScriptLocalization::WonShort};

bool AnyUnplayedInRound(std::string_view compID, int round)
{
    return std::ranges::any_of(FixtureManager::GetAllFixturesForCompetition(compID),
                               [&](const Fixture* tie) { return tie->_round == round && !tie->_played; });
}

} // namespace

std::string Club::GetMatchHistory(int count) const
{
    const RecentForm form(*this, count);
    std::string history;
    for (int game = 0; game < form.Games(); ++game) {
        if (game > 0)
            history += "   ";
        history += kResultLetters[static_cast<int>(form.ResultOf(game))]();
    }
    return history;
}

int Club::GetPointsEarnedInLastXGames(int numGames, bool leagueOnly) const
{
    const RecentForm form =
        leagueOnly && _currentLeague ? RecentForm::InLeague(*this, numGames) : RecentForm(*this, numGames);
    // The -1 keeps too short a record apart from a run without points: 8 games when 10 were asked
    // for give -1, ten defeats give 0.
    return form.Games() < numGames ? -1 : form.Points();
}

void Club::GetGoalsScoredAndConceededThisSeason(int& goalsScored, int& goalsConceeded) const
{
    // The loop only adds, so both totals must start from 0; a club without fixtures keeps them
    // there.
    goalsScored = goalsConceeded = 0;
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForClub(_clubID)) {
        const bool atHome = fixture->_homeTeamID == _clubID;
        goalsScored += atHome ? fixture->_homeScore : fixture->_awayScore;
        goalsConceeded += atHome ? fixture->_awayScore : fixture->_homeScore;
    }
}

bool Club::AreWeOnALosingStreak() const
{
    // Nine defeats from nine games are not yet a streak, since ten games must have been played
    // this season.
    return _seasonStats.played >= kLosingStreakLength &&
           RecentForm(*this, kLosingStreakLength).LosingRun() == kLosingStreakLength;
}

std::vector<std::string> Club::GetDomesticCupIDs() const
{
    std::vector<std::string> ids;
    // A country without cups yields an empty list, which makes `HasWonDomesticCup` false.
    for (int tier = 1; tier <= CompetitionManager::GetCupCountForCountry(_countryID); ++tier)
        ids.push_back(CompetitionManager::GetCupID(_countryID, tier));
    return ids;
}

bool Club::HasWonCompetition(std::string_view compID) const
{
    return CompetitionManager::GetCompetitionWinner(compID) == this;
}

bool Club::HasWonLeague() const
{
    // Leading the table is not enough while any league game is still to be played.
    return _currentLeague && _leagueRank == 1 && _currentLeague->AllPlayed();
}

bool Club::HasWonDomesticCup() const
{
    return std::ranges::any_of(GetDomesticCupIDs(), [this](std::string_view cup) { return HasWonCompetition(cup); });
}

bool Club::HasWonInternationalCup() const
{
    return std::ranges::any_of(kContinentalCups, [this](std::string_view cup) { return HasWonCompetition(cup); });
}

bool Club::HasWonCup() const
{
    return HasWonDomesticCup() || HasWonInternationalCup();
}

bool Club::HasWonTreble() const
{
    return HasWonLeague() && HasWonDomesticCup() && HasWonInternationalCup();
}

bool Club::HasWonOrIsInLastFourOrLaterOfComp(std::string_view cupID) const
{
    // The winner is asked for first, because with every tie played the tests below would turn him
    // down.
    if (HasWonCompetition(cupID))
        return true;
    const auto ties = FixtureManager::GetAllFixturesForClubInCompetition(_clubID, cupID);
    if (ties.empty())
        return false;
    // Taking the maximum needs at least one tie, which the check above ensures.
    const int furthestRound = std::ranges::max(ties, {}, &Fixture::_round)->_round;
    // With a round count of 6 the club must have reached round 5. If it has played its tie there,
    // it still counts while another tie of round 5 is open, and no longer once they are all
    // played.
    if (furthestRound < CompetitionManager::GetRoundCount(cupID) - 1)
        return false;
    // A club that has played its tie counts as still in for as long as the round is running.
    return !std::ranges::all_of(ties, &Fixture::_played) || AnyUnplayedInRound(cupID, furthestRound);
}
