// What the automatic player does now and then without being asked.

#include "autoplay/AutoPlayer.h"

#include "game/career/ClubActivities.h"
#include "game/career/PressStatements.h"
#include "game/rewards/AchievementManager.h"

void AutoPlayer::RunErrand()
{
    constexpr void (AutoPlayer::*kErrands[])() = {&AutoPlayer::ClaimAchievement, &AutoPlayer::SpeakToPress,
                                                  &AutoPlayer::BuyActivity};
    (this->*_dice.Pick(kErrands))();
}

void AutoPlayer::ClaimAchievement()
{
    AchievementManager::OnRewardClaimed(AchievementManager::AddAndOrderAchievements().front());
}

void AutoPlayer::SpeakToPress()
{
    if (const auto statements = PressStatements::Offered(); !statements.empty())
        PressStatements::Make(_dice.Pick(statements));
}

void AutoPlayer::BuyActivity()
{
    if (const auto activities = ClubActivities::OfferedToday(); !activities.empty())
        StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(_dice.Pick(activities)));
}
