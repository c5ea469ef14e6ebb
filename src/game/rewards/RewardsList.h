#pragma once

#include "game/rewards/Reward.h"

#include <string>
#include <vector>

/// The queue of rewards, and the rewards now on screen. Both are saved with the career, in the same save as the purse,
/// so that a reload after a kill offers again whatever the saved purse has not yet been paid.
class RewardsList {
public:
    /// Payments have one pop-up; badges, achievements and trophies have another.
    enum class PopUp { Payment, Honour };

    static constexpr int kShowNow = -1; ///< As a delay: show it at once if its pop-up is free.

    static inline std::vector<Reward> rewards;

    /// A delay below 1 puts the reward first in the queue.
    static void NewReward(Reward::RewardType type, int delay = 0);
    static void NewReward(Reward::RewardType type, int extraInfo, std::string extraText, int delay);

    /// Brings up the first reward; it stays queued while its pop-up is busy or missing. True when it came up.
    static bool ShowNextReward();
    static bool IsPendingReward() { return !rewards.empty(); }
    static const Reward* GetNextEntry();
    static void RemoveEntry(const Reward& reward);
    static void RemoveEntriesOfType(Reward::RewardType rewardType);

    /// Whether either pop-up is showing a reward.
    static bool IsShowingMsg();
    /// What that pop-up is showing, or null.
    static const Reward* Showing(PopUp popUp);
    /// The claim button: pays a payment, closes the pop-up and lets the next message come up.
    static void OnClaimReward(PopUp popUp);
    /// Claims whichever reward is in front.
    static void OnClaimReward();
    /// The scene is going away: rewards on screen return to the front of the queue.
    static void OnPopUpsDestroyed();

    /// Writes the rewards still owed, those on screen first, into the save being made.
    static void Save();
    /// Reads them back; a save that holds none leaves the queue empty.
    static void Load();

    static void HardReset();
};
