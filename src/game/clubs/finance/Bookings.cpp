/*
 * Books a club's income and costs by adding each amount to a running tally for its kind, so most
 * methods here touch a single field. A transfer between clubs is the widest path: the buyer books
 * the fee, then the seller's books take the income, free part of it for new spending and pay the
 * agent. Sale income and agent fees also count, with opposite signs, towards leaving
 * administration. The board's own decisions are measured by what they do to the transfer spending,
 * and the budget is topped up to match.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/core/World.h"

using Money::kWeeksPerYear;

namespace {

constexpr float kUsualAgentRate = 0.1f;
constexpr float kNewSigningFeeRate = 0.1f;
constexpr float kRenewalFeeRate = 0.05f;

float AgentRate()
{
    return HasUser() && User().HasAgent() ? Utils::GetAgentFee(User().currentAgent) : kUsualAgentRate;
}

float ContractValue(int wage, int term)
{
    // Widening the wage first makes the whole product 64-bit, so a huge wage on a long contract
    // cannot overflow an int on the way to the float.
    return static_cast<float>(int64_t{wage} * term * kWeeksPerYear);
}

} // namespace

// Without a payee the fee is still booked as a cost, but nobody receives it and no agent is paid.
// The agent's fee falls on the club that receives the money, not on the buyer.
void FinanceController::PayTransferFee(Club* payee, int amount, bool usingWitheldFunds)
{
    if (usingWitheldFunds)
        ReleaseWitheldTransferFunds(amount);
    Money::Add(_twTransferCosts, amount);
    if (payee) {
        payee->Finances().ReceiveTransferFee(amount);
        payee->Finances().PayAgentFee(amount);
    }
}

void FinanceController::ReceiveTransferFee(int amount)
{
    Money::Add(_twTransferFeesIncome, amount);
    // At a health of 3 the share is 1.25 - 0.75 = 0.5, so a sale for 10,000,000 adds 5,000,000 to
    // the budget, while the income tally takes the full amount.
    Money::Add(_transferBudget, ToInt(GetSaleReinvestmentShare() * amount));
    CountTowardsLeavingAdministration(amount);
}

float FinanceController::GetSaleReinvestmentShare() const
{
    // All of a sale may be spent again at the best health, none of it at the worst.
    return 1.25f - 0.25f * _financialHealth;
}

float FinanceController::GetAgentRate()
{
    return AgentRate();
}

void FinanceController::WitholdTransferFunds(int amount)
{
    Money::Add(_witheldTransfer, amount);
}

void FinanceController::ReleaseWitheldTransferFunds(int amount)
{
    // Releasing more than is held leaves zero, never a negative reserve.
    _witheldTransfer = std::max(0, Money::Difference(_witheldTransfer, amount));
}

void FinanceController::ResetTransferCosts()
{
    _twTransferCosts = 0;
}

int FinanceController::GetAgentFee(int amount)
{
    return ToInt(AgentRate() * amount);
}

// At the usual rate a two-year deal costs a tenth of two years' wages, and a term of 0 costs a
// twentieth of one year's.
int FinanceController::GetAgentFee(int wage, int term)
{
    // A deal that adds no years still pays the agent for half of one.
    return ToInt((term == 0 ? ContractValue(wage, 1) * 0.5f : ContractValue(wage, term)) * AgentRate());
}

void FinanceController::PayAgentFee(int amount)
{
    PayAgent(GetAgentFee(amount));
}

void FinanceController::PayAgentFee(int wage, int term)
{
    PayAgent(GetAgentFee(wage, term));
}

void FinanceController::PayAgent(int fee)
{
    Money::Add(_twAgentCosts, fee);
    CountTowardsLeavingAdministration(Money::Difference(0, fee));
}

int FinanceController::GetSigningOnFee(int wage, int term, bool signingFromAnotherClub)
{
    return ToInt(ContractValue(wage, term) * (signingFromAnotherClub ? kNewSigningFeeRate : kRenewalFeeRate));
}

void FinanceController::PaySigningOnFee(int wage, int term, bool signingFromAnotherClub)
{
    PaySigningOnFee(GetSigningOnFee(wage, term, signingFromAnotherClub));
}

void FinanceController::PaySigningOnFee(int amount)
{
    // Signing-on fees and severance share the tally of transfer fees, so ResetTransferCosts clears
    // them too.
    Money::Add(_twTransferCosts, amount);
}

void FinanceController::PaySeverance(int amount)
{
    Money::Add(_twTransferCosts, amount);
}

// The decision has to do its spending before it returns, because the cost is the difference
// between two readings of the spending.
void FinanceController::PayForTheBoardsDecision(const std::function<void()>& decision)
{
    const int spentBefore = TransferBudgetSpent();
    decision();
    const int cost = Money::Difference(TransferBudgetSpent(), spentBefore);
    // A decision that costs nothing or brings money in must not shrink the budget.
    if (cost <= 0)
        return;
    Money::Add(_transferBudget, cost);
    // A day that the decision itself put over the budget is taken back.
    if (IsMyClub(_parentClub))
        _parentClub->CheckBudgets(false);
}

void FinanceController::ReceiveFunds(int amount)
{
    Money::Add(_twOtherIncome, amount);
}

void FinanceController::RecieveSponshordhipBonus(int amount)
{
    Money::Add(_twSponsorshipIncome, amount);
}

void FinanceController::AwardTvMoney(int amount)
{
    Money::Add(_twTVIncome, amount);
}

void FinanceController::GrantAwardMoney(int amount)
{
    Money::Add(_twCompetitionIncome, amount);
}

void FinanceController::FinePlayer(int fineAmount)
{
    Money::Add(_lwWageFines, fineAmount);
}

void FinanceController::SpendDevFunds(int amount)
{
    Money::Add(_twDevCosts, amount);
}

void FinanceController::AccrueOperatingCosts(int amount)
{
    Money::Add(_twOperatingCosts, amount);
}

void FinanceController::SetSupplementaryPayment(int amount)
{
    // Replaces the amount instead of adding to it; CalculateBudgets then wears it down.
    _supplementaryMoney = amount;
}

void FinanceController::AddLoaneeWage(int wage)
{
    Money::Add(_loanedOutWages, wage);
}

void FinanceController::RemoveLoaneeWage(int wage)
{
    _loanedOutWages = std::max(0, Money::Difference(_loanedOutWages, wage));
}
