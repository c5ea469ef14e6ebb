/*
 * Registers the staff pages and pop-ups with a scene. The hub gets all of them, the scene where
 * the user is created gets only the two forms of Staff_Panel, and any other scene gets none.
 */
#include "screens/staff/StaffPanels.h"

#include "screens/staff/MyStaffDataCard.h"
#include "screens/staff/StaffPopUps.h"
#include "screens/staff/StaffSearchDataCard.h"
#include "screens/staff/StaffTransferMarket_Panel.h"
#include "screens/staff/Staff_Panel.h"
#include "screens/staff/TrainingPanel.h"
#include "ui/PanelManager.h"

namespace {

/// A tab that opens its page afresh, whatever it was last asked to show.
NavTab TabFor(Screen screen, const char* term, int order)
{
    // The screen is captured by value because the tab outlives this call.
    return {Area::Staff, term, order, {}, [screen] { Presenter::Current().Open({.screen = screen}); }};
}

} // namespace

void AddStaffPanels(PanelManager& scene)
{
    if (!scene.IsHub() && !scene.Is(SceneID::UserCreation))
        return;
    scene.Add<Staff_Panel>(Groups::Pages, false)
        .Shows(Screen::StaffList)
        .Tab(TabFor(Screen::StaffList, "Staff.BackRoom", 10));
    // The same class a second time: the flag and the name tell it from the list above, and it has
    // no tab.
    scene.Add<Staff_Panel>(Groups::Pages, true).Named("StaffEditor").Shows(Screen::StaffEditor);
    if (!scene.IsHub())
        return;
    scene.Add<StaffTransferMarket_Panel>(Groups::Pages)
        .Shows(Screen::StaffMarket)
        .Tab(TabFor(Screen::StaffMarket, "Staff.Market", 20));
    scene.Add<TrainingPanel>(Groups::Pages).Tab({Area::Staff, "Staff.Training", 30});
    scene.Add<MyStaffDataCard>(Groups::Pages).Shows(Screen::OwnStaff).In(Area::Staff);
    scene.Add<StaffSearchDataCard>(Groups::Pages).Shows(Screen::OtherStaff).In(Area::Staff);

    // Pop-ups without Shows answer to no screen here. Other code fetches them by type, as
    // MyStaffDataCard does, and brings them in.
    scene.Add<RoleChoicePopUp>(Groups::PopUps);
    scene.Add<ManagerInteraction>(Groups::PopUps);
    scene.Add<ForceTacticsPopUp>(Groups::PopUps).Shows(Screen::ForceTactics);
    scene.Add<StaffTrainingPopUp>(Groups::PopUps);
    scene.Add<PhysioPopUp>(Groups::PopUps).Shows(Screen::PlayerRehab);
    scene.Add<SpecialistTrainingPopUp>(Groups::PopUps).Shows(Screen::SpecialistTraining);
}
