/*
 * Carries clubs' offers for players from the moment they are made to the transfer or mail that
 * comes of them. MakeOffer parts them: an offer for the user's own player is priced and judged at
 * once, and may end in a mail to him or a sale by the board, while offers for others gather in
 * s_activeOffers. ProcessOffers settles those lists by wage or by fee, tells the user how his own
 * bid fared, and then clears them. Entries for the user's players stay until the window ends,
 * which holds off further buyers.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/career/UserMessageData.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferFees.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kDaysAtClubBeforeOffers = 91;
constexpr float kSmallestShareOfValueWorthAMail = 0.4f;
constexpr float kValueMultipleThatGetsCapped = 1.4f;
constexpr int kWorldClassRating = 85;
constexpr float kBiddingWarPremium = 1.15f;
constexpr int kReserveWorthKeepingMargin = 4; // Below the club's rating.
constexpr int kDreamMoveMargin = 8;           // The buyer's rating over the club's.

/// What a club is ready to pay for one of the user's players. Rich clubs do not pay all that he is worth to them.
int FeeForUsersPlayer(const Player& player, const Club& buyer)
{
    if (player.IsTransferListed())
        return player.GetMinTransferFee(true);
    const std::int64_t value = player.GetGenericPlayerValuation();
    const std::int64_t worth = player.GetBaseValueToClub(buyer);
    // Up to 1.4 times his value the buyer pays his full worth, unrounded: 13 million for a man
    // valued at 10 million.
    if (value * kValueMultipleThatGetsCapped >= worth)
        return static_cast<int>(worth);
    const std::int64_t record = Random::Range(160'000'000, 180'000'000);
    // The buyer adds a part of the gap between value and worth. With 10 and 30 million, a
    // world-class player brings 10 + 20 / 2.5 = 18 million, another 10 + 20 / 4 = 15 million. At a
    // worth of 60 million the first sum would be 30 million, so twice his value, 20 million, caps
    // it.
    const std::int64_t fee = player.GetRoundedOverallRating() >= kWorldClassRating
                                 ? std::min({value + ToInt64((worth - value) / 2.5f), 2 * value, record})
                                 : std::min({value + (worth - value) / 4, 4 * value, record});
    return Utils::RoundToSignificantFigure(fee);
}

bool MustBoardRaiseMoney()
{
    return UserMsgData().DaysOverTransferBudget >= 1 && IsOneOf(Today().Month(), 1, 8) &&
           MyClub()->Finances().ShouldForceSell();
}

// Warns on the ticker and leaves the offer standing. A reserve must be good enough to be missed:
// at a club rated 75, above 71.
void ManagerObjectsToSale(const Club& club, const Player& player)
{
    const bool usefulReserve = IsOneOf(player._squadStatus, SquadStatus::SecondString, SquadStatus::Reserves) &&
                               player.GetRoundedOverallRating() > club.GetClubRating() - kReserveWorthKeepingMargin;
    if (!usefulReserve && player._squadStatus != SquadStatus::FirstString)
        return;
    TickerTapeList::NewMessage(club.GetStaffWhoReportsToUser(),
                               usefulReserve ? MessageType::ManagerDontSellPlayerRes
                                             : MessageType::ManagerDontSellPlayer,
                               {.backBtnText = ScriptLocalization::ButtonOkay(),
                                .advanceBtnText = ScriptLocalization::PlayerProfile(),
                                .param1 = player._pID});
}

// Offers for one player gather under his ID in order of arrival, which decides between equals
// later. The list keeps a bare pointer, so the player must outlive his entry.
void RecordOffer(Player& player, const PlayerTransferOffer& offer)
{
    PlayerOfferList& list = TransferMarket::s_activeOffers[player._pID];
    list.offeree = &player;
    list.offers.push_back(offer);
}

void ApproachUser(Player& player, const PlayerTransferOffer& offer)
{
    if (TransferMarket::HasOfferBeenMadeForPlayer(&player))
        return;
    // The fee, and the draw that may cap it, come before the offer is judged.
    Club& buyer = *offer._club;
    const TransferMarket::ImmediateOffer terms{&buyer, FeeForUsersPlayer(player, buyer), offer._wageAmount};
    // A man under 91 days in the job is left alone even when listed. After that a listed player's
    // offer passes, while for another the fee must reach 0.4 of his value: at 10 million, 3
    // million is dropped.
    if (player.GetTimeInJob() < kDaysAtClubBeforeOffers ||
        (!player.IsTransferListed() &&
         terms.fullOffer < ToInt(player.GetGenericPlayerValuation() * kSmallestShareOfValueWorthAMail)))
        return;

    // Recorded only once it has passed, or a dropped offer would block the next buyer through
    // HasOfferBeenMadeForPlayer.
    RecordOffer(player, offer);
    // The return matters here: without it the user would be asked about a player who has already
    // been sold.
    if (MustBoardRaiseMoney()) {
        TransferMarket::SellOverUsersHead(player, terms);
        return;
    }
    TransferMarket::MailOffer(MailType::TransferOfferReceived1, player, terms, 14);
    ManagerObjectsToSale(*MyClub(), player);
    if (buyer.GetClubRating() > MyClub()->GetClubRating() + kDreamMoveMargin)
        TickerTapeList::NewMessage(player, MessageType::PlayerWantsToJoinClub, {.param1 = buyer._clubID});
}

// The offer points into the list that was searched, so a Winner must not outlive that list. A null
// offer means that nobody won.
struct Winner {
    const PlayerTransferOffer* offer = nullptr;
    int fee = 0;
};

// A wage must be above 0 to win, and of equal wages the earlier offer stands: 5,000, 8,000 and
// 8,000 give the second.
Winner HighestWage(const std::vector<PlayerTransferOffer>& offers, int fee)
{
    Winner winner{nullptr, fee};
    for (const PlayerTransferOffer& offer : offers) {
        if (offer._club && offer._wageAmount > (winner.offer ? winner.offer->_wageAmount : 0))
            winner.offer = &offer;
    }
    return winner;
}

Winner HighestFee(const Player& player, const std::vector<PlayerTransferOffer>& offers)
{
    const int minimum = player.GetMinTransferFee(false);
    Winner winner;
    for (const PlayerTransferOffer& offer : offers) {
        if (!offer._club || (offer._linkedRequest && offer._linkedRequest->_maxPrice < minimum) ||
            player.GetBaseValueToClub(*offer._club) <= minimum)
            continue;
        const int fee = TransferMarket::GetBidAmount(player, offer, Count(offers));
        // The null test lets the first bid in whatever its fee, and guards the reading of the
        // winner's wage. Equal fees go to the higher wage, then to the earlier offer.
        if (!winner.offer || fee > winner.fee || (fee == winner.fee && offer._wageAmount > winner.offer->_wageAmount))
            winner = {&offer, fee};
    }
    return winner;
}

void Settle(Player& player, const std::vector<PlayerTransferOffer>& offers)
{
    // Read before Hire moves him, as the mails need the club he left.
    Club* oldClub = player.GetClub();
    // A listed player goes for his listed value and a free agent for nothing, so the wage decides
    // between buyers; otherwise the fee does.
    const auto [offer, fee] = player.IsTransferListed() ? HighestWage(offers, player.GetListedValue())
                              : oldClub                 ? HighestFee(player, offers)
                                                        : HighestWage(offers, 0);
    if (offer) {
        offer->_club->Squad().Hire(player, offer->_wageAmount, fee);
        const auto& search = offer->_linkedRequest;
        if (search && Contains(TransferMarket::GetSearchRequests(search->_position), search))
            TransferMarket::RemoveSearchRequest(search);
    }
    const auto usersOffer = std::ranges::find_if(offers, IsMyClub, &PlayerTransferOffer::_club);
    TransferMarket::InformMyClubIfNeeded(oldClub, offer ? offer->_club : nullptr, player,
                                         usersOffer != offers.end() ? &*usersOffer : nullptr, offer);
}

/// The multiple of a player's value above which the club's debts make the board sell.
std::optional<double> PriceTheBoardCannotRefuse(const FinanceController& finances)
{
    const std::int64_t threshold = finances.GetThreshold();
    const int health = finances._financialHealth;
    // The deeper debt is tested first, because it would pass the second test too. With a threshold
    // of 10 million and a health of 4, a balance of -25 million gives 1.2 and one of -15 million
    // gives 1.4. A health of 3 counts only in the deeper case.
    if (finances._balance < -2 * threshold && health >= 3)
        return health == 5 ? 1 : health == 4 ? 1.2 : 3;
    if (finances._balance < -threshold && health >= 4)
        return health == 5 ? 1.1 : 1.4;
    return std::nullopt;
}

} // namespace

void TransferMarket::MakeOffer(Player& offeree, const PlayerTransferOffer& offer)
{
    if (IsMyClub(offeree.GetClub()))
        ApproachUser(offeree, offer);
    else
        RecordOffer(offeree, offer);
}

// The terms travel as plain values: the fee in value1, the wage in value2 and a random opening
// style in value3, which is 0 when there is no fee.
void TransferMarket::MailOffer(MailType type, Player& player, const ImmediateOffer& offer, int expiry)
{
    MailManager::AddMail(
        type, Mail::GetManagerAtClubAddressLine(offer.club),
        {.expiry = expiry,
         .answer = MailAnswer::Due,
         .player = &player,
         .club = offer.club,
         .value1 = offer.fullOffer,
         .value2 = offer.wageOffer,
         .value3 = type == MailType::OfferWithNoFee ? 0 : Random::Range(0, TransferFees::kOpeningStyles)});
}

void TransferMarket::SellOverUsersHead(Player& player, const ImmediateOffer& offer)
{
    offer.club->Squad().Hire(player, offer.wageOffer, offer.fullOffer, ContractRules::GetRandomAgentTerm(player));
    MailManager::AddMail(MailType::PlayerSoldByBoard, MailManager::GetFromMyClubAddress(),
                         {.expiry = 7,
                          .answer = MailAnswer::MustOpen,
                          .player = &player,
                          .club = offer.club,
                          .value1 = offer.fullOffer});
}

int TransferMarket::GetBidAmount(const Player& player, const PlayerTransferOffer& offer, int numOffers)
{
    if (IsMyClub(offer._club))
        return GetLastPlayerBidAmount(player);
    // The seller's minimum, and a tenth of what he is worth to the buyer.
    int fee = ToInt(player.GetMinTransferFee(false) + player.GetBaseValueToClub(*offer._club) / 10.0);
    if (offer._linkedRequest)
        fee = std::min(fee, offer._linkedRequest->_maxPrice);
    // The premium follows the limit, so rivals may carry a buyer past it. With a minimum of 10
    // million and a worth of 20 million the bid is 12 million; a limit of 11 million cuts it, and
    // a second offer lifts it to 12.65 million before rounding.
    if (numOffers >= 2)
        fee = ToInt(fee * kBiddingWarPremium);
    return TransferFees::RoundTransferFee(fee);
}

void TransferMarket::ProcessOffers(bool endOfWindow)
{
    // Loops over a copy, so that changes to s_activeOffers during a transfer cannot upset the loop
    // or a Winner's pointer.
    for (const auto& [playerID, list] : std::map(s_activeOffers)) {
        Player* player = list.offeree;
        if (player && !player->IsInPool() && !player->IsOnLoan() && !IsMyClub(player->GetClub()) &&
            !player->IsTransferLocked())
            Settle(*player, list.offers);
    }
    ClearActiveOffers(endOfWindow);
}

void TransferMarket::InformMyClubIfNeeded(Club* oldClub, Club* joiningClub, Player& player,
                                          const PlayerTransferOffer* myOffer, const PlayerTransferOffer* winningOffer)
{
    MailOptions mail{.expiry = 7, .answer = MailAnswer::MustOpen, .player = &player};
    if (IsMyClub(joiningClub)) {
        MailManager::AddMail(MailType::ContractOfferAccepted, Utils::GetAgentName(player), mail);
        return;
    }
    if (!myOffer)
        return;
    // The transfer has been made by now, so oldClub is the one he left. That club writes when the
    // user was outbid on a fee; if nobody won, or he was a free agent or is still listed, his
    // agent does.
    if (winningOffer && oldClub && player.GetClub() && !IsPlayerTransferListed(player)) {
        mail.club = oldClub;
        MailManager::AddMail(MailType::TransferRejectedOutBid, oldClub->_clubName, mail);
    } else {
        MailManager::AddMail(MailType::ContractRejectedOutBid, Utils::GetAgentName(player), mail);
    }
    ClearPlayerBid(player);
}

void TransferMarket::ClearActiveOffers(bool endOfWindow)
{
    if (endOfWindow) {
        for (Club* club : AllClubs())
            club->Squad().ResetTransferStates();
    }
    std::erase_if(s_activeOffers, [&](const auto& entry) {
        const Player* player = entry.second.offeree;
        return endOfWindow || !player || !IsMyClub(player->GetClub());
    });
}

bool TransferMarket::HasOfferBeenMadeForPlayer(const Player* player)
{
    return player && s_activeOffers.contains(player->_pID);
}

// True means that the board has taken the bid up, even where the sale still waits for the
// chairman.
bool TransferMarket::AreBoardSellingPlayer(Club& bidder, Player& player, int offer, int wage, int term)
{
    if (!IsMyClub(player.GetClub()) || player.IsOnLoan())
        return false;
    const auto multiple = PriceTheBoardCannotRefuse(MyClub()->Finances());
    // The offer must exceed the price: at a multiple of 1.2 and a value of 10 million, 12 million
    // is not enough.
    if (!multiple || offer <= *multiple * player.GetGenericPlayerValuation())
        return false;

    // A chairman is only advised to sell; the mail leaves the signing to him.
    const bool chairman = User().IsChairman();
    if (!chairman)
        bidder.Squad().Hire(player, wage, offer, term);
    MailManager::AddMail(chairman ? MailType::TransferCompletedAdvisor : MailType::TransferCompletedBoard,
                         MailManager::GetFromMyClubAddress(),
                         {.expiry = chairman ? 7 : 14,
                          .answer = chairman ? MailAnswer::Due : MailAnswer::MustOpen,
                          .player = &player,
                          .club = &bidder,
                          .value1 = offer,
                          .value2 = wage,
                          .value3 = term});
    return true;
}
