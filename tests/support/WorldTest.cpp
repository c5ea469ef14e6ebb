/*
 * Drives the real game without screens: it loads a world, steps frames until work is done and
 * moves the calendar on, while a presenter records what the game wants shown. The game's data is
 * shared by the whole program, so each test clears it on the way in and on the way out.
 */
#include "support/WorldTest.h"

#include "autoplay/FastForward.h"
#include "base/Lists.h"
#include "game/calendar/GameController.h"
#include "game/clubs/Club.h"
#include "game/core/DataManager.h"
#include "game/core/UserCreation.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"

bool RecordingPresenter::Open(const ScreenRequest& request)
{
    // Noted before the answer is given, so a refused screen also counts as asked for.
    requests.push_back(request);
    return Has(request.screen);
}

bool RecordingPresenter::WasAskedFor(Screen screen) const
{
    return FindRow(requests, &ScreenRequest::screen, screen) != nullptr;
}

GameTest::GameTest()
{
    presenter.Install();
    DataManager::Instance().ResetDataForRestart();
}

GameTest::~GameTest()
{
    // Runs while the presenter still exists, since members are destroyed after this body.
    DataManager::Instance().ResetDataForRestart();
}

void GameTest::RunUntil(const std::function<bool()>& done)
{
    FastForward::RunUntil(done);
}

void GameTest::Load(int slot, int dataSet)
{
    DataManager& data = DataManager::Instance();
    data.PostLogin(slot, dataSet);
    RunUntil([&] { return !data.IsLoading(); });
    // Loading can end without success, so the end of the wait alone proves nothing.
    if (!data.DataLoaded)
        throw std::runtime_error("The load failed: " + testing::PrintToString(logged));
}

void GameTest::StartCareer(int dataSet)
{
    Load(1, dataSet);
    UserCreation::CreateUser("Alex", "Marsh", Country::England, "England");
    GameController::Create();
    presenter.scene = SceneID::Hub;
}

void GameTest::SaveAndReload()
{
    DataManager& data = DataManager::Instance();
    data.SaveGame();
    data.ResetDataForRestart();
    // The slot is read after the reset, which must therefore leave it alone.
    Load(data.currentSaveSlot);
    presenter.scene = SceneID::Hub;
}

Club& GameTest::ClubIn(Country country, int tier, int rank)
{
    const auto inDivision = [&](const Club* club) { return club->_countryID == country && club->_tier == tier; };
    // Ranks start at 1, and the order is that of AllClubs.
    return *Filter(AllClubs(), inDivision).at(rank - 1);
}

Club& GameTest::TakeJob(ZEFUser::UserRole role, Club* club)
{
    club = club ? club : &ClubIn(Country::England, 4, 12);
    GameController::Instance().SetClub(club, 2, false, false, role);
    // Cleared after SetClub, so that what the appointment itself sends goes too.
    TickerTapeList::ClearAllMessages();
    MailManager::ClearMail(true);
    presenter.requests.clear();
    presenter.scene = SceneID::Hub;
    return *club;
}

void GameTest::AdvanceDays(int days)
{
    AdvanceTo(Today().AddDays(days));
}

void GameTest::AdvanceTo(Date date)
{
    FastForward::To(date);
    presenter.scene = SceneID::Hub;
}
