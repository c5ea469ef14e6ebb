/*
 * Runs the page of the 3D grounds, where one building at a time is in focus. MoveTo changes the
 * focus and keeps the camera, the layout and the building's window together; the arrows, the site
 * buttons and Refresh all go through it. Upgrades and extra shifts are handed to
 * FacilitiesUpgradePopUp, whose signals lead to JobsChanged. The target given to Visit waits in a
 * static member, because the panel that reads it belongs to the scene still to be loaded.
 */
#include "screens/stadium/Stadium_Panel.h"

#include "base/DebugLog.h"
#include "base/Enums.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/stadium/BuildingPlans.h"
#include "game/core/LoadingScene.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "screens/stadium/BuildingWindows.h"
#include "screens/stadium/FacilitiesUpgradePopUp.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

Stadium_Panel::Stadium_Panel() : BasePanel("stadium/Grounds")
{
    OnClick("next", [this] { NextTarget(); });
    OnClick("previous", [this] { PreviousTarget(); });
    for (const Site& site : kSites)
        OnClick("site" + std::to_string(Index(site.target)), [this, &site] { MoveTo(site.target); });
    OnClick("goHome", HomePressed);
    liftBlock.OnClick([this] { UpdateBlocks(ConstructionType::max, 0); });

    // The pop-up must already exist when this panel is constructed.
    auto& popUp = Panel<FacilitiesUpgradePopUp>();
    Listen(popUp.JobStarted, [this] { JobsChanged(); });
    Listen(popUp.JobExpedited, [this] { JobsChanged(); });
}

void Stadium_Panel::Visit(FocusTarget building)
{
    s_firstTarget = building;
    LoadingScene::GoTo(SceneID::Stadium);
}

void Stadium_Panel::HomePressed()
{
    Log::Debug("Go Back");
    LoadingScene::GoTo(SceneID::Hub);
}

void Stadium_Panel::Refresh()
{
    outOfSeasonBlock.SetVisible(false);
    if (!MyClub())
        return;
    UpdateDisplayData();
    UpdateBlocks(ConstructionType::max, 0);
    // The exchange uses up the target asked for in Visit, so a later Refresh opens at the stadium
    // again.
    MoveTo(std::exchange(s_firstTarget, FocusTarget::Stadium));
}

void Stadium_Panel::ActivePanelUpdate()
{
    // The coin balance is read afresh on each update, so spending shows without a signal for it.
    _stadController.Update(Scheduler::FrameTime());
    if (HasUser())
        coins.SetText(FormatNumber(User().GetCoinBalance(), "N0"));
}

void Stadium_Panel::UpdateDisplayData()
{
    const Club& club = *MyClub();
    badge.SetBadge(&club);
    location.SetText(club.GetGroundName());
    // While a stand is closed for works the ground holds the seats that are open; the seating window gives both.
    capacitySmall.SetText(ScriptLocalization::CapacityWithAmount(FormatNumber(club.GetCapacity(true), "#,#")));
    developmentBudgetRemaining.SetText(TransferBudgetLeftText(club.Finances().GetRemainingTransferBudget(true),
                                                              ScriptLocalization::AvailableFundsAmount));
}

// ConstructionType::max with a cost of 0 asks about spending in general, not about one upgrade.
// The lift button is offered only if that general question finds no obstacle, because pressing it
// asks the same question and would otherwise leave the block standing.
void Stadium_Panel::UpdateBlocks(ConstructionType upgradeType, int cost)
{
    const std::optional<std::string> reason = BuildingPlans::SpendingBlock(upgradeType, cost);
    outOfSeasonBlock.SetVisible(reason.has_value());
    outOfSeasonBlockTxt.SetText(reason.value_or(""));
    liftBlock.SetVisible(!BuildingPlans::SpendingBlock(ConstructionType::max, 0));
}

void Stadium_Panel::Step(int direction)
{
    constexpr int kCount = std::size(kSites);
    // Adding kCount keeps the left side of % from going negative: with six sites, one step back
    // from 0 gives (0 - 1 + 6) % 6 = 5. This needs the FocusTarget values of the sites to run from
    // 0 without gaps.
    MoveTo(static_cast<FocusTarget>((static_cast<int>(_activeTarget) + direction + kCount) % kCount));
}

void Stadium_Panel::MoveTo(FocusTarget building)
{
    // Must come before the focus moves, as the controller resets whichever building is in focus;
    // afterwards a preview would be left standing on the old one.
    _stadController.ResetActiveDisplay();
    _activeTarget = building;
    _stadController._camCont.SetFocus(building);
    Root().Set("site", static_cast<int>(building));
    SetActiveDisplay();
}

void Stadium_Panel::SetActiveDisplay()
{
    // Both callers have just reset the models, so the flag has to follow.
    _previewActive = false;
    BuildingWindow::Of(_activeTarget).Show();
}

void Stadium_Panel::PreviewNextRank()
{
    _previewActive = !_previewActive;
    if (_previewActive)
        _stadController.PreviewNextRank();
    else
        _stadController.ResetActiveDisplay();
}

void Stadium_Panel::OnUpgrade(ConstructionType type, int newLevel)
{
    if (!MyClub())
        return;
    const UpgradeOffer offer = UpgradeOffer::For(*MyClub(), type, newLevel);
    auto& popUp = Panel<FacilitiesUpgradePopUp>();
    popUp.SetUpgradeDetails(offer);
    UpdateBlocks(type, offer.cost);
    popUp.BringIn();
}

void Stadium_Panel::OnExpedite(ConstructionType type)
{
    auto& popUp = Panel<FacilitiesUpgradePopUp>();
    popUp.SetExpediteDetails(type);
    UpdateBlocks(type, 0);
    popUp.BringIn();
}

void Stadium_Panel::JobsChanged()
{
    // The focus and the camera stay where they are; only the models, the figures and the window
    // are renewed.
    _stadController.ResetDisplays();
    UpdateDisplayData();
    UpdateBlocks(ConstructionType::max, 0);
    SetActiveDisplay();
}
