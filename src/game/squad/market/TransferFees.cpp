/*
 * Works out the figures of a fee negotiation from the ratings of player and bidder, the full offer
 * and an opening style, and passes an agreed fee on to the player's agent. The opening offer and
 * the number of bids rest on the same measure of keenness, so a club that values a player more is
 * also ready to bid more often. Nothing is stored here; an agreed fee ends up in the transfer
 * market's bid record.
 */
#include "game/squad/market/TransferFees.h"

#include "base/Random.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/TransferMarket.h"

#include <algorithm>

namespace TransferFees {
namespace {

constexpr float kOpeningShares[kOpeningStyles] = {0.6f, 0.7f, 0.8f, 0.9f};

/// How badly a club wants a player.
struct Keenness {
    float valueFactor;
    int fewestBids;
};

Keenness KeennessFor(const Player& player, const Club& bidder)
{
    // For a club rated 70, a player rated 75 or more brings the factor 1.25, one from 71 to 74 the
    // plain value, and one of 70 or less only 0.8.
    const int margin = player.GetRoundedOverallRating() - bidder.GetClubRating();
    if (margin > 4)
        return {1.25f, 3};
    return margin > 0 ? Keenness{1, 2} : Keenness{0.8f, 1};
}

float OpeningShare(int offerType)
{
    // A style outside 0 to 3 counts as the most generous one, so the table is never read beyond
    // its ends.
    return kOpeningShares[offerType >= 0 && offerType < kOpeningStyles ? offerType : kOpeningStyles - 1];
}

} // namespace

int RoundTransferFee(int fee)
{
    return Utils::RoundToSignificantFigure(fee);
}

InitialOffer GetInitialOffer(const Player& player, Club& bidder, int fullOffer, int offerType)
{
    // The full offer is rounded before the share is taken from it. At 1,000,000 a keen club goes
    // up to 1,250,000 and in style 0 opens at 750,000, both before rounding.
    const int actualFullOffer = Utils::RoundToSignificantFigure(KeennessFor(player, bidder).valueFactor * fullOffer);
    return {Utils::RoundToSignificantFigure(OpeningShare(offerType) * actualFullOffer), actualFullOffer};
}

// Keenness is not applied here, so the first payment matches the opening bid of GetInitialOffer
// only when fullOffer is that function's actualFullOffer. In style 0 the shares run 0.6, 0.8 and
// 1.
int GetTransferNegotiationPayement(Mail::MailType mailType, int fullOffer, int offerType)
{
    // The second offer meets the user half way; the last, like one that cannot be negotiated, is the whole sum.
    float share = 1;
    if (mailType == MailType::TransferOfferReceived1)
        share = OpeningShare(offerType);
    else if (mailType == MailType::TransferOfferReceived2)
        share = (OpeningShare(offerType) + 1) / 2;
    return Utils::RoundToSignificantFigure(share * fullOffer);
}

int DrawMaxBids(const Player& player, Club& bidder)
{
    return KeennessFor(player, bidder).fewestBids + Random::Range(0, 2);
}

float GetPlayerAcceptedWage(const Player& player)
{
    // Morale scales the demand: at 85 he accepts 40% of his present wage, at 35 only 20%. The
    // floor is 80% of his minimum wage.
    return std::max(player._wages * 0.4f * (player._morale + 15) / 100, 0.8f * player.GetMinimumWage());
}

void SendAcceptableOffer(Player& player, int actualOffer, bool firstBid)
{
    const std::string agent = Utils::GetAgentName(player);
    // Asked once and kept, so that the mail and the bid record below tell the same story.
    const bool willTalk = player.GetApproachResponsForRole(MyClub()) != ClubApproachResponse::NotInterested;
    if (willTalk) {
        MailManager::AddMail(MailType::ContractOfferInterested, agent,
                             {.expiry = 3, .answer = MailAnswer::MustOpen, .player = &player, .value1 = actualOffer});
    } else {
        MailManager::AddMail(MailType::NewContractOfferRejected, agent, {.expiry = 7, .player = &player});
        MailManager::AddMail(MailType::YourTransferFailed, MailManager::GetFromMyClubAddress(),
                             {.expiry = 7, .player = &player});
    }
    TransferMarket::PlayerTransferBidMade(player, actualOffer, willTalk, firstBid);
}

} // namespace TransferFees
