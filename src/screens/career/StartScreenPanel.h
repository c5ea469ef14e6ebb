/*
 * The start button leads on to the new-game panel, by way of the storage question when that
 * permission has not been granted.
 */
#pragma once

#include "game/core/DataManager.h"
#include "platform/Permissions.h"
#include "screens/career/NewGame_Panel.h"
#include "screens/career/TitleQuestions.h"
#include "ui/PanelManager.h"

/// The threshold of a new career.
class StartScreenPanel : public BasePanel {
public:
    StartScreenPanel() : BasePanel("career/Start") { OnClick("start", OnStartNewGame); }

private:
    static void StartNewGame() { Panel<NewGame_Panel>().BringIn(); }

    static void OnStartNewGame()
    {
        if (Permissions::HasStorage())
            return StartNewGame();
        // The callback has to be in place before the question appears, since confirming and
        // declining both end by running it.
        Panel<AndroidPermissionsPanel>().SetCallback(StartNewGame);
        Panel<AndroidPermissionsPanel>().BringIn();
    }

    void OnBack() override { DataManager::Instance().GoBackToTitleScreen(); }
};
