#pragma once

#include "base/Date.h"
#include "ui/BasePanel.h"

#include <deque>
#include <optional>

/// Every scene's one notice. It goes by itself or waits to be dismissed, and it is how the game saves in plain view.
/// A notice never stands on a pop-up or on another notice: it waits until they have gone. Only a notice that waits
/// to be dismissed, such as the one shown while saving, gives way at once to the next.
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
    /// Saves in a moment, whatever stands in front; the notice of it waits its turn.
    void DoNotificationSave();
    void DismissProcessingMessage();
    bool IsAwaitingSave() const { return saveOnNotification; }
    /// The notices that wait for their turn.
    int Waiting() const { return static_cast<int>(_waiting.size()); }
    /// Whether the notice that a save was made is on screen, coming in or going. It tells of the day on which it was
    /// made, and never stands over a later one.
    bool ShowsSaved() const { return IsActive() && _savedOn.has_value(); }
    /// Takes down the notice that a save was made, and forgets one that waits: the day it told of is over.
    void EndSaved();

private:
    struct Notice {
        std::string title;
        std::string message;
        bool waitForDismiss = false;
        bool failed = false;
        bool saving = false;
        /// The day of the save that the notice tells of.
        std::optional<Date> savedOn;
    };

    void ActivePanelUpdate() override;
    void Queue(Notice notice);
    void Present(const Notice& notice);
    /// Whether a pop-up of the scene, one that is no notice, is open.
    static bool PopUpInFront();
    Routine ShowWhenFree();
    Routine SaveShortly();
    void Save();

    Text titleText = Find("title");
    Text messageText = Find("message");
    std::deque<Notice> _waiting;
    bool _showingWaiting = false;
    float timeOnScreen = 0;
    bool saveOnNotification = false;
    /// The notice on screen gives way to the next at once.
    bool waitForDismiss = false;
    bool _showingSaving = false;
    /// The day of the save that the notice on screen tells of.
    std::optional<Date> _savedOn;
};
