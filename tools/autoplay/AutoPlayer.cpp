/*
 * Plays a career as the game's Presenter, one frame at a time. The game's requests are only noted
 * when they arrive: pop-ups in a set, other screens in a queue, the next scene and a wanted save
 * in members of their own. Step then runs the scheduler and acts on at most one thing, a save
 * before a scene change and a scene change before a move at home. OpenCareer comes first, and
 * CloseCareer clears whatever was still noted.
 */
#include "autoplay/AutoPlayer.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/AdvanceButton.h"
#include "game/calendar/GameController.h"
#include "game/calendar/awards/SeasonAwards.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/UserCreation.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/RewardsList.h"

#include <fmt/format.h>

namespace {

// Open keeps these as a set, so asking twice for the same one changes nothing. Any other screen
// goes into the queue of visits with its whole request.
constexpr Screen kPopUps[] = {Screen::AdvisorDialogue, Screen::Warning,      Screen::Newspaper,
                              Screen::NewSigning,      Screen::Reward,       Screen::BadgeReward,
                              Screen::RatingPrompt,    Screen::SeasonAwards, Screen::PhoneCall};
// England is listed twice, so two of the five entries lead to it.
constexpr Country kHomeCountries[] = {Country::England, Country::England, Country::Scotland, Country::France,
                                      Country::Germany};
constexpr float kFrameSeconds = 1; // Long enough for every pause of the day loop.
// Keeps these dice from starting at the same number as a source seeded with the plain seed.
// Unsigned addition wraps, so no seed is too large.
constexpr uint64_t kDiceOffset = 0x9E3779B97F4A7C15;

} // namespace

AutoPlayer::AutoPlayer(uint64_t seed, std::optional<UserRole> role) : _dice(seed + kDiceOffset), _role(role)
{
    Install();
}

void AutoPlayer::OpenCareer(int dataSet)
{
    DataManager& data = DataManager::Instance();
    // Declared before the connection whose handler writes to it, and so destroyed after it.
    std::string failure;
    const Connection failing = data.LoadFailed.Connect([&](const std::string& cause) { failure = cause; });
    data.PostLogin(1, dataSet);
    while (data.IsLoading())
        Scheduler::Step(kFrameSeconds);
    if (!data.DataLoaded)
        throw std::runtime_error("The career cannot be loaded: " + failure);
}

void AutoPlayer::CloseCareer()
{
    // Routines and pop-ups go before the data does, so that no scene routine is left to run on a
    // world that has been reset.
    LeaveScene();
    DataManager::Instance().ResetDataForRestart();
    _scene = SceneID::Startup;
    _nextScene.reset();
    _saveWanted = false;
}

void AutoPlayer::Step()
{
    Scheduler::Step(kFrameSeconds);
    // The flag is cleared before the save starts, so a save that throws is not tried again in the
    // next frame, and one asked for meanwhile is kept.
    if (std::exchange(_saveWanted, false))
        SaveBehindNotice();
    else if (_nextScene)
        ChangeScene();
    else if (IsAtHome() && !GameController::Instance().IsAdvancing())
        MoveAtHome();
}

void AutoPlayer::SaveBehindNotice()
{
    LoadingScene::Saving(true);
    try {
        DataManager::Instance().SaveGame();
    } catch (...) {
        LoadingScene::Saving(false);
        throw;
    }
    LoadingScene::Saving(false);
}

bool AutoPlayer::SeeksWork() const
{
    return _role && !MyClub();
}

bool AutoPlayer::IsAtRest() const
{
    return IsAtHome() && !_nextScene && !_saveWanted && _popUps.empty() && _visits.empty() &&
           !GameController::Instance().IsAdvancing();
}

bool AutoPlayer::IsSaving() const
{
    const bool loading = _scene == SceneID::Loading && !GameController::Instance().IsAdvancing();
    return loading || _saveWanted || _nextScene == SceneID::PostMatch;
}

std::string AutoPlayer::Describe() const
{
    const AdvisorDialogue& dialogue = AdvisorDialogue::Instance();
    const auto mail = MailManager::GetMailWaitingForUser();
    return fmt::format("scene \"{}\", pop-up {}, message {}, mail {}", LoadingScene::GetSceneName(_scene),
                       _popUps.empty() ? -1 : Index(*_popUps.begin()),
                       dialogue.IsShowingMsg() ? Index(dialogue.GetEntry().panelType) : -1,
                       mail ? Mail::GetTypeName(mail->_mailType) : "none");
}

bool AutoPlayer::Has(Screen) const
{
    return IsAtHome();
}

bool AutoPlayer::Open(const ScreenRequest& request)
{
    // Tested before Has, so a failed save ends the run in whatever scene it happens.
    if (request.screen == Screen::SaveFailed)
        throw std::runtime_error(request.text);
    if (!Has(request.screen))
        return false;
    if (Contains(kPopUps, request.screen))
        _popUps.insert(request.screen);
    else
        _visits.push_back(request);
    return true;
}

void AutoPlayer::ChangeScene()
{
    // The phone outlasts the answer that changes the scene, and must be put down first.
    if (IsShowing(Screen::PhoneCall))
        return AnswerPhone();

    LeaveScene();
    // Emptied before the new scene starts: a scene that this start asks for through LoadScene then
    // waits for the next frame instead of being wiped.
    _scene = *std::exchange(_nextScene, std::nullopt);
    switch (_scene) {
    case SceneID::Loading: return _sceneRoutines.Start(LoadingScene::Run());
    case SceneID::UserCreation: return CreateUser();
    case SceneID::MatchDay: return PlayMatch();
    case SceneID::PostMatch: return CloseMatchDay();
    case SceneID::Stadium: return LoadingScene::GoTo(SceneID::Hub);
    case SceneID::Hub:
    case SceneID::Unemployment: return GameController::Create();
    default: throw std::runtime_error("The career has ended");
    }
}

void AutoPlayer::LeaveScene()
{
    AdvisorDialogue::Instance().DismissThisPanel();
    Newspaper::StopShowing();
    RewardsList::OnPopUpsDestroyed();
    SeasonAwards::inAwards = false;
    _sceneRoutines.StopAll();
    _popUps.clear();
    _visits.clear();
}

void AutoPlayer::CreateUser()
{
    const Country home = _dice.Pick(kHomeCountries);
    UserCreation::CreateUser("Alex", "Marsh", home, Utils::GetCountryString(home));
    GameController::Create();
    if (!_role || !ApplyForJob())
        LoadingScene::GoTo(SceneID::Unemployment);
}

void AutoPlayer::MoveAtHome()
{
    constexpr int kStopsUntilNextApplication = 3;
    constexpr int kStopsUntilNextErrand = 3;

    if (AnswerPopUp())
        return;
    if (!_visits.empty()) {
        // Copied and taken off the queue first, because the visit may open further screens, which
        // are added to the same queue.
        const ScreenRequest request = _visits.front();
        _visits.pop_front();
        return Visit(request);
    }
    TickerTapeList::ShowNextMessage();
    // The message just shown may have opened a pop-up, which is left for the next frame to answer.
    if (IsPopUpActive() || ReadMail())
        return;

    if (MyClub() && OneIn(kStopsUntilNextErrand))
        return RunErrand();
    // The calendar stays put only when an application was really made. One that came to nothing
    // still advances the day, so a job seeker cannot get stuck on it.
    if (!SeeksWork() || !OneIn(kStopsUntilNextApplication) || !ApplyForJob())
        AdvanceButton::AdvancePressed();
}

void AutoPlayer::RunCalendar()
{
    GameController::Instance().Advance();
    if (SeeksWork())
        GameController::Halt();
}
