#pragma once

#include "game/messages/mail/Mail.h"

class Club;
class Player;

/// The figures of a fee negotiation that mails and screens must agree on.
namespace TransferFees {

/// A bidder opens in one of this many styles, from mean to generous.
constexpr int kOpeningStyles = 4;

/// Every fee that is shown, judged or paid is rounded like this.
int RoundTransferFee(int fee);

struct InitialOffer {
    int openingBid = 0;
    int actualFullOffer = 0; ///< What the player is really worth to the bidder.
};

/// How a club opens its bidding for one of the user's players; `offerType` (0 to 3) is how generous it starts.
/// Draws nothing, so a mail can show the figure as often as it likes.
InitialOffer GetInitialOffer(const Player& player, Club& bidder, int fullOffer, int offerType);
/// The rounded fee that an offer mail of this kind puts on the table.
int GetTransferNegotiationPayement(Mail::MailType mailType, int fullOffer, int offerType);
/// How many bids the club is prepared to make: more for a player who would improve it.
int DrawMaxBids(const Player& player, Club& bidder);
/// The least weekly wage for which one of the user's players agrees to be sold.
float GetPlayerAcceptedWage(const Player& player);
/// Passes a fee that the user has agreed with a club on to the player's agent, who answers by mail.
void SendAcceptableOffer(Player& player, int actualOffer, bool firstBid);

} // namespace TransferFees
