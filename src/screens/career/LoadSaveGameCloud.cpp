/*
 * Does the cloud work of LoadSaveGamePanel: finding the account's copy, uploading, fetching and
 * deleting it. RefreshCloud starts two checks side by side, and each reports through `_cloudSave`,
 * `internetAvailable` and `cloudResultReturned`. ShowCloudControls draws whatever those hold at
 * the time, so it can be called at any stage. Uploading and deleting end in a new RefreshCloud,
 * whether they worked or not.
 */
#include "base/Log.h"
#include "game/core/SaveSlot.h"
#include "screens/career/LoadSaveGamePanel.h"
#include "screens/career/TitleQuestions.h"
#include "screens/online/CreateAccountPanel.h"
#include "screens/online/LoginPanelEmail.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"
#include "ui/PanelManager.h"

namespace {

CloudDataManager& Cloud()
{
    return CloudDataManager::Instance();
}

/// While this device holds a career, a copy only goes back to the slot that it came from.
bool CanLoadInto(const CloudDataManager::CloudSave& copy, int slot)
{
    // A copy whose slot is out of range can be loaded nowhere, not even on a device without saves.
    const bool known = copy.saveSlot >= 1 && copy.saveSlot <= SaveSlot::kCount;
    // A copy from slot 2 goes only to slot 2 while either slot is in use; with both empty it may
    // go to slot 1 as well.
    return known && (copy.saveSlot == slot || (!SaveSlot(1).HasSave() && !SaveSlot(2).HasSave()));
}

std::string Spelt(const std::string& date)
{
    const std::optional<Date> day = Date::Parse(date);
    // A date that cannot be parsed is shown just as it was stored.
    return day ? Dates::Medium(*day) : date;
}

} // namespace

void LoadSaveGamePanel::WireCloudControls()
{
    for (int slot = 1; slot <= SaveSlot::kCount; ++slot) {
        Button(CardOf(slot).Find("upload")).OnClick([this, slot] { StartRoutine(Upload(slot)); });
        OnClick("loadCloud" + std::to_string(slot), [this, slot] { OnShowLoadCloudSaveWarning(slot); });
    }
    OnClick("deleteCloud", [] { Panel<DeleteCloudSaveWarning>().BringIn(); });
    OnClick("useEmail", [] { Panel<LoginPanelEmail>().BringIn(); });
    OnClick("newAccount", [] { Panel<CreateAccountPanel>().BringIn(); });
    // Signing in by the form or through the service can change whose copy is on show, so both lead
    // to a fresh look.
    Listen(AccountForm::LoggedIn, [this] { RefreshCloud(); });
    Listen(Cloud().LoginFinished, [this](const ServiceError*) { RefreshCloud(); });
}

void LoadSaveGamePanel::RefreshCloud()
{
    // Checks still running from the last refresh are stopped first, or a late answer of theirs
    // could overwrite the state reset below.
    _cloudChecks.StopAll();
    _cloudSave.reset();
    internetAvailable = true;
    // Without an account there is no answer to wait for, so the result counts as returned and no
    // check is started.
    cloudResultReturned = !Cloud().IsSignedIn();
    ShowCloudControls();
    if (cloudResultReturned)
        return;
    _cloudChecks.Start(CheckInternetConnection());
    _cloudChecks.Start(LookForCloudSave());
}

Routine LoadSaveGamePanel::CheckInternetConnection()
{
    // Only failure needs handling, as RefreshCloud has already assumed a connection.
    try {
        co_await Cloud().CheckInternetConnection();
    } catch (const ServiceError&) {
        internetAvailable = false;
        // Ends the wait as well, since the lookup has little to add without a connection.
        cloudResultReturned = true;
        ShowCloudControls();
    }
}

