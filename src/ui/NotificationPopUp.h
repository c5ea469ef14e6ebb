#pragma once

#include "ui/BasePanel.h"

/// Every scene's one notice. It goes by itself or waits to be dismissed, and it is how the game saves in plain view.
class NotificationPopUp : public BasePanel {
public:
    NotificationPopUp();

    /// Raised after a save through the notice has succeeded.
    static inline Event<> GameSaved;

    void SetMessageText(std::string_view newtitleText, std::string_view newMessageText);
    void ShowNotification(std::string_view titleTxt, std::string_view msgTxt, bool doWaitForDismiss);
    /// Stays longer, and looks like bad news.
    void ShowFailure(std::string_view titleTxt, std::string_view msgTxt);
    void ShowSaveFailure();
    void DoNotificationSave();
    void DismissProcessingMessage();
    bool IsAwaitingSave() const { return saveOnNotification; }

private:
    void ActivePanelUpdate() override;
    void Save();

    Text titleText = Find("title");
    Text messageText = Find("message");
    float timeOnScreen = 0;
    bool saveOnNotification = false;
    bool waitForDismiss = false;
};
