/*
 * A change of scene takes two steps: `GoTo` leaves the target in `s_nextScene`, and `Run` picks it
 * up in the loading scene, saves if the target's row asks for it and hands over to `Enter`. The
 * rules of each scene stand in `kScenes`; only the match day's waking screen and `PostLogin` are
 * special cases in the code. After a failed save, `Save` polls `s_answer` frame by frame until the
 * player has chosen.
 */
#include "game/core/LoadingScene.h"

#include "base/Lists.h"
#include "game/calendar/GameController.h"
#include "game/core/DataManager.h"

#include <optional>

namespace {

/// How a scene holds the device when the user has chosen the portrait layout.
enum class InPortrait { Landscape, Portrait, Unchanged };

struct SceneRow {
    SceneID scene;
    std::string_view name;
    bool hasPortraitVariant;
    InPortrait orientation;
    bool savesFirst;
};

constexpr SceneRow kScenes[] = {
    {SceneID::Startup, "Startup", false, InPortrait::Landscape, true},
    {SceneID::UserCreation, "User Creation", false, InPortrait::Landscape, true},
    {SceneID::Loading, "Loading", false, InPortrait::Portrait, true},
    {SceneID::Hub, "Game Hub", true, InPortrait::Portrait, true},
    {SceneID::Unemployment, "Unemployment", true, InPortrait::Portrait, true},
    {SceneID::MatchDay, "Match Day", true, InPortrait::Portrait, false},
    {SceneID::PostMatch, "Post Match", true, InPortrait::Portrait, true},
    {SceneID::Stadium, "Stadium", false, InPortrait::Unchanged, false},
    {SceneID::PostLogin, "", false, InPortrait::Unchanged, false},
    {SceneID::Restart, "Restart", false, InPortrait::Unchanged, false},
};

// The result is dereferenced unchecked, so a new `SceneID` needs its row in `kScenes` before it is
// passed here.
const SceneRow& RowOf(SceneID scene)
{
    return *FindRow(kScenes, &SceneRow::scene, scene);
}

/// The cause, when it fails.
std::optional<std::string> TrySave()
{
    LoadingScene::Saving(true);
    try {
        DataManager::Instance().SaveGame();
        LoadingScene::Saving(false);
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        // Listeners have already heard true, so a failure must send its false as well.
        LoadingScene::Saving(false);
        return error.what();
    }
}

} // namespace

void LoadingScene::GoTo(SceneID target)
{
    s_nextScene = target;
    Presenter::Current().LoadScene(SceneID::Loading);
}

Routine LoadingScene::Run()
{
    co_await NextFrame();
    co_await NextFrame();
    while (GameController::Exists() && GameController::Instance().IsAdvancing())
        co_await NextFrame();

    // Read only after the waiting, so a `GoTo` made in those frames still counts. From here on the
    // target is fixed, even while a save waits for its answer.
    const SceneID target = s_nextScene;
    // With no career loaded there is nothing to save, and a save would have no record to write.
    if (RowOf(target).savesFirst && HasUser()) {
        co_await Save();
        co_await NextFrame();
    }
    Enter(target);
}

void LoadingScene::Enter(SceneID scene)
{
    const SceneRow& target = RowOf(scene);
    Presenter& presenter = Presenter::Current();
    presenter.KeepScreenAwake(target.scene == SceneID::MatchDay);
    // In portrait, `Startup` still turns the device to landscape, while `Stadium` leaves it as it
    // was.
    if (!DataManager::Landscape && target.orientation != InPortrait::Unchanged)
        presenter.SetOrientation(target.orientation == InPortrait::Landscape);
    if (target.scene == SceneID::PostLogin)
        return;
    presenter.LoadScene(target.scene);
}

Routine LoadingScene::Save()
{
    do {
        const std::optional<std::string> failure = TrySave();
        if (!failure)
            co_return;
        // Cleared before the notice opens, so that the answer to an earlier failure cannot end
        // this wait.
        s_answer = Answer::None;
        const ScreenRequest notice{.screen = Screen::SaveFailed, .text = *failure};
        // Without a notice no answer could come, so the change of scene goes on unsaved.
        if (!Presenter::Current().Open(notice))
            co_return;
        while (s_answer == Answer::None)
            co_await NextFrame();
    } while (s_answer == Answer::Retry);
}

std::string LoadingScene::GetSceneName(SceneID scene)
{
    const SceneRow& row = RowOf(scene);
    // `Hub` gives "Game Hub Port" in portrait and "Game Hub" in landscape; `Startup` reads the
    // same in both.
    return std::string(row.name) + (row.hasPortraitVariant && !DataManager::Landscape ? " Port" : "");
}
