/*
 * Fills the transfers landing page and the rows of its list of past moves. The constructor wires
 * the buttons once; Refresh then lists the moves and shows the window's state, and goes on to fees
 * and budgets only when the user has a club. SetHistory writes the whole of a row from one record,
 * with fallbacks where the player or a club is null. When the page has come in, the market panel
 * is requested ahead of its first use.
 */
#include "screens/transfers/TransferMarketMain_Panel.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/squad/dealings/PlayerApproach.h"
#include "game/squad/market/TransferMarket.h"
#include "screens/Links.h"
#include "screens/club/MoneyDisplay.h"
#include "screens/squad/ScoutPanels.h"
#include "screens/transfers/TransferMarket_Panel.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

using Utils::GetFormattedCurrency;

void TransferEntryListItem::SetHistory(const TransferHistory& transfer) const
{
    // The player may be null. The avatar, name and role then come from the copies in the record,
    // while nation and age go blank and the rating turns transparent.
    Player* player = transfer.player;
    _avatar.SetFromSeed(player ? player->_avatarID : transfer.playerAvatar);
    // The clothes are those of the club he joined; a move to no club gives grey and white.
    _avatar.SetPlayerClothes(1, Utils::HexToColor(transfer.to ? transfer.to->_color1 : "808080"),
                             Utils::HexToColor(transfer.to ? transfer.to->_color2 : "FFFFFF"));
    _name.SetText(player ? player->_playerName : transfer.playerName);
    Put("role", player ? player->GetRoleString() : transfer.playerRole);
    _nation.SetText(player ? Utils::GetNationality(player->_countryID) : "");
    _age.SetText(player ? ScriptLocalization::Aged() + " " + std::to_string(player->GetAge()) : "");
    _rating.SetOpacity(player ? 1 : 0);
    _rating.SetRating(player ? player->GetRoundedOverallRating() : 0);

    // The side serves as the key of the name and, with "Badge" added, of the badge: "from" fills
    // "from" and "fromBadge".
    for (const auto& [side, club] : {std::pair("from", transfer.from), std::pair("to", transfer.to)}) {
        Put(side, club ? club->_clubName : ScriptLocalization::FreeAgent());
        ClubBadge(Find(std::string(side) + "Badge")).SetBadge(club);
    }
    Put("date", Dates::Medium(transfer.timeStamp));
    // A negative fee marks a loan. Zero is not negative, so it is still written as a sum of money.
    Put("fee", transfer.fee < 0 ? ScriptLocalization::Loan() : GetFormattedCurrency(transfer.fee));
    // The click handler dereferences the pointer, so a row may be tappable only when it has a
    // player.
    Set("tappable", player != nullptr);
    OnClick([player] { Links::OpenPlayer(*player); });
}

TransferMarketMain_Panel::TransferMarketMain_Panel() : BasePanel("transfers/Overview")
{
    // The handler keeps its own copy of the request, because it runs after the constructor's
    // temporaries are gone.
    const auto lead = [this](const char* button, ScreenRequest request) {
        OnClick(button, [request] { Presenter::Current().Open(request); });
    };
    lead("market", {.screen = Screen::TransferMarket});
    // The market's Prepare reads value2 as a status and selects it in the filter before searching.
    lead("listed", {.screen = Screen::TransferMarket, .value2 = Index(PlayerFilterStatus::Listed)});
    lead("free", {.screen = Screen::TransferMarket, .value2 = Index(PlayerFilterStatus::Free)});
    OnClick("scouts", [] { Panel<ScoutHubPanel>().BringIn(); });
    OnClick("rules", [] {
        // The club and league are looked up at the tap, not when the page is built. Without
        // either, the tap does nothing.
        if (MyClub() && MyClub()->GetCurrentLeague())
            Presenter::Current().Open({.screen = Screen::TransferRules, .text = MyClub()->GetCurrentLeague()->_compID});
    });
}

void TransferMarketMain_Panel::Refresh()
{
    _history.SetListData(TransferMarket::GetTransferHistory(), std::mem_fn(&TransferEntryListItem::SetHistory));
    ShowWindow();
    // Everything above works without a club; everything below dereferences it.
    if (!MyClub())
        return;
    const Figures page = Root();
    const TransferMarket::SeasonFees fees = TransferMarket::GetSeasonFees();
    page.Put("paid", GetFormattedCurrency(fees.paid));
    page.Put("received", GetFormattedCurrency(fees.received));
    ProfitLossTextColour(Find("funds"))
        .SetBudgetLeft(MyClub()->Finances().GetRemainingTransferBudget(true), MyClub()->GetTransferOverspendAllowed());
    ProfitLossTextColour(Find("wages"))
        .SetBudgetLeft(MyClub()->Finances().GetRemainingWageBudget(true), MyClub()->GetWageOverspendAllowed());
    Text(Find("reinvestment")).SetText(ReinvestmentText(*MyClub()));
}

void TransferMarketMain_Panel::BringInCompleteEvent()
{
    // The market is the likeliest next page and the slowest to build, so it is made while this one is being read.
    Panel<TransferMarket_Panel>();
}

void TransferMarketMain_Panel::ShowWindow() const
{
    const bool open = TransferMarket::IsOpen();
    const Text state = Find("window");
    state.SetText(Localization::Text(open ? "Market.WindowOpen" : "Market.WindowShut"));
    state.SetTone(open ? Tone::Good : Tone::Caution);
    Text(Find("windowDate")).SetText(PlayerApproach::WindowNote());
}
