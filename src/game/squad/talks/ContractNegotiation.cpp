// How contract talks open, what the user can change and what the agent says.

#include "game/squad/talks/ContractNegotiation.h"

#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/core/Contract.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadController.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using enum ContractNegotiation::WageOfferState;
using Utils::GetFormattedCurrency;
using Utils::RoundToSignificantFigure;

// Sets up talks over a contract with a player or a member of staff, keeps the offer within its
// limits as the user steps it, and puts the agent's side into words. Both constructors work out
// the fee, the terms the client wants and the terms allowed, then hand over to Open, which derives
// the starting offer and shows the first speech. From then on the state changes through SetState,
// which adjusts the offer where the new state calls for it and then rebuilds the text. The wage,
// signing-on fee and term held here are what OnAccept later judges and writes into the contract.
constexpr int kLongestTerm = 5;
constexpr int kMonthsThatCountAsAYear = 9;
constexpr float kSigningOnShare = 0.1f;
constexpr float kLowestWageShare = 0.75f;
constexpr float kHighestWageMultiple = 4;
// Both bounds are exclusive: a confidence of exactly 60 still gets the middle greeting, and
// exactly 40 the cold one.
constexpr int kHighConfidence = 60, kFairConfidence = 40;

// Nine or more odd months round up as a further year, and one year is added on top. With 20 months
// left that is 1 + 1 = 2 years; with 21 it is 1 + 2 = 3, which a manager's cap brings back to 2.
int ShortestRenewal(const Staff& staff, StaffType role)
{
    const int months = staff.GetRemainingContractMonths();
    const int years = months / 12 + (months % 12 >= kMonthsThatCountAsAYear ? 2 : 1);
    return std::min(years, role == StaffType::Manager ? 2 : 3);
}

} // namespace

ContractNegotiation::ContractNegotiation(Player& client)
    : player(&client), agent(client),
      renewal(IsMyClub(client.GetClub()) || MyClub()->Squad().IsLoanedOutFromThisClub(client))
{
    fee = TransferMarket::GetLastPlayerBidAmount(client);
    desiredTerms = ContractRules::GetDesiredPlayerTerms(client);
    // Only a free agent signed in the winter window may be offered term 0, the half season;
    // everyone else starts at one year.
    allowedTerms = {TransferMarket::IsWinterWindow() && !client.GetClub() ? 0 : 1, kLongestTerm};
    Open(PresentWage(), client.GetWageEstimateForClub(*MyClub()), ContractRules::GetRandomAgentTerm(client));
}

ContractNegotiation::ContractNegotiation(Staff& client, StaffType role)
    : staff(&client), staffRole(role), agent(client), renewal(IsMyClub(client.GetClub()))
{
    fee = StaffTransferMarket::GetLastPlayerBidAmount(client);
    desiredTerms = ContractRules::GetDesiredStaffTerms(client, role);
    const bool stopGap = TransferMarket::IsWinterWindow() && !client.GetClub() && role == StaffType::Manager;
    // The renewal test comes first, so the half season is left to a manager without a club who is
    // signed in the winter window.
    allowedTerms = {renewal ? ShortestRenewal(client, role) : stopGap ? 0 : 1, kLongestTerm};
    Open(PresentWage(), FinanceController::GetBoardRecommendWageForStaffFromClub(client, *MyClub(), role),
         ContractRules::GetRandomAgentTerm(client));
}

// The order matters: the opening fee is worked out through GetActualTerm, so term has to be set
// before it, and SetState comes last, when the figures the speeches quote are in place.
void ContractNegotiation::Open(int presentWage, int boardsWage, int agentsTerm)
{
    const int demands = openingDemand = Demands().agentDemands;
    const int startingWage = renewal ? presentWage : RoundToSignificantFigure(boardsWage);
    // The range runs from three quarters of the starting wage to four times the larger of that
    // wage and the demand. Starting at 10,000 against a demand of 12,000, that is 7,500 to 48,000
    // before rounding.
    wage = {startingWage, ToInt(kLowestWageShare * startingWage),
            RoundToSignificantFigure(kHighestWageMultiple * std::max(startingWage, demands))};
    // The board never advises paying more than the agent asks.
    recommendedWage = RoundToSignificantFigure(demands < startingWage ? demands : std::min(boardsWage, demands));

    startingTerm = Clamp(agentsTerm, desiredTerms.min, desiredTerms.max);
    // startingTerm is what the agent quotes and term is what lies on the table, and they can
    // differ: an agent's 1 year becomes 3 on the table if the shortest renewal allowed is 3.
    term = Clamp(startingTerm, allowedTerms.min, allowedTerms.max);

    const int openingFee =
        RoundToSignificantFigure(GetActualTerm() * startingWage * Money::kWeeksPerYear * kSigningOnShare);
    signingOnFee = {openingFee, RoundToSignificantFigure(0.5f * openingFee),
                    RoundToSignificantFigure(1.5f * openingFee)};

    // Taken once for the introductions; JudgePackage asks again when an offer is made, since
    // rivals may have come or gone by then.
    otherOffersMade = !renewal && HasOtherOffers();
    agentDemandsText = (renewal ? T::ToAgreeNewDeal : T::AgentWageDemand)(GetFormattedCurrency(demands), startingTerm);
    if (otherOffersMade)
        agentDemandsText += " " + T::RecivedOtherBids(ClientName());
    SetState(newIntro);
}

