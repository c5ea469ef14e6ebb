// How the board and the agent judge a contract offer, and what follows from their answer.

#include "game/squad/talks/ContractNegotiation.h"

#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/Presenter.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/board/BoardNotices.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

using enum ContractNegotiation::WageOfferState;
using Response = ContractNegotiation::FreeAgentBidResponse;
using ContractRules::RoundWage;
using Utils::RoundToSignificantFigure;

// Weighs an offer for the board and then for the agent, and carries out the result. OnAccept asks
// Judge for a response and turns it into a new state, a bid on the market, a written contract or a
// refusal by the board. Judge takes the board's limits first, then the free post, the length and
// last the value of the whole package against what the agent wants. The budget figures offered to
// callers come from the same wage, fee and margin calculations as the board's check, so a change
// to one of these helpers moves both.
constexpr int kJune = 6;
constexpr float kSigningOnShare = 0.1f;
// Per cent of the package that the agent wants.
constexpr int kAwfulBelow = 75, kFailedBelow = 90;
// How far a staff signing may take the wage bill past the budget.
constexpr float kStaffWageLimit = 1.25f, kStaffWageLimitInJune = 1.5f;

// Term 0 counts as half a year here too, so a half-season package has a value to compare. The
// 64-bit result keeps the products of weeks and wage from overflowing an int.
int64_t Weeks(int term)
{
    return term == 0 ? Money::kWeeksPerYear / 2 : term * Money::kWeeksPerYear;
}

/// A longer contract is dearer by the week.
float WageFactor(int term)
{
    // Gives 0.8 for the half season, 0.85 for one year, 1.05 for three and 1.25 for five.
    return term == 0 ? 0.8f : 0.75f + 0.1f * term;
}

/// The role itself if nobody holds it; for an assistant, whichever of the two posts is free.
std::optional<StaffType> FreePostFor(StaffType role)
{
    const auto isFree = [](StaffType post) { return !MyClub()->Staffing().GetRealStaffMember(post); };
    // The second assistant post is chosen without a test of its own; if both are taken, the check
    // on the return line finds it held and gives nothing.
    if (StaffController::IsAssistantRole(role))
        role = isFree(StaffType::AssistantManager1) ? StaffType::AssistantManager1 : StaffType::AssistantManager2;
    return isFree(role) ? std::optional(role) : std::nullopt;
}

} // namespace

// Scales the minimum wage by the length, adds a tenth of the term's wages as signing-on money and
// sums the two. A minimum of 10,000 for three years becomes 10,500 a week before rounding.
// leastWage is applied after the rounding, so that floor holds exactly.
ContractNegotiation::Package ContractNegotiation::Wanted(int leastWage) const
{
    const int minWage = std::max(RoundWage(RoundToSignificantFigure(WageFactor(term) * Demands().minWage)), leastWage);
    const int64_t wages = Weeks(term) * minWage;
    const int onSigning = RoundToSignificantFigure(kSigningOnShare * wages);
    return {minWage, onSigning, wages + onSigning};
}

int64_t ContractNegotiation::Offered() const
{
    return Weeks(term) * wage.amount + signingOnFee.amount;
}

float ContractNegotiation::WageLimit() const
{
    // With a weekly budget of 100,000, a new staff member may take the bill to 125,000, or to
    // 150,000 in June. Renewals and players go by the club's own margin.
    if (staff && !renewal)
        return Today().Month() == kJune ? kStaffWageLimitInJune : kStaffWageLimit;
    return 1 + MyClub()->GetBudgetMargin();
}

bool ContractNegotiation::WouldBoardBlock() const
{
    const FinanceController& finances = MyClub()->Finances();
    // A renewal replaces a wage that is already in the bill, so the old one comes off first: a
    // bill of 95,000 with a wage going from 5,000 to 7,000 gives 97,000.
    const int64_t bill =
        int64_t{GetActualWageOffer()} - (renewal ? PresentWage() : 0) + finances.GetTotalWageBill(true);
    // A chairman is let through before either budget is looked at. For others, breaking one of the
    // two limits is enough to stop the deal.
    return !User().IsChairman() && (bill > WageLimit() * finances.GetWeeklyWageBudget() || WouldBreakBudgets());
}

