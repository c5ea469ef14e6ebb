/*
 * Shows the grounds in three dimensions and moves the camera over them. The setters and previews
 * change only _areas, the state wanted, and Update rebuilds the model when that differs from
 * _built, the state last drawn. After a change of level the camera's viewpoints have to be renewed
 * through UpdateFocusTargets. Portray stands apart from this state and draws a single building of
 * a given club.
 */
#include "screens/stadium/StadiumController.h"

#include "base/Enums.h"
#include "game/clubs/Club.h"
#include "game/clubs/stadium/BuildingPlans.h"
#include "game/core/World.h"
#include "screens/stadium/models/Props.h"

namespace {

constexpr float kFacilityCraneHeight = 26;
constexpr float kPortraitFieldOfView = 27;
constexpr float kPortraitDistance = 1.05f;

Livery LiveryOf(const Club* club)
{
    if (!club)
        return {Paint::kSlate, Paint::kWhite};
    return {Utils::HexToColor(club->_color1), Utils::HexToColor(club->_color2)};
}

} // namespace

StadiumController::StadiumController(const Node& view)
    : _view(view), _canvas(view.Find("canvas"), SolidCanvas::Kind::Moving), _livery(LiveryOf(MyClub()))
{
    // The meadow and the town are made once, and each rebuild starts from a copy of them.
    GroundsModels::Meadow(ModelKit(_town));
    GroundsModels::Town(ModelKit(_town), _livery);
    // This fills the camera's viewpoints, which Init reads, so it has to come first.
    ResetDisplays();
    _camCont.Init();
    _view.On("anglesWanted", [this] { _camCont.LogAngles(); });
}

StadiumController::StadiumArea StadiumController::RealArea(const Club& club, const Site& site)
{
    // A building at level 0 is drawn as level 1, and one above the top level as the top one.
    StadiumArea area{.level = Clamp(BuildingPlans::Level(club, site.type), 1, BuildingPlans::TopLevel(site.type)),
                     .fenced = BuildingPlans::RunningJob(club, site.type) != nullptr};
    if (site.target != FocusTarget::Stadium)
        return area;
    area.seating = std::max(club.GetSeatingTier(), 1);
    // Seating works are a job of their own, apart from a job on the stadium itself.
    if (const auto job = BuildingPlans::RunningJob(club, ConstructionType::seating)) {
        area.seatingWorksFrom = area.seating;
        area.seatingWorksTo = std::min(job->_newLevel, Club::GetMaxSeatingTier());
    }
    return area;
}

void StadiumController::SetStadiumLevel(int tier, int seating)
{
    // Stores the new tier and compares the old one with it in one step.
    const bool resized = std::exchange(_areas.front().level, tier) != tier;
    SetSeatingLevel(seating);
    UpdateFocusTargets();
    // The camera flies again only when the stadium in view has changed its tier, not for a change
    // of seats. SetFocus reads the viewpoints just renewed above.
    if (resized && _camCont.CurrentFocusTarget() == FocusTarget::Stadium)
        _camCont.SetFocus(FocusTarget::Stadium);
}

void StadiumController::SetSeatingLevel(int seating)
{
    // Nothing is drawn here: the next Update sees the difference and rebuilds.
    _areas.front().seating = seating;
}

int StadiumController::LevelShown(FocusTarget building) const
{
    return _areas.at(Index(building)).level;
}

void StadiumController::ResetDisplays()
{
    // Without a club the areas stay as they were, but the camera still gets its viewpoints.
    if (const Club* club = MyClub()) {
        for (const Site& site : kSites)
            _areas[Index(site.target)] = RealArea(*club, site);
    }
    UpdateFocusTargets();
}

void StadiumController::ResetActiveDisplay()
{
    const FocusTarget building = _camCont.CurrentFocusTarget();
    if (const Club* club = MyClub())
        _areas[Index(building)] = RealArea(*club, Site::Of(building));
    UpdateFocusTargets();
}

void StadiumController::PreviewNextRank()
{
    // Going back to the real state first keeps repeated calls from climbing: a building at level 3
    // previews level 4 each time.
    ResetActiveDisplay();
    const Site& site = Site::Of(_camCont.CurrentFocusTarget());
    StadiumArea& area = _areas[Index(site.target)];
    area.level = std::min(area.level + 1, BuildingPlans::TopLevel(site.type));
    area.seating = 1;
}

void StadiumController::UpdateFocusTargets()
{
    for (const Site& site : kSites)
        _camCont.UpdateFocusTarget(site.target, site.Focus(LevelShown(site.target)),
                                   site.Settings(LevelShown(site.target)));
}

void StadiumController::Build(const ModelKit& kit, const Site& site, const StadiumArea& area, const Livery& livery)
{
    if (site.target != FocusTarget::Stadium) {
        site.model(kit, area.level, livery);
        if (area.fenced)
            Props::BuildingSite(kit, site.plot.x, site.plot.y, kFacilityCraneHeight);
        // The stadium's row has no model function, so the facilities are finished here and the
        // rest is for the stadium alone.
        return;
    }
    GroundsModels::Stadium(kit, area.level, area.seating, livery);
    if (area.fenced)
        GroundsModels::StadiumFences(kit, area.level);
    if (area.level <= GroundsModels::kLastTierWithSeatingSteps) {
        // The end is left out: works from tier 3 to tier 5 fence off steps 3 and 4.
        for (int seating = area.seatingWorksFrom; seating < area.seatingWorksTo; ++seating)
            GroundsModels::SeatingFences(kit, area.level, seating);
    }
}

void StadiumController::Rebuild()
{
    Solid grounds = _town;
    for (const Site& site : kSites)
        Build(ModelKit(grounds).At(site.centre.x, site.centre.z), site, _areas[Index(site.target)], _livery);
    _canvas.Show(std::move(grounds));
    // Without this note of what was drawn, Update would rebuild on each frame.
    _built = _areas;
}

CameraController::Input StadiumController::TakeInput() const
{
    // The sign of the vertical drag is turned because the camera controller expects y to point up.
    const CameraController::Input input{.drag = {_view.GetFloat("dragX"), -_view.GetFloat("dragY")},
                                        .pinch = _view.GetFloat("spread"),
                                        .wheel = _view.GetFloat("wheelTurn")};
    // Comes after the reads, so that a drag is not lost before it is taken.
    _view.Call("forgetInput");
    return input;
}

void StadiumController::Update(float seconds)
{
    if (_built != _areas)
        Rebuild();
    _camCont.Update(seconds, TakeInput());
    SolidCamera camera = _camCont.View();
    // Set on a copy of the camera's view, so it has to be given again each frame.
    camera.fieldOfView = _view.GetFloat("fieldOfView");
    _canvas.SetCamera(camera);
}

void StadiumController::Portray(const SolidCanvas& canvas, const Club& club, FocusTarget building)
{
    const Site& site = Site::Of(building);
    const StadiumArea area = RealArea(club, site);
    Solid model;
    GroundsModels::Meadow(ModelKit(model));
    Build(ModelKit(model), site, area, LiveryOf(&club));
    canvas.Show(std::move(model));

    const CameraSettings settings = site.Settings(area.level);
    // The model stands at the origin here and not at its place in the grounds, so the centre is
    // taken off the focus.
    SolidCamera camera =
        CameraController::LookingAt(site.Focus(area.level) - site.centre, settings.defaultYAngle,
                                    settings.defaultXAngle, settings.defaultDistance * kPortraitDistance);
    camera.fieldOfView = kPortraitFieldOfView;
    canvas.SetCamera(camera);
}
