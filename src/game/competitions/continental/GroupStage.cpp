/*
 * Runs the group stage for the continental cups: the draw from the pots, the tables, the way on to
 * the round of 16 and the rebuilding after a load. The draw puts the club from pot n into seat n
 * and writes 96 matches into the fixtures in a fixed order. With the first results the groups are
 * sorted into table order, so after that only the fixture order still tells who sat where.
 * SeatGroups reads the seats back from it, and ReplayGroupResults then records the played matches
 * again.
 */
#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Knockout.h"
#include "game/competitions/continental/ContinentalCup.h"
#include "game/competitions/continental/Pots.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <tuple>

namespace {

/// The seats of a match's home and away club.
struct Pairing {
    // Both are indices into the group as it was drawn, which makes them pot numbers, not table
    // places.
    int home;
    int away;
};

// clang-format off
/// Every group's two matches on each match day.
constexpr Pairing kMatchDays[][2] = {
    {{0, 1}, {2, 3}},
    {{0, 2}, {1, 3}},
    {{0, 3}, {1, 2}},
    {{1, 0}, {3, 2}},
    {{2, 0}, {3, 1}},
    {{3, 0}, {2, 1}},
};
// clang-format on

constexpr int kMatchesPerDay = 2 * ContinentalCup::kGroupCount;

// Indexed by place minus one, so it needs one message for each club of a group.
constexpr MessageType kGroupFinishMessages[] = {
    MessageType::ChampLeagueKnockOutQual,
    MessageType::ChampLeagueKnockOutQual,
    MessageType::ChampLeagueKnockoutFailUEFAQual,
    MessageType::ChampLeagueKnockoutFail,
};
constexpr int kQualifyingPlaces = 2;

struct Seat {
    CupGroup* group = nullptr;
    CupEntry* entry = nullptr;
};

// Returns the first match in group order, which is how ReplaceDuplicates tells a repeated club
// from its first seat. A null club finds no seat, even among empty ones.
Seat FindSeat(std::span<CupGroup> groups, const Club* club)
{
    for (CupGroup& group : groups)
        for (CupEntry& entry : group)
            if (club && entry._club == club)
                return {&group, &entry};
    return {};
}

} // namespace

void ContinentalCup::ClearGroups()
{
    _groups = {};
}

bool ContinentalCup::AreGroupsDrawn() const
{
    const std::vector<Fixture*> fixtures = FixturesOf(_format.groupRound);
    // The size is tested first because front() needs a fixture and SeatGroups later reads 16 of
    // them. One club is proof enough, since StartGroupStage fills the whole list in one go.
    return fixtures.size() >= kMatchesPerDay && fixtures.front()->_homeTeam;
}

void ContinentalCup::StartGroupStage(Pots& pots, int feeRow, int feeResult)
{
    DrawGroups(pots);

    const std::vector<Fixture*> fixtures = FixturesOf(_format.groupRound);
    int filled = 0;
    // Counted from 0, a match lands at fixture 16 * day + 2 * group + match: the second match of
    // group 2 on day 1 is 16 + 4 + 1 = 21. SeatGroups depends on this nesting of the loops.
    for (const auto& matchDay : kMatchDays)
        for (const CupGroup& group : _groups)
            for (const Pairing& match : matchDay)
                FixtureManager::SetClubs(*fixtures.at(filled++), group[match.home]._club, group[match.away]._club);

    for (const CupGroup& group : _groups)
        for (const CupEntry& entry : group)
            Pay(*entry._club, feeRow, feeResult);
    // filled is now 6 * 8 * 2 = 96, the number of results that ReportMatchResult waits for before
    // it ends the stage.
    StartRound(_format.groupRound, filled);
    TakeNames();
}

void ContinentalCup::DrawGroups(Pots& pots)
{
    pots.Shuffle();
    for (CupGroup& group : _groups) {
        std::vector<Country> countries;
        for (int pot = 0; pot < Pots::kCount; ++pot) {
            Club& club = pots.Draw(pot, countries);
            // When every club left in the pot shares a country with the group, the draw places its last club all
            // the same: its rule allows it, so this is worth a note and not an error.
            if (Contains(countries, club.GetCountry()))
                Log::Warning("Two teams from same country in same {0} group", _format.logName);
            countries.push_back(club.GetCountry());
            // Naming the club alone also resets the entry's table line.
            group[pot] = {&club};
        }
    }
}

void ContinentalCup::PayGroupMatch(const Fixture& fixture) const
{
    const int prizeRow = _format.groupRound + _format.prizeOffset;
    // There is no winner after a draw, and then both clubs share in the prizes; a defeat pays
    // nothing.
    if (Club* winner = fixture.GetWinner()) {
        Pay(*winner, prizeRow, ResultCode::kWin);
        return;
    }
    Pay(*fixture._homeTeam, prizeRow, ResultCode::kDraw);
    Pay(*fixture._awayTeam, prizeRow, ResultCode::kDraw);
}

