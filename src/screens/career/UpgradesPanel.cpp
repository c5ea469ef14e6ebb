/*
 * The page lists what coins can buy for the club today, and leads to investors and to earning
 * coins. Its contents are read afresh in Refresh, which the diary and the store both trigger.
 */
#include "screens/career/UpgradesPanel.h"

#include "game/calendar/diary/DiaryManager.h"
#include "game/career/ClubActivities.h"
#include "game/messages/WarningPopUpList.h"
#include "platform/Permissions.h"
#include "screens/season/PurchasePopup.h"
#include "text/ScriptLocalization.h"

UpgradesPanel::UpgradesPanel() : BasePanel("career/Activities")
{
    OnClick("freeCoins", OnFreeCoins);
    investmentButton.OnClick([] { Presenter::Current().Open({.screen = Screen::Investors}); });
    // Without these two the page would go on showing its old offers after a purchase or a change
    // in the diary.
    RefreshOn(DiaryManager::DiaryChanged);
    RefreshOn(StoreManager::PurchaseMade);
}

void UpgradesPanel::Refresh()
{
    investmentButton.SetEnabled(ClubActivities::CanSeekInvestment());
    PurchasePopup_Button(Find("publicRelations")).SetOffer(StoreManager::PurchaseID::PRCampaign);
    _offers.SetListData(ClubActivities::OfferedToday(), [](const Button& tile, StoreManager::PurchaseID id) {
        PurchasePopup_Button(tile).SetOffer(id);
    });
}

void UpgradesPanel::OnFreeCoins()
{
    // The permission is asked about at each click, so one granted in the meantime counts at once.
    if (Permissions::HasStorage())
        Presenter::Current().Open({.screen = Screen::EarnCoins});
    else
        WarningPopUpList::NewWarning({ScriptLocalization::Permissions(), ScriptLocalization::AdsDisabled()});
}
