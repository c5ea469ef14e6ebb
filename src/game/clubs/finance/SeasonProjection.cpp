#include "game/clubs/finance/SeasonProjection.h"

#include "base/DebugLog.h"
#include "base/Log.h"
#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Bank.h"
#include "game/clubs/finance/Money.h"
#include "game/core/World.h"

using Money::kWeeksPerYear;

namespace {

constexpr float kExpectedOverdraftRate = 0.002f;

int64_t Logged(std::string_view label, int64_t amount)
{
    Log::Debug("{0} = {1}", label, amount);
    return amount;
}

/// The money for the final league position arrives during the season's last fortnight.
bool IsPlaceMoneyStillToCome()
{
    const Date today = Today();
    return today < Date(today.Year(), 5, 24) || today > Date(today.Year(), 6, 6);
}

int64_t IncomeToCome(const FinanceController& books, int64_t weeks)
{
    const FinanceController::MatchdayIncome matchdays = books.GetProjectedGateAndMerchIncom();
    int64_t income = Logged("projectedGateReceipts", matchdays.gate);
    income += Logged("projectedMerchIncome", matchdays.merchandise);
    income += Logged("projectedSponsorshipIncome", books.GetSponsorshipRevenue(SponsorshipType::max, false) * weeks);
    income += Logged("projectedTvIncome", ToInt(books._tvMoney / kWeeksPerYear * weeks));
    income += Logged("projectedCommercialIncom", books.GetWeeklyCommercialIncome() * weeks);

    int64_t prizes = books.GetProjectedDomesticCupIncomeInGamesNotYetPlayed();
    prizes += books.GetProjectedContinentalCupIncomeInGamesNotYetPlayed();
    income += Logged("projectedCompetitionIncome", prizes);

    const int placeMoney = IsPlaceMoneyStillToCome() ? books.GetProjectedFinishingPositionTVMoney() : 0;
    return income + Logged("projectedOtherIncome", books.GetWeeklyAllowances() * weeks + placeMoney);
}

/// One instalment at every month's end before the season's.
int LoanPaymentsToCome(const ZEFUser& user)
{
    if (user._bankLoanOutstanding < 1)
        return 0;
    const Date today = Today();
    const Date seasonEnd = DateManager::GetEndOfSeasonDate();
    const int monthEnds = (seasonEnd.Year() - today.Year()) * 12 + seasonEnd.Month() - today.Month();
    return std::min(Money::Product(user._bankLoanMonthlyPayment, monthEnds), user._bankLoanOutstanding);
}

/// What has been moved into the wage budget and not yet taken up by the bill, or, when below 0, what has been moved
/// out of it.
int MovedIntoWages(const FinanceController& books)
{
    const int moved = books._netWageChanges;
    if (moved <= 0)
        return moved;
    const int room = Money::Difference(Money::Sum(books.GetTotalWageBudget(), books.GetEndOfSeasoRewardBonus()),
                                       books.GetProjectedAnnualWage());
    return std::clamp(room, 0, moved);
}

int64_t OutgoingsToCome(const FinanceController& books, int64_t weeks, int64_t incomeToCome, int loanPayments)
{
    const int64_t weeksGone = kWeeksPerYear - weeks;
    const auto atRunRate = [&](int soFar) { return weeksGone >= 1 ? soFar / weeksGone * weeks : 0; };

    // Agents' fees come out of the transfer budget as each deal is agreed, and the rest of that budget is counted
    // below as spent: run on from the season so far, a summer's fees would be paid again every week to the end.
    int64_t costs = Logged("projectedAgentFees", 0);
    // The wages are the bill as it stands, so that a saving on it shows. Money moved into the wage budget is expected
    // to be spent, as the transfer budget is below, while the budget has room for it: a move is no saving.
    const int wages = Money::Sum(books.GetProjectedAnnualWage(), std::max(MovedIntoWages(books), 0));
    costs += Logged("projectedWages", Money::Difference(wages, books._netWageCosts));
    costs += Logged("projectedOtherWages", atRunRate(books._netOtherWageCosts));
    costs += Logged("projectedOtherOperatingCosts", incomeToCome / books.GetOperatingCostsScalar());
    costs += Logged("projectedStadiumCosts", atRunRate(books._netStadCosts));
    costs += Logged("projectedCommercialCosts", atRunRate(books._netCommercialCosts));
    costs += Logged("projectedTrainingGroundCosts", atRunRate(books._netTrainingCosts));
    costs += Logged("projectedAcademyCosts", atRunRate(books._netAcademyCosts));

    const int64_t onOverdraft = books._balance < 0 ? weeks * ToInt(books._balance * -kExpectedOverdraftRate) : 0;
    const ZEFUser& user = User();
    const int onLoan = Bank::InterestOnInstalment(user._bankLoanOutstanding, user._bankLoanOutstanding - loanPayments,
                                                  user._bankLoanInterestRate);
    costs += Logged("projectedInterestCharged", onOverdraft + onLoan);
    Logged("loanpaymentsremaining", loanPayments);

    // Whatever is left of the transfer budget is expected to be spent, but for what was moved there from the wage
    // budget: that money was not going to be spent as wages either.
    const int funds = std::max(books.GetRemainingTransferBudget(true), 0);
    return costs + std::max(Money::Sum(funds, std::min(MovedIntoWages(books), 0)), 0);
}

} // namespace

SeasonProjection SeasonProjection::UpdateFinanceStrings()
{
    if (!MyClub())
        return {};
    const FinanceController& books = MyClub()->Finances();
    const int weeks = DateManager::GetWeeksUntilEndOfSeason();
    const int loanPayments = LoanPaymentsToCome(User());
    int64_t income = IncomeToCome(books, weeks);
    int64_t outgoings = OutgoingsToCome(books, weeks, income, loanPayments);

    // What was booked this week reaches the balance when the week closes, and nothing above projects it: a fee paid
    // today has already left the transfer budget, so without it the fee would drop out of the season's sums.
    income += books._twTransferFeesIncome;
    outgoings += int64_t{books._twTransferCosts} + books._twAgentCosts + books._twInterestCharged;
    const int repayments = Money::Sum(loanPayments, books._twLoanRepayements);

    const SeasonProjection projection{
        .projectedIncomeForWholeSeason = Money::Sum(books.GetAnnualRevenue(), income),
        .projectedOutgoingsForWholeSeason = Money::Sum(books.GetAnnualCosts(), outgoings),
        .projectedClosingBalance =
            ClampToInt(int64_t{books._balance} + books._twLoansRecieved + income - outgoings - repayments),
        .projectedNetForRemainderOfSeason = ClampToInt(income - outgoings),
        .loanPaymentsRemaining = repayments,
        .loansArriving = books._twLoansRecieved,
        .runningCostsForecast = kWeeksPerYear - weeks >= 1,
    };
    Log::Debug("projectedIncomeForRemainderOfSeason = {0}, projectedOutgoingsForRemainderSeason = {1}, "
               "projectedIncomeForWholeSeason = {2}, projectedOutgoingsForWholeSeason = {3}",
               income, outgoings, projection.projectedIncomeForWholeSeason,
               projection.projectedOutgoingsForWholeSeason);
    return projection;
}

int SeasonProjection::ProfitOrLoss() const
{
    return Money::Difference(projectedIncomeForWholeSeason, projectedOutgoingsForWholeSeason);
}

bool SeasonProjection::BreaksOverdraft() const
{
    return Money::Sum(projectedClosingBalance, User().GetOverDraftLimit()) < 0;
}
