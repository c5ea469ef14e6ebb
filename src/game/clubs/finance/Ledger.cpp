/*
 * Adds up a club's books and moves its tallies through the week and the season. The getters are
 * sums over stored fields and change nothing, while the roll-over steps empty this week's tallies
 * into last week's and the season's. ArchiveSeason has to run before ClearSeason, because it reads
 * the totals that ClearSeason zeroes. Annual figures stand as at the last roll-over; the transfer
 * getters also count the running week.
 */
#include "game/clubs/finance/Ledger.h"

#include "game/clubs/finance/Money.h"

#include <utility>

using Money::Difference;
using Money::kWeeksPerYear;
using Money::Sum;

namespace {

// The season is fed from lastWeek, so lastWeek has to be overwritten first. With 500 this week,
// 300 last week and 2,000 for the season, the call leaves 0, 500 and 2,500. A second call in a row
// would set last week to 0 and leave the season as it is.
void RollOver(int& thisWeek, int& lastWeek, int& season)
{
    lastWeek = std::exchange(thisWeek, 0);
    Money::Add(season, lastWeek);
}

void RollOver(int& thisWeek, int& season)
{
    Money::Add(season, std::exchange(thisWeek, 0));
}

void Clear(auto&... tallies)
{
    ((tallies = 0), ...);
}

} // namespace

void Ledger::UpdateBalance(int amount)
{
    // Sum stops at the range of int before the tighter limit applies. A balance of 999,999,000
    // plus 5,000 ends at 999,999,999, and the 4,001 above it is lost.
    _balance = std::clamp(Sum(_balance, amount), -kBalanceLimit, kBalanceLimit);
}

int Ledger::GetAnnualRevenue() const
{
    return Sum(_netCommercialIncome, _netMerchIncome, _netCompetitionIncome, _netSponsorshipIncome, _netTVIncome,
               _netGateIncome, _netTransferFeesIncome, _netOtherIncome);
}

int Ledger::GetAnnualIncome() const
{
    return Sum(GetAnnualRevenue(), _netLoansRecieved);
}

int Ledger::GetAnnualCosts() const
{
    return Sum(_netDevCosts, _netTransferCosts, _netAgentCosts, _netWageCosts, _netOtherWageCosts, _netOperatingCosts,
               _netStadCosts, _netCommercialCosts, _netTrainingCosts, _netAcademyCosts, _netInterestCharged);
}

int Ledger::GetAnnualOutgoings() const
{
    return Sum(GetAnnualCosts(), _netLoanRepayements);
}

int Ledger::GetAnnualNet() const
{
    return Difference(GetAnnualRevenue(), GetAnnualCosts());
}

int Ledger::LastWeekRevenue() const
{
    return Sum(_lwCommercialIncome, _lwCompetitionIncome, _lwMerchIncome, _lwSponsorshipIncome, _lwTVIncome,
               _lwGateIncome, _lwTransferFeesIncome, _lwOtherIncome);
}

int Ledger::GetLastWeekIncome() const
{
    return Sum(LastWeekRevenue(), _lwLoansRecieved);
}

int Ledger::GetLastWeekOutgoings() const
{
    return Sum(_lwDevCosts, _lwTransferCosts, _lwAgentCosts, _lwWageCosts, _lwOtherWageCosts, _lwOperatingCosts,
               _lwStadCosts, _lwCommercialCosts, _lwTrainingCosts, _lwAcademyCosts, _lwInterestCharged,
               _lwLoanRepayements);
}

// Loans count on both sides here, unlike in GetAnnualNet, so a loan of 1,000 received last week
// raises this figure by 1,000.
int Ledger::GetLastWeekNet() const
{
    return Difference(GetLastWeekIncome(), GetLastWeekOutgoings());
}

int Ledger::GetCurrentWeekPendingIncome() const
{
    return Sum(_twLoansRecieved, _twTransferFeesIncome, _twCompetitionIncome, _twGateIncome, _twMerchIncome,
               _twOtherIncome, _twSponsorshipIncome, _twTVIncome);
}

// Covers just the costs that have a this-week tally. Wages, stadium, commercial, training and
// academy costs have none, so the pending net does not show them.
int Ledger::GetCurrentWeekPendingOutgoing() const
{
    return Sum(_twTransferCosts, _twAgentCosts, _twDevCosts, _twInterestCharged, _twOperatingCosts, _twLoanRepayements);
}

