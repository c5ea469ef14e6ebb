/*
 * Decides two-legged ties and finds, sorts and links the fixtures of knockout rounds. DrawTie
 * stores the first leg's game id in the second leg's _replay, and FollowsEarlierMatch, TieOf and
 * PlayedTies use that link to pair the legs again. A Tie only refers to its fixtures, so they must
 * outlive it, and it works out the winner from their current scores on each call.
 */
#include "game/competitions/Knockout.h"

#include "game/calendar/FixtureManager.h"
#include "game/core/Fixture.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

int Tie::HostsLead() const
{
    // The clubs swap grounds for the second leg. If the host wins 2-1 and then loses 1-0 away,
    // this gives 2 + 0 - 1 - 1 = 0.
    return first._homeScore + second._awayScore - first._awayScore - second._homeScore;
}

bool Tie::AreAwayGoalsLevel() const
{
    return first._awayScore == second._awayScore;
}

Club* Tie::Winner() const
{
    // In that example the visitor has one away goal against none and goes through. If away goals
    // are level too, the host does.
    const bool visitorWins = IsLevel() ? first._awayScore > second._awayScore : HostsLead() < 0;
    return visitorWins ? first._awayTeam : first._homeTeam;
}

Club* Tie::Loser() const
{
    return Winner() == first._homeTeam ? first._awayTeam : first._homeTeam;
}

namespace Knockout {

bool FollowsEarlierMatch(const Fixture& fixture)
{
    return fixture._replay >= 0;
}

bool IsLevel(const Fixture& fixture)
{
    return fixture._homeScore == fixture._awayScore;
}

Club* OpponentOf(const Club& club, const Fixture& fixture)
{
    // The club must be one of the two; for any other the result is the home team.
    return fixture._homeTeam == &club ? fixture._awayTeam : fixture._homeTeam;
}

std::vector<Fixture*> RoundFixtures(std::string_view compID, int round)
{
    std::vector<Fixture*> fixtures = FixtureManager::GetAllFixturesForCompetition(compID);
    std::erase_if(fixtures, [round](const Fixture* fixture) { return fixture->_round != round; });
    return fixtures;
}

std::vector<Fixture*> ByDate(std::vector<Fixture*> fixtures)
{
    std::ranges::stable_sort(fixtures, {}, &Fixture::_matchDate);
    return fixtures;
}

void DrawTie(Fixture& first, Fixture& second, Club* host, Club* visitor)
{
    FixtureManager::SetClubs(first, host, visitor);
    FixtureManager::SetClubs(second, visitor, host);
    first._replay = Fixture::kNoOtherLeg;
    second._replay = first._gameID;
}

std::optional<Tie> TieOf(const Fixture& second)
{
    const Fixture* first = FollowsEarlierMatch(second) ? FixtureManager::GetFixture(second._replay) : nullptr;
    if (!first || first->_compID != second._compID)
        return std::nullopt;
    return Tie{*first, second};
}

std::vector<Tie> PlayedTies(std::string_view compID, int round, std::string_view competitionName)
{
    std::vector<Fixture*> legs = RoundFixtures(compID, round);
    std::erase_if(legs, [](const Fixture* leg) { return !leg->_played; });
    // Counted before the first legs are dropped: 8 ties need 16 played legs, 8 of them second
    // legs. A first leg whose return is still to be played upsets the sum.
    const std::size_t playedLegs = legs.size();
    std::erase_if(legs, [](const Fixture* leg) { return !FollowsEarlierMatch(*leg); });
    if (legs.size() * 2 != playedLegs)
        throw std::runtime_error(fmt::format("Leg count does not match up in {} round {}", competitionName, round));

    std::vector<Tie> ties;
    for (const Fixture* second : legs) {
        const std::optional<Tie> tie = TieOf(*second);
        // Catches what the count cannot: a link to an unplayed match or to another round while the
        // totals happen to agree.
        if (!tie || !tie->first._played || tie->first._round != round)
            throw std::runtime_error(
                fmt::format("Corresponding first leg doesn't exist in {} round {}", competitionName, round));
        ties.push_back(*tie);
    }
    return ties;
}

} // namespace Knockout
