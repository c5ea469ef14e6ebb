#include "game/career/Restart.h"

#include "game/core/DataManager.h"

Routine Restart::Run()
{
    co_await NextFrame();
    DataManager& data = DataManager::Instance();
    if (data.restartCycle == DataManager::RestartCycle::GameReload)
        data.GoBackToTitleScreen();
    else
        data.RestartGame(preserveRep, saveSlot);
}