int Ledger::GetCurrentWeekPending() const
{
    return Difference(GetCurrentWeekPendingIncome(), GetCurrentWeekPendingOutgoing());
}

// Last week's fees are already inside the season's total, so adding them too would count them
// twice.
int Ledger::GetTransferIncome() const
{
    return Sum(_netTransferFeesIncome, _twTransferFeesIncome);
}

int Ledger::GetTransferOutgoings() const
{
    return Sum(_netAgentCosts, _twAgentCosts, _netTransferCosts, _twTransferCosts);
}

int Ledger::GetTransferProfitLoss() const
{
    return Difference(GetTransferIncome(), GetTransferOutgoings());
}

int Ledger::GetFinancialFairPlay() const
{
    const float revenue = GetAnnualRevenue();
    // The revenue is a float, so the division keeps its fraction: wages of 60 on a revenue of 80
    // give 75, where whole numbers would give 0. No revenue gives 0, whatever the wages.
    return revenue == 0 ? 0 : ToInt(Sum(_netWageCosts, _netOtherWageCosts) / revenue * 100);
}

int Ledger::GetGamesWithGate() const
{
    return Sum(_netHomeGateReceiptsCollected, _netAwayGateReceiptsCollected, _netNeutralGateReceiptsCollected);
}

// The callers pass season totals, which move in the same roll-over as the game counts, so both
// sides of the division cover the same weeks. Until a first gate has been rolled over there are no
// games, and the result is 0.
float Ledger::PerGame(int seasonTotal) const
{
    const float games = static_cast<float>(GetGamesWithGate());
    return games == 0 ? 0 : seasonTotal / games;
}

float Ledger::GetGateReceiptsPerGame() const
{
    return PerGame(_netGateIncome);
}

float Ledger::GetMerchRevenuePerGame() const
{
    return PerGame(_netMerchIncome);
}

float Ledger::GetAverageTicketPrice() const
{
    return PerGame(_netSeasonTotalTicketPrice);
}

int Ledger::GetTotalWageBudget() const
{
    return Sum(_wageBudget, _netWageChanges);
}

// Whole-number division drops the remainder: 1,000,000 a year gives 19,230 a week.
int Ledger::GetWeeklyWageBudget() const
{
    return GetTotalWageBudget() / kWeeksPerYear;
}

int Ledger::GetInitialWeeklyWageBudget() const
{
    return _wageBudget / kWeeksPerYear;
}

int Ledger::TransferBudgetSpent() const
{
    return Sum(GetTransferOutgoings(), _netDevCosts, _twDevCosts);
}

// Goes below 0 when more has been spent than the budget holds. With a budget of 10, spending of 6
// and 1 withheld, the result is 3 when excludeWitheld is true and 4 when it is false.
int Ledger::GetRemainingTransferBudget(bool excludeWitheld) const
{
    return Difference(_transferBudget, Sum(TransferBudgetSpent(), excludeWitheld ? _witheldTransfer : 0));
}

void Ledger::RollOverIncome()
{
    // Commercial income has no this-week tally, so the closing week's figure has to be in the
    // last-week field before this runs. A repeated call would add it again, which RollOver would
    // not.
    Money::Add(_netCommercialIncome, _lwCommercialIncome);
    RollOver(_twCompetitionIncome, _lwCompetitionIncome, _netCompetitionIncome);
    RollOver(_twMerchIncome, _lwMerchIncome, _netMerchIncome);
    RollOver(_twSponsorshipIncome, _lwSponsorshipIncome, _netSponsorshipIncome);
    RollOver(_twTVIncome, _lwTVIncome, _netTVIncome);
    RollOver(_twGateIncome, _lwGateIncome, _netGateIncome);
    RollOver(_twTransferFeesIncome, _lwTransferFeesIncome, _netTransferFeesIncome);
    RollOver(_twOtherIncome, _lwOtherIncome, _netOtherIncome);
    RollOver(_twLoansRecieved, _lwLoansRecieved, _netLoansRecieved);

    RollOver(_homeGateReceiptsCollected, _netHomeGateReceiptsCollected);
    RollOver(_awayGateReceiptsCollected, _netAwayGateReceiptsCollected);
    RollOver(_neutralGateReceiptsCollected, _netNeutralGateReceiptsCollected);
    RollOver(_seasonTotalTicketPrice, _netSeasonTotalTicketPrice);
}

