/*
 * Fills the hub's page about the grounds: a heading with date, name and badge, an offer of extra
 * shifts on a stadium job, and a card for each entry of kSites. Refresh carries the data to the
 * screen and starts from MyClub(), which may be null. It runs again when a job starts, when the
 * date changes and after the extra shifts are bought. A card gives prices only while no job runs
 * on its building. Pressing a card loads the 3D grounds at that building, whereas the facilities
 * button opens the payment pop-up over this page.
 */
#include "screens/stadium/StadiumFacilities_Panel.h"

#include "game/calendar/DateManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/stadium/BuildingPlans.h"
#include "game/clubs/stadium/ConstructionJob.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"
#include "screens/stadium/FacilitiesUpgradePopUp.h"
#include "screens/stadium/Stadium_Panel.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

namespace Terms = ScriptLocalization;
using Utils::GetFormattedCurrency;

namespace {

using Lines = std::vector<std::string>;

/// The next seating step or, when there is none left, the next stadium.
Lines StadiumDisplay(const Club& club)
{
    const int open = club.GetCapacity(true);
    const int full = club.GetCapacity(false);
    Lines lines = {open < full ? Localization::Format("Grounds.CapacityDuringWorks", FormatNumber(open, "#,#"),
                                                      FormatNumber(full, "#,#"))
                               : Terms::CurrentCapacityAmount(FormatNumber(open, "#,#"))};
    // The sum starts from the full capacity, so closed stands do not lower it: 20,000 seats in
    // all, 17,000 of them open, and a step of 2,000 give "22,000 (+2,000)".
    if (const auto seating = club.CanUpgradeSeating()) {
        // The ground's size after the next step, with the seats that step adds beside it.
        lines.push_back(Terms::NewCapacityAmount(FormatNumber(full + seating->extraSeats, "#,#") + " (+" +
                                                 FormatNumber(seating->extraSeats, "#,#") + ")"));
        lines.push_back(
            Terms::UpgradeCostAmount(GetFormattedCurrency(club.GetSeatingUpgradeCost(club.GetSeatingTier() + 1))));
    } else if (club.CanUpgradeStadium()) {
        // A new stadium is quoted at seating tier 1, the state it opens in, and is priced in
        // coins. With neither step on offer, the card keeps the capacity line alone.
        const int tier = club.GetStadiumTier() + 1;
        const int coins = UpgradeOffer::For(club, ConstructionType::stadium, tier)._coinCost;
        lines.push_back(Terms::NewCapacityAmount(FormatNumber(Club::GetCapacity(tier, 1), "#,#")));
        lines.push_back(Terms::UpgradeCostAmount(Localization::Format("Career.Coins", FormatNumber(coins, "#,#"))));
    }
    return lines;
}

// The price of the next level comes last, after any rating or revenue. At the top level `next`
// puts the fully upgraded text in its place, so a cost worked out for a level past the top is not
// shown. The stadium does not go through `next`, since it has two kinds of step.
Lines Prices(const Club& club, ConstructionType type)
{
    const int level = BuildingPlans::Level(club, type);
    const int cost = BuildingPlans::Cost(club, type, level + 1);
    const auto next = [&](std::string price) {
        return level < BuildingPlans::TopLevel(type) ? price : Terms::FullyUpgraded();
    };
    switch (type) {
        using enum ConstructionType;
    case stadium: return StadiumDisplay(club);
    case facilities:
        return {club.GetStadiumFacilitiesRatingString(true),
                Terms::CurrentAverageRevPerHeadAmount(GetFormattedCurrency(ToInt(club.GetMatchdayRevenuePerHead()))),
                next(Terms::CostUpgradeFacilities(FormatNumber(cost, "N0")))};
    case trainingGround:
        return {club.GetTrainingGroundRatingString(true),
                next(Terms::CostUpgradeTrainingGround(GetFormattedCurrency(cost)))};
    case academy:
        return {club.GetAcademyRatingString(true), next(Terms::CostUpgradeAcademy(GetFormattedCurrency(cost)))};
    default: return {next(Localization::Format("Grounds.NextLevel", GetFormattedCurrency(cost)))};
    }
}

/// The card prices the next level, and says so where that level is not yet to be had, as the building's window does.
Lines Summary(const Club& club, ConstructionType type)
{
    Lines lines = Prices(club, type);
    const std::optional<std::string> obstacle =
        type == ConstructionType::stadium ? std::nullopt : BuildingPlans::Obstacle(club, type);
    // A building at its top level has no next step to obstruct: level 3 of 5 gets the line, level
    // 5 of 5 does not.
    if (obstacle && BuildingPlans::Level(club, type) < BuildingPlans::TopLevel(type))
        lines.push_back(*obstacle);
    return lines;
}

} // namespace

