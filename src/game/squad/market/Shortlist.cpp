/*
 * Keeps two lists for the user's club: preOffers, the players in whom interest was registered, and
 * playerShortlist, which maps a player's ID to who listed him and when. The two window-opening
 * checks turn them into mail and do nothing without a club. The first empties preOffers as it
 * goes, while the second leaves the shortlist as it was.
 */
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/ContractRules.h"
#include "game/squad/market/TransferMarket.h"

#include <utility>

namespace {

constexpr int kDaysTheManagerKeepsANameListed = 14;

bool WouldTalkToUser(const Player& player)
{
    // Any answer short of a refusal counts. Both callers return early when there is no user's
    // club, so MyClub() is set by the time this asks.
    return player.GetApproachResponsForRole(MyClub()) != ClubApproachResponse::NotInterested;
}

} // namespace

void TransferMarket::RegisterInterest(Player& target)
{
    // Holds each player once, so he brings no more than one mail when the window opens.
    if (!HasInterest(target))
        preOffers.push_back(&target);
}

void TransferMarket::CancelInterest(const Player& target)
{
    Remove(preOffers, &target);
}

bool TransferMarket::HasInterest(const Player& target)
{
    return Contains(preOffers, &target);
}

void TransferMarket::ClearPreOffers()
{
    preOffers.clear();
}

void TransferMarket::CheckPreOffersOnWIndowOpening()
{
    if (!MyClub())
        return;
    // The exchange empties the list before the loop starts, so an interest lasts for one window
    // opening. Players who are not free agents by then are dropped without a mail.
    for (Player* player : std::exchange(preOffers, {})) {
        if (player->IsFreeAgent()) {
            MailManager::AddMail(WouldTalkToUser(*player) ? MailType::PlayerPreInterest : MailType::PlayerPreInterestNo,
                                 Utils::GetAgentName(*player),
                                 {.expiry = 5, .answer = MailAnswer::MustOpen, .player = player});
        }
    }
}

void TransferMarket::AddShortlistedPlayer(const Player& player, StaffType staff)
{
    // An existing entry is left alone by emplace, so whoever listed the player first stays on
    // record with the original date.
    playerShortlist.emplace(player._pID, ShortlistInfo{staff, Today()});
}

void TransferMarket::RemoveShortlistedPlayer(const Player& player)
{
    playerShortlist.erase(player._pID);
}

void TransferMarket::ClearShortlistedPlayers()
{
    playerShortlist.clear();
}

bool TransferMarket::IsShortlisted(const Player& player)
{
    return playerShortlist.contains(player._pID);
}

StaffType TransferMarket::GetShortlistedBy(const Player& player)
{
    const auto entry = playerShortlist.find(player._pID);
    // StaffType::Max stands for a player whom nobody has listed.
    return entry != playerShortlist.end() ? entry->second.listedBy : StaffType::Max;
}

StaffType TransferMarket::GetShortlistedByAsHeard(const Player& player)
{
    const StaffType listedBy = GetShortlistedBy(player);
    // If the user is the manager, his own listing is reported as the assistant's.
    return listedBy == StaffType::Manager && User().IsManager() ? StaffType::AssistantManager1 : listedBy;
}

std::vector<int> TransferMarket::GetShortlistedPlayerIDs()
{
    std::vector<int> ids;
    for (const auto& [playerID, entry] : playerShortlist)
        ids.push_back(playerID);
    return ids;
}

// Only the manager's entries lapse; those of other staff stay until they are removed. One made on
// day 100 survives day 114, a difference of 14, and goes on day 115.
void TransferMarket::UpdateShortListedPlayers()
{
    std::erase_if(playerShortlist, [](const auto& entry) {
        return entry.second.listedBy == StaffType::Manager &&
               Today() - entry.second.timeStamp > kDaysTheManagerKeepsANameListed;
    });
}

// Interest must be cancelled along with the rest, because preOffers holds a bare pointer to him
// and not an ID.
void TransferMarket::ForgetRetiredPlayer(const Player& player)
{
    RemoveScoutReportForRetiredPlayer(player._pID);
    RemoveShortlistedPlayer(player);
    CancelInterest(player);
    openPlayerBids.erase(player._pID);
}

void TransferMarket::CheckShortlistOnWIndowOpening()
{
    if (!MyClub())
        return;
    for (int playerID : GetShortlistedPlayerIDs()) {
        Player* player = FindPlayer(playerID);
        // He must be at a club on a contract that ends this year, and not on loan. An ID that no
        // longer leads to a player is passed over.
        if (player && player->GetClub() && ContractRules::EndsThisYear(*player) && !player->IsOnLoan() &&
            WouldTalkToUser(*player)) {
            MailManager::AddMail(MailType::ShortlistPlayerFree, MyClub()->GetStaffMember(StaffType::HeadScout)->_name,
                                 {.expiry = 7, .delay = 1, .answer = MailAnswer::MustOpen, .player = player});
        }
    }
}