void Ledger::RollOverCosts()
{
    RollOver(_twAgentCosts, _lwAgentCosts, _netAgentCosts);
    RollOver(_twDevCosts, _lwDevCosts, _netDevCosts);
    RollOver(_twTransferCosts, _lwTransferCosts, _netTransferCosts);
    RollOver(_twOperatingCosts, _lwOperatingCosts, _netOperatingCosts);
    RollOver(_twLoanRepayements, _lwLoanRepayements, _netLoanRepayements);
    RollOver(_twInterestCharged, _lwInterestCharged, _netInterestCharged);

    // As with commercial income, these six come straight from last week's fields, which must
    // already hold the closing week's costs.
    Money::Add(_netWageCosts, _lwWageCosts);
    Money::Add(_netOtherWageCosts, _lwOtherWageCosts);
    Money::Add(_netStadCosts, _lwStadCosts);
    Money::Add(_netCommercialCosts, _lwCommercialCosts);
    Money::Add(_netTrainingCosts, _lwTrainingCosts);
    Money::Add(_netAcademyCosts, _lwAcademyCosts);
}

void Ledger::ArchiveSeason()
{
    // Taken from the season's television money and not from the income booked, unlike the lines
    // below.
    _lastYearsTVRevenue = ToInt(_tvMoney);
    _lastYearsSponsorshipRevenue = _netSponsorshipIncome;
    _lastYearsGateReceipts = _netGateIncome;
    _lastYearsMerchandiseRevenue = _netMerchIncome;
    _lastYearsCommercialSalesRevenue = _netCommercialIncome;
    _lastYearsCompetitionIncome = _netCompetitionIncome;
    _lastYearsRevenue = GetAnnualRevenue();
    _lastYearsNet = GetAnnualNet();
}

// This week's sponsorship, television money, loans and fines are carried into the new season.
void Ledger::ClearSeason()
{
    Clear(_lwCommercialIncome, _netCommercialIncome);
    // The running week is dropped as well, so money still in this tally reaches no season total
    // unless a roll-over comes first.
    Clear(_twCompetitionIncome, _lwCompetitionIncome, _netCompetitionIncome);
    Clear(_twMerchIncome, _lwMerchIncome, _netMerchIncome);
    Clear(_lwSponsorshipIncome, _netSponsorshipIncome);
    Clear(_lwTVIncome, _netTVIncome);
    Clear(_twGateIncome, _lwGateIncome, _netGateIncome);
    Clear(_twTransferFeesIncome, _lwTransferFeesIncome, _netTransferFeesIncome);
    Clear(_twOtherIncome, _lwOtherIncome, _netOtherIncome);

    Clear(_twDevCosts, _lwDevCosts, _netDevCosts);
    Clear(_twTransferCosts, _lwTransferCosts, _netTransferCosts);
    Clear(_twAgentCosts, _lwAgentCosts, _netAgentCosts);
    Clear(_lwWageCosts, _netWageCosts, _lwOtherWageCosts, _netOtherWageCosts);
    Clear(_twOperatingCosts, _lwOperatingCosts, _netOperatingCosts);
    Clear(_lwStadCosts, _netStadCosts, _lwCommercialCosts, _netCommercialCosts);
    Clear(_lwTrainingCosts, _netTrainingCosts, _lwAcademyCosts, _netAcademyCosts);
    Clear(_twInterestCharged, _lwInterestCharged, _netInterestCharged);
    Clear(_netLoansRecieved, _netLoanRepayements);

    Clear(_homeGateReceiptsCollected, _netHomeGateReceiptsCollected);
    Clear(_awayGateReceiptsCollected, _netAwayGateReceiptsCollected);
    Clear(_neutralGateReceiptsCollected, _netNeutralGateReceiptsCollected);
    Clear(_seasonTotalTicketPrice, _netSeasonTotalTicketPrice);
    Clear(_witheldTransfer, _netWageChanges);
}