// Without a club the date is still set and the name emptied, while the rating and the badge are
// left as they were.
void FacilitiesSnapshot::RefeshPanel() const
{
    const Club* club = MyClub();
    gameDate.SetText(Dates::Long(DateManager::GetDate()));
    teamName.SetText(club ? club->_clubName : "");
    if (!club)
        return;
    reputationCol.SetRating(ToInt(club->GetClubAttractiveness()));
    clubBadge.SetBadge(club);
}

// Keeps a share in the job, because Expedite_Pressed looks at it again when the button is pressed.
// A job without a price leaves the button in view but disabled.
void StadiumConstructionView::UpdateStatus(std::shared_ptr<ConstructionJob> activeJob)
{
    _activeJob = std::move(activeJob);
    _expediteButton.SetVisible(_activeJob != nullptr);
    if (!_activeJob)
        return;
    // The extra shifts are priced by the days of work left, as in the pop-up; once bought, the button has no price.
    const std::optional<int> price = BuildingPlans::ExpeditePrice(*_activeJob);
    _expediteButton.SetEnabled(price.has_value());
    if (price)
        _expediteButton.SetPrice(*price);
    else
        _expediteButton.Set("detail", "");
}

bool StadiumConstructionView::Expedite_Pressed() const
{
    // A job marked as expedited is turned away before the store is reached.
    if (!_activeJob || _activeJob->_expedited)
        return false;
    return StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(StoreManager::PurchaseID::StadiumExpedite));
}

StadiumFacilities_Panel::StadiumFacilities_Panel() : BasePanel("stadium/Summary")
{
    OnClick("visit", [] { Stadium_Panel::Visit(FocusTarget::Stadium); });
    _upgradeButton.OnClick([this] { OnUpgradeFacilities(); });
    _stadiumWorks._expediteButton.OnBuy([this] {
        if (_stadiumWorks.Expedite_Pressed())
            Refresh();
    });
    RefreshOn(Panel<FacilitiesUpgradePopUp>().JobStarted);
    RefreshOn(DateManager::DateChanged);
}

void StadiumFacilities_Panel::Refresh()
{
    _snapshot.RefeshPanel();
    const Club* club = MyClub();
    _upgradeButton.SetVisible(club && BuildingPlans::CanStart(*club, ConstructionType::facilities));
    // This has to come before the early return: the null job is what hides the offer when there is
    // no club.
    _stadiumWorks.UpdateStatus(club ? BuildingPlans::RunningJob(*club, ConstructionType::stadium) : nullptr);
    if (!club)
        return _buildings.ClearList();
    location.SetText(club->GetGroundName());
    // While a stand is closed for works the ground holds the seats that are open; the stadium's card gives both.
    capacitySmall.SetText(Terms::CapacityAmount(FormatNumber(club->GetCapacity(true), "#,#")));
    developmentBudgetRemaining.SetText(
        TransferBudgetLeftText(club->Finances().GetRemainingTransferBudget(true), Terms::AvailableFundsAmount));
    _buildings.Show(std::size(kSites), [club](BuildingCard& card, int i) { ShowBuilding(card, *club, kSites[i]); });
}

void StadiumFacilities_Panel::ShowBuilding(const BuildingCard& card, const Club& club, const Site& site)
{
    const int level = BuildingPlans::Level(club, site.type);
    // The stadium's card asks for its job in a way of its own, and the answer may be of a type
    // other than stadium; the progress bar below allows for that.
    const auto job = site.type == ConstructionType::stadium ? BuildingPlans::RunningStadiumJob(club)
                                                            : BuildingPlans::RunningJob(club, site.type);
    card.SetText(Localization::Text(site.term));
    card.Set("level", Localization::Format("Grounds.Level", level));
    card.Set("lines", job ? Lines() : Summary(club, site.type));
    card.levels.Set("count", BuildingPlans::TopLevel(site.type));
    // A level under way is marked only when the job is of the card's own type, since otherwise
    // _newLevel does not count this building's levels. The 0 marks none.
    card.levels.SetProgress(level, job && job->_jobType == site.type ? job->_newLevel : 0);
    card.construction.Show(job.get());
    // The handler is called long after this method has returned. It can hold `site` by reference
    // because the entries of kSites last as long as the program.
    card.OnClick([&site] { Stadium_Panel::Visit(site.target); });
    StadiumController::Portray(card.picture, club, site.target);
}

void StadiumFacilities_Panel::OnUpgradeFacilities()
{
    const Club* club = MyClub();
    if (!club)
        return;
    auto& popUp = Panel<FacilitiesUpgradePopUp>();
    // The offer goes in before the pop-up opens. No job starts here; JobStarted brings the panel
    // back to Refresh when one does.
    popUp.SetUpgradeDetails(UpgradeOffer::For(*club, ConstructionType::facilities, club->_facilitiesLevel + 1));
    popUp.BringIn();
}
