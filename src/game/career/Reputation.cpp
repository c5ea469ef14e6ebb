/*
 * Works out how highly the user is rated, from a reputation that rises and falls and a managerial
 * rating that coaching badges lift. Changes to reputation are weighed against his standing, held
 * to a ceiling set by his club, and may then bring free badges. The badge level is also written to
 * the platform settings, where the estimate for a hard restart finds it. Listeners are told of
 * changes through events.
 */
#include "base/Lists.h"
#include "base/Log.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/BackupKey.h"
#include "game/core/DataManager.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/RewardsList.h"
#include "platform/Platform.h"

#include <cmath>

namespace {

constexpr int kHighestRating = 100;
constexpr float kLowestReputation = 50;
constexpr float kHighestReputation = 95;
constexpr float kAverageRating = 65;
constexpr float kFurthestAboveClub = 10;
constexpr float kReputationBoost = 5;
constexpr float kReputationThatARestartDents = 70;
constexpr float kShareKeptOnRestart = 0.95f;

struct FreeBadge {
    int level;
    int reputation;
    MessageType announcement;
};
// In rising order, so one large gain can award several levels in turn.
constexpr FreeBadge kFreeBadges[] = {
    {2, 55, MessageType::AwardCoachingBadge},
    {3, 75, MessageType::AwardCoachingBadgeType},
    {4, 95, MessageType::AwardCoachingBadgeType},
};

float OverallRating(float reputation, int managerialRating)
{
    // The average is rounded down: 62.5 and 70 make 66.25, which gives 66.
    return std::min<float>(std::floor((reputation + std::min(managerialRating, kHighestRating)) / 2), kHighestRating);
}

// Failure costs most when the user is too good for his club.
float Weighed(float change, float userRating, const Club* club)
{
    // Gains shrink as the user's rating rises: a change of 4 is worth 2 at a rating of 65, but
    // about 1.6 at 80.
    if (change > 0)
        return change * (kAverageRating / std::max(userRating, 1.0f)) * 0.5f;
    // A loss of 2 for a user rated 80 at a club rated 40 becomes 2 x 80/65 x 2, about 4.9. Without
    // a club the ratio is 1, and the lower bound of 1 on the club's rating prevents a division by
    // zero.
    const float overqualified = club ? userRating / std::max(club->GetClubRating(), 1) : 1;
    return change * (userRating / kAverageRating) * std::clamp(overqualified, 0.9f, 3.0f);
}

void RememberBadge(int level)
{
    Platform::Settings().SetInt(BackupKey::kBadge, level);
    Platform::Settings().TrySave();
}

} // namespace

float ZEFUser::GetReputation(bool withBoosts) const
{
    // The agent's boost is added on reading and is not stored, so it goes when the agent does.
    const int boost = withBoosts && HasAgent() ? Utils::GetAgentRepBoost(currentAgent) : 0;
    return std::min<float>(reputation + boost, kHighestRating);
}

float ZEFUser::GetRating() const
{
    return OverallRating(GetReputation(true), managerialRating);
}

void ZEFUser::AdjustReputation(float amount, bool useModifiers)
{
    const Club* club = MyClub();
    // Weighed first, so that the ceiling is tested against the change that would really be made.
    if (useModifiers)
        amount = Weighed(amount, GetRating(), club);
    if (amount > 0 && club) {
        // Brings the club's rating up to date before the ceiling is taken from it.
        club->UpdateClubRating();
        const float ceiling = club->GetClubRating() + kFurthestAboveClub;
        if (reputation + amount > ceiling) {
            // At a club rated 60 the ceiling is 70: 68 plus 5 stops at 70. A user who arrived with
            // 75 keeps his 75, as the ceiling stops gains but takes nothing away.
            reputation = std::max(reputation, ceiling);
            return;
        }
    }
    reputation = std::clamp(reputation + amount, kLowestReputation, kHighestReputation);
    AwardFreeBadges();
    ReputationChanged();
}

bool ZEFUser::CanGainReputation() const
{
    return reputation < kHighestReputation &&
           (!MyClub() || reputation < MyClub()->GetClubRating() + kFurthestAboveClub);
}

void ZEFUser::AwardFreeBadges()
{
    for (const FreeBadge& badge : kFreeBadges) {
        // The level is read afresh for each row, because an upgrade in the row before may have
        // raised it.
        if (reputation < badge.reputation || GetCoachingLevel() >= badge.level)
            continue;
        UpgradeToLevel(badge.level);
        // The badge itself is won without a club too; only the reward and the message need one.
        if (Club* club = MyClub()) {
            RewardsList::NewReward(Reward::RewardType::Badge, badge.level, {}, RewardsList::kShowNow);
            TickerTapeList::NewMessage(club, badge.announcement, {.param1 = badge.level});
        }
    }
}

void ZEFUser::BoostReputation()
{
    AdjustReputation(kReputationBoost, true);
    ++repBoosts;
}

int ZEFUser::GetCoachingLevel() const
{
    return Staff::GetCoachingLevelFromRating(managerialRating) + 1;
}

std::string ZEFUser::GetCoachingLevelString() const
{
    return Staff::GetCoachingQualification(managerialRating);
}

int ZEFUser::GetRatingsForLevel(int toLevel)
{
    // Each level is worth 10 points: level 2 needs 55, level 3 needs 65. Levels past the highest
    // badge count as the highest.
    return std::min(toLevel, kHighestBadge) * 10 + 35;
}

int ZEFUser::GetRepNeededForFreeBadgeUpgrade(int level)
{
    const FreeBadge* badge = FindRow(kFreeBadges, &FreeBadge::level, level);
    // -1 for a level that is never given free.
    return badge ? badge->reputation : -1;
}

void ZEFUser::UpgradeToLevel(int toLevel)
{
    const int target = GetRatingsForLevel(toLevel);
    if (managerialRating >= target && toLevel > 0) // Level 0 is a device on which no badge was ever won.
        Log::Error("Coaching level {0} is not above the one held", toLevel);
    // A rating already above the target is kept, so an upgrade doesn't lower it unless it is over
    // 99, the most this leaves.
    managerialRating = std::min(std::max(managerialRating, target), kHighestRating - 1);
    BadgeChanged();
    RememberBadge(std::min(toLevel, kHighestBadge));
}

void ZEFUser::AdjustManagerialRating(int amount)
{
    managerialRating = std::min(managerialRating + amount, kHighestRating);
    BadgeChanged();
    RememberBadge(GetCoachingLevel());
}

float ZEFUser::GetRatingAfterSoftRestart() const
{
    const float held = GetReputation(false);
    // A reputation of 80 falls to 76, while 69 is kept whole. The agent's boost is left out.
    return OverallRating(held >= kReputationThatARestartDents ? held * kShareKeptOnRestart : held, managerialRating);
}

float ZEFUser::GetRatingAfterHardRestart() const
{
    // Uses the badge remembered on the device, not the present career's rating. Level 0 gives 35,
    // and the starting rating applies wherever it is higher.
    const int badgeRating = GetRatingsForLevel(Platform::Settings().GetInt(BackupKey::kBadge));
    return OverallRating(DataManager::startingManagerialReputation,
                         std::max(badgeRating, DataManager::startingManagerialRating));
}
