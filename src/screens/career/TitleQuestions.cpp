/*
 * These are the yes-or-no questions around starting, loading, saving and leaving a career. Most
 * hand an icon and text keys to QuestionPopUp and override what an answer does, passing the work
 * on to the Presenter, LoadSaveGamePanel, DataManager or LoadingScene. CannotStartPopUp stands
 * apart: it derives from BasePanel, uses the question layout with the decline button hidden, and
 * takes its words from DataManager's refusal.
 */
#include "screens/career/TitleQuestions.h"

#include "base/Log.h"
#include "engine/Window.h"
#include "game/core/DataManager.h"
#include "game/core/LoadingScene.h"
#include "platform/Permissions.h"
#include "screens/career/LoadSaveGamePanel.h"
#include "text/Localization.h"
#include "ui/PanelManager.h"

namespace {

/// A path or a file name that a line may not break inside: after a slash or a hyphen it would read as two words.
std::string Unbroken(const std::string& path)
{
    // U+2060 is invisible and forbids a line break where it stands. "saves/slot-1" gets one after
    // the slash and one after the hyphen. The result is for display: with the joiners inside, it
    // no longer names the file. Going byte by byte does not harm UTF-8, where neither character
    // occurs inside a longer sequence.
    constexpr std::string_view kWordJoiner = "\u2060";
    std::string joined;
    for (const char c : path) {
        joined += c;
        if (c == '/' || c == '-')
            joined += kWordJoiner;
    }
    return joined;
}

} // namespace

StartNewGameWarning::StartNewGameWarning()
    : QuestionPopUp({"warning", "Slots.Overwrite", "Slots.OverwriteAbout", "Slots.KeepIt", "Slots.NewCareer", true})
{}

void StartNewGameWarning::OnConfirm()
{
    // Nothing is overwritten yet. The slot from SetSaveSlot travels on as the request's value, and
    // the new game starts once a data set has been chosen.
    Presenter::Current().Open({.screen = Screen::DataSetChoice, .value = saveSlot});
}

LoadCloudSaveWarning::LoadCloudSaveWarning()
    : QuestionPopUp({"cloud_download", "Cloud.Load", "Cloud.LoadAbout", "Cloud.NotNow", "Cloud.LoadAction"})
{}

void LoadCloudSaveWarning::OnConfirm()
{
    Panel<LoadSaveGamePanel>().OnLoadCloudSave();
}

DeleteCloudSaveWarning::DeleteCloudSaveWarning()
    : QuestionPopUp({"cloud_off", "Cloud.Delete", "Cloud.DeleteAbout", "Cloud.Keep", "Cloud.DeleteAction", true})
{}

void DeleteCloudSaveWarning::OnConfirm()
{
    Panel<LoadSaveGamePanel>().OnDeleteCloudSave();
}

CorruptData::CorruptData() : QuestionPopUp({"report", "Slots.Damaged", "Slots.DamagedAbout", "Back", "Slots.NewCareer"})
{}

/// The question says why the career cannot be loaded. The slots' own line behind it would only say it again, with
/// the question standing over its words.
void CorruptData::Refresh()
{
    QuestionPopUp::Refresh();
    Panel<LoadSaveGamePanel>().ClearMessage();
}

void CorruptData::OnConfirm()
{
    DataManager::Instance().RestartLoadProcess();
}

void CorruptData::OnDecline()
{
    Presenter::Current().Open({.screen = Screen::SaveSlots});
}

SaveFailedPopUp::SaveFailedPopUp()
    : QuestionPopUp({"sd_card_alert", "Notice.SaveFailed", "Notice.SaveFailedAdvice", "Slots.PlayOn", "Slots.TryAgain"})
{}

void SaveFailedPopUp::OnConfirm()
{
    LoadingScene::RetrySave();
}

std::string SaveFailedPopUp::Words() const
{
    return DataManager::Instance().SaveFailureAdvice();
}

void SaveFailedPopUp::OnDecline()
{
    LoadingScene::ContinueUnsaved();
}

AndroidPermissionsPanel::AndroidPermissionsPanel()
    : QuestionPopUp({"folder", "Permissions", "PermissionsText", "NotNow", "Career.Continue"})
{}

void AndroidPermissionsPanel::OnConfirm()
{
    Permissions::RequestStorage();
    // The outcome of the request is not looked at here. Going through OnDecline runs the same
    // callback, so the new career goes on either way.
    OnDecline();
}

void AndroidPermissionsPanel::OnDecline()
{
    // Calling an empty std::function throws, and this one is empty until SetCallback has been
    // called. It is kept after the call, so each caller must set its own before bringing the panel
    // in.
    if (callback)
        callback();
}

QuitWarning::QuitWarning()
    : QuestionPopUp({"logout", "Career.Quit", "Career.QuitAbout", "Career.Cancel", "Career.Quit", true})
{}

void QuitWarning::OnConfirm()
{
    Log::Info("Quit App");
    Window::Instance().Quit();
}

CannotStartPopUp::CannotStartPopUp() : BasePanel("career/Question")
{
    Root().Set("grave", false);
    Text(Find("icon")).SetText("report");
    Find("decline").SetVisible(false);
    // The button and the back action share one exit, so neither leads back into the game.
    OnClick("confirm", [this] { OnBack(); });
}

void CannotStartPopUp::Refresh()
{
    const std::optional<DataManager::Refusal>& refusal = DataManager::Instance().refusal;
    // Without a refusal there is nothing to read, and the texts stay as they were.
    if (!refusal)
        return;
    Text(Find("title")).SetText(Localization::Text(refusal->title));
    // The joiners go into the detail alone, so the sentence around it can still wrap at its own
    // slashes and hyphens.
    Text(Find("words")).SetText(Localization::Format(refusal->words, Unbroken(refusal->detail)));
    Text(Find("confirm")).SetText(Localization::Text("Start.Leave"));
}

void CannotStartPopUp::OnBack()
{
    Log::Info("Quit App");
    Window::Instance().Quit();
}
