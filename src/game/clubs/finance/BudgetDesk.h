#pragma once

#include <optional>

class Club;
class FinanceController;

/// What the user can do with his club's two budgets in one sitting. A change that breaks a limit changes nothing and
/// answers with the limit.
class BudgetDesk {
public:
    enum class Refusal { NoTransferFunds, WageCap, WageBill, Ceiling, AlreadySpent };
    using Outcome = std::optional<Refusal>;

    /// How far a chairman may set a budget, and in what steps. All three are annual.
    struct Limits {
        int minimum = 0;
        int intervals = 0;
        int maximum = 0;
    };

    static constexpr int kLowestSalary = 70;
    static constexpr int kHighestSalary = 130;

    /// The budgets as they stand now can always be returned to.
    explicit BudgetDesk(Club& club);

    int GetMaxWeeklyWageBudget() const;
    int GetFundsSpent() const;
    /// A chairman who has overspent has thereby set himself a larger budget.
    int GetAvailableFundsBudget() const;
    int GetTotalAnnualBudget() const;
    int GetProjectedSurplus() const;

    /// What one move adds to or takes from the weekly wage budget, and what that comes to in a year.
    float GetWeeklyStep() const;
    int GetAnnualStep() const;
    Outcome OnMoveToWageBudget();
    Outcome OnMoveToAvailableFunds();

    // A chairman answers to nobody, and sets either budget without touching the other.

    Limits GetWageBudgetLimits() const;
    Limits GetAvailableFundsLimits() const;
    Outcome OnIncreaseWageBudget();
    Outcome OnDecreaseWageBudget();
    Outcome OnIncreaseAvailableFunds();
    Outcome OnDecreaseAvailableFunds();

    /// The chairman sets his own salary in June.
    static bool CanSetSalary();
    static void OnIncreaseSalary();
    static void OnDecreaseSalary();

private:
    Outcome CheckMoveToWageBudget() const;

    Club& _club;
    FinanceController& _books;
    int startingWageBudget;
    int startingAvailableFunds;
};
