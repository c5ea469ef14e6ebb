/*
 * Lists the achievements with their progress and lets the player collect waiting rewards. Refresh
 * takes the order and the counts from AchievementManager, each row draws itself through
 * SetAchievement, and a tap on its button goes to OnRewardClaimed. Claims are only remembered
 * while the panel is open, and OnDismissed turns them into a single save.
 */
#include "screens/season/AchievementPanel.h"

#include "base/Rounding.h"
#include "game/rewards/AchievementManager.h"
#include "text/ScriptLocalization.h"

namespace {

using RewardType = AchievementManager::AchievementRewardType;

std::string RewardText(RewardType type, float amount)
{
    // A tactical amount is shown as the float it is, behind its label, while other amounts become
    // whole numbers with grouping, so 1500 reads "1,500".
    if (type == RewardType::Tactical)
        return Utils::StringFormat("{0} +{1}", ScriptLocalization::Tactical(), amount);
    return type == RewardType::None ? "" : FormatNumber(ToInt(amount), "N0");
}

} // namespace

void AchievementEntry::SetAchievement(Achievement achievement) const
{
    const bool completed = AchievementManager::IsCompleted(achievement);
    const bool waiting = AchievementManager::CanClaimReward(achievement);
    // Completed and already collected. Such an entry gets the type None, which clears its currency
    // picture, and the word for completed takes the place of an amount.
    const bool settled = completed && !waiting;
    const RewardType type = settled ? RewardType::None : AchievementManager::GetAchievementRewardType(achievement);
    Set("completed", completed);
    Set("selected", settled);
    Set("currency", type == RewardType::Coins ? "coin" : type == RewardType::DirectorsPoints ? "points" : "");
    // Once won, the entry keeps the words that announced it, before and after its reward is collected.
    description.SetText(completed ? AchievementManager::GetAchievementWonString(achievement)
                                  : AchievementManager::GetAchievementObtainString(achievement));
    reward.SetText(settled ? ScriptLocalization::AchievementCompleted()
                           : RewardText(type, AchievementManager::GetAchievementRewardAmount(achievement)));
    collect.SetVisible(waiting);
}

void AchievementPanel::Refresh()
{
    const std::vector<Achievement> achievements = AchievementManager::AddAndOrderAchievements();
    // Counts completed achievements whether or not their reward has been collected.
    const int completed = CountIf(achievements, AchievementManager::IsCompleted);
    const Meter progress = Find("progress");
    progress.SetText(Utils::StringFormat("{0} / {1}", completed, kAchievementCount));
    // Without the cast this would be an integer division, and the bar would stay at 0 until the
    // last achievement.
    progress.SetValue(static_cast<float>(completed) / kAchievementCount);
    _rows.SetListData(achievements, [this](const AchievementEntry& row, Achievement achievement) {
        row.SetAchievement(achievement);
        row.collect.OnClick([this, achievement] { OnRewardClaimed(achievement); });
    });
}

void AchievementPanel::OnRewardClaimed(Achievement achievement)
{
    // The |= keeps an earlier successful claim on record when a later one returns false.
    _rewardClaimed |= AchievementManager::OnRewardClaimed(achievement);
    // Only the rows are filled again. The order is not asked for anew, so entries keep their
    // places until the next Refresh.
    _rows.Refill();
}

void AchievementPanel::OnDismissed()
{
    // The exchange also resets the flag, so leaving again without a new claim does not save.
    if (std::exchange(_rewardClaimed, false))
        Presenter::Current().DoNotifiedSave();
}
