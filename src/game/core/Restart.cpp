// Leaving a career: what is carried over to the next, and emptying the world.

#include "game/core/DataManager.h"

#include "base/Log.h"
#include "game/Presenter.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/calendar/awards/SeasonAwards.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobManager.h"
#include "game/clubs/Club.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/BackupKey.h"
#include "game/core/LoadingScene.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/WarningPopUpList.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/messages/mail/MailManager.h"
#include "game/messages/news/Newspaper.h"
#include "game/messages/news/SocialMediaNews.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/SquadNeeds.h"
#include "game/squad/YouthManager.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {

// EmptyWorld calls this while the records still exist. Anything new that keeps pointers into the
// world needs its reset here, or those pointers outlive what they point at.
void ResetRegistries()
{
    GameController::HardReset();
    Club::HardReset();
    DateManager::HardReset();
    ConstructionController::HardReset();
    JobManager::HardReset();
    StaffTransferMarket::HardReset();
    TransferMarket::HardReset();
    MailManager::HardReset();
    TickerTapeList::HardReset();
    RewardsList::HardReset();
    CompetitionManager::HardReset();
    FixtureManager::HardReset();
    YouthManager::HardReset();
    WarningPopUpList::HardReset();
    PhoneCall::HardReset();
    Newspaper::HardReset();
    SocialMediaNews::HardReset();
    SeasonAwards::HardReset();
    SquadNeeds::HardReset();
}

} // namespace

// The career values are written after DeleteBackups, so that they stay, and before
// ResetDataForRestart, which destroys CurrentUser. TrySave comes last to cover both the deleted
// keys and the new values.
void DataManager::Restart(bool keepStanding, int slot)
{
    DataManager& data = Instance();
    SettingsStore& settings = Platform::Settings();
    settings.SetInt(kResetSlotKey, slot);
    data.SlotWiped(slot);
    SaveSlot(slot).Wipe();
    BackupKey::DeleteBackups();
    settings.DeleteKey(kLanguageKey);
    Log::Info("User cache cleared successfully");

    data.BackUpCareerValues(keepStanding);
    data.ResetDataForRestart();
    settings.TrySave();
}

// Slot and cycle are set before the scene is loaded, so that they are in place when Startup runs.
void DataManager::RestartGame(bool keepStanding, int slot)
{
    Restart(keepStanding, slot);
    currentSaveSlot = slot;
    restartCycle = RestartCycle::GameRestart;
    Presenter::Current().LoadScene(SceneID::Startup);
}

// Values stored before Restart win over those it writes, so they are read first and put back
// afterwards. A missing key reads as -1: 500 stored coins come back as 500, but with none stored,
// whatever Restart left stands. The second TrySave is needed because Restart saves before the
// values are back.
void DataManager::StartNewGame(int slot, std::optional<int> dataSet)
{
    SettingsStore& settings = Platform::Settings();
    const float reputation = settings.GetFloat(BackupKey::kReputation, -1);
    std::vector<std::pair<const char*, int>> kept;
    for (const char* key : {BackupKey::kCoins, BackupKey::kDirectorPoints, BackupKey::kManagerialRating})
        kept.emplace_back(key, settings.GetInt(key, -1));

    Restart(true, slot);
    for (const auto& [key, value] : kept) {
        if (value >= 0)
            settings.SetInt(key, value);
    }
    if (reputation >= 0)
        settings.SetFloat(BackupKey::kReputation, reputation);
    settings.TrySave();

    if (dataSet)
        ForgetCopiedDataSet();
    PostLogin(slot, dataSet.value_or(1));
    // A new career in the world already copied loads as any slot does, on the save slots.
    if (dataSet && IsLoading())
        LoadingScene::GoTo(SceneID::PostLogin);
}

// Empties memory only: no slot is wiped, and no career values are backed up.
void DataManager::GoBackToTitleScreen()
{
    ResetDataForRestart();
    restartCycle = RestartCycle::GameReload;
    Presenter::Current().LoadScene(SceneID::Startup);
}

// Once values are backed up, hasUserData makes later calls return early, and EmptyWorld leaves it
// set. Without keepStanding, reputation and managerial rating become 0, while coins and director
// points are raised to the restart minimum if below it. With it, only a negative balance is
// lifted, to 0.
void DataManager::BackUpCareerValues(bool keepStanding)
{
    // A new game's record is blank until the user has been created, and has nothing to carry over.
    if (!CurrentUser || !CurrentUser->_gameDate.IsSet() || hasUserData)
        return;
    const ZEFUser& user = *CurrentUser;
    // The share applies to the whole reputation, not just the part above the threshold. Were the
    // threshold 50 and the share 0.8, 50 would become 40 while 49 stayed 49.
    const float kept = user.reputation >= softRestartReductionRep ? percentageRepRestoredOnSoftRestart : 1;

    SettingsStore& settings = Platform::Settings();
    settings.SetInt(BackupKey::kCoins, std::max(user.GetCoinBalance(), keepStanding ? 0 : minRestartCoins));
    settings.SetInt(BackupKey::kDirectorPoints, std::max(user.GetDPBalance(), keepStanding ? 0 : minRestartDPs));
    settings.SetFloat(BackupKey::kReputation, keepStanding ? kept * user.reputation : 0);
    settings.SetInt(BackupKey::kManagerialRating, keepStanding ? user.managerialRating : 0);
    settings.SetInt(BackupKey::kBadge, user.GetCoachingLevel());
    hasUserData = true;
}

// Loading is stopped first, so that no load goes on filling a world that is being emptied.
void DataManager::ResetDataForRestart()
{
    _loading.StopAll();
    EmptyWorld();
}

void DataManager::EmptyWorld()
{
    // The registries point into the world, so they go first.
    ResetRegistries();
    if (Presenter::Current().IsShowing(Screen::CalendarStrip))
        Presenter::Current().Close(Screen::CalendarStrip);

    DataLoaded = false;
    CurrentUser.reset();
    _career.clear();
    _loadedSaveNumber = 0;
    openedOlderSave.reset();
    // These lists hold bare pointers to records that the registries below own. They are emptied
    // first, so that none is left pointing at a record that Clear has destroyed.
    Clubs.clear();
    Players.clear();
    Staff.clear();
    EmptyPlayers.clear();
    _staffOrdered = {};
    _clubs.Clear();
    _players.Clear();
    _staff.Clear();
}