std::optional<int64_t> ContractNegotiation::WageOverspendTheBoardAllows() const
{
    if (User().IsChairman())
        return std::nullopt;
    const Club& club = *MyClub();
    // The daily check's margin holds for every deal, the talks' own limit on top of it.
    const float margin =
        std::min({club.GetBudgetMargin(Today()), club.GetBudgetMargin(Today().AddDays(1)), WageLimit() - 1});
    // WageLimit is a multiple, so 1 is taken off to compare it with the margins. Margins of 0.1
    // today and 0.05 tomorrow against a limit of 1.25 leave 0.05, or 5,000 on a budget of 100,000.
    return static_cast<int64_t>(margin * club.Finances().GetWeeklyWageBudget());
}

std::optional<int64_t> ContractNegotiation::TransferOverspendTheBoardAllows() const
{
    if (User().IsChairman())
        return std::nullopt;
    const Club& club = *MyClub();
    // WageLimit plays no part here, as it bounds the wage bill alone.
    const float margin = std::min(club.GetBudgetMargin(Today()), club.GetBudgetMargin(Today().AddDays(1)));
    return ToInt(margin * club.Finances()._transferBudget);
}

int ContractNegotiation::WageAsPaid() const
{
    // A player out on loan keeps the wage as agreed in his contract; every other is written to its significant figure.
    if (player && renewal && player->IsOnLoan())
        return GetActualWageOffer();
    const int wagePaid = RoundToSignificantFigure(GetActualWageOffer());
    // The floor comes after the rounding, so rounding cannot take a staff wage below the minimum.
    return staff ? std::max(wagePaid, Staff::minStaffWage) : wagePaid;
}

int64_t ContractNegotiation::DealFees() const
{
    const int onSigning = signingOnFee.amount;
    if (renewal) {
        const int paid = WageAsPaid();
        // Signing-on money below 1 does not make the deal free of it: the standard fee from
        // GetSigningOnFee is counted in its place. The two branches below follow the same rule.
        return int64_t{FinanceController::GetAgentFee(paid, term)} +
               (onSigning >= 1 ? onSigning : FinanceController::GetSigningOnFee(paid, term, false));
    }
    const bool fromAnotherClub = ComesFromAnotherClub();
    if (staff) {
        const int paid = WageAsPaid();
        // Only the part of the fee that the money set aside does not cover is counted: a fee of
        // 500,000 with 300,000 withheld leaves 200,000, and with 600,000 withheld it leaves
        // nothing. Taking the smaller of the two keeps the difference from going negative.
        const int setAside = std::min(fee, MyClub()->Finances()._witheldTransfer);
        return int64_t{fromAnotherClub ? fee - setAside : 0} + FinanceController::GetAgentFee(paid, term) +
               (onSigning >= 1 ? onSigning : FinanceController::GetSigningOnFee(paid, term, fromAnotherClub));
    }
    // For a new player the fees rest on the offer itself, not on WageAsPaid as in the branches
    // above.
    const int wageOffer = GetActualWageOffer();
    return int64_t{fromAnotherClub ? fee : 0} + FinanceController::GetAgentFee(wageOffer, term) +
           (onSigning >= 1 ? onSigning : FinanceController::GetSigningOnFee(wageOffer, term, fromAnotherClub));
}

int ContractNegotiation::WageGivenUp() const
{
    if (renewal)
        return PresentWage();
    // FreePostFor picks the same post that AssignStaffToClub will fill, so the wage released is
    // that of the caretaker in that very post. A post counts as free while a caretaker sits in it.
    // For players, and when no post is free, the result is 0.
    const std::optional<StaffType> post = staff ? FreePostFor(staffRole) : std::nullopt;
    const Staff* holder = post ? MyClub()->Staffing().GetAllStaff()[static_cast<std::size_t>(*post)] : nullptr;
    return holder && holder->IsCaretaker() ? holder->_wage : 0;
}

