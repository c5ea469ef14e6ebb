/*
 * Follows rewards and achievements from being earned to being paid. An achievement is unlocked,
 * then claimed; other rewards join a list, come up in one of two pop-ups and are paid when
 * claimed. The tests check that a payment happens once, that a reward outlives a missing or
 * destroyed pop-up, and that a reload restores coins and unpaid rewards together. RewardScene
 * stands in for the screens, and the user starts without coins so that balances show payments
 * directly.
 */
#include "base/RecordIo.h"
#include "game/clubs/finance/BooksTest.h"
#include "game/core/DataManager.h"
#include "game/rewards/Milestones.h"
#include "game/rewards/RewardsList.h"

namespace {

using Type = Reward::RewardType;
using PopUp = RewardsList::PopUp;

// Presenter that counts notifications and accepts the two reward screens. With hasPopUps cleared
// it has neither, so a request to open one fails and the reward has to wait.
struct RewardScene : Presenter {
    bool Has(Screen screen) const override { return hasPopUps && IsOneOf(screen, Screen::Reward, Screen::BadgeReward); }
    bool Open(const ScreenRequest& request) override { return Has(request.screen); }
    void ShowNotification(const std::string&, const std::string&, bool) override { ++notices; }

    bool hasPopUps = true;
    int notices = 0;
};

class Rewards : public BooksTest {
protected:
    Rewards()
    {
        scene.Install();
        User()._coins = 0;
    }

    // Unlocks first, because a claim on an achievement that is not completed is refused.
    static void Collect(Achievement achievement)
    {
        AchievementManager::UnlockAchievement(achievement);
        AchievementManager::OnRewardClaimed(achievement);
    }

    RewardScene scene;
};

} // namespace

TEST(Achievements, ProgressKeepsItsSavedLayout)
{
    ZEFAchievement done{100, true};
    // The progress fills the first eight bytes and the flag the ninth. The layout is written out
    // by hand, since a round trip alone would not notice writer and reader changing together.
    const Bytes bytes{0, 0, 0, 0, 0, 0, 0x59, 0x40, 1};
    EXPECT_EQ(Serialize(done), bytes);
    ZEFAchievement read;
    Deserialize(read, bytes);
    EXPECT_EQ(read, done);
}

