/*
 * Registers the money, board and fan panels with a hub scene. Each Add puts a panel into a group,
 * and the calls chained to it name the screens that lead to it and its place among the tabs.
 */
#include "screens/club/MoneyPanels.h"

#include "screens/club/BudgetsPanel.h"
#include "screens/club/CommercialPanels.h"
#include "screens/club/FinancesPanel.h"
#include "screens/club/MatchdayRevenuePanel.h"
#include "screens/club/RaiseFinanceScreenUtil.h"
#include "ui/PanelManager.h"

void AddMoneyPanels(PanelManager& scene)
{
    if (!scene.IsHub())
        return;
    // Shows ties a page to a Screen, which is how a request naming that Screen finds it.
    scene.Add<FinancesPanel>(Groups::Pages).Shows(Screen::Finances).Tab({Area::Finances, "Finances.Tab", 10});
    scene.Add<FinancialBreakdown_Panel>(Groups::Pages)
        .Shows(Screen::FinancialBreakdown)
        .Tab({Area::Finances, "Accounts.Title", 20});
    scene.Add<BudgetsPanel>(Groups::Pages).Shows(Screen::Budgets).Tab({Area::Finances, "Budgets", 30});
    scene.Add<CommercialSponsorshipPanel>(Groups::Pages).Tab({Area::Finances, "Sponsors.Title", 40});
    scene.Add<StadiumAdvertisingPanel>(Groups::Pages).Tab({Area::Finances, "Advertising.Tab", 50});
    scene.Add<RaiseFinanceScreenUtil>(Groups::Pages)
        .Shows(Screen::RaiseFinance)
        .Tab({Area::Finances, "Raise Finance", 60});
    // The investors belong to the finance area but get no tab title, unlike the pages around them.
    scene.Add<InvestmentPanel>(Groups::Pages).Shows(Screen::Investors).In(Area::Finances);
    scene.Add<BoardOfDirectorsPanel>(Groups::Pages).Shows(Screen::Board).Tab({Area::Club, "Hub.Board", 20});
    // Two screens lead to this one page.
    scene.Add<MatchdayRevenuePanel>(Groups::Pages)
        .Shows(Screen::Fans)
        .Shows(Screen::CommercialOverview)
        .Tab({Area::Club, "Hub.Fans", 30});
    scene.Add<SetTicketPricePopUp>(Groups::PopUps).Shows(Screen::TicketPrice);
    // No Screen is tied to this pop-up here, unlike its two neighbours.
    scene.Add<BudgetIncreasePopUp>(Groups::PopUps);
    scene.Add<NotEnoughFundsPopUp>(Groups::Questions).Shows(Screen::NotEnoughFunds);
}
