/*
 * Checks that the records of a career agree with one another, and throws a logic_error naming the
 * first fault it meets. CheckWorld first makes tables of players and staff by id, then has each
 * club count its own lists into them, and only then looks at each player, staff member, club and
 * league against those counts. It also demands that matches long past have been played.
 * CheckSeasonIsComplete asks the same of fixtures up to a year ahead.
 */
#include "autoplay/Invariants.h"

#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <span>

namespace {

// In days. On 1 May, matches dated up to 31 March must have been played.
constexpr int kLongestDelayOfAMatch = 31;

// The message is put together only on a fault, but the values are worked out by the caller every
// time. They must therefore be valid to read even when the condition holds.
template <class... Values>
void Require(bool sound, fmt::format_string<const Values&...> fault, const Values&... values)
{
    if (!sound)
        throw std::logic_error(fmt::format(fault, values...));
}

bool AreFinite(std::initializer_list<float> figures)
{
    return std::ranges::all_of(figures, [](float figure) { return std::isfinite(figure); });
}

/// Whether two of the ids are the same. Ids lie close together, so a table of those seen answers without a sort.
bool HasTwins(const std::vector<int>& ids)
{
    // Needs at least one id, since an empty range has no lowest or highest; CheckUnique sees to
    // that.
    const auto [lowest, highest] = std::ranges::minmax(ids);
    // Taken in 64 bits, because the distance between two ints may not fit in an int.
    const auto span = static_cast<std::int64_t>(highest) - lowest;
    // For 100 ids the widest span allowed is 1824, which keeps the table to 1825 places. True
    // means here only that there may be twins.
    if (span > 8 * static_cast<std::int64_t>(ids.size()) + 1024)
        return true; // Too far apart for a table: let the sort decide.
    std::vector<bool> seen(static_cast<std::size_t>(span) + 1);
    for (const int id : ids) {
        // Counted from the lowest id, so negative ids get a place too: with a lowest of -3, id -3
        // has place 0 and id 2 has place 5.
        const auto place = static_cast<std::size_t>(std::int64_t{id} - lowest);
        if (seen[place])
            return true;
        seen[place] = true;
    }
    return false;
}

template <class Record>
void CheckUnique(const std::vector<Record*>& records, int Record::*id, std::string_view kind)
{
    std::vector<int> ids;
    ids.reserve(records.size());
    for (const Record* record : records)
        ids.push_back(record->*id);
    if (ids.empty() || !HasTwins(ids))
        return;
    // Reached on a real twin or on ids too far apart, so the sorted list gives the final answer,
    // and the lowest id that is taken twice.
    std::ranges::sort(ids);
    const auto twin = std::ranges::adjacent_find(ids);
    // The choice of 0 is needed because the value is read even when no twin was found, and the end
    // of the list must not be followed.
    Require(twin == ids.end(), "Two {} have id {}", kind, twin == ids.end() ? 0 : *twin);
}

/// How often each record is listed by the club of its own id, counted in one pass over the clubs. The table of ids is
/// made in the same pass over the records that checks them for twins, so a record is told apart from another listed
/// in its place by its address.
template <class Record>
class Listings {
public:
    Listings(const std::vector<Record*>& records, int Record::*id, std::string_view kind) : id(id)
    {
        std::vector<int> negative;
        int twin = std::numeric_limits<int>::max();
        for (const Record* record : records) {
            const int at = record->*id;
            // Negative ids have no place in the table, so Times gives 0 for such a record. They
            // are still checked for twins below.
            if (at < 0) {
                negative.push_back(at);
                continue;
            }
            // The table reaches to the highest id met so far, and ids that nobody has keep a null
            // record. If the first id is 5, six entries are made.
            if (at >= std::ssize(entries))
                entries.resize(at + 1);
            // A second record with the same id replaces the first in the table, which does no
            // harm, as the constructor then throws.
            if (entries[at].record)
                twin = std::min(twin, at);
            entries[at].record = record;
        }
        // The lowest id that is taken twice is the one told of.
        std::ranges::sort(negative);
        // A negative twin is lower than any found in the table, so it takes precedence.
        if (const auto low = std::ranges::adjacent_find(negative); low != negative.end())
            twin = *low;
        // The largest int stands for no twin at all.
        Require(twin == std::numeric_limits<int>::max(), "Two {} have id {}", kind, twin);
    }

