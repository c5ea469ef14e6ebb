/*
 * Checks a figure against each mark of a table without stopping early, so one call can unlock
 * several achievements.
 */
#include "game/rewards/Milestones.h"

#include "game/rewards/AchievementManager.h"

void UnlockMilestones(std::span<const Milestone> milestones, int figure, MarkReached reached)
{
    for (const auto& [mark, achievement] : milestones) {
        // At a mark of 100, a figure of 100 earns it under AtTheMark but not under PastTheMark.
        const bool earned = reached == MarkReached::AtTheMark ? figure >= mark : figure > mark;
        if (earned)
            AchievementManager::UnlockAchievement(achievement);
    }
}
