/*
 * Shows one stadium tier at a time, in the 3D view and in figures, and passes the chosen one on to
 * be paid for. previewTier holds the choice, and ShowTier is where it changes, so model, texts and
 * buttons stay in step. Leaving by either way puts the real stadium back in the view.
 */
#include "screens/stadium/StadiumUpgrade_Popup.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/stadium/BuildingPlans.h"
#include "game/clubs/stadium/UpgradeOffer.h"
#include "game/core/World.h"
#include "screens/stadium/BuildingWindows.h"
#include "screens/stadium/Stadium_Panel.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace Terms = ScriptLocalization;

StadiumUpgrade_Popup::StadiumUpgrade_Popup() : BasePanel("stadium/NewStadium")
{
    _tier.OnStep([this](int steps) { ShowTier(previewTier + steps); });
    _upgradeBtn.OnClick([this] { PurchasePressed(); });
}

void StadiumUpgrade_Popup::Refresh()
{
    // Opens on the tier after the present one; ShowTier pulls this back if it is not on offer.
    if (MyClub())
        ShowTier(MyClub()->GetStadiumTier() + 1);
}

void StadiumUpgrade_Popup::OnBack()
{
    if (const Club* club = MyClub())
        Panel<Stadium_Panel>()._stadController.SetStadiumLevel(club->GetStadiumTier(), club->GetSeatingTier());
    Panel<SeatingWindow>().Show();
}

void StadiumUpgrade_Popup::ShowTier(int tier)
{
    if (!MyClub())
        return;
    const Club& club = *MyClub();
    const int highest = BuildingPlans::HighestTierOnOffer(club);
    // The clamp comes first, since all that follows reads previewTier. For a club at tier 2 with 4
    // as the highest, the window opens on 3 and steps from 2 to 4.
    previewTier = Clamp(tier, 1, highest);
    Panel<Stadium_Panel>()._stadController.SetStadiumLevel(previewTier, 1);

    Root().Set("title", Terms::DevelopNewLevelStadium(previewTier));
    _tier.SetText(Terms::UpgradeStadiumToLevel(previewTier));
    _tier.AllowSteps(club.GetStadiumTier() < previewTier, previewTier < highest);
    _startingCapacity.SetText(FormatNumber(Club::GetCapacity(previewTier, 1), "#,#"));
    _maxCapacity.SetText(FormatNumber(Club::GetCapacity(previewTier, Club::GetMaxSeatingTier()), "#,#"));
    _ticketDemand.SetText(FormatNumber(club.GetTicketDemand(), "N0"));
    _fanbaseIncrease.SetText(FormatPercent(BuildingPlans::PromisedFanbaseIncrease(club, previewTier)));
    ShowPrice(club);
}

void StadiumUpgrade_Popup::ShowPrice(const Club& club) const
{
    // The club's own tier can be paged to as well, but has no time or price and a disabled button.
    // A refused larger tier hides the button and shows the reason instead.
    const bool bigger = previewTier > club.GetStadiumTier();
    const UpgradeOffer offer = UpgradeOffer::For(club, ConstructionType::stadium, previewTier);
    const bool refused = bigger && !offer.CanFinanceUpgrade();
    const bool inDebt = UserMsgData().StadiumConstructionPaymentDaysRemaining > 0;
    // In whole weeks, as every other building time of the grounds is given.
    constexpr int kDaysInAWeek = 7;
    _timeText.SetText(bigger
                          ? Localization::Format("Grounds.Weeks",
                                                 BuildingPlans::Days(club, offer.upgrade, previewTier) / kDaysInAWeek)
                          : Terms::NotApplicable());
    _price.SetText(bigger ? FormatNumber(offer._coinCost, "#,#") : Terms::NotApplicable());
    _upgradeBtn.SetEnabled(bigger);
    _upgradeBtn.SetVisible(!refused);
    _refusal.SetVisible(refused);
    _refusal.SetText(Localization::Text(inDebt ? "Grounds.InstalmentsRunning" : "Grounds.ShareTooGreat"));
}

void StadiumUpgrade_Popup::PurchasePressed()
{
    // Takes the preview down and brings the seating window back first, so that these are what lies
    // behind the payment pop-up.
    OnBack();
    Panel<Stadium_Panel>().OnUpgrade(ConstructionType::stadium, previewTier);
}
