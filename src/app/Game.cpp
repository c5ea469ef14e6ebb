/*
 * Joins the window, the current scene and the game's shared managers into one running program. The
 * constructor hooks up the callbacks, and Begin resets the data and enters the startup scene. From
 * then on the window's frames drive Frame, which changes scenes when asked and moves sound,
 * routines and the scene forward. Scenes are replaced through EnterScene alone, so the old one is
 * gone before the next is built.
 */
#include "app/Game.h"

#include "app/DesktopShareSheet.h"
#include "app/Scenes.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/QtWeb.h"
#include "game/calendar/GameController.h"
#include "game/career/DailyBonus.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/LoadingScene.h"
#include "game/online/CloudDataManager.h"
#include "game/online/SocialManager.h"
#include "game/online/ZEFNotificationManager.h"
#include "platform/Platform.h"
#include "platform/Reminders.h"
#include "text/Localization.h"
#include "ui/SoundManager.h"
#include "ui/art/Painters.h"

namespace {

constexpr const char* kNoClubColour = "22304A";

Window::Options WindowOptions(bool stepped)
{
    return {.title = "Touchline",
            .layoutFolder = Platform::PackageFolder() + "/layouts",
            .translate = [](std::string_view key) { return Localization::Text(key); },
            .stepped = stepped};
}

Routine WatchReminders()
{
    for (;;) {
        // The wait comes first, so a reminder that is already due at the start shows after 60
        // seconds, not at once.
        co_await Seconds(60);
        Reminders::ShowDue(Reminders::NotifyDesktop);
    }
}

} // namespace

Game::Game(bool stepped) : _window(WindowOptions(stepped))
{
    Painters::AddAll();
    _window.SetIcon(Painters::Icon());
    _window.onFrame = [this](float seconds) { Frame(seconds); };
    // A stepped window gets neither the recovery from errors nor the orientation of the display.
    if (!stepped) {
        _window.onError = [this](const std::exception& error) { Recover(error); };
        // Until the player has chosen, the game is held as its display is, so that a portrait display is asked in a
        // portrait window; a choice that is stored overrides this as the game starts.
        const Vec2 display = _window.ScreenSize();
        // A display of 1080 by 1920 gives portrait; a square one counts as landscape.
        DataManager::Landscape = display.x >= display.y;
    }
    _connections.push_back(Localization::LanguageChanged.Connect([this] { _window.Retranslate(); }));
    _connections.push_back(Button::Pressed.Connect([] { SoundManager::Get().PlaySoundEffect(SFX::buttonclick); }));
    SocialManager::Instance().UseShareSheet(std::make_shared<DesktopShareSheet>());
    KeepReminders();
}

Game::~Game()
{
    // The scene goes first, while the data and services set up around it still stand.
    _scene.reset();
    CloudDataManager::Connect(nullptr, "");
    SocialManager::Instance().UseShareSheet(nullptr);
    DataManager::Instance().ResetDataForRestart();
    SoundManager::Get().Reset();
    Platform::Settings().TrySave();
}

void Game::Begin()
{
    _scene.reset();
    SoundManager::Get().Reset();
    DataManager::Instance().ResetDataForRestart();
    DataManager::Instance().Initialise();
    // Damaged files do not end the start: the refusal is left with the DataManager, and the
    // startup scene is entered all the same.
    if (const std::vector<std::string> damaged = DataManager::DamagedGameFiles(); !damaged.empty())
        DataManager::Instance().refusal = {"Start.Reinstall", "Start.ReinstallAbout", Join(damaged, ", ")};
    ConnectOnline();
    DailyBonus::loginMsgsMsgChecked = false;
    _window.SetLandscape(DataManager::Landscape);
    EnterScene(SceneID::Startup);
}

void Game::Refuse(DataManager::Refusal refusal)
{
    _scene.reset();
    DataManager::SetupLanguage();
    // Set before EnterScene, which builds the startup scene at once.
    DataManager::Instance().refusal = std::move(refusal);
    EnterScene(SceneID::Startup);
}

/// Unless the settings name a service, the game runs one of its own, so that nothing needs setting up.
void Game::ConnectOnline()
{
    // An earlier service is closed before a new one is made, since both would use the same folder.
    _ownService.reset();
    std::string address = Platform::Settings().GetString("onlineServiceAddress");
    try {
        if (address.empty()) {
            _ownService = std::make_unique<HttpServer>(HttpServer::Options{Platform::DataFolder() + "/service"});
            address = _ownService->Address();
        }
        CloudDataManager::Connect(std::make_shared<QtWeb>(), address);
    } catch (const std::exception& error) {
        Log::Error("The online service cannot start: {0}", error.what());
        // The game goes on without an online service; a failure here does not stop Begin.
        CloudDataManager::Connect(nullptr, "");
    }
}

void Game::KeepReminders()
{
    _connections.push_back(DataManager::Instance().SlotWiped.Connect(ZEFNotificationManager::ClearNotificationKeys));
    _connections.push_back(DataManager::Instance().CareerResumed.Connect([](int slot) {
        ZEFNotificationManager::CheckNotificationPrompts(slot);
        ZEFNotificationManager::SetUpReturnNotifications(slot);
    }));
    _routines.Start(WatchReminders());
}

void Game::EnterScene(SceneID scene)
{
    // Every way into a scene passes here, the return from a match included; the loading screen between is not news.
    if (scene != SceneID::Loading)
        Log::Info("Loading the scene {0}", LoadingScene::GetSceneName(scene));
    // Without this reset, the assignment below would build the new PanelManager while the old one
    // was still alive.
    _scene.reset();
    SoundManager::Get().StopEffects();
    ShareClubColours();
    _scene = std::make_unique<PanelManager>(scene, _window.Stage());
    BuildScene(*_scene);
}

void Game::Frame(float seconds)
{
    // The scene is asked here, between updates, so it is not destroyed in the midst of its own
    // Update. The new scene gets its first Update in this same frame.
    if (const std::optional<SceneID> next = _scene ? _scene->NextScene() : std::nullopt)
        EnterScene(*next);
    SoundManager::Get().Update(seconds);
    ShareClubColours();
    Scheduler::Step(seconds);
    if (_scene)
        _scene->Update(seconds);
}

void Game::ShareClubColours()
{
    const Club* club = MyClub();
    const std::string first = club ? club->_color1 : kNoClubColour;
    const std::string second = club ? club->_color2 : kNoClubColour;
    // This runs in each frame, so the window is told only of a change: the exchange stores the new
    // pair and hands back the last one. Without a club the pair is 22304A22304A.
    if (std::exchange(_clubColours, first + second) == first + second)
        return;
    _window.Share("clubColour", Utils::HexToColor(first));
    _window.Share("clubTrim", Utils::HexToColor(second));
}

/// A fault in one screen or one day must not cost the player his evening: he gets the controls back.
void Game::Recover(const std::exception& error)
{
    Log::Error("Unexpected error: {0}", error.what());
    // Comes before the check for a scene, so the calendar is halted even when there is none.
    GameController::Halt();
    if (!_scene)
        return;
    // The work that failed may have locked the input or put up the Processing screen, and never
    // reached the steps that undo it.
    _scene->InputLock().UnlockAll();
    _scene->EnableNavButtons(true);
    _scene->Close(Screen::Processing);
}
