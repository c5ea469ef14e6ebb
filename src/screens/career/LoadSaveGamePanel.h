#pragma once

#include "ui/BasePanel.h"

/// The two careers on this device, each to be continued or begun afresh.
class LoadSaveGamePanel : public BasePanel {
public:
    LoadSaveGamePanel();

    void ShowLoading();
    /// Says what went wrong, and lets the user choose again.
    void ShowError(const std::string& errorMsg);

private:
    enum class LoadSaveState { none, loading };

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

    Node _cards = Find("cards");
    Text _status = Find("status");
    LoadSaveState currentState = LoadSaveState::none;
    float timeInState = 0;
    std::string titleString;
};
