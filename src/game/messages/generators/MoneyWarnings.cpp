/*
 * Checks the club's finances against the calendar and posts warnings, requests and advice on set
 * days. Most dates are matched exactly, so the functions count on running once a day: a skipped
 * day loses its message and a second call repeats it. Overspending goes beyond words, as the steps
 * towards the end of a transfer window can shift budgets, cost the user the board's confidence and
 * force a sale. The day counts and requests kept in memory link these steps to the later decision
 * on whether outside money is needed.
 */
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/messages/generators/ClubSituation.h"
#include "game/messages/generators/DailyMessages.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/morale/MoraleManager.h"

namespace {

using enum DayOfWeek;

constexpr int kFinalOverdraftWarning = 3;
constexpr float kConfidenceLostByOverspending = 25;
constexpr int kConfidenceThatAlarmsBoard = 34;
constexpr int kPoorFinancialHealth = 4;

bool IsOverOnWages(const ClubSituation& now)
{
    return now.memory.DaysOverBudget > 0;
}

bool IsOverOnTransfers(const ClubSituation& now)
{
    return now.memory.DaysOverTransferBudget > 0;
}

void WarnOfWageBill(const ClubSituation& now)
{
    if (!IsOverOnWages(now))
        return;
    Post(now.club, MessageType::OverBudget1, OkayOr(ScriptLocalization::Finances));
    now.memory.OverBudgetMessageShown = now.week;
}

void CoverWagesFromTransferBudget(const ClubSituation& now)
{
    // The order matters: the finance call is not even made while wages are within budget. When it
    // succeeds, the month stored below also tells NeedsOutsideMoney that this way out has been
    // used.
    if (!IsOverOnWages(now) || !now.finances.ForceWageBudgetIncreaseWhenOverBudget())
        return;
    now.memory.BudgetChangedRequested = now.month;
    now.memory.BudgetChangedPreviously = 1;
    Post(now.club, MessageType::OverBudget2);
}

void SellIfWorried(const ClubSituation& now)
{
    if (now.finances.ShouldForceSell())
        now.club.ForceSellPlayer();
}

void PressInSummerWindow(const ClubSituation& now, int daysLeft)
{
    // The wage steps come before the return for transfers because each does its own check; below
    // that return they would be lost for a club overspent on wages alone.
    if (daysLeft == 14)
        CoverWagesFromTransferBudget(now);
    if (daysLeft == 7)
        WarnOfWageBill(now);
    if (!IsOverOnTransfers(now))
        return;
    // With a week left, overspending on transfers costs 25 points of confidence twice over, once
    // in the user and once in the finances.
    if (daysLeft == 7) {
        MoraleManager::UpdateBoardConfidenceInYou(-kConfidenceLostByOverspending);
        MoraleManager::UpdateBoardConfidenceInFinances(-kConfidenceLostByOverspending);
        Post(now.club, MessageType::OverBudgetAvailableFunds2, OkayOr(ScriptLocalization::Finances));
    }
    if (daysLeft == 4 && now.finances.ForceTransferBudgetIncreaseWhenOverBudget())
        Post(now.club, MessageType::OverBudgetAvailableFundsReduceWageBudget);
}

void PressInWinterWindow(const ClubSituation& now, int daysLeft)
{
    // Winter reverses the summer order: the warning comes at 14 days and the cover from transfer
    // funds at 7. From 6 days down to the last, a forced sale is considered daily while wages are
    // still over.
    if (daysLeft == 14)
        WarnOfWageBill(now);
    else if (daysLeft == 7)
        CoverWagesFromTransferBudget(now);
    else if (daysLeft < 7 && IsOverOnWages(now))
        SellIfWorried(now);
}

bool IsLastDayOfMonth(Date date)
{
    // Asking whether tomorrow is the 1st copes with every month length: 28 February is the last
    // day in a common year but not in a leap year.
    return date.AddDays(1).Day() == 1;
}

bool NeedsOutsideMoney(const ClubSituation& now)
{
    const FinanceController& finances = now.finances;
    const int spareWages = finances.GetRemainingWageBudget(true);
    // Wages are uncovered only if they are over budget and moving money is no answer, either
    // because it was already requested or because it can't be afforded.
    const bool wagesUncovered =
        spareWages < 0 && (now.memory.BudgetChangedRequested > 0 || !finances.CanAffordWageBudgetIncrease());
    // Overspent fees count only when wages leave little slack. With an average wage of 5,000,
    // spare wages of 8,000 fall short of the 10,000 needed and the fees are uncovered.
    const bool feesUncovered =
        finances.GetRemainingTransferBudget(true) < 0 && spareWages < 2 * finances.GetAveragePlayerWageBill();
    // Any one reason is enough. A higher health value is treated as worse here.
    return wagesUncovered || feesUncovered || finances.GetCurrentFinancialHealth() >= kPoorFinancialHealth;
}

} // namespace

