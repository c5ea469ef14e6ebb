#include "screens/career/UpgradesPanel.h"

#include "base/Enums.h"
#include "game/calendar/diary/DiaryManager.h"
#include "game/career/ClubActivities.h"
#include "game/messages/WarningPopUpList.h"
#include "platform/Permissions.h"
#include "screens/career/ClubWidgets.h"
#include "text/ScriptLocalization.h"

namespace {

using PurchaseID = StoreManager::PurchaseID;

struct OfferIcon {
    PurchaseID id;
    const char* icon;
};

constexpr OfferIcon kIcons[] = {
    {PurchaseID::LuxuryRetreat, "beach_access"},  {PurchaseID::MoraleCamp, "emoji_people"},
    {PurchaseID::FitnessCamp, "spa"},             {PurchaseID::ManagerAwayTrip, "flight_takeoff"},
    {PurchaseID::SquadRehabilitation, "healing"}, {PurchaseID::ClubRepBoost, "campaign"},
    {PurchaseID::TicketSalesBoost, "local_activity"},
};

} // namespace

UpgradesPanel::UpgradesPanel() : BasePanel("career/Activities")
{
    OnClick("freeCoins", OnFreeCoins);
    investmentButton.OnClick([] { Presenter::Current().Open({.screen = Screen::Investors}); });
    RefreshOn(DiaryManager::DiaryChanged);
    RefreshOn(StoreManager::PurchaseMade);
}

void UpgradesPanel::Refresh()
{
    investmentButton.SetEnabled(ClubActivities::CanSeekInvestment());
    _offers.SetListData(ClubActivities::OfferedToday(), [](Button& tile, PurchaseID id) {
        const StoreManager::CurrencyPurchase offer = StoreManager::GetPurchaseData(id);
        tile.SetText(offer._name);
        tile.SetIcon(FindRow(kIcons, &OfferIcon::id, id)->icon);
        tile.Set("about", offer._description);
        tile.Set("price", Facts::Coins(offer.GetPrice()));
        tile.OnClick([id] { Presenter::Current().Open({.screen = Screen::Purchase, .value = Index(id)}); });
    });
}

void UpgradesPanel::OnFreeCoins()
{
    if (Permissions::HasStorage())
        Presenter::Current().Open({.screen = Screen::EarnCoins});
    else
        WarningPopUpList::NewWarning({ScriptLocalization::Permissions(), ScriptLocalization::AdsDisabled()});
}
