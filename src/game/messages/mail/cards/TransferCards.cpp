/*
 * Lists how mails about recommendations, sales, purchases and loans are shown. Bids and fees are
 * worked out by `TransferFees` and `OfferedTerms` from the mail and its player, so the card holds
 * no pricing rules of its own. Two kinds, `LoanOfferClub` and `LoanToBuy`, have a row with a
 * condition followed by a general one, because what the user may answer depends on the state of
 * the game when the card is built.
 */
#include "base/Enums.h"
#include "base/Strings.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/World.h"
#include "game/messages/OfferedTerms.h"
#include "game/messages/mail/cards/CardRule.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/TransferFees.h"
#include "text/Localization.h"

using namespace MailValues;

namespace {

using enum MailType;
namespace Terms = ScriptLocalization;

Value RoundedFee(Mail& mail)
{
    return Utils::GetFormattedCurrency(TransferFees::RoundTransferFee(mail._value1));
}

// The bid is worked out for this player and this bidder from the first and third values, so both
// must still be found. If either is gone, the card has no text and no buttons to negotiate with.
Value OpeningBid(Mail& mail)
{
    if (!mail.GetPlayer() || !mail.GetClub())
        return std::nullopt;
    return Utils::GetFormattedCurrency(
        TransferFees::GetInitialOffer(*mail.GetPlayer(), *mail.GetClub(), mail._value1, mail._value3).openingBid);
}

// The mail's kind is passed along, which lets the second and third offers share this source.
Value LaterBid(Mail& mail)
{
    return Utils::GetFormattedCurrency(
        TransferFees::GetTransferNegotiationPayement(mail._mailType, mail._value1, mail._value3));
}

// The whole mail is handed over, since the payment can concern a player or a staff member: its row
// uses `Card::Person`.
Value LeavingPayment(Mail& mail)
{
    return Utils::GetFormattedCurrency(OfferedTerms::LeavingPayment(mail));
}

Value FeeToKeepLoanee(Mail& mail)
{
    return mail.GetPlayer() ? Value(Utils::GetFormattedCurrency(OfferedTerms::LoanToBuyFee(*mail.GetPlayer())))
                            : std::nullopt;
}

/// The second value is the month in which the loan ends. A loan that ends in this month has a year to run: it
/// comes due when the month comes round again.
Value MonthsOnLoan(Mail& mail)
{
    // With a loan that ends in May, read in August, 5 - 8 gives -3 and so 9 months. Ending in
    // November it gives 3, and ending in August 0, which becomes 12.
    const int months = mail._value2 - Today().Month();
    return std::to_string(months <= 0 ? months + 12 : months);
}

/// A loan offer's wage is fixed, so its card can tell before the answer whether the board would let him in.
bool BoardWouldStopTheLoan(Mail& mail)
{
    // Without a club this is false, so the general row with both buttons is used.
    return MyClub() && !MyClub()->BoardAllowsLoanee(SquadController::LoaneeWage(mail._value1));
}

Value WhyTheBoardWouldStopTheLoan(Mail& mail)
{
    const int wage = SquadController::LoaneeWage(mail._value1);
    // The club is used without a check. That holds because this note belongs to the row whose
    // condition, `BoardWouldStopTheLoan`, has just required one; don't use it in a row without
    // that condition.
    const int left = MyClub()->Finances().GetRemainingWageBudget(true);
    // The board has already refused at this point. If the wage fits into what is left of the wage
    // budget, that budget can't be the reason, and the text speaks of the budgets in general.
    if (wage <= left)
        return Localization::Text("Mail.LoanOverBudgets");
    // With a wage of 10,000 and 4,000 left, both figures are named. A budget that is already
    // overspent is shown as 0 instead of a negative sum.
    return Localization::Format("Mail.LoanOverWageBudget", Utils::GetFormattedCurrency(wage),
                                Utils::GetFormattedCurrency(std::max(left, 0)));
}

/// The first value has a bit for each position.
Value PositionsWanted(Mail& mail)
{
    std::vector<std::string> names;
    for (const PlayingPosition position : kPlayingPositions) {
        // The bit is found by the position's index, so a value of 5, with bits 0 and 2 set, names
        // the positions with index 0 and 2. The names follow the order of `kPlayingPositions`, and
        // with no bit set the text is empty.
        if (mail._value1 & (1 << Index(position)))
            names.push_back(Player::GetExactRoleString(position));
    }
    return Join(names, ", ");
}

// A player who can't be found is not out of contract, so such a mail goes on to the general
// `LoanToBuy` row.
bool PlayerIsOutOfContract(Mail& mail)
{
    return mail.GetPlayer() && !mail.GetPlayer()->GetClub();
}

constexpr MailButtons kBackOrSquad{Terms::BackToInbox, Terms::View_Squad};

// Both rows with a condition must stay above the general row of their kind, which would otherwise
// always match first. For `LoanOfferClub` the first row offers only a refusal and adds the board's
// reason as a note. For `LoanToBuy` it has no values or buttons, as `KindToShow` then swaps in the
// text of `LoanToBuyOutOfContract`. `Card::Targets` leaves out players who are at the user's club
// by now, so its list can shrink after the mail has come.
constexpr CardRule kRules[] = {
    // Recommendations.
    {{ScoutYouthPlayerRecommend2}, Card::Player, {}, kBackOrView},
    {{ScoutPlayerRecommend}, Card::Player, {}, Single(Terms::ViewProfile)},
    {{ScoutReportComp, AgentPlayerBoardSuprised}, Card::Player, {PlayerName}},
    {{ManagerSigningReq1stString, ManagerSigningReqReserve, ManagerSigningReq1stStringUpgrade,
      ManagerSigningReqReserveUpgrade, U23ManagerSigningReq, U23ManagerSigningReqSS},
     Card::Comparison,
     {PlayerName},
     kDeclineOrView},
    {{TransferTargets}, Card::Targets, {PositionsWanted}, kBackOrSquad},
    {{AgentPlayerOffers, AgentplayersExpiring, AgentplayersUnhappy}, Card::Targets, {}, kBackOrSquad},
    {{PlayerPreInterest}, Card::Player, {}, {Terms::No_Thanks, Terms::ViewProfile}},
    {{PlayerPreInterestNo, ShortlistPlayerFree}, Card::Player},

    // Selling.
    {{TransferListRemoval, TransferListAccepted}, Card::Standard, {PlayerName}},
    {{TransferOfferReceived1}, Card::Bid, {ClubName, OpeningBid}, {Terms::NotForSale, Terms::Negotiate}},
    {{TransferOfferReceived2}, Card::Bid, {LaterBid, PlayerName}, kRejectOrAccept},
    {{TransferOfferReceived3}, Card::Bid, {LaterBid}, kRejectOrAccept},
    {{OfferWithNoFee}, Card::Bid, {PlayerName, RoundedFee}, kRejectOrAccept},
    {{TransferAgreePayement}, Card::Person, {ClubName, LeavingPayment}, kDeclineOrAgree},
    {{TransferCompletedAdvisor}, Card::Player, {Amount<1>}, kRejectOrAccept},
    {{TransferOfferWithdrawn}, Card::Player},
    {{TransferOfferAccepted, ManagerEnquiryPlayer}, Card::Player, {ClubName, PlayerName}},
    {{TransferCompleted}, Card::Player, {ClubName, Amount<1>}},
    {{TransferCompletedBoard}, Card::Standard, {Amount<1>}},
    {{PlayerSoldByBoard}, Card::Player, {ClubName, PlayerName, RoundedFee}},

    // Buying.
    {{YourTransferOfferAccepted}, Card::Player, {Amount<1>}},
    {{YourTransferCompleted}, Card::Player, {PlayerName, Amount<1>}},
    {{YourTransferFailed, TransferBlocked}, Card::Player, {PlayerName}},
    {{YourTransferBlocked}, Card::Person, {}, kBackOrView},

    // Loans.
    {{LoanOffers}, Card::Standard, {}, {Terms::ButtonOkay, Terms::ViewOffers}},
    {{LoanOfferClub},
     Card::Player,
     {ClubName, PlayerName, Amount<1>},
     {Terms::Decline},
     BoardWouldStopTheLoan,
     WhyTheBoardWouldStopTheLoan},
    {{LoanOfferClub}, Card::Player, {ClubName, PlayerName, Amount<1>}, kDeclineOrAccept},
    {{LoanOfferClubAccept, InjuredLoanBackToOurClub}, Card::Player, {PlayerName, ClubName}},
    {{LoanPlayerAgreed}, Card::Player, {PlayerName, ClubName, Number<1>}},
    {{ManagerAgreeLoan}, Card::PlayerAndClub, {PlayerName, ClubName, MonthsOnLoan, Amount<1>}},
    {{LoanEnquiryPlayerBlocked, InjuredLoanBackToAIClub}, Card::Player, {PlayerName}},
    {{LoanPlayerClubRecall}, Card::Player, {ClubName}},
    {{LoanPlayerUsRecall}, Card::Standard, {ClubName}},
    {{LoanExpired, LoanToBuyOutOfContract}, Card::Player},
    {{LoanToBuy}, Card::Player, {}, {}, PlayerIsOutOfContract},
    {{LoanToBuy}, Card::Player, {PlayerName, FeeToKeepLoanee}, kDeclineOrAccept},
};

} // namespace

std::span<const CardRule> TransferCards()
{
    return kRules;
}
