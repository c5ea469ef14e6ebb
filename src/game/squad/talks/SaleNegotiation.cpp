/*
 * Runs the haggle as a state machine: the user rejects, requests or accepts, and `SetupState`
 * moves to the next state, settles the sum on the table and rewrites the speech. Two sums are kept
 * apart throughout, the bidder's own last bid and the sum on the table, which the user may have
 * moved. Accepting an open bid only marks it as agreed; a further `OnAccept` carries out the
 * result, once, and uses up the mail. The player then moves, his agent writes, or the board is
 * left to decide.
 */
#include "game/squad/talks/SaleNegotiation.h"

#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferFees.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using enum SaleNegotiation::TransferOfferState;
using Utils::RoundToSignificantFigure;

constexpr float kRaises[] = {1.1f, 1.15f, 1.2f};
constexpr float kMostOverValuation = 1.1f;
constexpr int kRatingGapOfAUsefulReserve = 4;
// The multiples of a player's value beyond which the manager understands a sale.
constexpr double kFairFeeForReserve = 2.5, kFairFeeForRegular = 3.5;

/// The chance that the bidder meets a request below some share of his valuation, both in per cent.
struct Willingness {
    int share;
    int chance;
};
// Rows must rise by share, because `AnswerRequest` stops at the first one that the request falls
// below.
constexpr Willingness kWillingness[] = {{75, 100}, {90, 50}, {110, 20}};
constexpr int kProvokingShare = 90, kChanceToBeProvoked = 30;
constexpr int kChanceToRoundUp = 25;
constexpr int kChanceToWithdraw = 50;

bool Chance(int perCent)
{
    // At 100 the result is certain without a draw, so it does not depend on the ends of the random
    // range.
    return perCent >= 100 || Random::Range(0, 100) < perCent;
}

int DrawTerm(const Player& player)
{
    return ContractRules::GetRandomAgentTerm(player.GetAge(), player.GetRemainingContractMonths());
}

} // namespace

// `offerMail` is declared before `wage`, so it is already filled when `wage` reads from it. The
// parameter `mail` is empty by then and must not be used.
SaleNegotiation::SaleNegotiation(Player& target, Club& biddingClub, std::shared_ptr<Mail> mail)
    : player(target), bidder(biddingClub), offerMail(std::move(mail)), wage(offerMail->_value2), term(DrawTerm(target))
{
    const auto opening = TransferFees::GetInitialOffer(player, bidder, offerMail->_value1, offerMail->_value3);
    maxBids = TransferFees::DrawMaxBids(player, bidder);
    fullOffer = opening.actualFullOffer;
    lastOfferAmount = opening.openingBid;
    // Needs both sums set above. The bounds follow the bidder's hidden full offer, not his opening
    // bid.
    currentBid = {lastOfferAmount, RoundToSignificantFigure(fullOffer / 4), RoundToSignificantFigure(4.0f * fullOffer)};
    displayText = Words();
}

int SaleNegotiation::GetActualOffer() const
{
    return RoundToSignificantFigure(currentBid.amount);
}

void SaleNegotiation::StepOffer(int direction)
{
    if (CanAdjust())
        currentBid.Step(direction);
}

void SaleNegotiation::SetupState(TransferOfferState state)
{
    currentState = state;
    if (state == improveOffer) {
        ++currentBidNumber;
        lastOfferAmount = RoundToSignificantFigure(Random::Pick(kRaises) * lastOfferAmount);
    }
    // An answered request keeps the user's figure on the table. Any other state puts the bidder's
    // own bid back, so a sum that the user moved but did not ask for is dropped. The speech quotes
    // this amount and has to be built afterwards.
    if (state != requestFeeAgreed && state != requestFeeRejected)
        currentBid.amount = lastOfferAmount;
    displayText = Words();
}

std::string SaleNegotiation::Words() const
{
    const std::string sum = Utils::GetFormattedCurrency(GetActualOffer());
    const std::string& name = player._playerName;
    switch (currentState) {
    case makeInitialOffer: return T::TransferOfferIntro(name, sum);
    case improveOffer: return T::E_TransferOfferReceived2(sum, name);
    case ultimatum: return T::TransferUltimatum(sum);
    case withdraw: return T::E_TransferOfferWithdrawn(name, sum);
    case feeAgreed: return T::TransferAgreed(sum, name);
    case requestFeeAgreed: return T::TransferRequestAgreed(sum);
    case requestFeeRejected: return T::TransferCantAgree.Formatted();
    }
    return {};
}

void SaleNegotiation::OnReject()
{
    if (currentState == ultimatum)
        return SetupState(withdraw);
    if (!CanAdjust())
        return;
    // Bids count from 1, so a maximum of 3 allows two raises. The limit tests the bid before the
    // raise: with a full offer of 1000, a bid of 1000 passes and may still grow by a fifth to
    // 1200, which ends the raises.
    if (currentBidNumber != maxBids && lastOfferAmount <= RoundToSignificantFigure(kMostOverValuation * fullOffer))
        SetupState(improveOffer);
    else
        SetupState(Chance(kChanceToWithdraw) ? withdraw : ultimatum);
}