TEST(Achievements, TogetherTheyPayTheAdvertisedTotals)
{
    std::array<float, 4> totals{};
    for (const Achievement each : EnumsBelow<Achievement::NumAchievements>()) {
        totals[Index(AchievementManager::GetAchievementRewardType(each))] +=
            AchievementManager::GetAchievementRewardAmount(each);
    }
    // Totals are indexed by reward type; that of the fourth type is deliberately left open.
    EXPECT_THAT(totals, testing::ElementsAre(25'000, 10, 53, testing::_));
}

TEST_F(Rewards, EveryAchievementIsWorded)
{
    for (const Achievement each : EnumsBelow<Achievement::NumAchievements>()) {
        EXPECT_NE(AchievementManager::GetAchievementObtainString(each), "") << Index(each);
        EXPECT_NE(AchievementManager::GetAchievementWonString(each), "") << Index(each);
    }
}

TEST_F(Rewards, AnAchievementIsAnnouncedOnceAndPaidOnce)
{
    EXPECT_FALSE(AchievementManager::OnRewardClaimed(Achievement::GiantKiller));
    Collect(Achievement::GiantKiller);
    RewardsList::OnClaimReward();
    // The second round changes nothing: still one notice and 300 coins.
    Collect(Achievement::GiantKiller);
    EXPECT_EQ(scene.notices, 1);
    EXPECT_EQ(User()._coins, 300);

    User().playingAnyClubMode = true;
    Collect(Achievement::WinLeagueGame);
    // While any-club mode is on, an unlock does not count.
    EXPECT_FALSE(AchievementManager::IsCompleted(Achievement::WinLeagueGame));
}

TEST_F(Rewards, EverySecondHalfPointRaisesTheRating)
{
    User().managerialRating = 52;
    std::vector<int> ratings;
    for (const Achievement cup : {Achievement::WinEC2, Achievement::WinAC1, Achievement::WinTC1, Achievement::WinEC4}) {
        Collect(cup);
        ratings.push_back(User().managerialRating);
    }
    // Each cup adds half a point and the rating is a whole number, so the halves are carried
    // between claims: 52, then 53 after two, 53 again, and 54 after four.
    EXPECT_THAT(ratings, testing::ElementsAre(52, 53, 53, 54));
}

TEST_F(Rewards, CompletedAchievementsNotYetRewardedLeadTheListAndRewardedOnesCloseIt)
{
    Collect(Achievement::GiantKiller);
    AchievementManager::UnlockAchievement(Achievement::AvoidAdministration);
    AchievementManager::UnlockAchievement(Achievement::PlayerOfTheYear);
    const std::vector<Achievement> ordered = AchievementManager::AddAndOrderAchievements();
    // MeetTarget, neither unlocked nor claimed, follows directly after the two that still await
    // their reward.
    EXPECT_THAT(
        std::vector(ordered.begin(), ordered.begin() + 3),
        testing::ElementsAre(Achievement::AvoidAdministration, Achievement::PlayerOfTheYear, Achievement::MeetTarget));
    EXPECT_EQ(ordered.back(), Achievement::GiantKiller);
}

TEST_F(Rewards, TheNewestComesUpFirstAndIsPaidAtTheRateOfTheClaim)
{
    RewardsList::NewReward(Type::WinLeague);
    RewardsList::NewReward(Type::MatchWin);
    EXPECT_FALSE(RewardsList::IsShowingMsg());

    RewardsList::ShowNextReward();
    // Changed while the reward is already on show: the 70 paid proves that the amount is looked up
    // at the claim, not when the reward was earned.
    User().winBonus = 70;
    RewardsList::OnClaimReward(PopUp::Payment);
    EXPECT_EQ(User()._coins, 70);
}

TEST_F(Rewards, ARewardIsKeptWhileItsPopUpIsBusyMissingOrTornDown)
{
    RewardsList::NewReward(Type::Badge, 2, {}, RewardsList::kShowNow);
    RewardsList::NewReward(Type::Daily, RewardsList::kShowNow);
    // The badge is on show in the other pop-up, so the daily reward has to wait although it asked
    // to be shown now.
    EXPECT_FALSE(RewardsList::Showing(PopUp::Payment));

    scene.hasPopUps = false;
    RewardsList::OnClaimReward(PopUp::Honour);
    EXPECT_FALSE(RewardsList::ShowNextReward());

    scene.hasPopUps = true;
    EXPECT_TRUE(RewardsList::ShowNextReward());
    // Losing the screens before the claim puts the reward back among the waiting ones, so it can
    // be shown a second time.
    RewardsList::OnPopUpsDestroyed();
    EXPECT_TRUE(RewardsList::ShowNextReward());
    RewardsList::OnClaimReward();
    EXPECT_EQ(User()._coins, 400);
    EXPECT_FALSE(RewardsList::IsPendingReward());
}

TEST_F(Rewards, AClaimIsPaidOnceWhereverTheGameStopsAroundIt)
{
    DataManager& data = DataManager::Instance();
    // Drops the running state without saving and loads the slot again, so whatever happened since
    // the last save is gone. The scene is installed anew for the reloaded game.
    const auto stopAndReload = [&] {
        data.ResetDataForRestart();
        Load(data.currentSaveSlot);
        scene.Install();
    };
    User().signingOnBonus = 2'200;
    User()._coins = 40'000;
    RewardsList::NewReward(Type::SigningOnFee);
    RewardsList::NewReward(Type::Trophy, 5, "ENG1", 0);

    // Saved while they wait: both come back. The fee is saved again on screen, claimed, and the game stops before
    // the next save.
    data.SaveGame();
    stopAndReload();
    ASSERT_TRUE(RewardsList::ShowNextReward());
    EXPECT_EQ(RewardsList::Showing(PopUp::Honour)->extraRewardInfoString, "ENG1");
    RewardsList::OnClaimReward(); // The pump brings the fee up behind it.
    ASSERT_TRUE(RewardsList::Showing(PopUp::Payment) || RewardsList::ShowNextReward());
    data.SaveGame();
    RewardsList::OnClaimReward();
    EXPECT_EQ(User()._coins, 42'200);
    stopAndReload();
    // The claim came after the save, so the payment and its record are both lost: 40,000 coins
    // again with the fee still owed. Claiming it now ends at 42,200, not 44,400.
    EXPECT_EQ(User()._coins, 40'000);
    ASSERT_TRUE(RewardsList::ShowNextReward());
    EXPECT_EQ(RewardsList::Showing(PopUp::Payment)->rewardtype, Type::SigningOnFee);
    RewardsList::OnClaimReward();
    EXPECT_EQ(User()._coins, 42'200);
    EXPECT_FALSE(RewardsList::IsPendingReward());

    // Saved after the claim: paid, and owed no more.
    data.SaveGame();
    stopAndReload();
    EXPECT_EQ(User()._coins, 42'200);
    EXPECT_FALSE(RewardsList::IsPendingReward());
}

TEST_F(Rewards, AMilestoneIsEarnedAtItsMarkOrOnlyPastIt)
{
    constexpr Milestone kFees[] = {{10'000'000, Achievement::SellPlayerFor10Mil},
                                   {20'000'000, Achievement::SellPlayerFor20Mil}};
    struct Case {
        int figure;
        MarkReached reached;
        bool first;
        bool second;
    };
    constexpr Case kCases[] = {
        {9'999'999, MarkReached::AtTheMark, false, false},    {10'000'000, MarkReached::AtTheMark, true, false},
        {10'000'000, MarkReached::PastTheMark, false, false}, {20'000'000, MarkReached::PastTheMark, true, false},
        {20'000'001, MarkReached::PastTheMark, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.figure);
        // Cleared for each case, or an achievement from an earlier one would still count as
        // completed.
        User().achievementProgress = {};
        // At the mark, 10,000,000 earns the first achievement. Past the mark it earns none,
        // 20,000,000 earns just the first, and 20,000,001 earns both.
        UnlockMilestones(kFees, c.figure, c.reached);
        EXPECT_EQ(AchievementManager::IsCompleted(Achievement::SellPlayerFor10Mil), c.first);
        EXPECT_EQ(AchievementManager::IsCompleted(Achievement::SellPlayerFor20Mil), c.second);
    }
}

TEST_F(Rewards, ATrophyIsDrawnForItsCompetition)
{
    const auto trophyFor = [](const char* compID) { return Reward{Type::Trophy, 0, compID}.Trophy(); };
    EXPECT_EQ(trophyFor("UEFA_2")->tier, 2);
    EXPECT_TRUE(trophyFor("E_2_P")->isLeague);
    EXPECT_FALSE(trophyFor("E_1C")->isLeague);
    // An unknown competition gives an empty result, which a caller has to test for before reading
    // the trophy.
    EXPECT_FALSE(trophyFor("nonsense"));
}
