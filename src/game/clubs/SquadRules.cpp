/*
 * Applies the league's limits on foreign players to a signing, and sells players without asking
 * the user. CanClubSignPlayer and SigningRule share PolicyAllows; the first counts the squad
 * afresh on each call, while the second keeps its counts so that many players can be checked
 * cheaply. Both forced sales go through SellOverUsersHead and stop at the first player sold.
 */
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferMarket.h"

#include <algorithm>

namespace {

using Policy = Utils::ForeignPlayerPolicy;

constexpr int kNationalPlayersRequired = 12;
constexpr int kSmallestSquadTheAdministratorSellsFrom = 15;
constexpr int kSmallestSquadTheBoardSellsFrom = 25;
constexpr float kSmallestUsefulShareOfDeficit = 0.05f;

template <class Predicate>
int CountPlayers(const Club& club, Predicate counts)
{
    return static_cast<int>(std::ranges::count_if(club.Squad().GetPlayers(), counts));
}

/// `nationals` and `nonEU` count the club's squad.
template <class CountNationals, class CountNonEU>
bool PolicyAllows(Policy policy, const Club& club, const Player& player, CountNationals nationals, CountNonEU nonEU)
{
    // The two counts arrive as functions, so the squad is walked just when the policy in force
    // needs a number.
    const bool national = player._countryID == club._countryID;
    // The comparison is strict because the new player would come on top: under a cap of 6, a club
    // with 5 foreigners may sign one more and a club with 6 may not.
    const auto underForeignCap = [&](int cap) { return national || club.Squad().GetPlayerCount() - nationals() < cap; };
    const auto underNonEUCap = [&](int cap) { return Utils::IsEUPlayer(player) || nonEU() < cap; };
    switch (policy) {
    case Policy::WorkPermit: return Utils::IsEUPlayer(player) || Utils::WillPlayerBeGrantedWorkPermit(player);
    // A foreigner is allowed once the squad already holds 12 nationals; a national always is.
    case Policy::Min12NationalPlayers: return national || nationals() >= kNationalPlayersRequired;
    case Policy::Max6NonEU: return underNonEUCap(6);
    case Policy::Max8NonEU: return underNonEUCap(8);
    case Policy::Max6Foreign: return underForeignCap(6);
    case Policy::Max8Foreign: return underForeignCap(8);
    case Policy::Max10Foreign: return underForeignCap(10);
    case Policy::Max14Foreign: return underForeignCap(14);
    default: return true;
    }
}

bool SellOverUsersHead(Player& player)
{
    // The market is asked last, so a locked or loaned player is never offered. Callers take a true
    // result to mean that he is sold.
    return !player.IsTransferLocked() && !player.IsOnLoan() &&
           TransferMarket::FindImmediateBuyersForPlayer(player, player.GetGenericPlayerValuation(), true);
}

} // namespace

int Club::GetNumNonEUPlayers() const
{
    // French clubs do not count African players as non-EU.
    const bool africansAreExempt = _countryID == Country::France;
    return CountPlayers(*this, [&](const Player* player) {
        return !Utils::IsEUPlayer(*player) && !(africansAreExempt && Utils::IsAfricanPlayer(*player));
    });
}

int Club::GetNumNationalPlayers() const
{
    return CountPlayers(*this, [this](const Player* player) { return player->_countryID == _countryID; });
}

int Club::GetNumForeignPlayers() const
{
    return Squad().GetPlayerCount() - GetNumNationalPlayers();
}

// Returns the policy that forbids the signing, or NoRestriction when he may sign. Compare the
// result with NoRestriction; it is not a yes or no.
Utils::ForeignPlayerPolicy Club::CanClubSignPlayer(const Player& player) const
{
    const Policy policy = Utils::GetLeagueForeignPolicy(_countryID);
    const auto nationals = [this] { return GetNumNationalPlayers(); };
    const auto nonEU = [this] { return GetNumNonEUPlayers(); };
    return PolicyAllows(policy, *this, player, nationals, nonEU) ? Policy::NoRestriction : policy;
}

Club::SigningRule::SigningRule(const Club& forClub)
    : club(forClub), policy(Utils::GetLeagueForeignPolicy(forClub._countryID))
{}

bool Club::SigningRule::Allows(const Player& player) const
{
    // A negative count means not yet taken. Once filled it is not refreshed here, so make a new
    // SigningRule after the squad changes.
    const auto counted = [](int& count, auto countNow) {
        return [&count, countNow] {
            if (count < 0)
                count = countNow();
            return count;
        };
    };
    return PolicyAllows(policy, club, player, counted(nationals, [this] { return club.GetNumNationalPlayers(); }),
                        counted(nonEU, [this] { return club.GetNumNonEUPlayers(); }));
}

bool Club::ForceSellMostValublePlayer(int deficit)
{
    if (Squad().GetPlayerCount() < kSmallestSquadTheAdministratorSellsFrom)
        return false;
    // The sort works on a local list, so the squad keeps its own order.
    std::vector<Player*> players = Squad().GetPlayers();
    std::ranges::stable_sort(players, std::greater{}, &Player::GetGenericPlayerValuation);
    // Players worth no more than 5% of the deficit are passed over: for a deficit of 1,000,000 a
    // player must be worth more than 50,000.
    const int tooLittleToMatter = ToInt(deficit * kSmallestUsefulShareOfDeficit);
    for (Player* player : players) {
        if (player->GetGenericPlayerValuation() > tooLittleToMatter && SellOverUsersHead(*player))
            return true;
    }
    return false;
}

// Offers surplus and reserve players in the order given, without regard to value. A squad of 24 or
// fewer is left alone, and the caller is not told whether a sale was made.
void Club::ForceSellPlayer()
{
    if (Squad().GetPlayerCount() < kSmallestSquadTheBoardSellsFrom)
        return;
    for (Player* player : Squad().GetSurplusAndReservePlayers()) {
        if (SellOverUsersHead(*player))
            return;
    }
}