SaleNegotiation::TransferOfferState SaleNegotiation::AnswerRequest() const
{
    const int64_t asked = currentBid.amount;
    const auto isBelow = [&](int64_t share) { return 100 * asked < share * fullOffer; };
    // Comes before the other tests, so a request of at least 90% of the full offer can provoke an
    // ultimatum even if it is no higher than the bidder's own bid.
    if (!isBelow(kProvokingShare) && Chance(kChanceToBeProvoked))
        return ultimatum;
    if (asked <= lastOfferAmount)
        return requestFeeAgreed;
    // Less than a ninth above the last bid: after a bid of 900, asking 990 gives 8910 against 9000
    // and lands here, while 1000 gives 9000 and goes on to the table.
    if (9 * asked < int64_t{10} * lastOfferAmount)
        return Chance(kChanceToRoundUp) ? requestFeeAgreed : ultimatum;
    // With a full offer of 1000 and a last bid of 600, asking 700 is met for certain and 800 half
    // the time. Asking 1000 has to survive the provocation first and then has a chance of 20,
    // about 14% in all; 1100 is not below the last row and is refused.
    for (const Willingness& row : kWillingness) {
        if (isBelow(row.share))
            return Chance(row.chance) ? requestFeeAgreed : requestFeeRejected;
    }
    return requestFeeRejected;
}

void SaleNegotiation::OnRequestFee()
{
    if (CanAdjust())
        SetupState(AnswerRequest());
}

void SaleNegotiation::OnAccept()
{
    // `SetupState` restores the bidder's own bid here, so accepting never takes a figure that the
    // user has only dialled in.
    if (CanReject())
        return SetupState(feeAgreed);
    if (std::exchange(_finished, true))
        return;
    // The player may have left the club since the bid arrived; then only the mail is used up. A
    // withdrawn bid or a refused request goes to the board.
    if (IsMyClub(player.GetClub()))
        currentState == feeAgreed || currentState == requestFeeAgreed ? DoAccept() : LetBoardDecide();
    MailManager::DestroyMail(*offerMail);
}

bool SaleNegotiation::IsFreeToLeave() const
{
    // The count must be above the match-day size, so that the squad still has that many once he is
    // gone.
    return MyClub()->Squad().GetPlayerCount() > SquadController::kMatchDaySquadSize && !player.IsOnLoan();
}

bool SaleNegotiation::AcceptsWage() const
{
    return TransferFees::GetPlayerAcceptedWage(player) <= wage;
}

// The board weighs the bidder's own last bid: after a refused request the figure on the table is the user's, which
// the bidder never offered.
void SaleNegotiation::LetBoardDecide() const
{
    if (IsFreeToLeave() && AcceptsWage())
        TransferMarket::AreBoardSellingPlayer(bidder, player, lastOfferAmount, wage, DrawTerm(player));
}

void SaleNegotiation::ManagerComplains() const
{
    const bool regular = player._squadStatus == SquadStatus::FirstString;
    // At a club rating of 70 a reserve has to be rated 67 or more to be missed.
    const bool usefulReserve =
        (player._squadStatus == SquadStatus::SecondString || player._squadStatus == SquadStatus::Reserves) &&
        player.GetRoundedOverallRating() > MyClub()->GetClubRating() - kRatingGapOfAUsefulReserve;
    // For a regular valued at 1000 the manager complains up to and including 3500, for a useful
    // reserve up to 2500. He is silent when the user is the manager.
    const double fairFee = (regular ? kFairFeeForRegular : kFairFeeForReserve) * player.GetGenericPlayerValuation();
    if (User().IsManager() || !(regular || usefulReserve) || currentBid.amount > fairFee)
        return;
    TickerTapeList::NewMessage(MyClub()->GetManager(),
                               regular ? MessageType::ManagerUnhappyWithSale : MessageType::ManagerUnhappyWithSaleRes,
                               {.delay = 1, .param1 = player._pID, .param2 = bidder._clubID});
}

void SaleNegotiation::DoAccept() const
{
    if (!IsFreeToLeave()) {
        MailFromMyClub(MailType::TransferBlocked,
                       {.expiry = 14, .answer = MailAnswer::MustOpen, .player = &player, .club = MyClub()});
    } else if (AcceptsWage()) {
        // Judged before `Hire`, while the player still has his old place in the squad.
        ManagerComplains();
        bidder.Squad().Hire(player, wage, GetActualOffer(), term);
        MailFromMyClub(MailType::TransferCompleted,
                       {.expiry = 7, .player = &player, .club = &bidder, .value1 = GetActualOffer()});
    } else {
        // The wage is below what he accepts, so nobody moves yet. The agent's mail carries the sum
        // as it stands on the table, without the rounding that a completed sale gets.
        MailManager::AddMail(MailType::TransferAgreePayement, Utils::GetAgentName(player),
                             {.expiry = 7,
                              .answer = MailAnswer::Due,
                              .player = &player,
                              .club = &bidder,
                              .value1 = currentBid.amount,
                              .value2 = wage,
                              .value5 = currentBid.amount});
    }
}
