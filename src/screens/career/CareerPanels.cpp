/*
 * Decides which career panels a scene gets. `AddCareerPanels` tests the kind of scene and calls
 * the helpers, which add panels to a group and tie some of them to a `Screen` value or a tab. The
 * tests overlap, so one scene can collect from several helpers: UserCreation gets the title frame,
 * the new-career pages and the job hunt.
 */
#include "screens/career/CareerPanels.h"

#include "game/core/World.h"
#include "screens/career/CareerOptionsPanel.h"
#include "screens/career/ClubCreation_Panel.h"
#include "screens/career/ClubOverviewPanel.h"
#include "screens/career/CreateAvatar_Panel.h"
#include "screens/career/GameIntro.h"
#include "screens/career/HireAgentPopUp.h"
#include "screens/career/JobsScreen_Panel.h"
#include "screens/career/KitEditor.h"
#include "screens/career/LoadSaveGamePanel.h"
#include "screens/career/LoadingPanel.h"
#include "screens/career/MyProfilePanel.h"
#include "screens/career/OrientationSelectPanel.h"
#include "screens/career/RoleQuestion.h"
#include "screens/career/SelectDataSetPanel.h"
#include "screens/career/StartScreenPanel.h"
#include "screens/career/TextEntryPopUp.h"
#include "screens/career/TitleFrame.h"
#include "screens/career/UnemploymentHub.h"
#include "screens/career/UpgradesPanel.h"

namespace {

// A tab condition that holds with or without a club.
bool Always()
{
    return true;
}

// Handed to the tab as a function and not as a result, so the answer follows `MyClub` at the time
// of asking.
bool IsOutOfWork()
{
    return !MyClub();
}

/// A new game finishes loading in the loading scene, and may fail there.
void AddSaveSlots(PanelManager& scene)
{
    scene.Add<LoadSaveGamePanel>(Groups::Pages).Shows(Screen::SaveSlots);
    scene.Add<SelectDataSetPanel>(Groups::Pages).Shows(Screen::DataSetChoice);
    scene.Add<StartNewGameWarning>(Groups::PopUps);
    scene.Add<LoadCloudSaveWarning>(Groups::PopUps);
    scene.Add<DeleteCloudSaveWarning>(Groups::PopUps);
    scene.Add<CorruptData>(Groups::PopUps).Shows(Screen::DamagedSave);
}

void AddJobHunt(PanelManager& scene)
{
    scene.Add<JobsScreen_Panel>(Groups::Pages)
        .Shows(Screen::JobCentre)
        .Shows(Screen::AgentJobSearch)
        .Tab({Area::Career, "Jobs.Title", 20, Always});
    // A hub gets a second `ClubOverviewPanel` from `AddHubPages`. The name tells this one apart,
    // and it is the one that answers for the two screens, while the other is a tab.
    scene.Add<ClubOverviewPanel>(Groups::Pages).Named("Jobs").Shows(Screen::ClubOverview).Shows(Screen::ClubEditor);
    scene.Add<JobPreviewPopUp>(Groups::PopUps);
    scene.Add<InterviewPanel>(Groups::PopUps).Shows(Screen::Interview);
    scene.Add<CreateAvatar_Panel>(Groups::Questions).Shows(Screen::PortraitEditor);
}

// Needs `AddJobHunt` in the same scene: the buttons of `CareerOptionsPanel` lead to
// `JobsScreen_Panel`, which is added there. They look it up on a click, so it may be added after
// these pages.
void AddNewCareer(PanelManager& scene)
{
    scene.Add<StartScreenPanel>(Groups::Pages).StartsActive();
    scene.Add<AndroidPermissionsPanel>(Groups::PopUps);
    scene.Add<NewGame_Panel>(Groups::Pages);
    scene.Add<GameIntro>(Groups::Pages);
    scene.Add<CareerOptionsPanel>(Groups::Pages);
    scene.Add<ClubCreation_Panel>(Groups::Pages);
    // Tied to no `Screen`; `CareerOptionsPanel::OnBack` brings it in by its type.
    scene.Add<QuitWarning>(Groups::PopUps);
}

void AddHubPages(PanelManager& scene)
{
    scene.Add<UnemploymentHub>(Groups::Pages)
        .Shows(Screen::OutOfWork)
        .Tab({Area::Home, "Hub.OutOfWork", 10, IsOutOfWork});
    scene.Add<ClubOverviewPanel>(Groups::Pages).Tab({Area::Club, "Overview.Tab", 10});
    scene.Add<MyProfilePanel>(Groups::Pages).Shows(Screen::Profile).Tab({Area::Career, "Profile.Tab", 10, Always});
    scene.Add<UpgradesPanel>(Groups::Pages).Shows(Screen::Activities).Tab({Area::Career, "Activities.Title", 25});
    scene.Add<HireAgentPopUp>(Groups::PopUps).Shows(Screen::HireAgent);
    scene.Add<RoleQuestion>(Groups::PopUps);
    scene.Add<KitEditor>(Groups::PopUps).Shows(Screen::KitEditor);
    scene.Add<TextEntryPopUp>(Groups::Questions).Shows(Screen::NameEditor);
}

} // namespace

void AddCareerPanels(PanelManager& scene)
{
    using enum SceneID;
    // `Is` holds when the scene is any one of those listed.
    if (scene.Is(Startup, UserCreation, Loading, Restart))
        scene.Keep<TitleFrame>(scene);
    if (scene.Is(Startup)) {
        scene.Add<OrientationSelectPanel>(Groups::Pages).Shows(Screen::OrientationChoice);
        scene.Add<CannotStartPopUp>(Groups::Notices).Shows(Screen::CannotStart);
    }
    if (scene.Is(Startup, Loading))
        AddSaveSlots(scene);
    // Of the tests that name Restart, only this one and the title frame's do, whereas Loading also
    // gets the save slots and the pop-up for a failed save.
    if (scene.Is(Loading, Restart))
        scene.Add<LoadingPanel>(Groups::Pages).StartsActive();
    if (scene.Is(Loading))
        scene.Add<SaveFailedPopUp>(Groups::PopUps).Shows(Screen::SaveFailed);
    if (scene.Is(UserCreation))
        AddNewCareer(scene);
    // Jobs are sought before the first club and again during a career, so both kinds of scene
    // share these panels.
    if (scene.Is(UserCreation) || scene.IsHub())
        AddJobHunt(scene);
    if (scene.IsHub())
        AddHubPages(scene);
}