    /// Whether every record listed is one of the club's.
    bool Count(const Club& club, const auto& listed)
    {
        bool allTheClubs = true;
        for (const Record* record : listed) {
            // An empty place counts as not the club's. That matters for squads; for staff, where
            // posts may be vacant, CheckWorld ignores the answer.
            if (!record || record->_clubID != club._clubID) {
                allTheClubs = false;
                continue;
            }
            // The address is compared as well as the id, so a stray copy on a club's list does not
            // count for the record it resembles.
            if (record->*id >= 0 && record->*id < std::ssize(entries) && entries[record->*id].record == record)
                ++entries[record->*id].times;
        }
        return allTheClubs;
    }

    int Times(const Record& record) const
    {
        const int at = record.*id;
        return at >= 0 && at < std::ssize(entries) && entries[at].record == &record ? entries[at].times : 0;
    }

private:
    struct Entry {
        const Record* record = nullptr;
        int times = 0;
    };
    int Record::*id;
    std::vector<Entry> entries;
};

/// How many players ahead the check asks for a player's figures.
constexpr std::size_t kLookAhead = 8;

void AskForFigures(const Player& player)
{
    // These members may lie on different cache lines, so each is asked for separately. A prefetch
    // is only a hint: it changes no result, and leaving it out would cost nothing but time.
    for (const void* line :
         {static_cast<const void*>(&player._clubID), static_cast<const void*>(&player._overall),
          static_cast<const void*>(&player._potential), static_cast<const void*>(&player._behaviour)})
        __builtin_prefetch(line);
}

void CheckPlayer(const Player& player, const Listings<Player>& squads)
{
    const Club* club = FindClub(player._clubID);
    // For a player without a club both sides are null, which passes.
    Require(player.GetClub() == club, "Player {} is linked to another club than {}", player._pID, player._clubID);
    // A count of 0 means that the player's own club does not list him, and 2 that it lists him
    // twice.
    Require(!club || squads.Times(player) == 1, "Player {} is not once in the squad of club {}", player._pID,
            player._clubID);
    Require(
        AreFinite({player._overall, player._potential, player._fitness, player._matchSharpness, player._morale,
                   player._moraleChange, player._goalkeeping, player._defending, player._midfielding, player._attacking,
                   player._finishing, player._crossing, player._pace, player._cumulativeGrowth, player._behaviour}),
        "Player {} has a figure that is no number", player._pID);
    if (club && player.IsOnLoan()) {
        // The lender must know of the loan. CheckClub looks from the other side, that each player
        // a club lists as lent is on loan from it.
        const Club* lender = FindClub(player._lastClubID);
        Require(lender && lender->Squad().IsLoanedOutFromThisClub(player), "Player {} is on loan from nobody",
                player._pID);
    }
}

void CheckStaff(const Staff& staff, const Listings<Staff>& posts)
{
    // The manager whose team the user has taken over stays on the books without a post.
    const Club* club = FindClub(staff._clubID);
    const bool setAside = IsMyClub(club) && User().IsManager() && staff._position == StaffType::Manager;
    Require(!club || setAside || posts.Times(staff) == 1, "Staff member {} does not hold one post at club {}",
            staff._staffID, staff._clubID);
    Require(AreFinite({staff._morale, staff._attribute1, staff._attribute2, staff._attribute3, staff._attribute4,
                       staff._attribute5}),
            "Staff member {} has a figure that is no number", staff._staffID);
}

/// A squad whose players were all found to be the club's when they were counted needs no second look.
void CheckClub(const Club& club, bool squadIsItsOwn)
{
    const int id = club._clubID;
    // The empty span skips the loop for a squad already found in order. Otherwise the squad is
    // gone through again to name the player who does not belong.
    for (const Player* player : squadIsItsOwn ? std::span<Player* const>() : club.Squad().allPlayers)
        Require(player->_clubID == id, "Club {} lists player {} of club {}", id, player->_pID, player->_clubID);
    for (const Player* player : club.Squad().loanedOut) {
        Require(player->IsOnLoan() && player->_lastClubID == id, "Club {} has not lent player {}", id, player->_pID);
    }
    for (const Staff* staff : club.Staffing().GetAllStaff()) {
        if (staff)
            Require(staff->_clubID == id, "Club {} lists staff member {} of club {}", id, staff->_staffID,
                    staff->_clubID);
    }
    Require(AreFinite({club.Finances()._tvMoney, club.Finances()._supplementaryMoney}),
            "Club {} has a figure that is no number", id);
}

void CheckLeague(const League& league)
{
    const std::string& id = league._compID;
    // Counted from the clubs themselves, so that both a club in the wrong tier and a table of the
    // wrong length show up against the league's stated size.
    const int members = CountIf(AllClubs(), [&](const Club* club) {
        return club->_countryID == league._country && club->_tier == league._tier;
    });
    Require(members == league._teamCount && league.GetTeamCount() == league._teamCount,
            "League {} has {} clubs and a table of {}, not {}", id, members, league.GetTeamCount(), league._teamCount);

    // Indexing makes a blank line for a club with no results yet, so a club that has not played is
    // compared with an empty record.
    std::map<int, LeagueInfo> lines;
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForCompetition(id)) {
        if (!fixture->_played)
            continue;
        // Each result is entered once for either side with the scores turned round: a 2-1 goes in
        // as 2-1 for the home club and 1-2 for the away club.
        lines[fixture->_homeTeamID].AddResult(fixture->_homeScore, fixture->_awayScore);
        lines[fixture->_awayTeamID].AddResult(fixture->_awayScore, fixture->_homeScore);
    }
    // Points may have been docked, but never given.
    for (const Club* club : league._teams) {
        LeagueInfo line = club->GetLeagueInfo();
        // Works on a copy, and gives back only what was docked. With 7 points after an adjustment
        // of -3, the results must add up to 10; an adjustment of +2 stays in the line and so shows
        // up as a difference.
        line.points -= std::min(line.PointsAdjustment(), 0);
        Require(line == lines[club->_clubID], "The line of club {} in league {} differs from its results",
                club->_clubID, id);
    }
}

