/*
 * Keeps the record of the user's bids, one per player id in `openPlayerBids`, from an accepted fee
 * through proposed wages to the end of the deal. A record outlives its bid: state none means that
 * nothing is open, while the number of bids and the last fee can still be asked for. The daily
 * limit on waiting is applied by `UpdatePlayerBids`, which drops or fails bids that have stood
 * still. Losing a player may also bring a message from the manager who had asked for him.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/TransferMarket.h"

namespace {

constexpr int kChanceManagerKeepsQuiet = 41;

// Null when there is no record. The pointer leads into the map itself, so changes through it last,
// and it must not be used once the entry is erased.
PlayerBidDetails* FindBid(const Player& player)
{
    const auto bid = TransferMarket::openPlayerBids.find(player._pID);
    return bid != TransferMarket::openPlayerBids.end() ? &bid->second : nullptr;
}

/// A blank record for a player whom the user has not bid for.
PlayerBidDetails BidFor(const Player& player)
{
    const PlayerBidDetails* bid = FindBid(player);
    return bid ? *bid : PlayerBidDetails();
}

void ManagerRegretsMissing(const Player& player, int delay)
{
    // The club is checked first because its manager sends the message. Nothing is said if the user
    // is the manager himself, if the player is now at the user's club, or if the random draw falls
    // below 41.
    if (!MyClub() || User().IsManager() || IsMyClub(player.GetClub()) ||
        Random::Range(0, 100) < kChanceManagerKeepsQuiet)
        return;
    const auto priority = TransferMarket::WasPlayerRecentManagerRequest(player._pID);
    if (!priority)
        return;
    const bool starter = IsOneOf(*priority, TransferPrio::FirstString, TransferPrio::FirstStringUpgrade);
    TickerTapeList::NewMessage(MyClub()->GetManager(),
                               starter ? MessageType::ManagerUnhappyNoSigning
                                       : MessageType::ManagerDisapointedNoSigning,
                               {.delay = delay, .param1 = player._pID});
}

void FailDeal(Player& player)
{
    MailManager::AddMail(MailType::YourTransferFailed, MailManager::GetFromMyClubAddress(),
                         {.expiry = 7, .player = &player});
    TransferMarket::openPlayerBids.erase(
        player._pID); // First, so that removing the agent's mail finds no bid to close.
    MailManager::ClearMailForPlayer(MailType::ContractOfferInterested, player);
    ManagerRegretsMissing(player, 0);
}

} // namespace

void TransferMarket::PlayerTransferBidMade(const Player& player, int fee, bool accepted, bool newBid)
{
    // This has to be settled before `openPlayerBids[...]` below, which creates a missing record
    // and would make every player look bid for.
    const bool counts = newBid || !FindBid(player);
    PlayerBidDetails& bid = openPlayerBids[player._pID];
    // The old count is read before the record is overwritten. A first bid goes from 0 to 1 even if
    // `newBid` is false, and an improved one stays at 1. A refused bid is recorded too, with its
    // fee but with state none.
    bid = {accepted ? PlayerBidState::feeAccepted : PlayerBidState::none, Today(), fee, bid.numBids + (counts ? 1 : 0)};
}

void TransferMarket::StopPlayerTransferBidsThisWindow(const Player& player)
{
    // Works by using up the allowance: the count jumps to the limit, whatever the number of real
    // bids. A player without a record gets none.
    if (PlayerBidDetails* bid = FindBid(player))
        bid->numBids = kMaxBidsPerWindow;
}

void TransferMarket::PlayerWagesProposed(const Player& player, bool rejectedOutright)
{
    PlayerBidDetails& bid = openPlayerBids[player._pID];
    // Only wages that open a bid count as another one, with a fee of 0 and today's date. After an
    // accepted fee just the state changes, so the fee, date and count stay.
    if (MarketRules::ProposeWages(bid.state, rejectedOutright))
        bid = {bid.state, Today(), 0, bid.numBids + 1};
}

void TransferMarket::PlayerWagesRejected(const Player& player)
{
    if (PlayerBidDetails* bid = FindBid(player))
        MarketRules::RejectWages(bid->state, player.GetClub() != nullptr);
}

int TransferMarket::GetNumPlayerBids(const Player& player)
{
    return BidFor(player).numBids;
}

bool TransferMarket::HasHadBidAccepted(const Player& player)
{
    // True for any open bid, including one that has moved on to wages.
    return IsPlayerBidOpen(player);
}

int TransferMarket::GetLastPlayerBidAmount(const Player& player)
{
    return BidFor(player).fee;
}

bool TransferMarket::IsPlayerBidOpen(const Player& player)
{
    return GetPlayerBidState(player) != PlayerBidState::none;
}

PlayerBidState TransferMarket::GetPlayerBidState(const Player& player)
{
    return BidFor(player).state;
}

void TransferMarket::ClearPlayerBid(const Player& player)
{
    if (PlayerBidDetails* bid = FindBid(player)) {
        // The record stays, so the count and the last fee survive the end of the bid.
        bid->state = PlayerBidState::none;
        ManagerRegretsMissing(player, 1);
    }
}

void TransferMarket::ClearPlayerBids()
{
    std::erase_if(openPlayerBids, [](const auto& entry) {
        const Player* player = FindPlayer(entry.first);
        // Closed bids go, and with them their counts. An open bid is dropped if the player has a
        // club, so one for a free agent carries on.
        return entry.second.state == PlayerBidState::none || (player && player->GetClub());
    });
}

void TransferMarket::UpdatePlayerBids()
{
    // Goes through a copy, because both ways of ending a bid below erase from the real map, which
    // would break a loop over it.
    for (const auto& [playerID, bid] : std::map(openPlayerBids)) {
        if (!MarketRules::HasStoodStill(bid.state, bid.timeStamp))
            continue;
        Player* player = FindPlayer(playerID);
        if (HasOfferBeenMadeForPlayer(player))
            continue;
        // A player who is gone or already at the user's club needs no failure mail. One at another
        // club gets the full failure, and a free agent matches neither case, so his bid stays
        // open.
        if (!player || IsMyClub(player->GetClub()))
            openPlayerBids.erase(playerID);
        else if (player->GetClub())
            FailDeal(*player);
    }
}
