/*
 * Registers the panels of two scenes, and does nothing in any other. The order counts: both pages
 * look up the payment pop-up in their constructors, and the building windows hang from a node of
 * Stadium_Panel.
 */
#include "screens/stadium/StadiumPanels.h"

#include "base/Enums.h"
#include "screens/stadium/BuildingWindows.h"
#include "screens/stadium/FacilitiesUpgradePopUp.h"
#include "screens/stadium/StadiumFacilities_Panel.h"
#include "screens/stadium/StadiumUpgrade_Popup.h"
#include "screens/stadium/Stadium_Panel.h"
#include "ui/PanelManager.h"

namespace {

constexpr const char* kWindows = "BuildingWindows";

void AddGrounds(PanelManager& scene)
{
    scene.Add<Stadium_Panel>(Groups::Pages).StartsActive();
    auto& grounds = Panel<Stadium_Panel>();
    scene.AddGroup({.m_groupID = kWindows, .m_parentPanel = &grounds}, grounds.WindowHost());
    scene.Add<SeatingWindow>(kWindows);
    scene.Add<StadiumUpgrade_Popup>(kWindows);
    // The stadium has the two windows above. The other sites share one class, so each instance is
    // named by the index of its target.
    for (const Site& site : kSites) {
        if (site.target != FocusTarget::Stadium)
            scene.Add<FacilityWindow>(kWindows, site.target).Named(std::to_string(Index(site.target)));
    }
}

} // namespace

void AddStadiumPanels(PanelManager& scene)
{
    if (!scene.Is(SceneID::Hub, SceneID::Stadium))
        return;
    scene.Add<FacilitiesUpgradePopUp>(Groups::PopUps);
    if (scene.Is(SceneID::Stadium))
        AddGrounds(scene);
    else
        scene.Add<StadiumFacilities_Panel>(Groups::Pages)
            .Shows(Screen::Facilities)
            .Tab({Area::Club, "Grounds.Stadium", 40});
}
