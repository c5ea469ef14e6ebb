/*
 * Turns the choices in a query into the rows of a fixture list. Fixtures takes the chosen days
 * from FixtureManager, filters them by competition, month and club, and sorts the result; Lines
 * walks that sorted list and puts in the headings of cup rounds. NextMatchDay uses none of the
 * query's fields.
 */
#include "game/calendar/FixtureQuery.h"

#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"

namespace {

constexpr int kDaysLookedAhead = 3;

FixtureManager::List FixturesOn(FixtureQuery::Days days)
{
    if (days == FixtureQuery::Days::All)
        return FixtureManager::GetAllFixtures();
    return days == FixtureQuery::Days::Today ? FixtureManager::GetFixturesForDate(Today())
                                             : FixtureManager::GetFixturesFromDate(Today());
}

// Reads MyClub() without a check, so the caller must first make sure that the user has a club.
bool IsCompatriot(const Club* club)
{
    return club && club->GetCountry() == MyClub()->GetCountry();
}

} // namespace

FixtureManager::List FixtureQuery::Fixtures() const
{
    const League* league = CompetitionManager::GetLeagueByID(compID);
    const bool friendlies = compID == CompID::kFriendly;
    // Every id keeps to its own fixtures, a super cup's too: a list chosen for a super cup that showed every
    // fixture of the season would show the wrong matches.
    FixtureManager::List fixtures = Filter(FixturesOn(days), [&](const Fixture* fixture) {
        if (!compID.empty() && fixture->_compID != compID && !(league && fixture->_compID == league->_playoffID))
            return false;
        if (month != 0 && fixture->_matchDate.Month() != month)
            return false;
        // Decides at once, so a friendly of the user's club is kept here whatever the countries of
        // the two sides.
        if (yourClubOnly)
            return IsMyClub(fixture->_homeTeam) || IsMyClub(fixture->_awayTeam);
        // Friendlies are narrowed to those with a side from the user's country; a user without a
        // club sees them all.
        return !friendlies || !MyClub() || IsCompatriot(fixture->_homeTeam) || IsCompatriot(fixture->_awayTeam);
    });
    if (friendlies) {
        SortBy(fixtures, [](const Fixture* fixture) {
            const Club* host = fixture->_homeTeam;
            // Country is compared before tier. An open home side has no club to ask, so it gets a
            // fixed key.
            return host ? std::pair(host->GetCountry(), host->GetTier(false)) : std::pair(Country::Max, 0);
        });
    } else {
        SortBy(fixtures, &Fixture::_matchDate);
    }
    return fixtures;
}

std::vector<FixtureQuery::Line> FixtureQuery::Lines() const
{
    using enum FixtureType;
    const bool hasRounds =
        !compID.empty() && IsOneOf(CompetitionManager::GetCompetitionType(compID), DomCup, Euro, Champs, Copa);
    std::vector<Line> lines;
    // Rounds 1, 1, 2 give a heading, two fixtures, a heading and a fixture. A round that comes
    // back after another, as in 1, 2, 1, gets its heading again.
    int round = 0;
    for (const Fixture* fixture : Fixtures()) {
        if (hasRounds && fixture->_round != round)
            lines.push_back({fixture, true});
        round = fixture->_round;
        lines.push_back({fixture});
    }
    return lines;
}

FixtureManager::List FixtureQuery::NextMatchDay(std::string_view leagueID)
{
    FixtureManager::List fixtures;
    // Today is the first of the days tried, and its fixtures end the search even when they have
    // been played.
    for (int day = 0; day < kDaysLookedAhead && fixtures.empty(); ++day)
        fixtures = FixtureManager::GetFixturesForCompetitionForDate(leagueID, Today().AddDays(day));
    return fixtures;
}
