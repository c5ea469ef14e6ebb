#pragma once

#include "game/core/DataManager.h"
#include "screens/career/LoadSaveGamePanel.h"
#include "text/Localization.h"
#include "ui/PanelManager.h"

/// Which of the two starting worlds a new career is to have. The request's `value` is the slot.
class SelectDataSetPanel : public BasePanel {
public:
    SelectDataSetPanel() : BasePanel("career/DataSet")
    {
        OnClick("dataSet1", [this] { OnStartNewGame(1); });
        OnClick("dataSet2", [this] { OnStartNewGame(2); });
    }

private:
    void Prepare(const ScreenRequest& request) override { saveSlot = request.value; }
    void OnBack() override { Presenter::Current().Open({.screen = Screen::SaveSlots}); }

    void OnStartNewGame(int dataSet)
    {
        Dismiss();
        DataManager::Instance().StartNewGame(saveSlot, dataSet);
        if (!DataManager::Instance().IsLoading())
            Panel<LoadSaveGamePanel>().ShowError(Localization::Text("Slots.LoadFailed"));
    }

    int saveSlot = 1;
};
