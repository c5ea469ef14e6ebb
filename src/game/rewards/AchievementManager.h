#pragma once

#include "game/rewards/Achievement.h"

#include <string>
#include <vector>

/// Unlocks achievements and pays their rewards. The progress itself lives in the career record.
class AchievementManager {
public:
    using Achievement = ::Achievement;
    /// `Tactical` rewards are points of managerial rating.
    enum class AchievementRewardType { Coins, DirectorsPoints, Tactical, None };

    /// Does nothing without a career, or in one where the user may pick any club.
    static void UnlockAchievement(Achievement achievement);
    static void SetAchievementProgress(Achievement achievement, double progress);

    static AchievementRewardType GetAchievementRewardType(Achievement achievement);
    static float GetAchievementRewardAmount(Achievement achievement);
    static std::string GetAchievementWonString(Achievement achievement);
    static std::string GetAchievementObtainString(Achievement achievement);

    static bool IsCompleted(Achievement achievement);
    static bool RewardAlreadyClaimed(Achievement achievement);
    /// Completed, with a reward that is still to be collected.
    static bool CanClaimReward(Achievement achievement);
    /// Pays a completed achievement's reward, once, and queues its pop-up. False when there was nothing to collect.
    static bool OnRewardClaimed(Achievement achievement);
    /// Every achievement: those waiting to be collected, then the locked ones, then the collected ones.
    static std::vector<Achievement> AddAndOrderAchievements();
};
