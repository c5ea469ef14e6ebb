#pragma once

#include "game/online/CloudDataManager.h"
#include "ui/BasePanel.h"

/// The two careers on this device, each to be continued or begun afresh, and the copy of one in the cloud.
class LoadSaveGamePanel : public BasePanel {
public:
    LoadSaveGamePanel();

    void ShowLoading();
    /// Says what went wrong, and lets the user choose again.
    void ShowError(const std::string& errorMsg);
    void ClearMessage() { SetState(LoadSaveState::none, {}); }

    // The answers to its two questions.
    void OnLoadCloudSave();
    void OnDeleteCloudSave();

private:
    enum class LoadSaveState { none, loading, uploading, refreshing };

    void Refresh() override;
    void ActivePanelUpdate() override;
    /// There is nowhere to go back to.
    void OnBack() override {}

    Node CardOf(int slot) const;
    void ShowSlot(int slot, bool first) const;
    void SetState(LoadSaveState state, const std::string& title);
    void EnableButtons(bool enable) const { _cards.SetEnabled(enable); }

    void OnLoadLocalSave(int useSaveSlot);
    void OnStartNewGame(int useSaveSlot);
    void OnStartNewGameWithoutWarning(int useSaveSlot);

    // The cloud copy (LoadSaveGameCloud.cpp).
    void WireCloudControls();
    void RefreshCloud();
    void ShowCloudControls() const;
    Routine CheckInternetConnection();
    Routine LookForCloudSave();
    Routine Upload(int useSaveSlot);
    Routine Download();
    Routine Delete();
    void OnShowLoadCloudSaveWarning(int toSaveSlot);

    Node _cards = Find("cards");
    Text _status = Find("status");
    LoadSaveState currentState = LoadSaveState::none;
    float timeInState = 0;
    std::string titleString;

    Node cloudGameSlate = Find("cloud");
    std::optional<CloudDataManager::CloudSave> _cloudSave;
    bool cloudResultReturned = false;
    bool internetAvailable = true;
    int saveSlot = 1;
    RoutineOwner _cloudChecks;
};