void DailyMessages::WarnOfAdministration(const ClubSituation& now)
{
    if (now.memory.OverdraftWarningsTriggered != kFinalOverdraftWarning || !now.finances.IsOverdrawn())
        return;
    // In a month of 30 days this falls on the 23rd and the rescue offer below on the 29th; with 31
    // days, on the 24th and the 30th.
    if (IsLastDayOfMonth(now.today.AddDays(7))) {
        Post(now.club, MessageType::AdministrationWarning, OkayOr(ScriptLocalization::Raise_Finance));
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::Bankruptlooms);
    }
    if (IsLastDayOfMonth(now.today.AddDays(1))) {
        const FundingOffer rescue = now.user.GetPersonalInvestmentDetails();
        Post(now.club, MessageType::AdministrationWarning2,
             TwoButtons(ScriptLocalization::BtnNo, ScriptLocalization::AGREE,
                        {.param1 = rescue.coinCost, .param2 = rescue.moneyRaised}));
    }
}

// The board's patience runs out as a transfer window draws to its close.
void DailyMessages::WarnOfOverspending(const ClubSituation& now)
{
    if (now.month == August && now.IsOn(Monday, 1, 7)) {
        WarnOfWageBill(now);
        if (IsOverOnTransfers(now))
            Post(now.club, MessageType::OverBudgetAvailableFunds, OkayOr(ScriptLocalization::Finances));
        // Ends the day's work, so a countdown step that falls on this same Monday is not taken.
        return;
    }
    // Both ends count as open, so on closing day the window still passes and daysLeft is 0.
    const auto isOpen = [&](Date start, Date end) { return now.today >= start && now.today <= end; };
    const Date summerEnd = TransferMarket::GetSummerWindowEndDate();
    const Date winterEnd = TransferMarket::GetWinterWindowEndDate();
    const bool summer = isOpen(TransferMarket::GetSummerWindowStartDate(), summerEnd);
    if (!summer && !isOpen(TransferMarket::GetWinterWindowStartDate(), winterEnd))
        return;

    // One of the windows is certain to be open by now, so if it isn't summer the winter end date
    // applies.
    const int daysLeft = (summer ? summerEnd : winterEnd) - now.today;
    summer ? PressInSummerWindow(now, daysLeft) : PressInWinterWindow(now, daysLeft);
    // Covers the last three days of either window, with 2, 1 and 0 days left.
    if (daysLeft <= 2 && IsOverOnTransfers(now))
        SellIfWorried(now);
}

void DailyMessages::WarnOfPoorFinances(const ClubSituation& now)
{
    if (IsOneOf(now.month, June, December) && now.IsOn(Monday, 12, 18) &&
        now.finances.GetFinancialConfidence() <= kConfidenceThatAlarmsBoard)
        Post(now.club, MessageType::BoardFinancespoor, OkayOr(ScriptLocalization::Raise_Finance));
}

void DailyMessages::SuggestInvestment(const ClubSituation& now)
{
    const bool boardMeets =
        (now.month == August && now.IsOn(Tuesday, 8, 14)) || (now.month == January && now.IsOn(Tuesday, 22, 28));
    // A fanbase of 20,000 makes 200,000 comfortable in tier 1 and 100,000 in any other tier.
    const int comfortableBalance = now.club._fanbase * (now.club._tier == 1 ? 10 : 5);
    // A low balance alone is not enough; NeedsOutsideMoney must also find a hole that the club
    // can't fill from its own budgets.
    if (boardMeets && !now.user.IsChairman() && now.finances._balance < comfortableBalance && NeedsOutsideMoney(now))
        Post(now.club, MessageType::BoardInvestmentReq, NoOrYes());
}

void DailyMessages::UrgeImprovements(const ClubSituation& now)
{
    if (now.user.IsChairman() || now.month != September || !now.IsOn(Tuesday, 12, 18))
        return;
    if (now.club.CanAffordUpgrade() && !now.IsBuilding()) {
        Post(now.club, MessageType::Boardurgesimprovements,
             OkayOr(ScriptLocalization::SeeFacilities, {.param1 = now.finances.GetRemainingTransferBudget(true)}));
    }
}

void DailyMessages::SuggestLowerPrices(const ClubSituation& now)
{
    const GatePriceEnum price = now.user.GatePrice();
    if (now.month != October || !now.IsOn(Tuesday, 25) || price <= GatePriceEnum::Default || !now.HasEmptySeats())
        return;
    // Nothing is said when the present price is already the optimal one. Otherwise the index of
    // the suggested price travels with the message.
    if (const GatePriceEnum best = now.club.GetOptimalTicketPrice(); best != price) {
        Post(now.Holder(StaffType::CommercialManager), MessageType::LowerPricesRequest,
             NotNowOr(ScriptLocalization::BtnYes, {.param1 = Index(best)}));
    }
}
