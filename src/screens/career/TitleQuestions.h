#pragma once

#include "screens/career/QuestionPopUp.h"

/// Before a career is overwritten.
class StartNewGameWarning : public QuestionPopUp {
public:
    StartNewGameWarning();
    void SetSaveSlot(int selectedSaveSlot) { saveSlot = selectedSaveSlot; }

private:
    void OnConfirm() override;

    int saveSlot = 1;
};

/// Before the cloud copy takes a slot.
class LoadCloudSaveWarning : public QuestionPopUp {
public:
    LoadCloudSaveWarning();

private:
    void OnConfirm() override;
};

class DeleteCloudSaveWarning : public QuestionPopUp {
public:
    DeleteCloudSaveWarning();

private:
    void OnConfirm() override;
};

/// Neither of a slot's two saves can be loaded.
class CorruptData : public QuestionPopUp {
public:
    CorruptData();

private:
    void Refresh() override;
    void OnConfirm() override;
    void OnDecline() override;
};

/// The loading scene could not save.
class SaveFailedPopUp : public QuestionPopUp {
public:
    SaveFailedPopUp();

private:
    void OnConfirm() override;
    void OnDecline() override;
    std::string Words() const override;
};

/// Says why the device is about to ask for its storage. The new career goes on whatever the answer.
class AndroidPermissionsPanel : public QuestionPopUp {
public:
    AndroidPermissionsPanel();
    void SetCallback(std::function<void()> afterwards) { callback = std::move(afterwards); }

private:
    void OnConfirm() override;
    void OnDecline() override;

    std::function<void()> callback;
};

/// Before the game is left with a career that has yet to be saved.
class QuitWarning : public QuestionPopUp {
public:
    QuitWarning();

private:
    void OnConfirm() override;
};

/// The game cannot go on, and says why; its one button leaves.
class CannotStartPopUp : public BasePanel {
public:
    CannotStartPopUp();

private:
    void Refresh() override;
    void OnBack() override;
};
