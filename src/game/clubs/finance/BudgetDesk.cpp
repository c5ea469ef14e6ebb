/*
 * Carries out the user's changes to the club's wage budget and transfer funds. Moves between the
 * two shift a fixed step and keep their sum, while a chairman's changes raise or lower one budget
 * within limits. Both kinds test first and change the books only if the test passes, answering
 * with a refusal otherwise. The amounts found when the desk was opened are kept, since the
 * chairman's lower limits depend on them.
 */
#include "game/clubs/finance/BudgetDesk.h"

#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Money.h"
#include "game/core/World.h"

namespace {

using Money::kWeeksPerYear;

constexpr float kShareMoved = 0.05f;
constexpr float kChairmansStep = 0.1f;
constexpr int kChairmansCeiling = 2; // Times the season's first budget.
constexpr int kSalaryStep = 10;

/// `tally` is the figure through which the budget changes.
BudgetDesk::Outcome Raise(int& tally, int budget, const BudgetDesk::Limits& limits)
{
    // A step has to fit whole. With a maximum of 200 and steps of 10, a budget of 190 may still
    // rise to 200, but one of 195 is refused.
    if (Money::Sum(budget, limits.intervals) > limits.maximum)
        return BudgetDesk::Refusal::Ceiling;
    Money::Add(tally, limits.intervals);
    return std::nullopt;
}

// The budget comes in by value beside the tally, as the two can be the same field or, for wages, a
// total and only one part of it.
BudgetDesk::Outcome Lower(int& tally, int budget, const BudgetDesk::Limits& limits)
{
    if (Money::Difference(budget, limits.intervals) < limits.minimum)
        return BudgetDesk::Refusal::AlreadySpent;
    Money::Take(tally, limits.intervals);
    return std::nullopt;
}

bool IsSalaryLevel(int level)
{
    return level >= BudgetDesk::kLowestSalary && level <= BudgetDesk::kHighestSalary && level % kSalaryStep == 0;
}

// Both the present and the new level must be valid: 130 cannot go up, and a salary of 75 stays put
// because it is not a multiple of 10. The manager's pay is refreshed either way.
void StepSalary(int step)
{
    const int level = User().DirectorSalary();
    if (IsSalaryLevel(level) && IsSalaryLevel(level + step))
        User().directorSalary = level + step;
    User().PayYourselfAsManager();
}

} // namespace

// Members are initialised in the order the class declares them, so _books must stay declared ahead
// of the two starting amounts that are read through it.
BudgetDesk::BudgetDesk(Club& club)
    : _club(club), _books(club.Finances()), startingWageBudget(_books.GetTotalWageBudget()),
      startingAvailableFunds(_books._transferBudget)
{}

int BudgetDesk::GetMaxWeeklyWageBudget() const
{
    return ToInt(_books.GetWageCapMultiplier() * _books.GetInitialWeeklyWageBudget());
}

int BudgetDesk::GetFundsSpent() const
{
    return Money::Difference(_books._transferBudget, _books.GetRemainingTransferBudget(true));
}

int BudgetDesk::GetAvailableFundsBudget() const
{
    // With a budget of 20 and 5 overspent, the remainder is -5 and the funds spent are 25, so a
    // chairman sees 25 where a manager sees 20.
    return User().IsChairman() ? std::max(GetFundsSpent(), _books._transferBudget) : _books._transferBudget;
}

int BudgetDesk::GetTotalAnnualBudget() const
{
    return Money::Sum(_books.GetTotalWageBudget(), _books._transferBudget);
}

int BudgetDesk::GetProjectedSurplus() const
{
    return Money::Difference(GetTotalAnnualBudget(), _books.GetProjectedAnnualSpend());
}

float BudgetDesk::GetWeeklyStep() const
{
    return _books.GetInitialWeeklyWageBudget() * kShareMoved;
}

int BudgetDesk::GetAnnualStep() const
{
    return ToInt(GetWeeklyStep() * kWeeksPerYear);
}

