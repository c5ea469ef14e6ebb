/*
 * Builds the ranked lists behind the searches of the player and staff markets, and the lists drawn
 * from the shortlist. A search by filter takes its candidates from the market, a search by name
 * goes through all people in the world, and a shortlist search starts from the stored ids. Nearly
 * all of them end in one ranking step, which sorts a list of its own, so the callers get vectors
 * they may change freely. The pointers in them still refer to the shared players and staff.
 */
#include "game/squad/market/MarketSearch.h"

#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Utf8.h"
#include "game/core/Contract.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"

namespace {

constexpr int kHighToLow = 0;

float RatingOf(const Player* player)
{
    return player->_overall;
}

float RatingOf(const Staff* staff)
{
    return staff->GetRating();
}

// One template serves both kinds of person, as the overloads of `RatingOf` pick the right rating.
// The list is taken by value, so sorting leaves the caller's order alone.
template <class Person>
std::vector<Person*> Ranked(std::vector<Person*> people, int sortOrder = kHighToLow)
{
    // Negating the rating turns an ascending sort into best first: 80 and 70 become -80 and -70,
    // and -80 comes first. Any order other than `kHighToLow` gives the lowest first.
    SortBy(people,
           [&](const Person* person) { return sortOrder == kHighToLow ? -RatingOf(person) : RatingOf(person); });
    return people;
}

// The second text must be in upper case already, as only the name is converted here. An empty text
// is found in every name.
bool Mentions(const std::string& name, const std::string& upperCaseText)
{
    return Utf8::ToUpper(name).find(upperCaseText) != std::string::npos;
}

bool HasStatus(const Player& player, PlayerFilterStatus status)
{
    switch (status) {
    case PlayerFilterStatus::All: return true;
    case PlayerFilterStatus::Listed: return player.IsTransferListed();
    case PlayerFilterStatus::Free: return player.IsFreeAgent();
    // A free agent has no club to lend him, so he is ruled out before the loan question is asked.
    // The same check below keeps free agents out of the expiring contracts.
    case PlayerFilterStatus::Loanable: return player.GetClub() && player.IsPlayerLoanableByClub(MyClub(), true);
    case PlayerFilterStatus::Expiring:
        return player.GetClub() && player.GetRemainingContractMonths() <= Contract::kMonthsWhenExpiring;
    }
    return false;
}

} // namespace

std::vector<Player*> MarketSearch::Players(const PlayerFilter& filter)
{
    return Ranked(TransferMarket::GetAvailablePlayers(filter), filter.sortOrder);
}

std::vector<Staff*> MarketSearch::StaffMembers(const StaffFilter& filter)
{
    std::vector<Staff*> found = Ranked(StaffTransferMarket::GetAvailableStaff(filter), filter.sortOrder);
    Log::Debug("Valid targets found: {0}", Count(found));
    return found;
}

std::vector<Player*> MarketSearch::PlayersNamed(std::string_view text)
{
    const std::string wanted = Utf8::ToUpper(text);
    return Ranked(Filter(AllPlayers(), [&](const Player* player) {
        return !player->IsInPool() && Mentions(player->_playerName, wanted);
    }));
}

std::vector<Staff*> MarketSearch::StaffNamed(std::string_view text)
{
    const std::string wanted = Utf8::ToUpper(text);
    return Ranked(Filter(AllStaff(), [&](const Staff* staff) {
        return staff->_clubID > kFreeRecordClub && Mentions(staff->_name, wanted);
    }));
}

// Ids that no longer lead to a player are skipped, so the list can be shorter than the shortlist.
// It keeps the order of the ids and is not ranked.
std::vector<Player*> MarketSearch::GetShortlistedPlayers()
{
    std::vector<Player*> players;
    for (const int id : TransferMarket::GetShortlistedPlayerIDs()) {
        if (Player* player = FindPlayer(id))
            players.push_back(player);
    }
    return players;
}

std::vector<Player*> MarketSearch::GetRefinedPlayerList(const PlayerFilter& filter)
{
    // The status is tested here and the rest of the filter is left to the market, which receives
    // only the players who passed.
    const auto candidates =
        Filter(GetShortlistedPlayers(), [&](const Player* player) { return HasStatus(*player, filter._status); });
    return Ranked(TransferMarket::FilterPlayers(candidates, filter), filter.sortOrder);
}

void MarketSearch::RemoveFilteredPlayers(const PlayerFilter& filter)
{
    // The loop runs over a finished list of its own, so taking players off the shortlist does not
    // disturb it.
    for (const Player* player : GetRefinedPlayerList(filter))
        TransferMarket::RemoveShortlistedPlayer(*player);
}