int64_t ContractNegotiation::WageBudgetLeftAfterDeal() const
{
    const FinanceController& finances = MyClub()->Finances();
    // With 20,000 left, a renewal from 9,000 to 12,000 leaves 17,000. The result is negative when
    // the deal goes over the budget.
    return int64_t{finances.GetRemainingWageBudget(true)} - WageAsPaid() + WageGivenUp();
}

int64_t ContractNegotiation::TransferBudgetLeftAfterDeal() const
{
    return int64_t{MyClub()->Finances().GetRemainingTransferBudget(true)} - DealFees();
}

// The daily check runs again tomorrow, perhaps in a stricter month, and a deal it would count against the club is
// refused now: its fees are spent from the transfer budget as surely as its wage from the wage budget.
bool ContractNegotiation::WouldBreakBudgets() const
{
    // The wage is passed as the net change, which is negative when a renewal lowers it; the fees
    // are passed in full.
    return !MyClub()->StaysWithinBudgets(WageAsPaid() - WageGivenUp(), DealFees());
}

// The order decides which answer wins. The board comes first, so even the agent's own terms can be
// blocked, as they may cost more than the user's last offer. The free post is checked before
// acceptance because AssignStaffToClub relies on there being one.
Response ContractNegotiation::Judge()
{
    if (WouldBoardBlock())
        return Response::BoardBlockOffer;
    if (staff && !renewal && !FreePostFor(staffRole))
        return Response::StaffPositionFilled;
    // The terms on the table are now the agent's own, so neither their length nor their value is
    // judged again.
    if (IsTakeItOrLeaveIt())
        return Response::AcceptOffer;
    if (term < desiredTerms.min)
        return Response::TermTooShort;
    return term > desiredTerms.max ? Response::TermTooLong : JudgePackage();
}

Response ContractNegotiation::JudgePackage()
{
    // Nobody takes a cut in order to change jobs within the club.
    const Package wanted = Wanted(IsChangeOfRole() ? PresentWage() : 0);
    const int64_t offered = Offered();
    const bool rivals = !renewal && HasOtherOffers();
    if (renewal)
        Log::Debug("wageOffer for {0} = {1}, agentDemands = {2}, minWage = {3}, toalPackageOffer = {4}, "
                   "toalPackageWanted = {5}",
                   ClientName(), GetActualWageOffer(), Demands().agentDemands, wanted.minWage, offered, wanted.total);

    // Against a wanted total of 1,000,000, an offer below 750,000 is awful and one from there up
    // to just under 900,000 has failed. Exactly 750,000 falls in the milder band, and exactly
    // 900,000 is no longer a failure. Each band costs confidence in its own way.
    if (100 * offered < kAwfulBelow * wanted.total) {
        Utils::DropAgentConfidenceOnAwfulBid(agent);
        return rivals ? Response::RejectOfferForOtherBids : Response::RejectOffer;
    }
    if (100 * offered < kFailedBelow * wanted.total) {
        Utils::DropAgentConfidenceOnFailedBid(agent);
        if (rivals)
            return Response::RejectOfferForOtherBids;
        // Read after the drop above, so this very bid can be the one that uses up the agent's
        // patience.
        if (Utils::HasAgentLostConfidenceInYou(agent))
            return Response::RejectOfferThreshold;
        // Compares what share of the wanted wage and of the wanted signing-on fee is offered,
        // cross-multiplied so that nothing is divided by zero. A wage of 8,000 against 10,000 and
        // a fee of 90,000 against 100,000 give 800 million against 900 million: the wage is
        // weaker. A tie points to the signing-on fee.
        const bool wageIsWeaker =
            int64_t{wage.amount} * wanted.signingOnFee < int64_t{signingOnFee.amount} * wanted.minWage;
        return wageIsWeaker ? Response::ImproveWageOffer : Response::ImproveSignOnFeeOffer;
    }
    // With rivals about, a player's offer goes to the market from 90 per cent of the package
    // upwards, but a staff member's must reach it in full.
    if (rivals)
        return staff && offered < wanted.total ? Response::RejectOfferForOtherBids : Response::ConsideringOffer;
    // Without rivals, an offer from 90 per cent to just short of the full package brings the
    // agent's final terms instead of a plain refusal.
    return offered < wanted.total ? Response::FinalOffer : Response::AcceptOffer;
}

