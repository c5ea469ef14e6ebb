#include "ui/NotificationPopUp.h"

#include "base/Log.h"
#include "game/core/DataManager.h"
#include "game/core/LoadingScene.h"
#include "text/ScriptLocalization.h"

namespace {
constexpr float kSecondsBeforeSaving = 0.5f;
constexpr float kSecondsOnScreen = 1.5f;
constexpr float kExtraSecondsForAFailure = 3.5f;
} // namespace

NotificationPopUp::NotificationPopUp() : BasePanel("kit/Notice")
{
    m_allowBackOnEsc = false;
}

void NotificationPopUp::SetMessageText(std::string_view newtitleText, std::string_view newMessageText)
{
    titleText.SetText(newtitleText);
    messageText.SetTextOrHide(newMessageText);
}

void NotificationPopUp::ShowNotification(std::string_view titleTxt, std::string_view msgTxt, bool doWaitForDismiss)
{
    SetMessageText(titleTxt, msgTxt);
    waitForDismiss = doWaitForDismiss;
    timeOnScreen = 0;
    Root().Set("busy", waitForDismiss || saveOnNotification);
    Root().Set("failed", false);
    BringIn();
}

void NotificationPopUp::ShowFailure(std::string_view titleTxt, std::string_view msgTxt)
{
    ShowNotification(titleTxt, msgTxt, false);
    Root().Set("failed", true);
    timeOnScreen = -kExtraSecondsForAFailure;
}

void NotificationPopUp::ShowSaveFailure()
{
    ShowFailure(Localization::Text("Notice.SaveFailed"), DataManager::Instance().SaveFailureAdvice());
}

void NotificationPopUp::DoNotificationSave()
{
    saveOnNotification = true;
    ShowNotification(ScriptLocalization::SavingGame(), {}, false);
}

void NotificationPopUp::DismissProcessingMessage()
{
    waitForDismiss = false;
    if (!saveOnNotification)
        Dismiss();
}

void NotificationPopUp::ActivePanelUpdate()
{
    timeOnScreen += Scheduler::FrameTime();
    if (timeOnScreen <= (saveOnNotification ? kSecondsBeforeSaving : kSecondsOnScreen))
        return;
    if (std::exchange(saveOnNotification, false))
        Save();
    else if (!waitForDismiss && !IsTransitioning())
        Dismiss();
}

void NotificationPopUp::Save()
{
    LoadingScene::Saving(true);
    try {
        DataManager::Instance().SaveGame();
    } catch (const std::runtime_error& error) {
        LoadingScene::Saving(false);
        Log::Error(error.what());
        return ShowSaveFailure();
    }
    LoadingScene::Saving(false);
    ShowNotification(ScriptLocalization::GameSaved(), {}, false);
    GameSaved();
}
