/*
 * Sets out the club's books as an income table and a costs table, each with last week beside the
 * season, then explains last week's change in the balance and projects the season's end. The
 * tables are lists of pointers to Ledger members, which ShowLines reads against the books it is
 * given. Show takes loans out of last week's totals before passing them on and lists them as facts
 * of their own, so the two views have to treat loans alike.
 */
#include "screens/club/FinancialBreakdown_Panel.h"

#include "game/calendar/DateManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Money.h"
#include "game/clubs/finance/SeasonProjection.h"
#include "game/core/World.h"
#include "text/Dates.h"
#include "text/Localization.h"

#include <span>

namespace {

// Holds pointers to members instead of amounts, so that the tables can be constants and still read
// whichever books are shown.
struct Line {
    const char* term;
    int Ledger::*lastWeek;
    int Ledger::*season;
};

// Loans have no line here, in keeping with the total that Show passes in. An income that the total
// counts but no line names would leave the rows short of it.
constexpr Line kIncome[] = {
    {"Accounts.Gate", &Ledger::_lwGateIncome, &Ledger::_netGateIncome},
    {"Accounts.Merchandise", &Ledger::_lwMerchIncome, &Ledger::_netMerchIncome},
    {"Accounts.Sponsorship", &Ledger::_lwSponsorshipIncome, &Ledger::_netSponsorshipIncome},
    {"Accounts.Tv", &Ledger::_lwTVIncome, &Ledger::_netTVIncome},
    {"Accounts.Commercial", &Ledger::_lwCommercialIncome, &Ledger::_netCommercialIncome},
    {"Accounts.Competitions", &Ledger::_lwCompetitionIncome, &Ledger::_netCompetitionIncome},
    {"Accounts.TransferFees", &Ledger::_lwTransferFeesIncome, &Ledger::_netTransferFeesIncome},
    {"Accounts.Other", &Ledger::_lwOtherIncome, &Ledger::_netOtherIncome},
};

constexpr Line kCosts[] = {
    {"Accounts.PlayerWages", &Ledger::_lwWageCosts, &Ledger::_netWageCosts},
    {"Accounts.OtherWages", &Ledger::_lwOtherWageCosts, &Ledger::_netOtherWageCosts},
    {"Accounts.TransferFees", &Ledger::_lwTransferCosts, &Ledger::_netTransferCosts},
    {"Accounts.Agents", &Ledger::_lwAgentCosts, &Ledger::_netAgentCosts},
    {"Accounts.Operating", &Ledger::_lwOperatingCosts, &Ledger::_netOperatingCosts},
    {"Accounts.Stadium", &Ledger::_lwStadCosts, &Ledger::_netStadCosts},
    {"Accounts.Commercial", &Ledger::_lwCommercialCosts, &Ledger::_netCommercialCosts},
    {"Accounts.Training", &Ledger::_lwTrainingCosts, &Ledger::_netTrainingCosts},
    {"Accounts.Academy", &Ledger::_lwAcademyCosts, &Ledger::_netAcademyCosts},
    {"Accounts.Development", &Ledger::_lwDevCosts, &Ledger::_netDevCosts},
    {"Accounts.Interest", &Ledger::_lwInterestCharged, &Ledger::_netInterestCharged},
};

struct Tally {
    int lastWeek;
    int season;
};

// Draws one row more than there are lines, for the total: the eight income lines take rows 0 to 7
// and the total row 8. The total is the caller's and is not summed from the rows.
void ShowLines(ScrollList<Widget>& rows, std::span<const Line> lines, const Ledger& books, Tally total)
{
    rows.Show(Count(lines) + 1, [&](const Widget& row, int i) {
        const bool isTotal = i == Count(lines);
        // The test for the total row guards the lookup, as lines[i] would be past the end there.
        const Tally tally = isTotal ? total : Tally{books.*lines[i].lastWeek, books.*lines[i].season};
        row.Set("total", isTotal);
        row.Set("caption", Localization::Text(isTotal ? "Accounts.Total" : lines[i].term));
        row.Set("week", Cash(tally.lastWeek));
        row.Set("season", Cash(tally.season));
        // Measured on the season alone, so last week's amounts have no effect on it.
        row.Set("share", ShareOf(tally.season, total.season));
    });
}

} // namespace

// Only the balance is read from the club given. The overdraft limit is the user's and the
// projection is made without naming a club, so this has to be the user's own club.
void ProjectionCard::SetClub(const Club& club)
{
    const SeasonProjection projection = SeasonProjection::UpdateFinanceStrings();
    // Today's balance, a loan on its way, what the rest of the season adds and the repayments make the closing
    // balance; the whole season's profit, takings so far included, follows it.
    Facts::List facts{MoneyFact("Projection.Balance", club.Finances()._balance)};
    // Added at this point so that the facts keep the order of the sum, and left out when no loan
    // is due.
    if (projection.loansArriving != 0)
        facts.push_back(MoneyFact("Projection.LoansArriving", projection.loansArriving));
    facts.insert(facts.end(), {
                                  MoneyFact("Projection.ToCome", projection.projectedNetForRemainderOfSeason),
                                  MoneyFact("Projection.Repayments", projection.loanPaymentsRemaining),
                                  MoneyFact("Projection.Closing", projection.projectedClosingBalance),
                                  MoneyFact("Projection.Profit", projection.ProfitOrLoss()),
                                  MoneyFact("Projection.Overdraft", User().GetOverDraftLimit()),
                              });
    _facts.SetFacts(facts);
    overdraftWarningObj.SetVisible(projection.BreaksOverdraft());
    Set("noRunningCosts", !projection.runningCostsForecast);
}

void FinancialBreakdown_Panel::Show(Club& club)
{
    const Ledger& books = club.Finances();
    // A loan moves the balance but is neither earned nor spent. If last week brought in 500, of
    // which 200 was a loan, the income shown is 300.
    const int income = Money::Difference(books.GetLastWeekIncome(), books._lwLoansRecieved);
    const int costs = Money::Difference(books.GetLastWeekOutgoings(), books._lwLoanRepayements);
    ShowLines(_income, kIncome, books, {income, books.GetAnnualRevenue()});
    ShowLines(_costs, kCosts, books, {costs, books.GetAnnualCosts()});

    _annNetText.SetAmount(books.GetAnnualNet());
    Root().Set("seasonTickets", SeasonTicketsText(club));
    // The opening balance is worked back from today's by last week's net, loans included, so the
    // facts add up. With a balance of 1,000, income of 300, costs of 250, a loan of 200 and
    // repayments of 100, that net is 150 and the opening 850; then 850 + 50 + 200 - 100 gives
    // 1,000.
    _lastWeek.SetFacts({
        MoneyFact("Accounts.Opening", Money::Difference(books._balance, books.GetLastWeekNet())),
        MoneyFact("Accounts.Net", Money::Difference(income, costs)),
        MoneyFact("Accounts.LoansReceived", books._lwLoansRecieved),
        MoneyFact("Accounts.LoansRepaid", books._lwLoanRepayements),
        MoneyFact("Accounts.Closing", books._balance),
    });
    // A match counts in last week's figures only once the books have closed after it.
    Root().Set("closed", Localization::Format("Accounts.Closed", Dates::Short(DateManager::GetLastWeeklyProcessDay())));
    _projection.SetClub(club);
}