const std::string& ContractNegotiation::ClientName() const
{
    return staff ? staff->_name : player->_playerName;
}

Club* ContractNegotiation::ClientsClub() const
{
    return staff ? staff->GetClub() : player->GetClub();
}

// A client without a club gives false, so no transfer fee is counted for him.
bool ContractNegotiation::ComesFromAnotherClub() const
{
    return ClientsClub() && !IsMyClub(ClientsClub());
}

bool ContractNegotiation::HasOtherOffers() const
{
    return staff ? StaffTransferMarket::HasOfferBeenMadeForStaffMember(*staff)
                 : TransferMarket::HasOfferBeenMadeForPlayer(player);
}

bool ContractNegotiation::IsChangeOfRole() const
{
    return staff && renewal && staffRole != staff->GetStaffRole(true);
}

// For a player on loan the wage is read from _listedValue, not from _wages.
int ContractNegotiation::PresentWage() const
{
    return staff ? staff->_wage : player->IsOnLoan() ? player->_listedValue : player->_wages;
}

WageDemands ContractNegotiation::Demands() const
{
    return staff ? staff->GetNewMinimumAndAgentDemands(*MyClub(), staffRole)
                 : player->GetNewMinimumAndAgentDemands(*MyClub());
}

// otherBidsIntro passes, because IsIntro covers only the states up to agentIntro in the enum's
// order. The user makes his first offer straight from that state, so moving it in the enum would
// lock the controls.
bool ContractNegotiation::CanAdjust() const
{
    return !_blocked && !IsIntro() && !IsTakeItOrLeaveIt() && !IsConcluded();
}

bool ContractNegotiation::IsTakeItOrLeaveIt() const
{
    return IsOneOf(currentState, finalOffer, ultimatum, ultimatumThreshold);
}

bool ContractNegotiation::IsConcluded() const
{
    return IsOneOf(currentState, consideringBids, feeAgreed);
}

float ContractNegotiation::GetActualTerm() const
{
    return term == 0 ? 0.5f : term;
}

Date ContractNegotiation::GetExpiry() const
{
    // A player out on loan is still under contract to the user's club, which extends that contract.
    if (!renewal)
        return Contract::WrittenEnd(ContractRules::EndOfTerm(term));
    const Date end = staff ? staff->GetContractExpiry() : player->GetContractExpiry();
    // A renewal is added to the end of the present contract: one year left plus a term of 2 gives
    // three. Once the state is feeAgreed, Renew has already run, and adding the term again would
    // count it twice.
    return Contract::WrittenEnd(currentState == feeAgreed ? end : end.AddYears(term));
}

ContractNegotiation::Costs ContractNegotiation::GetCosts() const
{
    Costs costs{.annualWage = int64_t{GetActualWageOffer()} * Money::kWeeksPerYear,
                .agentFee = FinanceController::GetAgentFee(GetActualWageOffer(), term),
                .signingFee = signingOnFee.amount};
    costs.firstYear = costs.signingFee + costs.agentFee + costs.annualWage;
    // The first year takes a full year's wages, while the total scales them by the term. With a
    // signing fee of 1,000, an agent's fee of 500 and 52,000 a year, three years give 53,500 and
    // 157,500.
    costs.total = costs.signingFee + costs.agentFee + ToInt64(double{GetActualTerm()} * costs.annualWage);
    return costs;
}

