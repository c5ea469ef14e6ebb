#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "platform/ShareSheet.h"

#include <memory>

/// Shares the game, its news and its tables, and pays coins for spreading the word and for watching adverts.
class SocialManager {
public:
    static constexpr int adCoinReward = 300;
    static constexpr int TweetGameReward = 500;

    static SocialManager& Instance();

    /// Without a sheet, sharing does nothing.
    void UseShareSheet(std::shared_ptr<ShareSheet> sheet);

    void FacebookShareLink(const std::string& link);
    /// Earns `TweetGameReward`, once in 31 days.
    void Tweet();

    /// The callback hears whether the picture went. A later share replaces an earlier one that is still waiting.
    using Callback = std::function<void(bool)>;
    void FacebookShareScreenshot(Callback callback = {});
    void ShareTwitterScreenshot(Callback callback = {});
    void ShareInstagramScreenshot(const std::string& message, Callback callback = {});

    static bool IsShareRewardDue();
    /// Looks up which rewards count as received today.
    static void CheckDate();
    static inline bool s_receivedFBShareReward = false, s_receivedTwitterShareReward = false;
    static inline Event<> RewardsUpdated;

    /// Adverts are for those who are short of coins, and 25 a day.
    static bool CanShowAds();
    static void GiveAdReward();

private:
    /// The failure is logged after the given words.
    bool Send(const ShareSheet::Share& share, const char* failure = "Failed to share: ");
    void ShareScreenshot(ShareSheet::Share share, Callback callback);
    Routine SendOnceDrawn(ShareSheet::Share share, Callback callback);
    static void GiveShareReward();

    std::shared_ptr<ShareSheet> _sheet;
    RoutineOwner _pictureShare;
};