void ContractNegotiation::OnAccept()
{
    // Nothing can be submitted before the agent has named his demand, and a deal that is concluded
    // or blocked cannot be submitted twice.
    if (_blocked || IsIntro() || IsConcluded())
        return;
    const Response response = Judge();
    // A first offer made while other clubs are bidding counts too: else the talks could be opened again and the
    // same offer made twice, outside the day's limit.
    if (!renewal && IsOneOf(currentState, makeInitialOffer, otherBidsIntro))
        RecordFirstOffer(response);

    switch (response) {
    case Response::RejectOffer: return SetState(ultimatum);
    case Response::RejectOfferThreshold: return SetState(ultimatumThreshold);
    case Response::ImproveWageOffer: return SetState(improveWageOffer);
    case Response::ImproveSignOnFeeOffer: return SetState(improveSignOnFeeOffer);
    case Response::TermTooShort: return SetState(increaseTerm);
    case Response::TermTooLong: return SetState(decreaseTerm);
    case Response::FinalOffer: return SetState(finalOffer);
    case Response::RejectOfferForOtherBids:
    // Both responses end the talks in the same state: the offer joins the other bids even when it
    // was turned down because of them.
    case Response::ConsideringOffer: JoinOtherBids(); return SetState(consideringBids);
    case Response::AcceptOffer:
        // The contract is written before the state becomes feeAgreed, because GetExpiry then reads
        // the end date from the contract itself.
        renewal ? Renew() : staff ? AssignStaffToClub() : AssignPlayerToClub();
        return SetState(feeAgreed);
    // The state stays as it was, so the user can free the post and submit the same offer again.
    case Response::StaffPositionFilled:
        return WarnFromBoard(ScriptLocalization::FireBeforeHire(StaffController::GetStaffRoleString(staffRole)));
    // BoardBlockOffer is the one response from Judge without a case above.
    default: return HandleBoardBlockOffer();
    }
}

// A blocked offer still counts as an offer made but records no proposed wages. One stopped by a
// filled post does the opposite: the wages are recorded and the offer is not counted.
void ContractNegotiation::RecordFirstOffer(Response response) const
{
    if (response != Response::BoardBlockOffer) {
        if (staff)
            StaffTransferMarket::PlayerWagesProposed(*staff, false, staffRole);
        else
            TransferMarket::PlayerWagesProposed(*player, false);
    }
    if (response != Response::StaffPositionFilled)
        TransferMarket::PlayerOrStaffOfferMade();
}

void ContractNegotiation::SetFinalTerms()
{
    term += term < desiredTerms.min ? 1 : term > desiredTerms.max ? -1 : 0;
    const Package wanted = Wanted();

    // He asks for as much above his minimum as the user offered below it.
    const int mirrored = std::max(2 * wanted.minWage - wage.amount, wage.amount);
    // With a minimum of 10,000, an offer of 9,000 is mirrored to 11,000, while one of 12,000 stays
    // as it is. A change of role also keeps the present wage as its floor.
    wage.amount = RoundWage(std::max(mirrored, IsChangeOfRole() ? PresentWage() : 0));

    // Measured with the raised wage already in place. The signing-on fee stays as the user set it,
    // so whatever is still missing is spread over the weeks of the contract and goes onto the
    // wage.
    const float weeklyShortfall = static_cast<float>(wanted.total - Offered()) / Weeks(term);
    if (weeklyShortfall <= 0)
        return;
    const int raised = RoundToSignificantFigure(weeklyShortfall + wage.amount);
    // Rounding can swallow a small shortfall: 10,000 plus 3 may round back to 10,000. One further
    // interval is then added, so that the wage still moves towards the wanted total.
    wage.amount = raised != wage.amount
                      ? raised
                      : raised + ToInt(Utils::GetSignificantFigureInterval(weeklyShortfall + raised, true));
}

