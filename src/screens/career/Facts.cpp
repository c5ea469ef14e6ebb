#include "screens/career/Facts.h"

#include "base/Format.h"
#include "game/career/jobs/JobProspect.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Utils.h"
#include "text/Localization.h"

#include <algorithm>

namespace {

constexpr Tone kHealthTones[] = {Tone::Good, Tone::Good, Tone::Caution, Tone::Poor, Tone::Bad};

} // namespace

void Facts::SetFacts(const List& facts)
{
    SetListData(facts, [](Text& row, const Fact& fact) {
        row.Set("caption", Localization::Text(fact.term));
        row.SetText(fact.text);
        row.SetTone(fact.tone);
    });
}

std::string Facts::Coins(int amount)
{
    return Localization::Format("Career.Coins", FormatNumber(amount, "N0"));
}

Facts::List Facts::OfBoard(const Club& club)
{
    // Before a ball is kicked the table is only in the order of names, so it ranks nobody.
    const bool started = club.GetLeagueInfo().played > 0;
    const bool behind = started && club._leagueRank > club._expectedRank;
    return {{"Overview.Target", club.GetExpectedFinishAsString()},
            {"Overview.Position", started ? club.GetCurrentPositionString() : Localization::Text("Targets.NoGamesYet"),
             !started ? Tone::Normal
             : behind ? Tone::Poor
                      : Tone::Good},
            {"Overview.Style", Utils::GetPlayingStyleString(club._playingStyle)},
            {"Overview.Owners", club.GetBoardTypeString()},
            {"Overview.Board", club.GetBoardStyleString()}};
}

Facts::Fact Facts::BudgetLeft(std::string_view leftTerm, std::string_view overspentTerm, int left)
{
    if (left < 0)
        return {overspentTerm, Utils::GetFormattedCurrency(-std::int64_t{left}), Tone::Bad};
    return {leftTerm, Utils::GetFormattedCurrency(left)};
}

Facts::List Facts::OfMoney(const Club& club, const JobProspect& job)
{
    using Utils::GetFormattedCurrency;
    const FinanceController& books = club.Finances();
    List facts = {
        {"Overview.Health", books.GetFinancialHealthString(),
         kHealthTones[std::clamp(books._financialHealth, 1, ::Count(kHealthTones)) - 1]},
        {"Overview.Balance", GetFormattedCurrency(books._balance), books._balance < 0 ? Tone::Bad : Tone::Normal},
        BudgetLeft("Overview.Funds", "Budget.FundsOverspent", job.availableFunds),
        {"Overview.WageBudget", GetFormattedCurrency(job.weeklyWageBudget)}};
    // The bill counts the share the club still pays of players it has lent out, which the players' own line leaves
    // out; it is named here so that the lines add up to the bill.
    if (job.weeklyLentOutWages > 0)
        facts.push_back({"Overview.LentOutWages", GetFormattedCurrency(job.weeklyLentOutWages)});
    facts.push_back({"Overview.StaffWages", GetFormattedCurrency(job.weeklyStaffWages)});
    facts.push_back({"Overview.WageBill", GetFormattedCurrency(job.weeklyWageBill)});
    // The budget pays the whole bill, so what is left of it reads the same, and warns the same, at any club.
    facts.push_back(BudgetLeft("Budgets.WagesLeft", "Budget.WagesOverspent", job.WeeklyWageBudgetLeft()));
    return facts;
}

Facts::List Facts::OfPay(const JobProspect& job)
{
    return {{"Overview.Salary", Coins(job.monthWage)},
            {"Overview.WinBonus", Coins(job.winBonus)},
            {"Overview.TargetBonus", Coins(job.hitTargetBonus)},
            {"Overview.SigningOn", Coins(job.signingOnBonus)}};
}
