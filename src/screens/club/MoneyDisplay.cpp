/*
 * Turns sums of money into the texts, shares and tones that the money cards show. Cash is the
 * common base: the budget note and MoneyFact write their amounts through it, while prices in coins
 * go through Facts::Coins. A PaidButton keeps its price as a property that SetPrice writes and the
 * click handler reads back.
 */
#include "screens/club/MoneyDisplay.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/WarningPopUpList.h"
#include "text/ScriptLocalization.h"

void Figure::SetBudget(int remaining, int budget, std::string_view noteTerm, int allowedOver) const
{
    SetBudgetLeft(remaining, allowedOver);
    // The bar shows what has gone: 30 left of 100 gives a share of 0.3 and a bar at 0.7. An
    // overspent budget has a share of 0, so its bar is simply full.
    Set("used", 1 - ShareOf(remaining, budget));
    Set("note", Localization::Format(noteTerm, Cash(budget - remaining), Cash(budget)));
}

void PaidButton::SetPrice(int coins) const
{
    Set("price", coins);
    Set("detail", Facts::Coins(coins));
}

void PaidButton::OnBuy(std::function<void()> handler) const
{
    // The price is read at the click, so a later SetPrice counts. This only compares it with the
    // balance and takes no coins.
    OnClick([button = *this, handler = std::move(handler)] {
        const int price = button.GetInt("price");
        if (User().CanAfford(price))
            return handler();
        WarningPopUpList::NewWarning(
            {Localization::Text("Money.NotEnoughCoins"),
             Localization::Format("Money.CoinsNeeded", Facts::Coins(price), Facts::Coins(User().GetCoinBalance()))});
    });
}

std::string Cash(int amount)
{
    return Utils::GetFormattedCurrency(amount);
}

Facts::Fact MoneyFact(std::string_view term, int amount)
{
    return {term, Cash(amount), amount < 0 ? Tone::Bad : Tone::Normal};
}

Facts::Fact HealthFact(const Club& club)
{
    constexpr Tone kTones[] = {Tone::Good, Tone::Good, Tone::Caution, Tone::Poor, Tone::Bad};
    const FinanceController& books = club.Finances();
    // Health counts from 1, so the clamp keeps 0 or 6 inside the table.
    return {"Financial Health", books.GetFinancialHealthString(),
            kTones[std::clamp(books._financialHealth, 1, Count(kTones)) - 1]};
}

float ShareOf(int part, int whole)
{
    if (part <= 0)
        return 0;
    // A whole of 0 or less returns 1 here, before the division. The cast keeps 30 of 100 from
    // becoming 0.
    return part >= whole ? 1 : static_cast<float>(part) / whole;
}

std::string ReinvestmentText(const Club& club)
{
    // What a sale adds to the budget: the board's share by the club's health, less the agent's cut of the whole fee.
    const FinanceController& books = club.Finances();
    return Localization::Format("BoardAllowPerOfTransferFee", ToInt(books.GetSaleReinvestmentShare() * 100),
                                books.GetFinancialHealthString(), ToInt(FinanceController::GetAgentRate() * 100));
}

std::string SeasonTicketsText(const Club& club)
{
    const FinanceController& books = club.Finances();
    if (books._seasonTicketSales <= 0 || books._netGateIncome <= 0)
        return "";
    return Localization::Format("Money.SeasonTickets", books._seasonTicketSales);
}
