/*
 * Carries the user's bid for another club's player from a first sum to an agreed fee, a block by
 * the board or a breakdown. `OnAccept` drives it: the bid is checked against the budget, then
 * against the lowest fee the club will take, and a shortfall leads to another try or to a figure
 * that the club names. Both the user's bids and the club's figures live in `offer.amount`, so the
 * speech and the next acceptance work on the same sum.
 */
#include "game/squad/talks/TransferBid.h"

#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/board/BoardNotices.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/squad/market/TransferFees.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using enum TransferBid::TransferOfferState;
using TransferFees::RoundTransferFee;

constexpr float kLowestShareOfValue = 0.2f;
constexpr int kHighestMultipleOfValue = 8;
constexpr double kBudgetLeeway = 1.01;
constexpr double kInsultingShare = 0.75;
constexpr double kUltimatumMarkUp = 1.2;

int Budget()
{
    return MyClub()->Finances().GetRemainingTransferBudget(true);
}

bool IsAffordable(int fee)
{
    // Allows 1% over the budget: 1,000,000 left permits a fee of 1,010,000. A chairman has no
    // limit here.
    return User().IsChairman() || fee <= ToInt64(kBudgetLeeway * Budget());
}

int RoundDown(int fee)
{
    const int rounded = RoundTransferFee(fee);
    // Rounding may go above the limit passed in, so the result steps back by one interval, but not
    // below zero.
    return rounded > fee ? std::max(rounded - Haggle::Interval(rounded, false), 0) : rounded;
}

} // namespace

TransferBid::TransferBid(Player& target, int startValue) : player(target)
{
    const int value = RoundTransferFee(player.GetGenericPlayerValuation());
    // An overspent budget must not make a bid negative.
    const int limit = User().IsChairman() ? std::numeric_limits<int>::max() : std::max(Budget(), 0);
    offer.least = std::min(Utils::RoundToSignificantFigure(kLowestShareOfValue * value), limit);
    // With a value of 1000 and a budget of 5000 the bounds are 200 and 5000; a chairman could go
    // to 8000.
    offer.most = RoundDown(std::min(Money::Product(value, kHighestMultipleOfValue), limit));
    // A start of -1 stands for no given sum and begins at the valuation, or at the upper bound if
    // that is lower. Another start is taken as it is, without a check against the bounds.
    offer.amount = startValue == -1 ? std::min(value, offer.most) : startValue;
    if (player.IsStarPlayer()) {
        currentState = ultimatumStarPlayer;
        offer.amount = RoundTransferFee(player.GetMinFeeThatTheClubWillAccept());
    }
}

int TransferBid::GetActualOffer() const
{
    return RoundTransferFee(offer.amount);
}

int TransferBid::AvailableFunds()
{
    return User().IsChairman() ? MyClub()->Finances()._balance : Budget();
}

int TransferBid::GetFinalOfferAmount(int lastOffer) const
{
    // Goes as far above the club's price as the bid fell short of it: at a price of 1000, a bid of
    // 900 brings a demand for 1100. The wider type keeps the doubling from overflowing.
    return ClampToInt(int64_t{2} * player.GetMinFeeThatTheClubWillAccept() - lastOffer);
}

int TransferBid::GetMinUltimatumFee() const
{
    return RoundTransferFee(ToInt(kUltimatumMarkUp * player.GetMinFeeThatTheClubWillAccept()));
}

std::string TransferBid::Speech() const
{
    const std::string figure = Utils::GetFormattedCurrency(GetActualOffer());
    switch (currentState) {
    case makeInitialOffer:
        if (IsOneOf(player._squadStatus, SquadStatus::Reserves, SquadStatus::Surplus))
            return T::MakeOfferReserves(player._playerName);
        return (player._squadStatus == SquadStatus::Prospects ? T::MakeOfferProspects
                                                              : T::MakeOfferFirstString)(player._playerName);
    case improveOffer: return T::ImproveOffer.Formatted();
    case finalOffer: return T::FinalOffer(figure);
    case ultimatum: return T::Ultimatum(figure);
    case ultimatumStarPlayer: return T::UltimatumStarPlayer(player._playerName, figure);
    case feeAgreed: return T::FeeAgreed.Formatted();
    case agentRejected: return T::AgentRejected();
    }
    return {};
}

void TransferBid::StepOffer(int direction)
{
    // A budget with nothing left brings both bounds to zero, and then there is no room to move.
    if (CanAdjust() && offer.least < offer.most)
        offer.Step(direction);
}

void TransferBid::OnAccept()
{
    if (!IsOpen())
        return;
    // Kept now because the state changes below, while the report of the bid still needs to know
    // whether it was the first.
    const bool first = currentState == makeInitialOffer;
    const int bid = GetActualOffer();
    const int price = player.GetMinFeeThatTheClubWillAccept();
    if (first)
        TransferMarket::PlayerOrStaffOfferMade();
    if (!IsAffordable(bid))
        return Block();
    // A sum that can no longer be adjusted is taken without comparing it with the price again.
    if (!CanAdjust() || bid >= price) {
        TransferFees::SendAcceptableOffer(player, bid, first);
        currentState = feeAgreed;
        return;
    }

    // At a price of 1000, a bid of 700 brings an ultimatum at 1200 before rounding. A bid of 800
    // earns one more try the first time and a final demand of 1200 the next; exactly 750 is not
    // yet an insult.
    if (bid < kInsultingShare * price)
        NameFigure(ultimatum, GetMinUltimatumFee());
    else if (first)
        currentState = improveOffer;
    else
        NameFigure(finalOffer, GetFinalOfferAmount(offer.amount));
    TransferMarket::PlayerTransferBidMade(player, first ? GetActualOffer() : bid, false, first);
}

void TransferBid::NameFigure(TransferOfferState state, int figure)
{
    // If the user could not pay the figure, the talks end at once and his own bid stays in
    // `offer.amount`.
    currentState = IsAffordable(figure) ? state : agentRejected;
    if (currentState == state)
        offer.amount = figure;
}

void TransferBid::Block()
{
    _blocked = true;
    MailFromMyClub(MailType::YourTransferBlocked, {.expiry = 3, .player = &player, .value1 = GetActualOffer()});
    NoticeFromBoard(T::Offerreceived());
    // The state is left as it was, so it still shows whether the blocked bid was the first.
    TransferMarket::PlayerTransferBidMade(player, GetActualOffer(), false, currentState == makeInitialOffer);
}

void TransferBid::OnBack() const
{
    // Walking away from an ultimatum after a low bid stops further bids for him; leaving in
    // another state, a star player's ultimatum included, does not.
    if (currentState == ultimatum)
        TransferMarket::StopPlayerTransferBidsThisWindow(player);
}
