/*
 * Fills the windows that tell the level, cost, building time and running works of the building in
 * focus. BuildingWindow::Refresh reads the club and the job, fills the shared parts, and then
 * calls the virtual UpdateStatus for what differs between the stadium and a facility. The windows
 * start no work themselves: a press on upgrade or expedite is passed to Stadium_Panel.
 * SeatingWindow also holds a choice of seating tier, which lasts from one step to the next and
 * starts over on a refresh.
 */
#include "screens/stadium/BuildingWindows.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/clubs/stadium/BuildingPlans.h"
#include "game/core/Utils.h"
#include "game/core/World.h"
#include "screens/stadium/StadiumUpgrade_Popup.h"
#include "screens/stadium/Stadium_Panel.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace Terms = ScriptLocalization;

namespace {

std::string CostText(const Club& club, ConstructionType type, int newLevel)
{
    return Terms::UpgradeCostAmount(Utils::GetFormattedCurrency(BuildingPlans::Cost(club, type, newLevel)));
}

std::string DurationText(const Club& club, ConstructionType type, int newLevel)
{
    // The purchase popup divides the same days by 7, so the two must change together or they will
    // give different times for one job.
    return Terms::ConstructionDurationAmountWeeks(BuildingPlans::Days(club, type, newLevel) / 7);
}

} // namespace

// _site refers to a row of the constant table kSites, so it stays valid for as long as the window
// exists.
BuildingWindow::BuildingWindow(std::string_view layout, FocusTarget building)
    : BasePanel(layout), _site(Site::Of(building))
{
    m_allowBackOnEsc = false;
    expediteButton.OnClick([this] {
        // The job is the one found by the last Refresh, and is null when nothing was being built
        // then.
        if (_activeJob)
            Panel<Stadium_Panel>().OnExpedite(_activeJob->_jobType);
    });
}

BuildingWindow& BuildingWindow::Of(FocusTarget building)
{
    // The stadium has a window class of its own. The other buildings share FacilityWindow and are
    // told apart by their index, handed over as text.
    if (building == FocusTarget::Stadium)
        return Panel<SeatingWindow>();
    return Panel<FacilityWindow>(std::to_string(Index(building)));
}

void BuildingWindow::Show()
{
    // A window that is already current is filled again in place. For the seating window that also
    // drops the tier the player had chosen, as its own Refresh runs.
    if (IsCurrent())
        Refresh();
    else
        BringIn();
}

void BuildingWindow::Refresh()
{
    const Club* club = MyClub();
    // With no club the window keeps what it last showed.
    if (!club)
        return;
    // Sharing ownership keeps the job alive until the next refresh, so the expedite button can
    // still read its type.
    _activeJob = _site.type == ConstructionType::stadium ? BuildingPlans::RunningStadiumJob(*club)
                                                         : BuildingPlans::RunningJob(*club, _site.type);
    Root().Set("title", Localization::Text(_site.term));
    Root().Set("level", Localization::Format("Grounds.Level", BuildingPlans::Level(*club, _site.type)));
    Root().Set("building", _activeJob != nullptr);
    _constructionDisplay.Show(_activeJob.get());
    // A job can be hurried once: the button goes dead as soon as the job is marked as expedited.
    expediteButton.SetEnabled(_activeJob && !_activeJob->_expedited);
    UpdateStatus(*club);
}

FacilityWindow::FacilityWindow(FocusTarget building) : BuildingWindow("stadium/Facility", building)
{
    // The level is read at the moment of the press, so the panel is asked for one above what
    // UpdateStatus last found.
    _upgradeButton.OnClick([this] { Panel<Stadium_Panel>().OnUpgrade(_site.type, _level + 1); });
    _previewButton.OnClick([this] {
        // The caption depends on whether the panel is showing a preview, so it is set after the
        // panel has switched.
        Panel<Stadium_Panel>().PreviewNextRank();
        UpdatePreviewButtonText();
    });
}

void FacilityWindow::UpdateStatus(const Club& club)
{
    const ConstructionType type = _site.type;
    // An obstacle is the reason why nothing can be built, ready to be shown, and an empty optional
    // means that work can start. At level 3 with no obstacle, the bar gets 3 and 4 and the cost is
    // that of level 4.
    const std::optional<std::string> obstacle = BuildingPlans::Obstacle(club, type);
    _level = BuildingPlans::Level(club, type);
    _progressBar.SetProgress(_level, obstacle ? 0 : _level + 1);
    _costText.SetText(obstacle ? *obstacle : CostText(club, type, _level + 1));
    // An obstacle below the top level is a caution. At the top level it only means that the
    // building is finished, so it gets the good tone.
    _costText.SetTone(!obstacle ? Tone::Normal : _level < BuildingPlans::TopLevel(type) ? Tone::Caution : Tone::Good);
    // Nothing can be built, so there is no building time to give: a fully upgraded building says so in its cost line.
    _durationText.SetTextOrHide(obstacle ? "" : DurationText(club, type, _level + 1));
    _upgradeButton.SetEnabled(!obstacle);
    _previewButton.SetEnabled(!obstacle);
    Root().Set("purpose", Localization::Text("Grounds.Purpose" + std::to_string(Index(_site.target))));
    // This reads _level, so it has to follow the assignment above.
    ShowRevenuePerHead(club, !obstacle);
    UpdatePreviewButtonText();
}

