/*
 * Decides which online panels each scene gets and how they are reached. Those given a Screen can
 * be opened through the Presenter; the others are brought in directly by the panel that needs
 * them.
 */
#include "screens/online/OnlinePanels.h"

#include "screens/online/CreateAccountPanel.h"
#include "screens/online/EarnCoins_Panel.h"
#include "screens/online/EditorExport.h"
#include "screens/online/EditorImport.h"
#include "screens/online/EditorMain.h"
#include "screens/online/HouseAdvert.h"
#include "screens/online/LoginPanel.h"
#include "screens/online/LoginPanelEmail.h"
#include "screens/online/UserInfoPanel.h"
#include "ui/PanelManager.h"

void AddOnlinePanels(PanelManager& scene)
{
    // At startup the login is a page of its own, while in the hub it is a pop-up.
    // LoginPanel::PostLogin leaves differently in the two cases, so they must be kept in step.
    if (scene.Is(SceneID::Startup))
        scene.Add<LoginPanel>(Groups::Pages).Shows(Screen::Login);
    if (scene.Is(SceneID::Startup, SceneID::Loading) || scene.IsHub()) {
        scene.Add<LoginPanelEmail>(Groups::Questions);
        scene.Add<CreateAccountPanel>(Groups::Questions);
    }
    // What follows belongs to the hub alone.
    if (!scene.IsHub())
        return;
    scene.Add<LoginPanel>(Groups::PopUps).Shows(Screen::Login);
    scene.Add<UserInfoPanel>(Groups::Pages).Shows(Screen::Account);
    scene.Add<EditorMain>(Groups::Pages).Shows(Screen::Editor);
    scene.Add<EditorImport>(Groups::Pages).Shows(Screen::NamePackImport);
    scene.Add<EditorExport>(Groups::PopUps);
    scene.Add<EarnCoins_Panel>(Groups::Pages).Shows(Screen::EarnCoins).Tab({Area::Career, "Coins.Tab", 40, [] {
                                                                                return true;
                                                                            }});
    // EarnCoins_Panel uses this panel as its advert service, so the two have to be in the same
    // scene.
    scene.Add<HouseAdvert>(Groups::Questions);
}
