/*
 * Checks once per run whether a new calendar day has begun since the save slot was last checked,
 * and rewards the return. The date of the last check lies in the platform settings under a key of
 * its own for each slot. A new day updates the streak, may grant a bonus and then stores the date,
 * so a second check that day stops early.
 */
#include "game/career/DailyBonus.h"

#include "base/Random.h"
#include "game/career/ZEFUser.h"
#include "game/core/DataManager.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/AchievementManager.h"
#include "game/rewards/RewardsList.h"
#include "platform/Platform.h"
#include "text/ScriptLocalization.h"

#include <utility>

namespace {

constexpr int kDaysForTheAchievement = 100;
constexpr int kMostPointsThatEarnAPoint = 5;
constexpr int kMostCoinsThatEarnCoins = 99'999;
constexpr int kNamePackChance = 30; // Per cent.

void GrantBonus(ZEFUser& user)
{
    using enum Reward::RewardType;
    // The first bonus is paid straight into the balance; later ones go through the rewards list
    // and depend on need. With 5 points he gets points, with 6 points and 99,999 coins he gets
    // coins, and with 6 points and 100,000 coins nothing.
    if (!std::exchange(user.DailyBonusStarted, true)) {
        const int amount = Reward::GetRewardAmount(Daily);
        TickerTapeList::NewMessage(MyClub(), MessageType::DailyBonus, {.param1 = amount});
        user.AddCoins(amount, CoinsEarnedMethod::InGame, true);
    } else if (user.GetDPBalance() <= kMostPointsThatEarnAPoint) {
        RewardsList::NewReward(DailyDP, RewardsList::kShowNow);
    } else if (user.GetCoinBalance() <= kMostCoinsThatEarnCoins) {
        RewardsList::NewReward(Daily, RewardsList::kShowNow);
    }
}

void CheckForDailyBonus(ZEFUser& user)
{
    const std::string key = SaveSlot(DataManager::Instance().currentSaveSlot).LastLogOnKey();
    const std::optional<Date> lastCheck = Date::Parse(Platform::Settings().GetString(key));
    const Date today = Platform::WallClock().Today();
    // Comparing with <= also covers a clock that was set back: nothing is granted until the stored
    // date has passed.
    if (lastCheck && today <= *lastCheck)
        return;

    // Only a gap of exactly one day extends the streak. After Monday, Tuesday adds 1, but
    // Wednesday starts again at 1.
    user.ConsecutiveDaysPlayed = lastCheck && today - *lastCheck == 1 ? user.ConsecutiveDaysPlayed + 1 : 1;
    if (user.ConsecutiveDaysPlayed >= kDaysForTheAchievement)
        AchievementManager::UnlockAchievement(Achievement::Play100ConsecutiveDays);
    // With no earlier date there is nothing to come back from, so the first check only starts the
    // streak and stores the date.
    if (lastCheck)
        GrantBonus(user);
    Platform::Settings().SetString(key, Clock::ToText(Platform::WallClock().Now()));
    user.coinsEarnedTodayViaAds = 0;
}

} // namespace

void DailyBonus::CheckForDailyBonusAndLoginMsgs()
{
    // The flag is set by the very test that reads it, so a repeated call returns here.
    if (std::exchange(loginMsgsMsgChecked, true))
        return;
    CheckForDailyBonus(User());
    if (UserMsgData().NamePacksDownloaded == 0 && Random::Range(0, 100) < kNamePackChance)
        TickerTapeList::NewMessage(
            MyClub(), MessageType::DatapackMessage,
            {.backBtnText = ScriptLocalization::ButtonOkay(), .advanceBtnText = ScriptLocalization::ShowDatapacks()});
}
