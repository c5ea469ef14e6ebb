/*
 * Keeps the table of prizes and pays them out into the career of the loaded user. The progress and
 * the claimed flags are arrays of that user, indexed by the achievement's number just as kPrizes
 * is. Progress is reported through UnlockAchievement or SetAchievementProgress; once it is
 * complete, OnRewardClaimed sets the flag, pays and queues the pop-up. Without a user nothing
 * counts as completed or claimed, and reports of progress are dropped.
 */
#include "game/rewards/AchievementManager.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "game/rewards/RewardsList.h"
#include "text/ScriptLocalization.h"

namespace {

using enum AchievementManager::AchievementRewardType;

// Compared with == further down, which is reliable because 0.5 has an exact float value and the
// table uses this very constant.
constexpr float kHalfPoint = 0.5f;

struct Prize {
    Achievement achievement;
    AchievementManager::AchievementRewardType type;
    // Coins, directors points or rating points, depending on the type. It is a float only for the
    // sake of the half points; other amounts are turned into whole numbers when paid.
    float amount;
};

// The position of a row is the number of its achievement, so a new achievement needs its row at
// the same place as in the enum. A row of type None cannot be claimed, whatever its amount.
constexpr Prize kPrizes[] = {
    {Achievement::MeetTarget, Coins, 1'000},
    {Achievement::GiantKiller, Coins, 300},
    {Achievement::TenGamesUnbeaten, Coins, 300},
    {Achievement::ManagerOfTheMonth, None, 0},
    {Achievement::EarnNewContract, None, 500},
    {Achievement::WinLeagueGame, Coins, 200},
    {Achievement::KeepCleanSheet, Coins, 200},
    {Achievement::DoTheTreble, Tactical, 3},
    {Achievement::WinE1, Tactical, 2},
    {Achievement::WinE2, Tactical, 1},
    {Achievement::WinE3, Tactical, 1},
    {Achievement::WinE4, Tactical, 1},
    {Achievement::WinE5, Tactical, 1},
    {Achievement::WinF1, Tactical, 2},
    {Achievement::WinF2, Tactical, 1},
    {Achievement::WinG1, Tactical, 2},
    {Achievement::WinG2, Tactical, 1},
    {Achievement::WinI1, Tactical, 2},
    {Achievement::WinI2, Tactical, 1},
    {Achievement::WinS1, Tactical, 2},
    {Achievement::WinS2, Tactical, 1},
    {Achievement::WinSco1, Tactical, 1},
    {Achievement::WinSco2, Tactical, 1},
    {Achievement::WinP1, Tactical, 1},
    {Achievement::WinN1, Tactical, 1},
    {Achievement::WinT1, Tactical, 1},
    {Achievement::WinR1, Tactical, 1},
    {Achievement::WinUS1, Tactical, 1},
    {Achievement::WinA1, Tactical, 1},
    {Achievement::WinB1, Tactical, 1},
    {Achievement::WinM1, Tactical, 1},
    {Achievement::WinEC1, Tactical, 1},
    {Achievement::WinEC2, Tactical, kHalfPoint},
    {Achievement::WinEC3, Tactical, kHalfPoint},
    {Achievement::WinEC4, Tactical, kHalfPoint},
    {Achievement::WinFC1, Tactical, 1},
    {Achievement::WinGC1, Tactical, 1},
    {Achievement::WinIC1, Tactical, 1},
    {Achievement::WinSC1, Tactical, 1},
    {Achievement::WinAC1, Tactical, kHalfPoint},
    {Achievement::WinBC1, Tactical, kHalfPoint},
    {Achievement::WinMC1, Tactical, kHalfPoint},
    {Achievement::WinNC1, Tactical, kHalfPoint},
    {Achievement::WinPC1, Tactical, kHalfPoint},
    {Achievement::WinRC1, Tactical, kHalfPoint},
    {Achievement::WinScoC1, Tactical, kHalfPoint},
    {Achievement::WinTC1, Tactical, kHalfPoint},
    {Achievement::WinUSC1, Tactical, kHalfPoint},
    {Achievement::WinChampionsLeague, Tactical, 3},
    {Achievement::WinEurpaLeague, Tactical, 2},
    {Achievement::WinLeagueAndCupDouble, Tactical, 2},
    {Achievement::FireManagerAfterLosingStreak, Coins, 150},
    {Achievement::PromoteYouthPlayer, Coins, 150},
    {Achievement::SignPlayer1Mil, Coins, 150},
    {Achievement::SignPlayer10Mil, Coins, 200},
    {Achievement::SignPlayer30Mil, Coins, 300},
    {Achievement::SignPlayer50Mil, Coins, 300},
    {Achievement::BounceBack, Coins, 300},
    {Achievement::UpgradeYouth, Coins, 200},
    {Achievement::UpgradeTraining, Coins, 200},
    {Achievement::UpgradeSeating, Coins, 200},
    {Achievement::UpgradeFacilities, Coins, 300},
    {Achievement::Play100ConsecutiveDays, Coins, 500},
    {Achievement::Play10Seasons, Coins, 750},
    {Achievement::Play20Seasons, Coins, 1'000},
    {Achievement::StadiumSellOut, Coins, 300},
    {Achievement::HomeAttendance10000, Coins, 300},
    {Achievement::HomeAttendance20000, Coins, 300},
    {Achievement::HomeAttendance40000, Coins, 300},
    {Achievement::HomeAttendance80000, Coins, 500},
    {Achievement::SeasonUnbeaten, Coins, 1'000},
    {Achievement::SellPlayerFor10Mil, Coins, 200},
    {Achievement::SellPlayerFor20Mil, Coins, 300},
    {Achievement::SellPlayerFor40Mil, Coins, 500},
    {Achievement::Achieve1MilRevenue, Coins, 100},
    {Achievement::Achieve100MilRevenue, Coins, 300},
    {Achievement::Achieve1BilRevenue, Coins, 500},
    {Achievement::HireU23Manager, Coins, 300},
    {Achievement::HireOverseasScout, Coins, 300},
    {Achievement::ManageClubInDifferentCountry, Coins, 200},
    {Achievement::Make500PassesInMatch, Coins, 200},
    {Achievement::Have20ShotsOnTargetInAMatch, Coins, 200},
    {Achievement::Win3LeagueTitles, Coins, 1'000},
    {Achievement::Win5LeagueTitles, Coins, 1'500},
    {Achievement::Win10LeagueTitles, Tactical, 2},
    {Achievement::BackToBackPromotions, Tactical, 2},
    {Achievement::Achieve3Promotions, Coins, 500},
    {Achievement::Achieve3CupWins, Coins, 500},
    {Achievement::Win3GamesInARow, Coins, 300},
    {Achievement::Win10GamesInARow, Coins, 1'000},
    {Achievement::Generate10MillTransferProfit, Coins, 300},
    {Achievement::Generate50MillTransferProfit, Coins, 500},
    {Achievement::Sign50Players, Coins, 500},
    {Achievement::Sign100Players, Coins, 1'000},
    {Achievement::ScoreLastMinuteWinner, Coins, 200},
    {Achievement::WinOnPenalties, Coins, 200},
    {Achievement::Have90PlusRatedSquad, Coins, 500},
    {Achievement::Have90PlusRatedStaff, Coins, 500},
    {Achievement::Sign10MillSponsorshipDeal, Coins, 500},
    {Achievement::Sign100MillSponsorshipDeal, Coins, 1'000},
    {Achievement::BuyAClub, DirectorsPoints, 5},
    {Achievement::AvoidAdministration, None, 0},
    {Achievement::SellAClub, DirectorsPoints, 3},
    {Achievement::TakeOutALoan, DirectorsPoints, 2},
    {Achievement::ManagerOfTheYear, Coins, 1'000},
    {Achievement::YoungPlayerOfTheYear, Coins, 500},
    {Achievement::PlayerOfTheYear, Coins, 1'000},
};
// Compares the achievement column with the enum, value by value. A missing, surplus or misplaced
// row stops the build, where it would otherwise pay the prize of a different achievement.
static_assert(std::ranges::equal(kPrizes, EnumsBelow<Achievement::NumAchievements>(), {}, &Prize::achievement));

bool Exists(Achievement achievement)
{
    // Guards every access to kPrizes and to the user's arrays. It turns away negative numbers and
    // those from kAchievementCount upwards.
    return Index(achievement) >= 0 && Index(achievement) < kAchievementCount;
}

std::string NameOf(Achievement achievement)
{
    return std::string(EnumName<Achievement::NumAchievements>(achievement));
}

/// The rating is a whole number, so half points are paid in pairs: one point with every second of them.
int RatingPointsFor(const Prize& collected)
{
    if (collected.amount != kHalfPoint)
        return ToInt(collected.amount);
    // Goes through the whole table and counts the half-point prizes already claimed. The one being
    // paid is among them, since OnRewardClaimed sets its flag before asking.
    const int halves = CountIf(kPrizes, [](const Prize& prize) {
        return prize.amount == kHalfPoint && AchievementManager::RewardAlreadyClaimed(prize.achievement);
    });
    // The first half point makes the count 1 and pays 0, the second makes it 2 and pays 1, the
    // third pays 0 again. Four claimed halves have therefore paid 2 points in all.
    return halves % 2 == 0 ? 1 : 0;
}

} // namespace

void AchievementManager::UnlockAchievement(Achievement achievement)
{
    // Only this way in looks at playingAnyClubMode; progress reported directly through
    // SetAchievementProgress is recorded in that mode as well. A value of 100 stands for complete.
    if (HasUser() && !User().playingAnyClubMode)
        SetAchievementProgress(achievement, 100);
}

void AchievementManager::SetAchievementProgress(Achievement achievement, double progress)
{
    if (HasUser() && Exists(achievement))
        User().achievementProgress[Index(achievement)].ReportProgress(progress);
}

AchievementManager::AchievementRewardType AchievementManager::GetAchievementRewardType(Achievement achievement)
{
    // A number outside the table reads as None, which CanClaimReward treats as nothing to collect.
    return Exists(achievement) ? kPrizes[Index(achievement)].type : None;
}

float AchievementManager::GetAchievementRewardAmount(Achievement achievement)
{
    return Exists(achievement) ? kPrizes[Index(achievement)].amount : 0;
}

std::string AchievementManager::GetAchievementWonString(Achievement achievement)
{
    // The text key is the enumerator's name with "ACH" added, as in "GiantKillerACH"; the text on
    // how to obtain it uses the bare name. The spelling of an enumerator is therefore part of its
    // key, and renaming one means renaming its texts. For a number outside the table the name
    // itself is returned, without a lookup.
    return Exists(achievement) ? Localization::Text(NameOf(achievement) + "ACH") : NameOf(achievement);
}

std::string AchievementManager::GetAchievementObtainString(Achievement achievement)
{
    // The one achievement whose description does not come from the key made of its name.
    if (achievement == Achievement::ManagerOfTheMonth)
        return ScriptLocalization::ManagerOfTheMonthDesc();
    return Exists(achievement) ? Localization::Text(NameOf(achievement)) : NameOf(achievement);
}

bool AchievementManager::IsCompleted(Achievement achievement)
{
    // The order of the tests matters: the user must exist before User() is asked, and the number
    // must be in range before it is used as an index.
    return HasUser() && Exists(achievement) && User().achievementProgress[Index(achievement)].IsCompleted();
}

bool AchievementManager::RewardAlreadyClaimed(Achievement achievement)
{
    return HasUser() && Exists(achievement) && User().achievementAwardGiven[Index(achievement)];
}

bool AchievementManager::CanClaimReward(Achievement achievement)
{
    return IsCompleted(achievement) && !RewardAlreadyClaimed(achievement) &&
           GetAchievementRewardType(achievement) != None;
}

bool AchievementManager::OnRewardClaimed(Achievement achievement)
{
    // Past this point there is a user, the number is in range and the type is not None, so the
    // lines below need no checks of their own. A second claim stops here because the flag is set.
    if (!CanClaimReward(achievement))
        return false;
    ZEFUser& user = User();
    // Must come before the payment. RatingPointsFor counts the claimed halves, and with the flag
    // set later the second half point would be counted as the first and pay nothing.
    user.achievementAwardGiven[Index(achievement)] = true;

    // The last branch handles coins alone, since None was ruled out above. A new reward type needs
    // a branch of its own, or it would be paid as coins.
    const Prize& prize = kPrizes[Index(achievement)];
    if (prize.type == Tactical)
        user.AdjustManagerialRating(RatingPointsFor(prize));
    else if (prize.type == DirectorsPoints)
        user.AddDP(ToInt(prize.amount));
    else
        user.AddCoins(ToInt(prize.amount));
    RewardsList::NewReward(Reward::RewardType::Achievement, Index(achievement), {}, RewardsList::kShowNow);
    return true;
}

std::vector<Achievement> AchievementManager::AddAndOrderAchievements()
{
    constexpr auto kAll = EnumsBelow<Achievement::NumAchievements>();
    std::vector<Achievement> ordered(kAll.begin(), kAll.end());
    // Lower ranks come first: 0 for completed and not claimed, 1 for locked, 2 for claimed. The
    // claimed flag is looked at only for completed achievements. The ranks are worked out anew on
    // each call, so a list fetched before a claim has to be fetched again to show the new order.
    SortBy(ordered, [](Achievement each) { return !IsCompleted(each) ? 1 : RewardAlreadyClaimed(each) ? 2 : 0; });
    return ordered;
}
