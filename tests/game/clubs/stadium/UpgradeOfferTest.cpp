/*
 * Follows an upgrade from its offer to the start of the work: what it costs in coins or money, who
 * may buy it, and what the purchase leaves behind in the purse, the transfer budget and the user's
 * records. Offers are made from the state of club and user at that moment, so each test sets tier,
 * coins and balance before asking for one. BuildingPlans decides whether a work may start and what
 * speeding it up costs, and the last test takes that price through the store.
 */
#include "game/clubs/stadium/UpgradeOffer.h"

#include "game/clubs/UsersClubTest.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/stadium/BuildingPlans.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/clubs/stadium/ConstructionJob.h"
#include "game/rewards/StoreManager.h"

using enum ConstructionType;

namespace {

class Building : public UsersClubTest {
protected:
    Building() { SetCoins(200'000); }

    // Empties the purse first, so the user ends with exactly this sum whatever he had before.
    void SetCoins(int coins)
    {
        user.SpendCoins(user._coins);
        user.AddCoins(coins);
    }
    // Gives the first level of a tier, as each tier spans five: tier 2 is level 6 and tier 3 is
    // level 11.
    void SetTier(int tier) { club._stadiumLevel = tier * 5 - 4; }
    UpgradeOffer Offer(ConstructionType type, int level) const { return UpgradeOffer::For(club, type, level); }

    FinanceController& books = club.Finances();
};

} // namespace

TEST_F(Building, CoinPricesGrowWithTheLevelAndTheUsersWealth)
{
    // The two academy rows differ in coins alone: 400,000 in the purse doubles the price that
    // 300,000 gives. The tier the club starts from counts too, as level 7 costs 100,000 from tier
    // 6 but 120,000 from tier 5.
    const struct {
        int coins, tier;
        ConstructionType type;
        int level, price, months;
    } cases[] = {
        {1'000, 1, stadium, 2, 30'000, 18},    {1'000, 2, stadium, 3, 40'000, 24},
        {400'000, 2, stadium, 4, 80'000, 24},  {400'000, 6, stadium, 7, 100'000, 24},
        {400'000, 5, stadium, 7, 120'000, 24}, {300'000, 2, academy, 3, 15'000, 0},
        {400'000, 2, academy, 3, 30'000, 0},
    };
    for (const auto& row : cases) {
        SetCoins(row.coins);
        SetTier(row.tier);
        EXPECT_EQ(Offer(row.type, row.level)._coinCost, row.price);
        EXPECT_EQ(Offer(row.type, row.level).discountedMonths, row.months);
    }
    // The last row left the club at tier 2, so this offer would skip four tiers.
    EXPECT_FALSE(Offer(stadium, 7).IsSoldForMoney());
}

TEST_F(Building, MoneyComesOutOfTheTransferBudgetOnce)
{
    club._fitnessLevel = 1;
    const int budget = books.GetRemainingTransferBudget(true);
    UpgradeOffer offer;
    // One more than the whole budget is the smallest price that must be refused.
    offer.SetUpgradeDetails(fitness, 2, budget + 1);
    EXPECT_FALSE(offer.PayWithMoney());

    offer.SetUpgradeDetails(fitness, 2, budget / 4);
    const auto job = offer.PayWithMoney();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->_jobLength, 80);
    // The budget and the purse could both bear the price again, so these refusals come from the
    // work having begun.
    EXPECT_FALSE(offer.PayWithMoney());
    EXPECT_FALSE(offer.PayWithCoins());
    EXPECT_EQ(books.GetRemainingTransferBudget(true), budget - budget / 4);
    EXPECT_EQ(user._coins, 200'000);
}

TEST_F(Building, CoinsNeedAClubThatCanBearItsShare)
{
    club._medicalLevel = 1;
    UpgradeOffer offer;
    offer.SetUpgradeDetails(medical, 2, 800'000);
    // The balance plus three thresholds must reach 100,000, an eighth of the price. This puts it
    // one short, and the increment below lands exactly on the limit.
    books._balance = 100'000 - 3 * books.GetThreshold() - 1;
    EXPECT_FALSE(offer.PayWithCoins());

    ++books._balance;
    // With the balance now sufficient, the coins alone decide: 9,999 fail and 10,000 pass.
    SetCoins(9'999);
    EXPECT_FALSE(offer.PayWithCoins());
    SetCoins(10'000);
    const int budget = books.GetRemainingTransferBudget(true);
    EXPECT_TRUE(offer.PayWithCoins());
    EXPECT_EQ(user._coins, 0);
    EXPECT_EQ(books.GetRemainingTransferBudget(true), budget);
}

TEST_F(Building, AStadiumForCoinsIsPaidOffMonthlyAndEarnsANewContract)
{
    SetTier(2);
    books._balance = -900'000'000;
    // With the books this deep in debt a rise of two tiers is refused, while one tier can still be
    // had for coins.
    EXPECT_FALSE(Offer(stadium, 4).CanFinanceUpgrade());
    ASSERT_TRUE(Offer(stadium, 3).PayWithCoins());
    EXPECT_EQ(user._coins, 160'000);
    // 1,900,000 / 24 is a whole-number division and gives 79,166. The 24 months count 30 days
    // each, hence the 720 days below.
    EXPECT_EQ(memory.StadiumConstructionInstalmentsAmount, 1'900'000 / 24);
    EXPECT_EQ(memory.StadiumConstructionPaymentDaysRemaining, 720);
    EXPECT_TRUE(Letter(MailType::StadiumUpgradeNewContract));
    EXPECT_FALSE(BuildingPlans::CanStart(club, seating));

    ConstructionController::HardReset();
    EXPECT_FALSE(Offer(stadium, 3).CanFinanceUpgrade());
}

TEST_F(Building, EachFacilityWaitsForTheOneThatLeadsIt)
{
    // Training ground and academy take turns: the first may rise while it is not ahead of the
    // second, the second only while it is behind. At 6 both are at their top.
    const struct {
        int training, youth;
        bool trainingRises, academyRises;
    } cases[] = {{2, 2, true, false}, {3, 2, false, true}, {2, 3, true, false}, {6, 6, false, false}};
    for (const auto& row : cases) {
        club._trainingLevel = row.training;
        club._youthLevel = row.youth;
        EXPECT_EQ(BuildingPlans::CanStart(club, trainingGround), row.trainingRises);
        EXPECT_EQ(BuildingPlans::CanStart(club, academy), row.academyRises);
    }

    SetTier(3);
    club._facilitiesLevel = 2;
    EXPECT_TRUE(BuildingPlans::CanStart(club, facilities));
    club._facilitiesLevel = 3;
    EXPECT_FALSE(BuildingPlans::CanStart(club, facilities));
    SetTier(7);
    // The stadium's tier leads the facilities, but level 6 is their limit even under a ground of
    // tier 7.
    club._facilitiesLevel = 6;
    EXPECT_FALSE(Offer(facilities, 7).PayWithCoins());
}

TEST_F(Building, ExpeditingCostsByTheDayInRoundSums)
{
    const struct {
        ConstructionType type;
        int days, price;
    } cases[] = {
        {stadium, 3, 500}, {fitness, 5, 250}, {seating, 31, 1'000}, {stadium, 25, 1'000}, {stadium, 15, 1'000}};
    for (const auto& row : cases)
        EXPECT_EQ(BuildingPlans::ExpeditePrice({club._clubID, row.type, row.days, 2, false}), row.price);
    // A job that is already expedited has no price at all, which is an empty result and not zero.
    EXPECT_FALSE(BuildingPlans::ExpeditePrice({club._clubID, stadium, 100, 2, true}));
}

TEST_F(Building, ExtraShiftsOnANewStadiumCostTheSameOnEveryScreen)
{
    using StoreManager::PurchaseID::StadiumExpedite;
    const auto job =
        ConstructionController::BeginNewConstructionJob(club, stadium, club.GetStadiumTier() + 1, 0, false, 1);
    const int price = *BuildingPlans::ExpeditePrice(*job);
    // If the job's price equalled the store's base price, the purchase below could not show which
    // of the two was charged.
    ASSERT_GT(price, StoreManager::GetBasePrice(StadiumExpedite)) << "a stadium takes more than a day to build";

    ASSERT_TRUE(StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(StadiumExpedite)));
    EXPECT_EQ(user._coins, 200'000 - price);
    EXPECT_TRUE(job->_expedited);
    EXPECT_FALSE(StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(StadiumExpedite)))
        << "the shifts are bought once";
    EXPECT_EQ(user._coins, 200'000 - price);
}
