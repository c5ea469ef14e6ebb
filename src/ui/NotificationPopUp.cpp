#include "ui/NotificationPopUp.h"

#include "base/Log.h"
#include "game/core/DataManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/World.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

#include <algorithm>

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
    Queue({std::string(titleTxt), std::string(msgTxt), doWaitForDismiss});
}

void NotificationPopUp::ShowFailure(std::string_view titleTxt, std::string_view msgTxt)
{
    Queue({std::string(titleTxt), std::string(msgTxt), false, true});
}

void NotificationPopUp::ShowSaveFailure()
{
    ShowFailure(Localization::Text("Notice.SaveFailed"), DataManager::Instance().SaveFailureAdvice());
}

void NotificationPopUp::DoNotificationSave()
{
    if (std::exchange(saveOnNotification, true))
        return;
    // Saving does not wait for the player to close what is open; only the notice of it does.
    if (!PopUpInFront() && (!IsCurrent() || waitForDismiss))
        Present({ScriptLocalization::SavingGame(), {}, true, false, true});
    StartRoutine(SaveShortly());
}

void NotificationPopUp::DismissProcessingMessage()
{
    std::erase_if(_waiting, [](const Notice& notice) { return notice.waitForDismiss && !notice.saving; });
    if (IsCurrent() && waitForDismiss && !_showingSaving)
        Dismiss();
    waitForDismiss = _showingSaving;
}

void NotificationPopUp::EndSaved()
{
    std::erase_if(_waiting, [](const Notice& notice) { return notice.savedOn.has_value(); });
    if (IsCurrent() && _savedOn)
        Dismiss();
}

void NotificationPopUp::Queue(Notice notice)
{
    // A notice that waits to be dismissed is one of work going on, which the next notice tells the end of.
    const bool givesWay = !IsActive() || (IsCurrent() && waitForDismiss);
    if (_waiting.empty() && givesWay && !PopUpInFront())
        return Present(notice);
    // Saved twice behind one pop-up, the player needs to be told once.
    const auto same = [&](const Notice& waiting) {
        return waiting.title == notice.title && waiting.message == notice.message && waiting.savedOn == notice.savedOn;
    };
    if (std::ranges::none_of(_waiting, same))
        _waiting.push_back(std::move(notice));
    if (!std::exchange(_showingWaiting, true))
        StartRoutine(ShowWhenFree());
}

void NotificationPopUp::Present(const Notice& notice)
{
    SetMessageText(notice.title, notice.message);
    waitForDismiss = notice.waitForDismiss;
    _showingSaving = notice.saving;
    _savedOn = notice.savedOn;
    timeOnScreen = notice.failed ? -kExtraSecondsForAFailure : 0;
    Root().Set("busy", notice.waitForDismiss);
    Root().Set("failed", notice.failed);
    BringIn();
}

bool NotificationPopUp::PopUpInFront()
{
    PanelManager& scene = PanelManager::Instance();
    for (const char* id : {Groups::PopUps, Groups::Questions, Groups::Messages, Groups::Warnings}) {
        const PanelGroup* group = scene.GetPanelGroup(id);
        if (group && group->IsPanelActive() && group->IsGroupActive())
            return true;
    }
    return false;
}

Routine NotificationPopUp::ShowWhenFree()
{
    const auto free = [this] { return (!IsActive() || (IsCurrent() && waitForDismiss)) && !PopUpInFront(); };
    while (!_waiting.empty()) {
        co_await Until(free);
        if (_waiting.empty())
            break;
        const Notice next = std::move(_waiting.front());
        _waiting.pop_front();
        // The news of a save comes too late once the day is over: the player would take it for today's.
        if (!next.savedOn || *next.savedOn == Today())
            Present(next);
    }
    _showingWaiting = false;
}

Routine NotificationPopUp::SaveShortly()
{
    co_await Seconds(kSecondsBeforeSaving);
    saveOnNotification = false;
    Save();
}

void NotificationPopUp::ActivePanelUpdate()
{
    timeOnScreen += Scheduler::FrameTime();
    // "Game saved" over a later day would promise that day.
    if (IsCurrent() && _savedOn && *_savedOn != Today())
        return Dismiss();
    if (timeOnScreen > kSecondsOnScreen && !waitForDismiss && !IsTransitioning())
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
        _showingSaving = false;
        return ShowSaveFailure();
    }
    LoadingScene::Saving(false);
    // The saving notice has done its work: the next notice takes its place.
    _showingSaving = false;
    Queue({.title = ScriptLocalization::GameSaved(), .savedOn = Today()});
    GameSaved();
}