// Calls in other states do nothing. With rival bids the agent skips his greeting and names his
// demand at once, and otherBidsIntro is left only by making an offer.
void ContractNegotiation::MoveOn()
{
    if (currentState == newIntro)
        SetState(otherOffersMade ? otherBidsIntro : agentIntro);
    else if (currentState == agentIntro)
        SetState(makeInitialOffer);
}

void ContractNegotiation::StepWage(int direction)
{
    if (CanAdjust())
        wage.Step(direction);
}

void ContractNegotiation::StepSigningFee(int direction)
{
    // A raise that would pass the upper limit is dropped whole, not cut to fit: with a limit of
    // 150,000 and an interval of 5,000, a fee of 148,000 stays put.
    const bool overTheTop =
        direction > 0 && signingOnFee.amount + Haggle::Interval(signingOnFee.amount, true) > signingOnFee.most;
    if (CanAdjust() && !overTheTop)
        signingOnFee.Step(direction);
}

void ContractNegotiation::StepTerm(int direction)
{
    if (CanAdjust())
        term = Clamp(term + direction, allowedTerms.min, allowedTerms.max);
}

// Only turning down a final offer costs confidence; walking away from an ultimatum or from an open
// round does not.
void ContractNegotiation::OnDecline()
{
    if (currentState == finalOffer)
        Utils::DropAgentConfidenceOnAwfulBid(agent);
}

void ContractNegotiation::SetState(WageOfferState state)
{
    // Has to be set first, because IsTakeItOrLeaveIt and Words both read it. finalOffer also
    // counts as take it or leave it, so it is tested before the ultimatums.
    currentState = state;
    if (state == finalOffer)
        SetFinalTerms();
    else if (IsTakeItOrLeaveIt())
        SetUltimatumTerms();
    else if (state == feeAgreed)
        Utils::BoostAgentConfiedenceOnSuccessfulDeal(agent);
    displayText = Words();
}

std::string ContractNegotiation::Introduction() const
{
    const std::string& club = MyClub()->_clubName;
    // Tested before the plain renewal, since a change of role is also a renewal and would
    // otherwise get the wrong greeting.
    if (IsChangeOfRole())
        return T::ContractOfferMoveRoleIntro(Utils::GetRoleString(staffRole));
    if (IsMyClub(ClientsClub()))
        return T::ContractOfferRenewalIntro();
    if (staff)
        return T::StaffContractRoleIntro(Utils::GetRoleString(staffRole), club);
    return (player->IsScholar() ? T::AcademyPlayerIntro : T::PlayerContractOfferIntro)(club);
}

std::string ContractNegotiation::Words() const
{
    // Quotes the opening demand and the agent's own term, so the signing-on figure in the speech
    // can differ from the fee on the table, which starts from the starting wage and the allowed
    // term.
    const auto demand = [this] {
        const int asked = openingDemand;
        const int onSigning = RoundToSignificantFigure(kSigningOnShare * Money::kWeeksPerYear * startingTerm * asked);
        return T::StaffContractIntro(GetFormattedCurrency(asked), startingTerm, GetFormattedCurrency(onSigning));
    };
    const int confidence = Utils::GetAgentConfidenceInYou(agent);
    switch (currentState) {
    case newIntro: return Introduction();
    case agentIntro:
        return confidence > kHighConfidence   ? T::StaffContractIntroConfHigh()
               : confidence > kFairConfidence ? T::StaffContractIntroConfMed()
                                              : T::StaffContractIntroConfLow();
    case otherBidsIntro: return T::AgentOtherBidsIntro() + " " + demand() + " " + T::RecivedOtherBids(ClientName());
    case makeInitialOffer: return demand();
    case consideringBids: return T::ThanksForOfferReview.Formatted();
    case improveWageOffer: return T::ThanksOfferRejected.Formatted();
    case improveSignOnFeeOffer: return T::ThanksSignOnFeeOfferRejected.Formatted();
    case increaseTerm: return T::StaffContractTermTooShort(GetActualTerm());
    case decreaseTerm: return T::StaffContractTermTooLong.Formatted();
    case finalOffer: return T::AgentFinalOffer();
    case ultimatum: return T::AgentUltimatum();
    case ultimatumThreshold: return T::AgentUltimatumThreshold();
    case feeAgreed: return T::GreatOfferAgreed.Formatted();
    }
    // Each state has its case above; with no default, the compiler can warn when a new state is
    // added without words.
    return {};
}
