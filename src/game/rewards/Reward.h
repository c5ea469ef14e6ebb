#pragma once

#include "game/core/Country.h"

#include <optional>
#include <string>

/// A payment or an honour that is waiting to be shown to the user.
class Reward {
public:
    enum class RewardType {
        None,
        Daily,
        MatchWin,
        ManagerOfTheMonth,
        HitSeasonTarget,
        Promotion,
        WinLeague,
        WinMinorCup,
        WinMajorCup,
        WinChampionsLeague,
        ReturnBonus,
        MatchDraw,
        MonthlyWage,
        Badge,
        Achievement,
        Trophy,
        SigningOnFee,
        DailyDP,
        Dividend,
        Renumeration,
    };

    /// Which trophy to draw. Continental ones have the country `Max` and are told apart by tier.
    struct TrophyArt {
        static constexpr int kSuperCupTier = 5;

        Country country;
        bool isLeague;
        int tier;
    };

    RewardType rewardtype = RewardType::None;
    int extraRewardInfo = 0;           ///< The badge's level or the achievement.
    std::string extraRewardInfoString; ///< A trophy's competition id.

    bool operator==(const Reward&) const = default;

    void Fields(class JsonIo& io);

    /// Coins, or director points for `DailyDP`, as the user's contract stands now.
    static int GetRewardAmount(RewardType rewardType);

    /// Badges, achievements and trophies are only presented: they have already been granted.
    bool IsHonour() const;
    bool PaysDirectorPoints() const { return rewardtype == RewardType::DailyDP; }
    /// A payment's heading, or the name of the badge, achievement or trophy.
    std::string Title() const;
    /// A payment's amount, or what an achievement was worth.
    std::string AmountText() const;
    std::optional<TrophyArt> Trophy() const;
    static std::optional<TrophyArt> TrophyOf(const std::string& compID);
};
