#include "game/core/UserCreation.h"

#include "game/Presenter.h"
#include "game/calendar/GameController.h"
#include "game/career/ZEFUser.h"
#include "game/career/jobs/JobManager.h"
#include "game/core/BackupKey.h"
#include "game/core/DataManager.h"
#include "platform/Platform.h"

#include <algorithm>

namespace {

constexpr int kStartingExperience = 40;
constexpr int kStartingContractExpiry = 2022;
constexpr int kHighlightsOn = 0;

void GiveStartingStanding(ZEFUser& user)
{
    const SettingsStore& settings = Platform::Settings();
    if (settings.HasKey(BackupKey::kCoins))
        user.OverrideCoinBalance(settings.GetInt(BackupKey::kCoins));
    else
        user.AddCoins(DataManager::minRestartCoins);
    if (settings.HasKey(BackupKey::kDirectorPoints))
        user.OverrideDPBalance(settings.GetInt(BackupKey::kDirectorPoints));
    else
        user.AddDP(DataManager::minRestartDPs);

    user.reputation =
        std::max<float>(DataManager::startingManagerialReputation, settings.GetFloat(BackupKey::kReputation));
    user.managerialRating =
        std::max(DataManager::startingManagerialRating, settings.GetInt(BackupKey::kManagerialRating));
    user.experience = kStartingExperience;
}

void GiveDefaultSettings(ZEFUser& user)
{
    user._club = kNoUserClub;
    user.recievePlayerRecommendations = true;
    user.handleTransferListings = true;
    user.leaveAddBoardsToStaff = false;
    user.leaveLoaningOutPlayersToStaff = false;
    user.contractExpiry = kStartingContractExpiry;
    user.currentAgent = ZEFUser::kNoAgent;
    user.matchSpeed = MatchSpeed::Fast;
    user.highlightMode = kHighlightsOn;
}

} // namespace

void UserCreation::CreateUser(const std::string& firstName, const std::string& lastName, Country prefCountry,
                              const std::string& nationality)
{
    ZEFUser& user = User();
    user._firstName = firstName;
    user._lastName = lastName;
    user._nationality = nationality;
    user._prefCountry = prefCountry;
    user._gameDate = Today();
    GiveStartingStanding(user);
    Platform::Settings().SetString(SaveSlot(DataManager::Instance().currentSaveSlot).LastLogOnKey(),
                                   Clock::ToText(Platform::WallClock().Now()));

    user._currentManagerRecords = {};
    user._currentClubRecords = {};
    user.ResetForNewJob();
    user.competitionHistoryManager.SetupHistoryForNewGame();
    GiveDefaultSettings(user);
    user.Initialise();

    JobManager::GenerateVacancies();
    Presenter::Current().Open({.screen = Screen::PortraitEditor});
    Platform::Settings().SetInt(GameController::kReputationFixedKey, 1);
}

void UserCreation::SaveAvatar(int seed)
{
    User().SetAvatarID(seed);
}