BudgetDesk::Outcome BudgetDesk::CheckMoveToWageBudget() const
{
    // Refuses an exact match as well, in step with TransferToWageBudget, which would otherwise
    // drop the move without telling the user.
    if (_books.GetRemainingTransferBudget(true) <= GetAnnualStep())
        return Refusal::NoTransferFunds;
    if (_books.GetWeeklyWageBudget() + GetWeeklyStep() >
        _books.GetWageCapMultiplier() * _books.GetInitialWeeklyWageBudget())
        return Refusal::WageCap;
    return std::nullopt;
}

BudgetDesk::Outcome BudgetDesk::OnMoveToWageBudget()
{
    const Outcome refusal = CheckMoveToWageBudget();
    if (!refusal)
        _books.TransferToWageBudget(GetAnnualStep(), false);
    _club.CheckBudgets(false);
    return refusal;
}

BudgetDesk::Outcome BudgetDesk::OnMoveToAvailableFunds()
{
    // The wage budget may shrink until it just equals the weekly bill, but not below it.
    const bool coversWages = _books.GetWeeklyWageBudget() - GetWeeklyStep() >= _books.GetTotalWageBill(true);
    if (coversWages)
        _books.WageToTransferBudget(GetAnnualStep());
    _club.CheckBudgets(false);
    return coversWages ? Outcome{} : Refusal::WageBill;
}

BudgetDesk::Limits BudgetDesk::GetWageBudgetLimits() const
{
    const int base = _books._wageBudget;
    // Rounding the weekly figure before multiplying makes each step a whole weekly amount.
    const int weeklyInterval = Utils::RoundToSignificantFigure(base * kChairmansStep / kWeeksPerYear);
    // With projected wages of 6,000,000, a desk opened at 8,000,000 can go down to 6,000,000,
    // while one opened at 5,000,000 can still return to 5,000,000.
    return {.minimum = std::min(_books.GetProjectedAnnualWage(), startingWageBudget),
            .intervals = Money::Product(weeklyInterval, kWeeksPerYear),
            .maximum = Money::Product(base, kChairmansCeiling)};
}

BudgetDesk::Limits BudgetDesk::GetAvailableFundsLimits() const
{
    const int base = _books._initialTransferBudget;
    const int committed =
        Money::Difference(std::max(base, startingAvailableFunds), _books.GetRemainingTransferBudget(true));
    // Step and ceiling rest on the season's first budget, so they do not grow as the user raises
    // the current one. A first budget of 10,000,000 gives steps of about 1,000,000 and a ceiling
    // of 20,000,000.
    return {.minimum = std::min(committed, startingAvailableFunds),
            .intervals = Utils::RoundToSignificantFigure(base * kChairmansStep),
            .maximum = Money::Product(base, kChairmansCeiling)};
}

BudgetDesk::Outcome BudgetDesk::OnIncreaseWageBudget()
{
    // The change goes into _netWageChanges, which leaves _wageBudget untouched as the base for the
    // limits.
    return Raise(_books._netWageChanges, _books.GetTotalWageBudget(), GetWageBudgetLimits());
}

BudgetDesk::Outcome BudgetDesk::OnDecreaseWageBudget()
{
    return Lower(_books._netWageChanges, _books.GetTotalWageBudget(), GetWageBudgetLimits());
}

BudgetDesk::Outcome BudgetDesk::OnIncreaseAvailableFunds()
{
    return Raise(_books._transferBudget, _books._transferBudget, GetAvailableFundsLimits());
}

BudgetDesk::Outcome BudgetDesk::OnDecreaseAvailableFunds()
{
    return Lower(_books._transferBudget, _books._transferBudget, GetAvailableFundsLimits());
}

bool BudgetDesk::CanSetSalary()
{
    // The two salary steps do not test the month themselves, so whoever calls them has to ask here
    // first.
    return Today().Month() == June;
}

void BudgetDesk::OnIncreaseSalary()
{
    StepSalary(kSalaryStep);
}

void BudgetDesk::OnDecreaseSalary()
{
    StepSalary(-kSalaryStep);
}