void FacilityWindow::ShowRevenuePerHead(const Club& club, bool canUpgrade) const
{
    // Formats the revenue per head that the club would have with the facilities at a given level.
    const auto at = [&](int level) { return Utils::GetFormattedPriceCurrency(club.GetMatchdayRevenuePerHead(level)); };
    _currentRphText.SetVisible(_site.type == ConstructionType::facilities);
    _newRphText.SetVisible(_site.type == ConstructionType::facilities);
    _currentRphText.SetText(Terms::CurrentAverageRevPerHeadAmount(at(_level)));
    // Nothing more can be built: the cost line says why, and there is no figure after an upgrade to give.
    _newRphText.SetVisible(_site.type == ConstructionType::facilities && canUpgrade);
    // The figure for the next level is worked out only when that level can be built, so no level
    // beyond the top is asked for.
    _newRphText.SetText(Terms::EstimatedNewRevPerHeadAmount(canUpgrade ? at(_level + 1) : Terms::NotApplicable()));
}

void FacilityWindow::UpdatePreviewButtonText() const
{
    _previewButton.SetText(
        Localization::Text(Panel<Stadium_Panel>().IsPreviewActive() ? "HIDEPREVIEW" : "PREVIEW UPGRADE"));
}

SeatingWindow::SeatingWindow() : BuildingWindow("stadium/Seating", FocusTarget::Stadium)
{
    _newCapacity.OnStep([this](int steps) { ChangePotential(steps); });
    // The chosen tier is passed, not simply the next one, so one job can cover several tiers.
    _upgradeButton.OnClick([this] { Panel<Stadium_Panel>().OnUpgrade(ConstructionType::seating, _potentialTier); });
    _devStadiumBtn.OnClick([] { Panel<StadiumUpgrade_Popup>().BringIn(); });
}

void SeatingWindow::Refresh()
{
    // Zero lies below the current tier, so UpdateStatus lifts the choice to it. With tier 4 built,
    // the choice starts at max(0, 4) = 4, which means no new seats.
    _potentialTier = 0;
    BuildingWindow::Refresh();
}

void SeatingWindow::UpdateStatus(const Club& club)
{
    _currentTier = club.GetSeatingTier();
    // Keeps the choice from falling behind the seats already built. When called from
    // ChangePotential, a higher choice is left as it is.
    _potentialTier = std::max(_potentialTier, _currentTier);
    _progressBar.SetProgress(_currentTier, _potentialTier);
    // The seats are steps within the stadium's own level, which the card's chip shows: the line names it.
    Root().Set("seatsLevel", Localization::Format("Grounds.SeatsLevel", _currentTier, Club::GetMaxSeatingTier(),
                                                  club.GetStadiumTier()));
    // While a stand is closed for works the ground holds only the seats that are open, out of its full capacity.
    const int open = club.GetCapacity(true);
    const int full = club.GetCapacity(false);
    _currentCapacityText.SetText(
        open < full
            ? Localization::Format("Grounds.CapacityDuringWorks", FormatNumber(open, "#,#"), FormatNumber(full, "#,#"))
            : Terms::CurrentCapacityAmount(FormatNumber(full, "#,#")));
    _ticketDemandTxt.SetText(
        Localization::Format("MATCHDAY TICKET DEMAND: {0}", FormatNumber(club.GetTicketDemand(), "N0")));
    // The first flag is true only above the current tier and the second only below the highest, so
    // the choice stays between the two.
    _newCapacity.AllowSteps(_currentTier < _potentialTier, _potentialTier < Club::GetMaxSeatingTier());
    _upgradeButton.SetEnabled(_currentTier < _potentialTier);
    _devStadiumBtn.SetEnabled(BuildingPlans::CanStart(club, ConstructionType::stadium));
    UpdateText(club);
}

void SeatingWindow::UpdateText(const Club& club) const
{
    // There are three cases: more seats chosen, none left to build at this stadium level, or none
    // chosen yet. With tier 2 built and 4 chosen, cost, time and capacity are all those of tier 4.
    const bool more = _currentTier < _potentialTier;
    const bool full = _currentTier >= Club::GetMaxSeatingTier();
    const std::string none = Terms::NotApplicable();
    const int capacity = Club::GetCapacity(club.GetStadiumTier(), _potentialTier);
    // A ground with every seat built says so; one where no more seats are chosen yet has no building time to give.
    // Seats full within a level that a new stadium can still pass are not the end of the ground.
    const bool topStadium = club.GetStadiumTier() >= Club::GetMaxStadiumTier();
    _costText.SetText(more   ? CostText(club, ConstructionType::seating, _potentialTier)
                      : full ? (topStadium ? Terms::FullyUpgraded() : Localization::Text("Grounds.SeatsFull"))
                             : Terms::UpgradeCostAmount(none));
    _costText.SetTone(full && !more ? Tone::Good : Tone::Normal);
    _durationText.SetTextOrHide(more ? DurationText(club, ConstructionType::seating, _potentialTier) : "");
    _newCapacity.SetText(Terms::NewCapacityAmount(more ? FormatNumber(capacity, "#,#") : none));
    _newCapacity.SetVisible(!full || more);
}

void SeatingWindow::ChangePotential(int steps)
{
    if (!MyClub())
        return;
    // Steps past either end are cut off: at the current tier, a step of -1 changes nothing.
    _potentialTier = Clamp(_potentialTier + steps, _currentTier, Club::GetMaxSeatingTier());
    Panel<Stadium_Panel>()._stadController.SetSeatingLevel(_potentialTier);
    // UpdateStatus is called directly because Refresh would set the choice back to the current
    // tier.
    UpdateStatus(*MyClub());
}