void ContinentalCup::RecordGroupResult(const Fixture& fixture)
{
    const Seat home = FindSeat(_groups, fixture._homeTeam);
    const Seat away = FindSeat(_groups, fixture._awayTeam);
    if (!home.entry || !away.entry)
        return;
    // Both lines are updated before the sort, because the seats point at positions in the array
    // and the sort may move other clubs into them. One sort is enough, as the draw pairs clubs of
    // the same group only.
    home.entry->_info.AddResult(fixture._homeScore, fixture._awayScore);
    away.entry->_info.AddResult(fixture._awayScore, fixture._homeScore);
    std::ranges::stable_sort(*home.group, &LeagueInfo::IsAbove, &CupEntry::_info);
}

void ContinentalCup::EndGroupStage()
{
    TellUserOfGroupFinish();
    DrawRoundOfSixteen();
}

void ContinentalCup::TellUserOfGroupFinish() const
{
    for (const CupGroup& group : _groups) {
        for (int place = 1; place <= std::ssize(group); ++place) {
            Club* club = group[place - 1]._club;
            if (!IsMyClub(club))
                continue;
            if (place > kQualifyingPlaces)
                PunishGroupExit(*club, place);
            TickerTapeList::NewMessage(club, kGroupFinishMessages[place - 1]);
        }
    }
}

// Each group winner meets a runner-up, from another group and another country as long as there is one.
void ContinentalCup::DrawRoundOfSixteen()
{
    std::vector<Club*> runnersUp;
    for (const CupGroup& group : _groups)
        runnersUp.push_back(group[1]._club);

    const int round = _format.groupRound + 1;
    const std::vector<Fixture*> legs = FixturesOf(round);
    // The runners-up are tried in group order. If all clubs come from different countries, winner
    // 0 meets runner-up 1, winner 1 meets runner-up 0, winner 2 meets runner-up 3 and so on. With
    // no suitable club left, the first remaining one is taken, even from the same group or
    // country.
    for (int i = 0; i < kGroupCount; ++i) {
        Club* winner = _groups[i][0]._club;
        const auto stranger = std::ranges::find_if(runnersUp, [&](const Club* club) {
            return club != _groups[i][1]._club && club->GetCountry() != winner->GetCountry();
        });
        const auto drawn = stranger != runnersUp.end() ? stranger : runnersUp.begin();
        Knockout::DrawTie(*legs.at(i), *legs.at(i + kGroupCount), winner, *drawn);
        for (Club* club : {winner, *drawn})
            Pay(*club, _format.groupRound + _format.prizeOffset, ResultCode::kThroughFromGroup);
        // This has to come last, since erasing invalidates drawn. It also ensures that each
        // runner-up is drawn once.
        runnersUp.erase(drawn);
    }
    StartRound(round, kGroupCount);
}

// Rebuilding the tables after a load.

void ContinentalCup::SeatGroups()
{
    const std::vector<Fixture*> fixtures = FixturesOf(_format.groupRound);
    auto next = fixtures.begin();
    for (CupGroup& group : _groups) {
        // The first match day names every seat exactly once, so group g can be read from fixtures
        // 2g and 2g + 1. The assignments also empty the table lines, which lets the replay start
        // from zero.
        for (const Pairing& match : kMatchDays[0]) {
            const Fixture& fixture = **next++;
            if (!fixture._homeTeam || !fixture._awayTeam)
                throw std::runtime_error("A group match has lost a club in " + _displayName);
            group[match.home] = {fixture._homeTeam};
            group[match.away] = {fixture._awayTeam};
        }
    }
}

void ContinentalCup::ReplaceDuplicates()
{
    for (CupGroup& group : _groups) {
        for (CupEntry& entry : group) {
            if (FindSeat(_groups, entry._club).entry == &entry)
                continue;
            Log::Debug("Replacing {0} ... ", entry._club->_clubName);
            if (Club* standIn = ReplaceDuplicateClub(FixturesOf(_format.groupRound), *entry._club))
                entry._club = standIn;
            Log::Debug("... with {0}", entry._club->_clubName);
        }
    }
}

Club* ContinentalCup::ReplaceDuplicateClub(const std::vector<Fixture*>& compFixtures, const Club& duplicate) const
{
    const League* league = CompetitionManager::GetLeague(duplicate.GetCountry(), 1);
    if (!league)
        return nullptr;
    Club* best = nullptr;
    for (Club* club : league->_teams) {
        const bool plays = std::ranges::any_of(
            compFixtures, [club](const Fixture* fixture) { return fixture->Involves(club->_clubID); });
        // A later club must be strictly better to replace the best so far, so among equal ratings
        // the first in the league's list is chosen.
        if (!plays && CanStandIn(*club) && (!best || club->GetClubRating() > best->GetClubRating()))
            best = club;
    }
    return best;
}

// Clubs that are level keep the order they had, so the results must come back in the order in which they were
// played: day by day, with the user's match the last of its day.
void ContinentalCup::ReplayGroupResults()
{
    const int usersClub = HasUser() ? User()._club : kNoUserClub;
    std::vector<Fixture*> played = Filter(FixturesOf(_format.groupRound), [](const Fixture* f) { return f->_played; });
    // false sorts before true, which puts the user's match at the end of its date. The other
    // matches of that date keep the _gameID order from FixturesOf.
    std::ranges::stable_sort(played, {}, [usersClub](const Fixture* fixture) {
        return std::tuple(fixture->_matchDate, fixture->Involves(usersClub));
    });
    for (const Fixture* fixture : played)
        RecordGroupResult(*fixture);
}
