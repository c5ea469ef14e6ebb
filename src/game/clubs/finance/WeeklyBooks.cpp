/*
 * Closes a club's books each week and takes the monthly instalment on the user's loan.
 * UpdateWeeklyFinances is the path through it: income is collected and rolled over, then wages and
 * running costs are charged and rolled over, and the net reaches the balance. Running costs read
 * the commercial income and the revenue of the same week, so the income steps have to come first.
 * The helpers below mostly turn fan base, levels and wages into weekly amounts.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Bank.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/finance/Money.h"
#include "game/core/Player.h"
#include "game/rewards/Milestones.h"
#include "game/squad/SquadController.h"
#include "game/squad/staff/StaffController.h"

#include <utility>

using Money::kWeeksPerYear;

namespace {

constexpr float kWeeklyOverdraftRate = 0.0026f;
constexpr float kCommercialCostShare = 0.25f;
constexpr int kUpkeepPerSeatAndTier = 20; // A year.
constexpr int kFansPerTrainingCost = 500;
constexpr int kFansPerAcademyCost = 250;
constexpr int kOtherWagesDivisor = 10; // Everybody else at the club earns a tenth of the wage budget.

constexpr Milestone kRevenueMilestones[] = {
    {1'000'000, Achievement::Achieve1MilRevenue},
    {100'000'000, Achievement::Achieve100MilRevenue},
    {1'000'000'000, Achievement::Achieve1BilRevenue},
};

/// Only the seats that the fans would fill need looking after.
int StadiumUpkeep(const Club& club)
{
    const int capacity = club.GetCapacity(false);
    // An empty ground costs nothing, and leaving here also avoids the division by zero below.
    if (capacity == 0)
        return 0;
    // 20,000 seats at stadium tier 3 cost 1,200,000 a year. If the fans would fill half of them,
    // 600,000 is charged, spread over the weeks.
    const float fullUpkeep = capacity * club.GetStadiumTier() * kUpkeepPerSeatAndTier;
    return ToInt(fullUpkeep / kWeeksPerYear * std::min(1.0f, club.FanDesire() * club._fanbase / capacity));
}

} // namespace

void FinanceController::UpdateWeeklyFinances()
{
    CollectRegularIncome();
    RollOverIncome();
    ChargeWages();
    ChargeRunningCosts();
    RollOverCosts();
    UpdateBalance(GetLastWeekNet());
    // Comes after the week's net, so an overdraft opened this week is charged at once and one just
    // cleared is not.
    ChargeOverdraftInterest();

    if (IsUsersClub()) {
        // The week's sales are in the balance now, and must not count twice towards leaving administration.
        User()._adminFundsRecieved = std::min(User()._adminFundsRecieved, 0);
        UnlockMilestones(kRevenueMilestones, GetAnnualRevenue(), MarkReached::PastTheMark);
    }
    CheckFinanceTargets();
    FinancesUpdated();
}

void FinanceController::CollectRegularIncome()
{
    // Set afresh, while the other incomes are added to what has already built up.
    _lwCommercialIncome = GetWeeklyCommercialIncome();
    Money::Add(_twTVIncome, ToInt(_tvMoney / kWeeksPerYear));
    // The user's club is paid by the deals it has signed; other clubs get the calculated base
    // amount, whatever their slots hold.
    Money::Add(_twSponsorshipIncome, IsUsersClub() ? GetSponsorshipRevenue(SponsorshipType::max, false)
                                                   : GetBaseSponsorshipAmount(SponsorshipType::max, false));
    Money::Add(_twOtherIncome, GetWeeklyAllowances());
}

int FinanceController::GetWeeklyAllowances() const
{
    constexpr int kUnder23Divisor = 8;
    const bool runsUnder23s = _parentClub->GetStaffMember(StaffType::U23Manager) != nullptr;
    return Money::Sum(ToInt(_supplementaryMoney / kWeeksPerYear),
                      runsUnder23s ? GetWeeklyWageBudget() / kUnder23Divisor : 0);
}

void FinanceController::ChargeWages()
{
    const int wageBill = GetTotalWageBill(true);
    // The exchange reads the fines and clears them in one go, so they lower a single week's wages.
    // The bonus flag below is used up the same way.
    _lwWageCosts = Money::Difference(wageBill, std::exchange(_lwWageFines, 0));
    if (std::exchange(_payHitSeasonTargetBonus, false))
        Money::Add(_lwWageCosts, GetEndOfSeasoRewardBonus());

    // The rest of the payroll soaks up what the squad leaves of the budget, and gives way when it overspends.
    const int usual = _wageBudget / (kWeeksPerYear * kOtherWagesDivisor);
    // Ranges from nothing to twice the usual. With a usual 10,000 and a budget of 100,000, a wage
    // bill of 95,000 gives 15,000, one of 80,000 stops at 20,000 and one of 120,000 leaves 0.
    _lwOtherWageCosts = usual + Clamp(Money::Difference(GetWeeklyWageBudget(), wageBill), -usual, usual);
}

void FinanceController::ChargeRunningCosts()
{
    const Club& club = *_parentClub;
    Money::Add(_twOperatingCosts, LastWeekRevenue() / GetOperatingCostsScalar());
    _lwStadCosts = StadiumUpkeep(club);
    _lwCommercialCosts = ToInt(_lwCommercialIncome * kCommercialCostShare);
    if (IsUsersClub())
        _lwCommercialCosts += User().campaignController.GetWeeklyCosts(&club);
    // The division comes first and drops the remainder, so costs move in blocks of 500 fans.
    // 100,000 fans at level 3 cost 200 x 5 = 1,000, and level 0 still costs 2 per block.
    _lwTrainingCosts = club._fanbase / kFansPerTrainingCost * (club._trainingLevel + 2);
    _lwAcademyCosts = club._fanbase / kFansPerAcademyCost * (club._youthLevel + 2);
}

void FinanceController::ChargeOverdraftInterest()
{
    const int interest = GetDailyOverdraftInterest();
    Money::Add(_lwInterestCharged, interest);
    Money::Add(_netInterestCharged, interest);
    UpdateBalance(-interest);
}

void FinanceController::UpdateMonthlyFinances()
{
    if (!IsChairmansClub() || User()._bankLoanOutstanding < 1)
        return;
    ZEFUser& user = User();
    // The last instalment shrinks to what is still owed.
    const int payment = std::min(user._bankLoanMonthlyPayment, user._bankLoanOutstanding);
    const int owedBefore = user._bankLoanOutstanding;
    Money::Take(user._bankLoanOutstanding, payment);
    // The interest depends on the debt before and after the instalment, so the debt must be
    // reduced first.
    Money::Add(_twInterestCharged,
               Bank::InterestOnInstalment(owedBefore, user._bankLoanOutstanding, user._bankLoanInterestRate));
    Money::Add(_twLoanRepayements, payment);
}

int FinanceController::GetWeeklyCommercialIncome() const
{
    const Club& club = *_parentClub;
    const float market = static_cast<float>(club._fanbase) / club.GetFinancialTier();
    // A yearly figure split into weeks: 200,000 fans in tier 2 with facilities at 3 make 100,000 x
    // 15 = 1,500,000 a year before the commercial level.
    return ToInt(club.Staffing().GetCommercialLevel() * market * (club._facilitiesLevel * 5) / kWeeksPerYear);
}

int FinanceController::GetOperatingCostsScalar() const
{
    // Better health means a larger divisor and lower costs: 0 takes half of the revenue, 4 takes a
    // tenth.
    return 2 * _financialHealth + 2;
}

int FinanceController::GetTotalWageBill(bool includeLoanees) const
{
    return Money::Sum(_parentClub->Staffing().GetTotalStaffWage(), GetTotalPlayerWageBill(includeLoanees));
}

int FinanceController::GetTotalPlayerWageBill(bool includeLoanees) const
{
    // Summed in 64 bits and clamped at the end, so a huge squad bill cannot wrap round.
    int64_t wages = includeLoanees ? _loanedOutWages : 0;
    for (const Player* player : _parentClub->Squad().GetPlayers())
        wages += player->_wages;
    return ClampToInt(wages);
}

int FinanceController::GetDailyOverdraftInterest() const
{
    // Charged once per weekly close: a balance of -100,000 costs 260. The negative rate turns the
    // debt into a positive charge.
    return _balance < 0 ? ToInt(_balance * -kWeeklyOverdraftRate) : 0;
}
