/*
 * Prices the two ways of starting again, takes the coins and hands over to the restart scene.
 * Accept charges what GetOffer quotes, leaves its choices in statics and in the DataManager's
 * restart cycle, and loads the scene, where Run reads them. SaveAndQuit takes the same route with
 * the cycle set to GameReload, which sends Run to the title screen.
 */
#include "game/career/Restart.h"

#include "base/Rounding.h"
#include "game/Presenter.h"
#include "game/career/ZEFUser.h"
#include "game/core/BackupKey.h"
#include "game/core/DataManager.h"
#include "game/core/Staff.h"
#include "platform/Platform.h"

namespace {

constexpr int kSoftRestartDivisor = 4;
constexpr int kFullRestartPercent = 15;
constexpr int kRatingWithoutABadge = 35;
constexpr int kRatingPerBadge = 10;

} // namespace

Restart::Offer Restart::GetOffer(bool soft)
{
    const ZEFUser& user = User();
    const int coins = user.GetCoinBalance();
    if (soft) {
        const int cost = coins / kSoftRestartDivisor;
        return {cost, std::max(coins - cost, 0), ToInt(user.GetRatingAfterSoftRestart()),
                user.GetCoachingLevelString()};
    }
    // The division comes first, so only whole hundreds count: 1,250 coins cost 12 * 15 = 180.
    const int cost = coins / 100 * kFullRestartPercent;
    // The cap keeps the rating looked up below between 35 for badge 0 and 95 for badge 6.
    const int badge = std::min(Platform::Settings().GetInt(BackupKey::kBadge), ZEFUser::kHighestBadge);
    return {cost, std::max(coins - cost, DataManager::minRestartCoins), ToInt(user.GetRatingAfterHardRestart()),
            Staff::GetCoachingQualification(kRatingWithoutABadge + kRatingPerBadge * badge)};
}

bool Restart::Accept(bool soft)
{
    // A refused payment returns before the statics or the cycle change.
    if (!User().SpendCoins(GetOffer(soft).cost))
        return false;
    preserveRep = soft;
    saveSlot = DataManager::Instance().currentSaveSlot;
    // An earlier save-and-quit of this run must not turn the paid restart into another.
    DataManager::Instance().restartCycle = DataManager::RestartCycle::GameRestart;
    Presenter::Current().LoadScene(SceneID::Restart);
    return true;
}

void Restart::SaveAndQuit()
{
    DataManager::Instance().SaveGame();
    DataManager::Instance().restartCycle = DataManager::RestartCycle::GameReload;
    Presenter::Current().LoadScene(SceneID::Restart);
}

Routine Restart::Run()
{
    co_await NextFrame();
    DataManager& data = DataManager::Instance();
    if (data.restartCycle == DataManager::RestartCycle::GameReload)
        data.GoBackToTitleScreen();
    else
        data.RestartGame(preserveRep, saveSlot);
}
