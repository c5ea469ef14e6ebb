#include "game/calendar/GameController.h"

#include "base/DebugLog.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "game/Presenter.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/calendar/Months.h"
#include "game/calendar/awards/SeasonAwards.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/LoadingScene.h"
#include "game/core/World.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/market/TransferMarket.h"
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float kWaitBeforeFirstDay = 0.3f;
constexpr float kWaitBetweenDays = 0.1f;
constexpr int kLastDayWithoutFootball = 23; // Of June.
constexpr int kLargestReputationShortfall = 8;

std::unique_ptr<GameController> s_instance;

/// Once on each device, a user whose standing lags far behind the club's is brought up to it.
void RaiseLaggingReputationOnce(const Club* club)
{
    if (club && Platform::Settings().GetInt(GameController::kReputationFixedKey) == 0) {
        const float least = club->GetClubRating() - kLargestReputationShortfall;
        if (User().reputation < least) {
            User().reputation = least;
            User().ReputationChanged();
        }
    }
    Platform::Settings().SetInt(GameController::kReputationFixedKey, 1);
}

Routine SaveBehindNotice()
{
    Presenter::Current().DoNotifiedSave();
    while (Presenter::Current().WaitingForNotifiedSave())
        co_await NextFrame();
    // The day that was saved stays on the calendar while the player is told so.
    while (Presenter::Current().ShowsSavedNotice())
        co_await NextFrame();
}

} // namespace

GameController::GameController() = default;

GameController::~GameController()
{
    WorldState::usersClub = nullptr;
}

void GameController::SetMyClub(Club* club)
{
    _myClub = club;
    WorldState::usersClub = club;
}

void GameController::Create()
{
    if (s_instance)
        return;
    s_instance.reset(new GameController);
    s_instance->Initialise();
}

void GameController::Initialise()
{
    SetMyClub(FindClub(User()._club));
    RaiseLaggingReputationOnce(_myClub);
}

bool GameController::Exists()
{
    return s_instance != nullptr;
}

GameController& GameController::Instance()
{
    if (!s_instance)
        throw std::logic_error("No career is running");
    return *s_instance;
}

void GameController::HardReset()
{
    s_instance.reset();
    AdvanceStarted.DisconnectAll();
    AdvanceFinished.DisconnectAll();
    pauseMessagesWhileNewClubSetUp = false;
    LeftMatchMark::s_lossForced = false;
    SeasonAwards::HardReset();
}

void GameController::SetTodaysU23Fixture(Fixture fixture)
{
    _u23Fixture = std::make_unique<Fixture>(std::move(fixture));
    _todaysFixture = _u23Fixture.get();
}

void GameController::Advance()
{
    if (_advancing || MailManager::GetMailWaitingForUser())
        return;
    if (std::exchange(_matchDay, false))
        LoadingScene::GoTo(SceneID::MatchDay);
    else
        _routines.Start(AdvancementProcess());
}

void GameController::HaltAdvance()
{
    if (_advancing)
        _haltAdvancement = true;
}

void GameController::Halt()
{
    if (s_instance)
        s_instance->HaltAdvance();
}

void GameController::ResumeAdvance()
{
    _pauseAdvance = false;
}

void GameController::StartAdvance()
{
    _advancing = true;
    AdvanceStarted();
}

void GameController::StopAdvance()
{
    _advancing = _haltAdvancement = false;
    if (TransferMarket::IsOpen())
        TransferMarket::ExpediteSearches();
    AdvanceFinished();
}

Routine GameController::AdvancementProcess()
{
    StartAdvance();
    co_await Seconds(kWaitBeforeFirstDay);
    // A save asked for just before is of the day as it stands, not of a day half run.
    while (Presenter::Current().WaitingForNotifiedSave())
        co_await NextFrame();
    try {
        co_await RunDays();
    } catch (...) {
        StopAdvance(); // Gives the user the controls back.
        throw;
    }
    StopAdvance();
}

Routine GameController::RunDays()
{
    do {
        const Date date = Today();
        StartDay(date);
        bool saveAtEndOfDay = false;
        if (date.IsBetween(June, 1, kLastDayWithoutFootball)) {
            RunJuneDuties(date);
            if (date.Is(June, 15))
                saveAtEndOfDay = FinishPreSeasonBusiness();
            if (date.Is(June, DateManager::startDay) && date.Year() > DateManager::startYear)
                co_await StartNewSeason();
        } else {
            co_await ProcessTeamFitness(date);
            co_await ProcessMatches(date);
            if (_matchDay)
                co_return; // The rest of the day waits for the match.
        }
        co_await NextFrame();
        RunStaffMarket(date);
        co_await NextFrame();

        RunMorningDuties(date);
        if (DateManager::IsWeeklyProcessDay()) {
            if (date.IsBetween(May, 24, 30)) {
                co_await PayFinalTvMoney();
                PreventRelegationFromBottomLeague();
            }
            if (IsLastFridayOfSeason(date)) {
                co_await EndOfSeason();
                co_await SaveBehindNotice();
                co_return;
            }
            RunWeeklyDuties(date);
        }
        RunDailyDuties(date);

        co_await AdvanceDate();
        if (saveAtEndOfDay || Today().Is(July, 1) || Today().Is(July, 16))
            co_await SaveBehindNotice();
        // A day of the user's match goes on to its kick-off even when the evening before stopped for a message: the
        // next tap is the match, and the title bar says so.
    } while (!_haltAdvancement || (!Today().IsBetween(June, 1, kLastDayWithoutFootball) && HasMatchToday()));
}

bool GameController::IsLastFridayOfSeason(Date date)
{
    return date.Weekday() == DayOfWeek::Friday && (date.Is(May, 31) || date.IsBetween(June, 1, 6));
}

void GameController::StartDay(Date date)
{
    if (date.Is(June, 30)) {
        TransferMarket::CheckShortlistOnWIndowOpening();
        SeasonContractUpdates();
    }
    // A career loaded after its match has forgotten the date, but today's results show that the day has begun.
    const bool begunBefore = std::exchange(_internationalsCheckedOn, date) == date ||
                             std::ranges::any_of(FixtureManager::GetFixturesForDate(date), &Fixture::_played);
    if (!begunBefore)
        CompetitionManager::CheckInternationalSchedule(date);
}

Routine GameController::StartNewSeason()
{
    if (FixtureManager::GetFixturesFromDate(Today()).empty()) {
        Presenter::Current().Open({.screen = Screen::Processing});
        Presenter::Current().EnableNavButtons(false);
        _newSeasonProcessing = true;
        co_await CheckAllSeasonsFixturesArePlayed();
        co_await PrepareNewSeason();
        _newSeasonProcessing = false;
        Presenter::Current().EnableNavButtons(true);
        Log::Debug("Total Players: {0}", Count(AllPlayers()));
        co_await NextFrame();
    }
    _haltAdvancement = true;
}

Routine GameController::AdvanceDate()
{
    // A notice that the game was saved tells of today; the next day has not been saved.
    Presenter::Current().EndSavedNotice();
    while (Presenter::Current().ShowsSavedNotice())
        co_await NextFrame();
    _pauseAdvance = true;
    DateManager::AdvanceDate();
    float sinceShown = 0;
    while (_pauseAdvance && Presenter::Current().IsShowing(Screen::CalendarStrip)) {
        co_await NextFrame();
        // The strip has shown the day in an earlier frame than this one, and the pause after it began then.
        sinceShown = Scheduler::FrameTime();
    }
    _pauseAdvance = false;
    co_await Seconds(std::max(kWaitBetweenDays - sinceShown, 0.0f));
}
