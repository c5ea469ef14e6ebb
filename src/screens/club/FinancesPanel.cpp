#include "screens/club/FinancesPanel.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/Money.h"
#include "game/core/World.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

struct Revenue {
    const char* term;
    int thisSeason;
    int lastSeason;
    bool lastSeasonKept = true;
};

/// Nothing to compare with gives no chip at all, rather than an empty one that looks as if it could be pressed.
std::string Change(const Revenue& revenue)
{
    if (revenue.lastSeason == 0)
        return "";
    const double rise = static_cast<double>(revenue.thisSeason) - revenue.lastSeason;
    return FormatPercent(ToInt(rise * 100 / revenue.lastSeason));
}

} // namespace

FinancesPanel::FinancesPanel() : ClubPage("club/Finances")
{
    OnClick("commercialManager", OnClubFanbase);
    RefreshOn(SetTicketPricePopUp::ticketPriceChanged);
}

void FinancesPanel::Show(Club& club)
{
    const FinanceController& books = club.Finances();
    balanceTextCol.SetAmount(books._balance);
    // How last week's books moved the balance, loans included. Money that comes in between two weeks' books, an
    // investor's, goes into the bank at once and is no part of it.
    const int lastWeek = books.GetLastWeekNet();
    balanceTextCol.Set("note", Localization::Format("Finances.LastWeek", (lastWeek > 0 ? "+" : "") + Cash(lastWeek)));
    netTextCol.SetAmount(books.GetAnnualNet());
    netTextCol.Set("note", Localization::Format("Finances.OnRevenue", Cash(books.GetAnnualRevenue())));
    wageBudgetTextCol.SetBudget(books.GetRemainingWageBudget(true), books.GetWeeklyWageBudget(), "Budgets.WagesUsed",
                                MyClub()->GetWageOverspendAllowed());
    transferBudgetTextCol.SetBudget(books.GetRemainingTransferBudget(true), books._transferBudget, "Budgets.FundsUsed",
                                    MyClub()->GetTransferOverspendAllowed());
    ShowRevenue(books);

    User().IsChairman() ? boardAvatar.SetUser() : boardAvatar.SetBoard(&club);
    boardConfidence.SetConfidence(
        ToInt(User().IsChairman() ? UserMorale().boardConfidenceInFinances : UserMorale().boardConfidenceInYou));
    _standing.SetFacts({
        HealthFact(club),
        {"Finances.WageShare", WageShareText(books)},
        MoneyFact("Finances.TransferDealings", books.GetTransferProfitLoss()),
    });
    _tickets.SetClub(club);
}

std::string FinancesPanel::WageShareText(const Ledger& books)
{
    return books.GetAnnualRevenue() == 0 ? "–" : FormatPercent(books.GetFinancialFairPlay());
}

void FinancesPanel::ShowRevenue(const FinanceController& books)
{
    std::vector<Revenue> kinds = {
        {"Accounts.Gate", books._netGateIncome, books._lastYearsGateReceipts},
        {"Accounts.Merchandise", books._netMerchIncome, books._lastYearsMerchandiseRevenue},
        {"Accounts.Commercial", books._netCommercialIncome, books._lastYearsCommercialSalesRevenue},
        {"Accounts.Competitions", books._netCompetitionIncome, books._lastYearsCompetitionIncome},
        {"Accounts.Sponsorship", books._netSponsorshipIncome, books._lastYearsSponsorshipRevenue},
    };
    // Fees received and money from outside, an investor's, count in the season's revenue too: a row each once there
    // is some, as the books keep no last season's figure for them.
    for (const Revenue extra : {Revenue{"Accounts.TransferFees", books._netTransferFeesIncome, 0, false},
                                Revenue{"Accounts.Other", books._netOtherIncome, 0, false}}) {
        if (extra.thisSeason != 0)
            kinds.push_back(extra);
    }
    // Television money comes in week by week: the list counts what has been received, so that its rows add up to the
    // season's revenue, and the whole season's deal stands apart beneath it.
    kinds.insert(kinds.begin() + 5, {"Accounts.Tv", books._netTVIncome, books._lastYearsTVRevenue});
    int largest = 0;
    for (const Revenue& kind : kinds)
        largest = std::max({largest, kind.thisSeason, kind.lastSeason});
    // Before the books hold a whole season, last season's takings are not known rather than nothing.
    const bool noSeasonYet = std::all_of(
        kinds.begin(), kinds.end(), [](const Revenue& kind) { return !kind.lastSeasonKept || kind.lastSeason == 0; });
    _revenue.SetListData(kinds, [largest, noSeasonYet](const Text& row, const Revenue& kind) {
        row.Set("caption", Localization::Text(kind.term));
        row.SetText(Cash(kind.thisSeason));
        row.Set("before", ScriptLocalization::PreviousYearAmount(
                              noSeasonYet || !kind.lastSeasonKept ? "–" : Cash(kind.lastSeason)));
        row.Set("change", Change(kind));
        row.Set("share", ShareOf(kind.thisSeason, largest));
        row.Set("shareBefore", ShareOf(kind.lastSeason, largest));
        row.SetTone(kind.lastSeason != 0 && kind.thisSeason >= kind.lastSeason ? Tone::Good : Tone::Quiet);
    });
    tvDealText.SetText(Localization::Format("Finances.TvDeal", Cash(ToInt(books._tvMoney))));
}

void FinancesPanel::OnClubFanbase()
{
    if (!MyClub())
        return;
    Staff* seller = MyClub()->GetStaffMember(StaffType::CommercialManager);
    if (seller && Presenter::Current().Has(Screen::OwnStaff))
        Presenter::Current().Open({.screen = Screen::OwnStaff, .staff = seller});
    else
        Presenter::Current().Open({.screen = Screen::StaffList});
}
