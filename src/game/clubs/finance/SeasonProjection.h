#pragma once

/// Where the user's club should stand on the season's last day: the takings so far, plus run rates and expected
/// receipts for the weeks that remain.
struct SeasonProjection {
    int projectedIncomeForWholeSeason = 0;
    int projectedOutgoingsForWholeSeason = 0;
    int projectedClosingBalance = 0;
    /// Income less outgoings over the weeks that remain, which takes today's balance to the closing one before the
    /// loan repayments.
    int projectedNetForRemainderOfSeason = 0;
    int loanPaymentsRemaining = 0;
    /// Loans taken this week, which reach the balance when the week closes.
    int loansArriving = 0;
    /// The running costs are forecast from the weeks of the season already closed: before the first has closed,
    /// there is nothing to go by and they are left out.
    bool runningCostsForecast = false;

    /// Works the projection out; all zero without a club.
    static SeasonProjection UpdateFinanceStrings();

    int ProfitOrLoss() const;
    /// Whether the club is heading below the overdraft that the user has arranged.
    bool BreaksOverdraft() const;
};
