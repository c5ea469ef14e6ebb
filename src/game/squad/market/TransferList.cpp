/*
 * Keeps the transfer list and picks players from the market in two passes. The first gathers a
 * pool by status, from all players or from the transfer list itself; the second holds each of them
 * against the rest of the filter, ending with his interest in the user's club. The list is shared
 * with the rest of the market and holds plain pointers, so a player must be taken off it before
 * his record goes away.
 */
#include "base/Lists.h"
#include "base/Log.h"
#include "game/core/Player.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/squad/market/TransferMarket.h"

namespace {

constexpr int kMostMonthsOfAnExpiringContract = 12;

// A search for loans never asks about a permanent move. Under status All, a player who refuses to
// sign still passes if the user's club could borrow him; under Free, Listed or Expiring he fails.
bool IsInterestedEnough(const Player& player, const PlayerFilter& filter)
{
    const bool loansOnly = filter._status == PlayerFilterStatus::Loanable;
    // This setting asks for no interest at all, so everyone passes, save that a search for loans
    // still needs a player who can be lent.
    if (filter._interested == InterestedFilterStstus::NotInterested)
        return !loansOnly || player.IsPlayerLoanable();
    if (!loansOnly) {
        const ClubApproachResponse response = player.GetApproachResponsForRole(MyClub());
        if (response == ClubApproachResponse::Interested || (response == ClubApproachResponse::Persuadable &&
                                                             filter._interested == InterestedFilterStstus::Persuadable))
            return true;
    }
    return (loansOnly || filter._status == PlayerFilterStatus::All) && player.IsPlayerLoanableByClub(MyClub(), true);
}

/// The widest setting lets everything through, even beyond its ends.
bool IsInRange(int value, int lowest, int highest)
{
    // With 0 to 100 a value of 101 passes; with 1 to 100 it fails, as does 0.
    return (lowest <= 0 && highest >= 100) || (value >= lowest && value <= highest);
}

bool Passes(const Player& player, const PlayerFilter& filter)
{
    if (IsMyClub(player.GetClub()) ||
        !player.IsSuitableForRole(filter._playingPosition, filter.includeSecondaryPosition))
        return false;
    if (filter._playStyle != PlayStyle::max && static_cast<int>(filter._playStyle) != player._preferredPlaystyle)
        return false;
    if (filter.region != Country::Max && Utils::GetRegionFromCountry(player._countryID) != filter.region)
        return false;
    // A shortlistedBy of -1 accepts everyone, and transferWindowNotShortlist switches the check
    // off. Otherwise a player must have been shortlisted by exactly that role.
    if (!filter.transferWindowNotShortlist && filter.shortlistedBy != -1 &&
        static_cast<int>(TransferMarket::GetShortlistedBy(player)) != filter.shortlistedBy)
        return false;
    // The name may match anywhere but minds upper and lower case. Interest is asked last, only of
    // players who passed the simpler checks.
    return IsInRange(player.GetRoundedOverallRating(), filter._minRating, filter._maxRating) &&
           IsInRange(player.GetAge(), filter._minAge, filter._maxAge) &&
           player._playerName.find(filter._name) != std::string::npos && IsInterestedEnough(player, filter);
}

bool HasStatus(const Player& player, PlayerFilterStatus status)
{
    switch (status) {
    case PlayerFilterStatus::All:
        return player.GetClub() || player.IsFreeAgent(); // Not the retired, and not the user's own scholars.
    case PlayerFilterStatus::Free: return player.IsFreeAgent();
    case PlayerFilterStatus::Loanable: return player.IsPlayerLoanable();
    case PlayerFilterStatus::Expiring:
        // Twelve months left still counts as expiring, thirteen does not. Players without a club
        // are ruled out before their contract is looked at.
        return player.GetClub() && player.GetRemainingContractMonths() <= kMostMonthsOfAnExpiringContract;
    default: return false;
    }
}

std::vector<Player*> PlayersWithStatus(PlayerFilterStatus status)
{
    // HasStatus has no case for Listed and would refuse everybody, so the list is returned
    // directly. It is a copy, which callers can extend without touching the real one.
    if (status == PlayerFilterStatus::Listed)
        return TransferMarket::s_transferList;
    return Filter(AllPlayers(), [&](const Player* player) { return HasStatus(*player, status); });
}

} // namespace

void TransferMarket::ListPlayer(Player& player)
{
    // Listing a player twice only logs an error, which keeps him to a single entry.
    if (IsPlayerTransferListed(player))
        Log::Error("Player already listed");
    else
        s_transferList.push_back(&player);
}

void TransferMarket::UnlistPlayer(const Player& player)
{
    Remove(s_transferList, &player);
}

bool TransferMarket::IsPlayerTransferListed(const Player& player)
{
    return Contains(s_transferList, &player);
}

std::vector<Player*> TransferMarket::GetAvailablePlayers()
{
    std::vector<Player*> players = PlayersWithStatus(PlayerFilterStatus::Free);
    Append(players, s_transferList);
    return players;
}

std::vector<Player*> TransferMarket::GetAvailablePlayers(const PlayerFilter& filter)
{
    return FilterPlayers(PlayersWithStatus(filter._status), filter);
}

// The pool's status is taken as given: apart from the loan rules, filter._status is not checked
// again, so a caller with a pool of its own must have chosen it to suit.
std::vector<Player*> TransferMarket::FilterPlayers(const std::vector<Player*>& availablePlayers,
                                                   const PlayerFilter& filter)
{
    return Filter(availablePlayers, [&](const Player* player) { return Passes(*player, filter); });
}