// Replaces the user's offer with the agent's full demand. The wage and the term are set first
// because the signing-on fee is a tenth of the wages they add up to.
void ContractNegotiation::SetUltimatumTerms()
{
    wage.amount = RoundWage(RoundToSignificantFigure(Demands().agentDemands));
    term = Clamp(term, desiredTerms.min, desiredTerms.max);
    signingOnFee.amount =
        RoundToSignificantFigure(GetActualTerm() * wage.amount * Money::kWeeksPerYear * kSigningOnShare);
}

// The bid carries the wage, and for staff the role; the term and the signing-on fee agreed on
// screen are not passed on.
void ContractNegotiation::JoinOtherBids() const
{
    if (staff)
        StaffTransferMarket::MakeOffer(*staff, StaffTransferOffer::Direct(*MyClub(), GetActualWageOffer(), staffRole));
    else
        TransferMarket::MakeOffer(*player, PlayerTransferOffer::Direct(*MyClub(), GetActualWageOffer()));
}

void ContractNegotiation::Renew()
{
    if (staff)
        ContractRules::AcceptContractOffer(*staff, GetActualWageOffer(), term, signingOnFee.amount, staffRole);
    else
        ContractRules::AcceptContractOffer(*player, GetActualWageOffer(), term, signingOnFee.amount);
}

void ContractNegotiation::AssignStaffToClub()
{
    // The kind of mail depends on the client's present club, so it is chosen before Hire.
    MailFromMyClub(ComesFromAnotherClub() ? MailType::StaffTransferComplete : MailType::NewContractOfferConfirmed,
                   {.expiry = 5, .delay = 1, .staff = staff});
    // Relies on Judge having just found a free post; without one there would be nothing to
    // dereference. It may also switch an assistant to the other of the two posts, and Hire has to
    // get the post that is really free.
    staffRole = *FreePostFor(staffRole);
    MyClub()->Staffing().Hire(*staff, GetActualWageOffer(), fee, term, signingOnFee.amount, staffRole);
    StaffTransferMarket::ClearPlayerBid(*staff);
    MailManager::ClearMailForStaff(MailType::ContractOfferInterested, *staff);
}

void ContractNegotiation::AssignPlayerToClub()
{
    if (ComesFromAnotherClub())
        MailFromMyClub(MailType::YourTransferCompleted,
                       {.expiry = 7, .delay = 1, .player = player, .club = MyClub(), .value1 = fee});
    else
        MailFromMyClub(MailType::NewContractOfferConfirmed, {.expiry = 5, .delay = 1, .player = player});

    // Has to be read before Hire, while the player's club number still shows where he comes from.
    if (player->_clubID == kSecondYearScholarClub)
        AchievementManager::UnlockAchievement(Achievement::PromoteYouthPlayer);
    MyClub()->Squad().Hire(*player, GetActualWageOffer(), fee, term, signingOnFee.amount, true);
    MailManager::ClearMailForPlayer(MailType::ContractOfferInterested, *player);
    TransferMarket::ClearPlayerBid(*player);
}

void ContractNegotiation::HandleBoardBlockOffer()
{
    // Closes the talks for good: OnAccept and CanAdjust both refuse from here on, though the state
    // and the agent's last words stay as they were.
    _blocked = true;
    // Exactly one of player and staff is set, so the other goes into the mail as null.
    MailFromMyClub(ComesFromAnotherClub() ? MailType::YourTransferBlocked : MailType::BoardBlocksContractBudget,
                   {.expiry = 5, .player = player, .staff = staff});
    NoticeFromBoard(ScriptLocalization::Offerreceived());
}
