#pragma once

#include <optional>

class Club;

/// The terms on which the bank would lend to a club.
struct LoanDetails {
    int amount = 0;
    int interest = 0;
    int interestPercentage = 0;
    int fee = 0;  ///< Coins.
    int term = 0; ///< Months.

    int TotalRepayable() const;
    /// The part of the loan paid back each month: the term's payments cover it, the last one only what is left.
    int MonthlyRepayment() const;
    /// Interest included.
    int MonthlyPayment() const;
};

/// What is left of the user's bank loan, interest included.
struct RunningLoan {
    int remainingBalance = 0;
    int remainingMonths = 0;
    int monthlyPayment = 0;
};

/// Money for the club that the chairman pays for in coins.
struct FundingOffer {
    int coinCost = 0;
    int moneyRaised = 0;
};

/// The ways in which the user can raise money: what is on offer today, and the requests that open the conversation
/// in which the deal is struck.
class Bank {
public:
    /// The least and the most that the supporters are expected to raise.
    struct FundraiserEstimate {
        int low = 0;
        int high = 0;
    };

    /// What supporters with middling confidence in the user raise, in thresholds.
    static constexpr float kFundraiserThresholds = 4;

    /// The interest owed on a principal at a whole-percent rate, in whole pounds.
    static int InterestOn(int principal, int percentage);
    /// The interest on one instalment that takes the loan from one amount owed to the other. The instalments' interest
    /// adds up to the interest on the whole loan, so the bank charges to the pound what it quoted.
    static int InterestOnInstalment(int owedBefore, int owedAfter, int percentage);

    static LoanDetails GetShortLoanDetails(const Club& forClub);
    static LoanDetails GetLongLoanDetails(const Club& forClub);
    static std::optional<RunningLoan> GetRunningLoan();
    static FundraiserEstimate GetFundraiserEstimate(const Club& forClub);

    static bool CanApplyForOverdraft();
    /// The bank lends to a club that is in the red, or is heading well into it.
    static bool CanApplyForLoan();
    static bool IsFundraiserAvailable();
    static bool IsCashInjectionAvailable();

    static void OnBankOverdraft();
    static void OnBankLoanShort();
    static void OnBankLoanLong();
    static void OnSupportersFundrasier();
    static void OnCashInjection();

    /// No investor comes in from 1 May until the new season has begun.
    static bool AreInvestmentsClosed();
    /// Investors who would raise the wage cap stay away once it has doubled.
    static bool AreWageCapInvestmentsLocked();
    /// No billionaire is interested in a club that is already very rich.
    static bool IsBillionaireInterested();
};
