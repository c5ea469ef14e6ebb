#pragma once

#include "game/rewards/Achievement.h"
#include "ui/BasePanel.h"
#include "ui/Lists.h"

struct AchievementEntry : Widget {
    Text description = Find("description");
    Text reward = Find("reward");
    Button collect = Find("collect");

    void SetAchievement(Achievement achievement) const;
};

/// Every achievement, those whose reward waits to be collected first. Collecting saves the game on leaving.
class AchievementPanel : public BasePanel {
public:
    AchievementPanel() : BasePanel("season/Achievements") {}

private:
    void Refresh() override;
    void OnDismissed() override;
    void OnRewardClaimed(Achievement achievement);

    ManagedScrollList<AchievementEntry> _rows = Find("achievements");
    bool _rewardClaimed = false;
};
