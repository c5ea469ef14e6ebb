/*
 * Carries out the answers to mails about selling, buying and borrowing players, and about notices
 * that name a player or staff member. Two tables pair kinds of mail with a step and an ending, one
 * table for each button. Steps on a bid run through ForBid, which checks the player and the bidder
 * again when the user answers. A refused bid may return as a second one, be sold over the user's
 * head or upset the player. An accepted one is blocked, completed, or turned into a wage demand
 * whose answer finishes or cancels the sale, with the agreed fee carried in the mail's fifth
 * value.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/OfferedTerms.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/answers/MailAnswers.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferFees.h"
#include "game/squad/market/TransferMarket.h"

// A bid carries the fee, the wage offered and the bidder's opening stance as its first three values.
namespace {

using enum MailType;

// A squad of 19 may still sell a player; one of 18 may not.
constexpr int kSmallestSquadThatSells = 19;
constexpr int kBigStepUp = 8; // Club rating.
constexpr int kFarAboveHisLevel = 10;
constexpr float kUnsettledMorale = 50;
// Morale falls to this level, not by this amount, when a wanted move is refused.
constexpr float kThwartedMorale = 20;
constexpr int kChanceBidderWaits = 51; // In 100.

/// Runs a step for a bid whose bidder and player are still there.
template <void (*Step)(Mail&, Player&, Club&)>
void ForBid(Mail& mail)
{
    // The mail may have waited while the player left or the bidder vanished. The step is then
    // skipped, and steps behind this check can take both by reference.
    if (IsUsersPlayer(mail.GetPlayer()) && mail.GetClub())
        Step(mail, *mail.GetPlayer(), *mail.GetClub());
}

bool BoardSellsAnyway(Mail& bid, Player& player, Club& bidder)
{
    // Passes on the bid's fee and wage with a newly drawn contract term, and reports whether the
    // board sold the player despite the user's refusal.
    return TransferMarket::AreBoardSellingPlayer(bidder, player, bid._value1, bid._value2,
                                                 ContractRules::GetRandomAgentTerm(player));
}

void SayNotForSale(Mail& bid, Player& player, Club& bidder)
{
    // The result is ignored because a plain refusal has no further consequences here. Outside the
    // transfer window the board isn't asked at all.
    if (TransferMarket::IsOpen())
        BoardSellsAnyway(bid, player, bidder);
}

void Negotiate(Mail& bid, Player& player, Club& bidder)
{
    // Nothing is decided yet: the screen receives the bid itself, shared, so that it can carry on
    // from its terms.
    Presenter::Current().Open(
        {.screen = Screen::ReceivedBid, .player = &player, .club = &bidder, .mail = bid.shared_from_this()});
}

// Bids for a player whose contract is running out.

bool WantsTheMove(const Player& player, const Club& bidder)
{
    // The bidder must be more than 8 points better: for a club rated 60, a bidder at 68 tempts
    // nobody and one at 69 may.
    if (bidder.GetClubRating() <= MyClub()->GetClubRating() + kBigStepUp)
        return false;
    // One draw serves both squad checks. At 350 a first-string, second-string or reserve player
    // wants to go; at 650 only the latter two do; at 800 only low morale decides. That makes
    // roughly 40% and 70% for players who are content.
    const int draw = Random::Range(0, 1000);
    return player._morale < kUnsettledMorale || (draw <= 400 && player._squadStatus == SquadStatus::FirstString) ||
           (draw <= 700 && IsOneOf(player._squadStatus, SquadStatus::SecondString, SquadStatus::Reserves));
}

void BidAgain(Mail& bid, Player& player, Club& bidder, bool wantsTheMove)
{
    // The player's plea goes to the ticker at once, ahead of the second bid, which arrives a day
    // later.
    if (wantsTheMove)
        TickerTapeList::NewMessage(player, MessageType::PlayerUrgesClubToAcceptOffer, {.param1 = bidder._clubID});
    MailOptions secondBid = FollowUp(bid, {.expiry = 14, .delay = 1, .answer = MailAnswer::Due, .valuesKept = 3});
    // The fourth value records whether the player wants to leave, as 1 or 0. The first three still
    // hold the fee, wage and stance, so the second bid can be handled on the same terms.
    secondBid.value4 = wantsTheMove;
    MailManager::AddMail(TransferOfferReceived2, Mail::GetManagerAtClubAddressLine(&bidder), secondBid);
}

void RejectCheapBid(Mail& bid, Player& player, Club& bidder)
{
    // The answer is partly random, so it is drawn once and used by whichever path follows.
    const bool wantsTheMove = WantsTheMove(player, bidder);
    // A bidder with a non-zero stance returns while the window is open. That ends the step here,
    // so the board isn't consulted and morale doesn't suffer yet.
    if (bid._value3 != 0 && TransferMarket::IsOpen())
        return BidAgain(bid, player, bidder, wantsTheMove);
    // Once the board has sold the player, the effects of a refusal below no longer apply.
    if (BoardSellsAnyway(bid, player, bidder))
        return;

    // The adjustment is the gap to the target: morale of 65 gives 20 - 65 = -45. A player already
    // at 20 or lower is left alone, since the same sum would cheer him up.
    if (wantsTheMove && player._morale > kThwartedMorale)
        player.AdjustMorale(kThwartedMorale - player._morale);
    // Draws of 51 and above make the bidder withdraw, a little under half of the time. Otherwise
    // no mail is sent about it.
    if (Random::Range(0, 100) >= kChanceBidderWaits)
        MailManager::AddMail(TransferOfferWithdrawn, Mail::GetManagerAtClubAddressLine(&bidder),
                             FollowUp(bid, {.expiry = 7, .delay = 1, .answer = MailAnswer::MustOpen, .valuesKept = 3}));
    // The bidder must be rated more than 10 points above the player: against a 60, a club at 71
    // leads to a wage demand and one at 70 does not. This does not depend on the withdrawal above,
    // so both mails may go out.
    if (player.GetRoundedOverallRating() + kFarAboveHisLevel < bidder.GetClubRating())
        MailManager::AddMail(PlayerInDemandWantsNewDeal, Utils::GetAgentName(player),
                             {.expiry = 14,
                              .delay = 1,
                              .player = &player,
                              .value1 = player.GetDisgruntledWageDemand(bidder),
                              .value2 = ContractRules::GetRandomAgentTerm(player)});
}

std::optional<MessageType> ManagersComplaint(const Player& player, int fee)
{
    constexpr float kFirstStringWorth = 3.5f; // Times his valuation, in the manager's eyes.
    constexpr float kReserveWorth = 2.5f;
    constexpr int kNearlyGoodEnough = 4;
    // Fees are measured against multiples of this valuation. At 1,000,000, the manager objects to
    // losing a first-string player for 3,500,000 or less, and a reserve for 2,500,000 or less.
    const int valuation = player.GetGenericPlayerValuation();
    if (player._squadStatus == SquadStatus::FirstString && kFirstStringWorth * valuation >= fee)
        return MessageType::ManagerUnhappyWithSale;
    // A reserve must also be nearly good enough for the team: at a club rated 70, the manager
    // minds losing one rated 67 or higher. Other squad statuses never bring a complaint.
    if (player._squadStatus == SquadStatus::Reserves && kReserveWorth * valuation >= fee &&
        player.GetRoundedOverallRating() > MyClub()->GetClubRating() - kNearlyGoodEnough)
        return MessageType::ManagerUnhappyWithSaleRes;
    return std::nullopt;
}

// Wage comes before fee here, the reverse of their order in a bid's values, so callers must not
// pass the two straight through.
void CompleteSale(Player& player, Club& buyer, int wage, int fee)
{
    // The buyer's squad does the hiring, with a contract length drawn at this moment and not taken
    // from the bid.
    buyer.Squad().Hire(player, wage, fee, ContractRules::GetRandomAgentTerm(player));
    MailManager::AddMail(TransferCompleted, MailManager::GetFromMyClubAddress(),
                         {.expiry = 7, .player = &player, .club = &buyer, .value1 = fee});
}

void BlockSale(Player& player)
{
    // The mail names the user's own club, not the bidder.
    MailManager::AddMail(TransferBlocked, MailManager::GetFromMyClubAddress(),
                         {.expiry = 14, .answer = MailAnswer::MustOpen, .player = &player, .club = MyClub()});
}

void AcceptCheapBid(Mail& bid, Player& player, Club& bidder)
{
    // Both checks come before any fee is worked out, so a blocked sale leads to neither a wage
    // demand nor a complaint.
    if (MyClub()->Squad().GetPlayerCount() < kSmallestSquadThatSells || player.IsOnLoan())
        return BlockSale(player);

    // The fee depends on the kind of mail and the bidder's stance as well as on the sum bid, so it
    // may differ from the first value.
    const int fee = TransferFees::GetTransferNegotiationPayement(bid._mailType, bid._value1, bid._value3);
    // The player settles for 40% of his wage, scaled by morale, but not for less than 80% of his
    // minimum wage. On 10,000 with morale 85 the first part is 10,000 x 0.4 x 1 = 4,000; a minimum
    // wage of 6,000 lifts the result to 4,800.
    const float lowestWage =
        std::max(player._wages * 0.4f * ((player._morale + 15) / 100), player.GetMinimumWage() * 0.8f);
    // With a lowest wage of 4,800, an offer of 4,000 halts the sale until the user answers the
    // agent's demand, while an offer of exactly 4,800 goes through.
    if (lowestWage > bid._value2) {
        MailOptions demand = FollowUp(bid, {.expiry = 7, .answer = MailAnswer::Due, .valuesKept = 4});
        // FollowUp carries over four values at most, so the fee is added by hand. PayPlayerToLeave
        // reads it from here and does not work it out again.
        demand.value5 = fee;
        return MailManager::AddMail(TransferAgreePayement, Utils::GetAgentName(player), demand);
    }

    // A complaint does not stop the sale. It is left out when the user is the manager, who would
    // be complaining to himself.
    if (const auto complaint = ManagersComplaint(player, fee); complaint && !User().IsManager())
        TickerTapeList::NewMessage(MyClub()->GetManager(), *complaint,
                                   {.delay = 1, .param1 = player._pID, .param2 = bidder._clubID});
    // Rounding comes last, so the complaint above was judged on the exact fee.
    CompleteSale(player, bidder, bid._value2, TransferFees::RoundTransferFee(fee));
}

void PayPlayerToLeave(Mail& demand, Player& player, Club& buyer)
{
    // The loan status is checked again because days may have passed since the bid was accepted.
    if (player.IsOnLoan())
        return BlockSale(player);
    // The fifth value is the fee that AcceptCheapBid stored in the demand, and the second is still
    // the bidder's wage.
    CompleteSale(player, buyer, demand._value2, demand._value5);
    // The leaving payment is charged to the user's club, separately from the fee in the sale
    // above.
    MyClub()->Finances().PayTransferFee(nullptr, OfferedTerms::LeavingPayment(demand), false);
}

void CancelSale(Mail& demand)
{
    // The player was never moved while the demand was open, so cancelling needs no more than this
    // notice. It asks for no answer and repeats none of the values.
    MailManager::AddMail(TransferCancelled, MailManager::GetFromMyClubAddress(), FollowUp(demand, {.expiry = 14}));
}

/// The third value is the contract's years.
void FollowAdviceToSell(Mail& advice, Player& player, Club& buyer)
{
    if (player.IsOnLoan())
        return BlockSale(player);
    // Hire takes the wage before the fee, hence the second value before the first. The contract's
    // length comes from the advice, unlike the random term in CompleteSale.
    buyer.Squad().Hire(player, advice._value2, advice._value1, advice._value3);
    MailManager::AddMail(TransferCompletedBoard, MailManager::GetFromMyClubAddress(),
                         FollowUp(advice, {.expiry = 14, .answer = MailAnswer::MustOpen, .valuesKept = 3}));
}

// Buying and borrowing.

void DropTarget(Mail& mail)
{
    // Declining a suggested signing takes the player off the shortlist; a mail whose player can't
    // be found changes nothing.
    if (mail.GetPlayer())
        TransferMarket::RemoveShortlistedPlayer(*mail.GetPlayer());
}

void LoseInterest(Mail& mail)
{
    if (mail.GetPlayer())
        TransferMarket::CancelInterest(*mail.GetPlayer());
}

void WithdrawBid(Mail& mail)
{
    // The staff market is tried only for a mail that names no player at all, with an ID of -1. If
    // a player is named but can't be found, neither market is touched.
    if (mail.GetPlayer())
        TransferMarket::ClearPlayerBid(*mail.GetPlayer());
    else if (mail._playerID == -1 && mail.GetStaff())
        StaffTransferMarket::ClearPlayerBid(*mail.GetStaff());
}

void MakeBid(Mail& mail)
{
    // Many notices name no player, and for those the button has no effect.
    if (!mail.GetPlayer())
        return;
    MailManager::DestroyMail(mail);
    Presenter::Current().Open({.screen = Screen::MakeBid, .player = mail.GetPlayer(), .value = mail._value1});
}

bool IsAtAnotherClub(const Player* player)
{
    // False for a missing player, a free agent, one of the user's own players, or a user without a
    // club. When it is true, callers may use both MyClub() and the player without further checks.
    return MyClub() && player && player->GetClub() && !IsMyClub(player->GetClub());
}

void TakeOnLoan(Mail& offer)
{
    Player* player = offer.GetPlayer();
    // The offer may be out of date by the time it is answered: a player who has joined the user,
    // lost his club or gone on loan elsewhere is ignored.
    if (!IsAtAnotherClub(player) || player->IsOnLoan())
        return;
    // A loan offer names its wage and leaves nothing to negotiate. Its card says when the board would stop it.
    if (!MyClub()->BoardAllowsLoanee(SquadController::LoaneeWage(offer._value1))) {
        // The board's refusal is explained in a mail of its own, and returning here keeps the loan
        // from being made.
        MailFromMyClub(MailType::YourTransferBlocked, {.expiry = 5, .player = player});
        return;
    }
    MyClub()->Squad().Loan(*player, offer._value1, true, false, 0);
}

void BuyLoanee(Mail& offer)
{
    Player* player = offer.GetPlayer();
    // Two cases qualify: a player at another club, or a loanee in the user's squad. One of the
    // user's players who is not on loan is skipped, as there is nobody to buy him from.
    if (IsAtAnotherClub(player) || (IsUsersPlayer(player) && player->IsOnLoan()))
        TransferFees::SendAcceptableOffer(*player, OfferedTerms::LoanToBuyFee(*player), true);
}

/// Mails with no business of their own, whose answers drop or make a bid for whomever they name.
constexpr std::initializer_list<MailType> kNotices = {ManagerNoNewStaffDealRequest,
                                                      ManagerStaffMemberNoGood,
                                                      ManagerBudgetToLowToTarget,
                                                      PlayerBehaviour1,
                                                      PlayerBehaviour2,
                                                      PlayerBehaviour3,
                                                      PlayerBehaviour4,
                                                      PlayerBehaviour5,
                                                      PlayerBehaviour6,
                                                      PlayerBehaviour7,
                                                      MediaReportsManagerInDemand,
                                                      WeeklyFinance,
                                                      BoardSacksManager,
                                                      YouSackManagerBoardHappy,
                                                      BoardWantsToSackYou,
                                                      ExBoardMemberAdvice,
                                                      YouSackManagerBoardNotHappy,
                                                      BoardSacksYou,
                                                      UpgradeSeatingConfirmed,
                                                      UpgradeSeatingCompleted,
                                                      UpgradeStadiumConfirmed,
                                                      UpgradeStadiumCompleted,
                                                      UpgradeFacilitiesConfirmed,
                                                      UpgradeFacilitiesCompleted,
                                                      UpgradeTrainingGConfirmed,
                                                      UpgradeTrainingGCompleted,
                                                      UpgradeAcademyConfirmed,
                                                      UpgradeAcademyCompleted,
                                                      FansNotHappyNoTickets,
                                                      FansNotHappyWithAmbition,
                                                      FansNotHappyStadium,
                                                      FansNotHappyFacilities,
                                                      AgentPlayerOfferBung,
                                                      AgentPlayerBoardSuprised,
                                                      AgentOffersIllegalPlayer,
                                                      BoardInternalInvestigation,
                                                      BoardDemandsResignation,
                                                      BoardDismissesYou,
                                                      BoardAcceptsResignation,
                                                      BoardSupportsYou,
                                                      InvestigationOutcomeNothing,
                                                      InvestigationOutcomeGuilty,
                                                      TerminateContractBoardRefusal1,
                                                      TerminateContractBoardRefusal2,
                                                      TerminateContractAgreed,
                                                      TransferListRemoval,
                                                      TransferListAccepted,
                                                      TransferListBlocked,
                                                      TransferOfferWithdrawn,
                                                      TransferOfferAccepted,
                                                      TransferCancelled,
                                                      PlayerTransferRequest,
                                                      ManagerEnquiryPlayer,
                                                      LoanPlayerAgreed,
                                                      LoanEnquiryPlayerRefused,
                                                      LoanEnquiryPlayerBlocked,
                                                      PlayerNoNewDeal,
                                                      LoanOfferPlayerReject,
                                                      LoanOfferPlayerAccepted,
                                                      LoanPlayerClubRecall,
                                                      LoanPlayerUsRecall,
                                                      PlayerUnhappyListed,
                                                      LoanOfferClubAccept,
                                                      UpgradeFitnessConfirmed,
                                                      UpgradeFitnessCompleted,
                                                      UpgradeMedicalConfirmed,
                                                      UpgradeMedicalCompleted,
                                                      StadiumUpgradeNewContract};

// A null step means that the button only applies its ending. The long groups at the end share
// WithdrawBid, which clears a bid for whoever the mail names.
constexpr MailAnswerRule kLeft[] = {
    {{TransferOfferReceived1}, ForBid<SayNotForSale>, Ending::CloseAndReturn},
    {{OfferWithNoFee}, ForBid<RejectCheapBid>, Ending::CloseAndReturn},
    {{TransferAgreePayement}, CancelSale, Ending::CloseAndReturn},
    {{TransferCompletedAdvisor, LoanOfferClub}, nullptr, Ending::CloseAndReturn},
    {{ManagerSigningReq1stString, ManagerSigningReqReserve, ManagerSigningReq1stStringUpgrade,
      ManagerSigningReqReserveUpgrade, U23ManagerSigningReq, U23ManagerSigningReqSS},
     DropTarget,
     Ending::CloseAndReturn},
    {{PlayerPreInterest}, LoseInterest, Ending::CloseAndReturn},
    {{ScoutYouthPlayerRecommend2, ScoutPlayerRecommend, YourTransferBlocked, TransferCompletedBoard, TransferTargets,
      AgentPlayerOffers, AgentplayersExpiring, AgentplayersUnhappy},
     nullptr,
     Ending::Return},
    {{ContractOfferInterested, BoardConfInManager1, BoardConfInManager2, YourTransferOfferAccepted, YourTransferFailed,
      YourTransferCompleted, StaffOfferNo, StaffOfferAccepted, StaffTransferComplete, StaffTransferBlocked,
      StaffTransferFailed, PlayerUnhappyNoDeal, ContractRenewalAccepted, ContractRenewalRejected,
      NewContractOfferRejected, NewContractOfferConfirmed},
     WithdrawBid,
     Ending::CloseAndReturn},
    {kNotices, WithdrawBid, Ending::CloseAndReturn},
};

// The first four rules act on a sale, so they go through ForBid. Negotiate keeps its mail because
// the bid screen goes on using it, while the other three settle the matter and have it removed.
constexpr MailAnswerRule kRight[] = {
    {{TransferOfferReceived1}, ForBid<Negotiate>, Ending::Keep},
    {{OfferWithNoFee}, ForBid<AcceptCheapBid>, Ending::Close},
    {{TransferAgreePayement}, ForBid<PayPlayerToLeave>, Ending::Close},
    {{TransferCompletedAdvisor}, ForBid<FollowAdviceToSell>, Ending::Close},
    {{ScoutYouthPlayerRecommend2, ScoutPlayerRecommend, ManagerSigningReq1stString, ManagerSigningReqReserve,
      ManagerSigningReq1stStringUpgrade, ManagerSigningReqReserveUpgrade, U23ManagerSigningReq, U23ManagerSigningReqSS,
      YourTransferBlocked, PlayerPreInterest},
     ViewProfile,
     Ending::Keep},
    {{TransferTargets, AgentPlayerOffers, AgentplayersExpiring, AgentplayersUnhappy}, ShowSquad, Ending::Keep},
    {{LoanOffers}, Show<Screen::LoanOffers>, Ending::Keep},
    {{LoanOfferClub}, TakeOnLoan, Ending::Close},
    {{LoanToBuy}, BuyLoanee, Ending::Close},
    {kNotices, MakeBid, Ending::Keep},
};

} // namespace

// Returns views of the static tables, left button first; nothing is copied.
MailAnswerRules TransferMailAnswers()
{
    return {kLeft, kRight};
}