void CheckPlayedUntil(Date date)
{
    for (const Fixture* fixture : FixtureManager::GetAllFixtures()) {
        // Friendlies may go unplayed. The test stands outside Require so that the date is turned
        // into text only for a fault, not for every fixture.
        if (!fixture->_played && fixture->_matchDate <= date && fixture->_fixtureType != FixtureType::Friendly)
            Require(false, "Match {} of {}, round {}, was not played on {}", fixture->_gameID, fixture->_compID,
                    fixture->_round, fixture->_matchDate.ToShortString());
    }
}

} // namespace

void Invariants::CheckWorld()
{
    CheckUnique(AllClubs(), &Club::_clubID, "clubs");
    // Both tables must be complete, and every club counted into them, before CheckPlayer and
    // CheckStaff can ask how often a record is listed.
    Listings<Player> squads(AllPlayers(), &Player::_pID, "players");
    Listings<Staff> posts(AllStaff(), &Staff::_staffID, "staff members");
    CheckUnique(FixtureManager::GetAllFixtures(), &Fixture::_gameID, "fixtures");
    const std::vector<Club*>& clubs = AllClubs();
    // Runs in step with the list of clubs: entry 3 belongs to the club at place 3, which is how
    // CheckClub is handed its answer further down.
    std::vector<bool> squadsTheirOwn;
    squadsTheirOwn.reserve(clubs.size());
    for (const Club* club : clubs) {
        squadsTheirOwn.push_back(squads.Count(*club, club->Squad().allPlayers));
        posts.Count(*club, club->Staffing().GetAllStaff());
    }
    // The players no longer lie in the cache by now: each one's figures are asked for some way ahead.
    const std::vector<Player*>& players = AllPlayers();
    for (std::size_t at = 0; at < players.size(); ++at) {
        // The last eight players have nobody far enough behind them to ask for, and the test keeps
        // the index within the list.
        if (at + kLookAhead < players.size())
            AskForFigures(*players[at + kLookAhead]);
        CheckPlayer(*players[at], squads);
    }
    for (const Staff* staff : AllStaff())
        CheckStaff(*staff, posts);
    for (std::size_t at = 0; at < clubs.size(); ++at)
        CheckClub(*clubs[at], squadsTheirOwn[at]);
    for (const League* league : CompetitionManager::Leagues)
        CheckLeague(*league);
    Require(AreFinite({User().reputation, UserMorale().fansConfidenceInYou, UserMorale().boardConfidenceInYou}),
            "The user has a figure that is no number");
    CheckPlayedUntil(Today().AddDays(-kLongestDelayOfAMatch));
}

void Invariants::CheckSeasonIsComplete()
{
    // Looking a year ahead takes in fixtures still to come, so this holds only once the season's
    // matches are over. During the season the first match not yet played would throw.
    CheckPlayedUntil(Today().AddYears(1));
}
