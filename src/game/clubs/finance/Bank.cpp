/*
 * Works out loan terms, decides when the user may ask for an overdraft, a loan or emergency money,
 * and puts those requests to the user as ticker messages. The OnBank functions check eligibility
 * again before they ask, while the fundraiser and cash injection go straight to a proposal. Loan
 * amounts are kept without interest, and InterestOn adds it wherever a payment or balance is
 * shown, so quotes and running loans follow the same arithmetic.
 */
#include "game/clubs/finance/Bank.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Money.h"
#include "game/clubs/finance/SeasonProjection.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr float kBaseRate = 0.1f;
constexpr int kLongLoanAdviser = Utils::kBankManager + 1;
constexpr int kWarningsBeforeFundraiser = 2;
constexpr int kWarningsBeforeCashInjection = 3;
constexpr float kWageCapThatDetersInvestors = 2;
constexpr int kBalanceThatBoresBillionaires = 500'000'000;

struct LoanKind {
    int months;
    float thresholds; ///< The amount lent.
    float ratePerHealthGrade;
    int fee;
};

constexpr LoanKind kShortLoan{12, 1.5f, 0.05f, 8'000};
constexpr LoanKind kLongLoan{18, 3.0f, 0.1f, 12'000};

// Both the rate and the sum depend on the club. With a threshold of 1,000,000 and health grade 2,
// the short loan lends 1,500,000 at 20 percent, which makes 300,000 interest; the long one lends
// 3,000,000 at 30 percent.
LoanDetails Quote(const LoanKind& kind, const Club& club)
{
    const FinanceController& books = club.Finances();
    const float rate = kBaseRate + kind.ratePerHealthGrade * books._financialHealth;
    const int amount = Utils::RoundToSignificantFigure(books.GetThreshold() * kind.thresholds);
    const int percentage = ToInt(rate * 100);
    // The interest quoted is the interest charged: the rate on every pound lent, not a rounder figure near it.
    return {.amount = amount,
            .interest = Bank::InterestOn(amount, percentage),
            .interestPercentage = percentage,
            .fee = kind.fee,
            .term = kind.months};
}

bool InAdministration()
{
    return UserMsgData().OverdraftDefaultStatus >= FinanceController::kInAdministration;
}

// Administration counts as trouble whatever the warning counter says.
bool InTroubleAfter(int warnings)
{
    return MyClub() && (UserMsgData().OverdraftWarningsTriggered >= warnings || InAdministration());
}

void AskTheBank(int adviser, MessageType request, int param = -1)
{
    TickerTapeList::NewMessage(adviser, request,
                               {.backBtnText = ScriptLocalization::BtnNo(),
                                .advanceBtnText = ScriptLocalization::BtnYes(),
                                .delay = kFrontOfQueue,
                                .param1 = param});
}

void Propose(MessageType proposal, FundingOffer offer)
{
    TickerTapeList::NewMessage(MyClub(), proposal,
                               {.backBtnText = ScriptLocalization::Decline(),
                                .delay = kFrontOfQueue,
                                .param1 = offer.coinCost,
                                .param2 = offer.moneyRaised});
}

} // namespace

int LoanDetails::TotalRepayable() const
{
    return Money::Sum(amount, interest);
}

// Rounded up so that the instalments cover the whole amount within the term: 100,000 over 12
// months is 8,334 a month, which leaves a smaller last one. A term of zero gives 0 instead of a
// division by zero.
int LoanDetails::MonthlyRepayment() const
{
    return term > 0 ? static_cast<int>((int64_t{amount} + term - 1) / term) : 0;
}

// At 20 percent, an instalment of 8,334 carries 1,666 interest and costs 10,000.
int LoanDetails::MonthlyPayment() const
{
    const int repayment = MonthlyRepayment();
    return Money::Sum(repayment, Bank::InterestOn(repayment, interestPercentage));
}

// Multiplies in 64 bits, as 30,000,000 at 100 percent would already overflow an int before the
// division. Fractions are dropped.
int Bank::InterestOn(int principal, int percentage)
{
    return static_cast<int>(int64_t{principal} * percentage / 100);
}

// Taking the difference of two totals makes the parts add up to the interest on the whole loan. At
// 10 percent, paying 100 down to 67, 34 and 0 charges 4, 3 and 3, together 10; rounding each
// instalment by itself would give 9.
int Bank::InterestOnInstalment(int owedBefore, int owedAfter, int percentage)
{
    return InterestOn(owedBefore, percentage) - InterestOn(owedAfter, percentage);
}

LoanDetails Bank::GetShortLoanDetails(const Club& forClub)
{
    return Quote(kShortLoan, forClub);
}

LoanDetails Bank::GetLongLoanDetails(const Club& forClub)
{
    return Quote(kLongLoan, forClub);
}

std::optional<RunningLoan> Bank::GetRunningLoan()
{
    const ZEFUser& user = User();
    if (user._bankLoanOutstanding < 1)
        return std::nullopt;
    const int rate = user._bankLoanInterestRate;
    // At least 1, so that the division below is defined. The months are rounded up: 25,000 owed at
    // 10,000 a month takes 3.
    const int instalment = std::max(user._bankLoanMonthlyPayment, 1);
    const int owed = user._bankLoanOutstanding;
    return RunningLoan{.remainingBalance = Money::Sum(owed, InterestOn(owed, rate)),
                       .remainingMonths = static_cast<int>((int64_t{owed} + instalment - 1) / instalment),
                       .monthlyPayment = Money::Sum(instalment, InterestOn(instalment, rate))};
}

Bank::FundraiserEstimate Bank::GetFundraiserEstimate(const Club& forClub)
{
    const float usual = forClub.Finances().GetThreshold() * kFundraiserThresholds;
    return {.low = Utils::RoundToSignificantFigure(usual * 0.5f), .high = Utils::RoundToSignificantFigure(usual)};
}

// Health grade 1 is refused because GetOverdraftLimit multiplies by the grade less one and would
// offer nothing.
bool Bank::CanApplyForOverdraft()
{
    return MyClub() && User().GetOverDraftLimit() < 1 && MyClub()->Finances()._financialHealth != 1 &&
           UserMsgData().OverdraftDefaultStatus < 1;
}

bool Bank::CanApplyForLoan()
{
    if (!MyClub() || GetRunningLoan() || InAdministration())
        return false;
    const FinanceController& books = MyClub()->Finances();
    // A negative balance is reason enough, and the season is projected only when there is none.
    if (books._balance < 0)
        return true;
    // Uses the arranged limit, or the computed one if there is none. With a limit of 400,000, the
    // projected closing balance must fall below -200,000.
    const int overdraft = User().GetOverDraftLimit() != 0 ? User().GetOverDraftLimit() : books.GetOverdraftLimit();
    return SeasonProjection::UpdateFinanceStrings().projectedClosingBalance < -std::max(overdraft / 2, 0);
}

bool Bank::IsFundraiserAvailable()
{
    return InTroubleAfter(kWarningsBeforeFundraiser) && !UserMsgData().FanFundraiserUsedThisSeasonThisSeason;
}

bool Bank::IsCashInjectionAvailable()
{
    return InTroubleAfter(kWarningsBeforeCashInjection);
}

void Bank::OnBankOverdraft()
{
    if (CanApplyForOverdraft())
        AskTheBank(Utils::kBankManager, MessageType::BankODApplied);
}

// The last argument tells the two loans apart in the message: 0 for the short one, 1 for the long
// one.
void Bank::OnBankLoanShort()
{
    if (CanApplyForLoan())
        AskTheBank(Utils::kBankManager, MessageType::BankLoanApplied, 0);
}

void Bank::OnBankLoanLong()
{
    if (CanApplyForLoan())
        AskTheBank(kLongLoanAdviser, MessageType::BankLoanApplied, 1);
}

void Bank::OnSupportersFundrasier()
{
    Propose(MessageType::FundRaiserConfirm, User().GetSupportersFundraiserDetails());
}

void Bank::OnCashInjection()
{
    Propose(MessageType::CashInjConfirm, User().GetPersonalInvestmentDetails());
}

// Both end dates are included, so investments reopen on 9 June.
bool Bank::AreInvestmentsClosed()
{
    const Date today = Today();
    return today >= Date(today.Year(), 5, 1) && today <= Date(today.Year(), 6, 8);
}

// Without a club the answer is locked, so callers need no check of their own.
bool Bank::AreWageCapInvestmentsLocked()
{
    return !MyClub() || MyClub()->Finances().GetWageCapMultiplier() >= kWageCapThatDetersInvestors;
}

bool Bank::IsBillionaireInterested()
{
    return MyClub() && MyClub()->Finances()._balance <= kBalanceThatBoresBillionaires;
}