Routine LoadSaveGamePanel::LookForCloudSave()
{
    try {
        co_await Cloud().DoesCloudSaveExist(&_cloudSave);
    } catch (const ServiceError& error) {
        Log::Warning("The cloud copy could not be looked up: {0}", error.what());
        // Other errors do not mean that the device is offline. The old value is kept in the
        // condition so that this check cannot undo what the connection check has found.
        internetAvailable = internetAvailable && error.code != ServiceError::Code::Unreachable;
    }
    // Reached after a failed lookup too, so that the headline does not stay at looking.
    cloudResultReturned = true;
    ShowCloudControls();
}

void LoadSaveGamePanel::ShowCloudControls() const
{
    const bool online = Cloud().IsSignedIn() && internetAvailable;
    for (int slot = 1; slot <= SaveSlot::kCount; ++slot) {
        CardOf(slot).Find("upload").SetVisible(online && SaveSlot(slot).HasSave());
        Find("loadCloud" + std::to_string(slot)).SetVisible(_cloudSave && CanLoadInto(*_cloudSave, slot));
    }
    cloudGameSlate.Set("online", online);
    cloudGameSlate.Set("hasCopy", _cloudSave.has_value());
    cloudGameSlate.Set("linked", Cloud().HasLinkedEmailAddress());
    Text(Find("playerID")).SetTextOrHide(online ? Cloud().GetAccountInfo().accountID : "");

    const Text headline = Find("cloudClub"), detail = Find("cloudDate");
    if (_cloudSave) {
        headline.SetText(_cloudSave->club.empty() ? Localization::Text("Hub.OutOfWork") : _cloudSave->club);
        detail.SetText(Localization::Format("Cloud.Made", Spelt(_cloudSave->gameDate), Spelt(_cloudSave->saveDate)));
    } else {
        // Being offline or signed out comes first, then a finished search that found nothing;
        // looking is left for a search still under way.
        headline.SetText(Localization::Text(!online               ? "Cloud.Offline"
                                            : cloudResultReturned ? "Cloud.None"
                                                                  : "Cloud.Looking"));
        detail.SetText(Localization::Text(online ? "Cloud.NoneAbout" : "Account.NotNeeded"));
    }
}

Routine LoadSaveGamePanel::Upload(int useSaveSlot)
{
    SetState(LoadSaveState::uploading, ScriptLocalization::SavingGamePlain());
    try {
        co_await Cloud().UploadSaveFilesToCloud(useSaveSlot);
        SetState(LoadSaveState::none, ScriptLocalization::CloudSaveUploadSuccessful());
    } catch (const ServiceError& error) {
        Log::Warning("OnUploadFailed - {0}", error.what());
        ShowError(CloudDataManager::Explain(error));
    }
    // Stands after the try block so that it follows failure as well as success, and a new copy
    // shows its own club and dates.
    RefreshCloud();
}

void LoadSaveGamePanel::OnShowLoadCloudSaveWarning(int toSaveSlot)
{
    // The slot is kept in the panel because OnLoadCloudSave takes no argument: Download reads it
    // from here once the warning has been answered.
    saveSlot = toSaveSlot;
    Panel<LoadCloudSaveWarning>().BringIn();
}

void LoadSaveGamePanel::OnLoadCloudSave()
{
    StartRoutine(Download());
}

Routine LoadSaveGamePanel::Download()
{
    ShowLoading();
    try {
        co_await Cloud().LoadCloudSave(saveSlot);
    } catch (const ServiceError& error) {
        Log::Warning("The cloud copy could not be fetched: {0}", error.what());
        ShowError(CloudDataManager::Explain(error));
    }
}

void LoadSaveGamePanel::OnDeleteCloudSave()
{
    StartRoutine(Delete());
}

Routine LoadSaveGamePanel::Delete()
{
    SetState(LoadSaveState::refreshing, Localization::Text("Cloud.Deleting"));
    try {
        co_await Cloud().FireBaseDeleteGameSaveFiles();
        SetState(LoadSaveState::none, {});
    } catch (const ServiceError& error) {
        ShowError(CloudDataManager::Explain(error));
    }
    // Looks again instead of just clearing `_cloudSave`, so after a failed deletion a copy that is
    // still there is shown again.
    RefreshCloud();
}
