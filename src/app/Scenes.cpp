/*
 * Turns an empty scene into a running one. The panel groups are added first, then the scene is
 * started, and last the startup, loading and restart scenes are each given a routine that carries
 * their work on. Other scenes get no routine here.
 */
#include "app/Scenes.h"

#include "game/career/Restart.h"
#include "game/core/DataManager.h"
#include "game/core/LoadingScene.h"
#include "screens/career/CareerPanels.h"
#include "screens/club/MoneyPanels.h"
#include "screens/hub/HubFrame.h"
#include "screens/hub/HubPanels.h"
#include "screens/matchday/MatchDayPanels.h"
#include "screens/matchday/live/ActiveMatch_Panel.h"
#include "screens/messages/MessagePanels.h"
#include "screens/online/OnlinePanels.h"
#include "screens/season/SeasonPanels.h"
#include "screens/squad/SquadPanels.h"
#include "screens/stadium/StadiumPanels.h"
#include "screens/staff/StaffPanels.h"
#include "screens/transfers/TransferPanels.h"
#include "ui/PanelManager.h"

namespace {

/// Each adds those of its panels that belong to the scene.
void AddPanels(PanelManager& scene)
{
    AddHubFrame(scene);
    AddHubPanels(scene);
    AddMessagePanels(scene);
    AddStaffPanels(scene);
    AddTransferPanels(scene);
    AddCareerPanels(scene);
    AddMoneyPanels(scene);
    AddSquadPanels(scene);
    AddMatchDayPanels(scene);
    AddOnlinePanels(scene);
    AddStadiumPanels(scene);
    AddLiveMatchPanels(scene);
    AddSeasonPanels(scene);
}

// The loop has no end of its own, so it goes on for as long as the scene keeps resuming it. The
// wait comes before each step and hands control back; without it the loop would never return to
// its caller.
Routine DriveStartup()
{
    for (;;) {
        co_await NextFrame();
        DataManager::Instance().UpdateStartup();
    }
}

} // namespace

void BuildScene(PanelManager& scene)
{
    AddPanels(scene);
    scene.Start();
    if (scene.CurrentScene() == SceneID::Startup)
        scene.StartRoutine(DriveStartup());
    if (scene.CurrentScene() == SceneID::Loading)
        scene.StartRoutine(LoadingScene::Run());
    if (scene.CurrentScene() == SceneID::Restart)
        scene.StartRoutine(Restart::Run());
}
