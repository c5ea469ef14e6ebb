#include "game/clubs/finance/BooksTest.h"
#include "game/core/Player.h"
#include "game/rewards/StoreManager.h"
#include "game/squad/SquadController.h"

namespace {

using enum StoreManager::PurchaseID;

class Store : public BooksTest {
protected:
    Store() { User()._coins = 100'000; }

    static bool Buy(StoreManager::PurchaseID id)
    {
        return StoreManager::MakeCurrencyPurchase(StoreManager::GetPurchaseData(id));
    }

    Player& player = *club.Squad().GetPlayers().front();
};

} // namespace

TEST_F(Store, EveryActionHasAPriceThatDoublesForTheWealthy)
{
    for (int number = 0; number <= Index(PlayerGrowthBoost); ++number) {
        const StoreManager::PurchaseID id{number};
        User()._coins = 300'000;
        const int price = StoreManager::GetBasePrice(id);
        User()._coins = 300'001;
        EXPECT_GT(price, 0) << number;
        EXPECT_EQ(StoreManager::GetBasePrice(id), 2 * price) << number;
    }
}

TEST_F(Store, AnExactBalanceIsEnoughAndTheNextBillionaireCostsMore)
{
    User()._coins = 19'999;
    EXPECT_FALSE(Buy(BillionaireInvestment));
    EXPECT_EQ(books._balance, 0);

    User()._coins = 20'000;
    EXPECT_TRUE(Buy(BillionaireInvestment));
    EXPECT_EQ(User()._coins, 0);
    EXPECT_EQ(books._balance, 30'000'000);
    EXPECT_EQ(StoreManager::GetBasePrice(BillionaireInvestment), 40'000);
}

TEST_F(Store, NothingIsChargedForWhatCannotHappen)
{
    club._fanbase = 4'500'000;
    club._stadiumLevel = 35;
    for (const auto id : {FanbaseIncrease, StadiumUpgrade, StadiumExpedite, PlayerRehab, NamingRights})
        EXPECT_FALSE(Buy(id)) << Index(id);
    EXPECT_FALSE(StoreManager::PurchasePlayerRehab(player)) << "he is not injured";
    EXPECT_EQ(User()._coins, 100'000);

    LeaveClub();
    User()._coins = 100'000;
    for (const auto id : {LuxuryStay, BillionaireInvestment, GlobalInvestment, LocalInvestment, SupportersInvestment,
                          CelebrityInvestment, MultiMillionareInvestment})
        EXPECT_FALSE(Buy(id)) << Index(id);
    EXPECT_EQ(User()._coins, 100'000);
}

TEST_F(Store, ThePsychologistNeverMakesAPlayerWorse)
{
    player._personality = 95;
    player._behaviour = 80;
    EXPECT_TRUE(StoreManager::PurchasePlayerPsycologyBoost(player));
    EXPECT_TRUE(StoreManager::PurchasePlayerPsycologyBoost(player));
    EXPECT_EQ(player._personality, 95);
    EXPECT_EQ(player._behaviour, 90);
    EXPECT_THAT(UserMsgData().PlayerPsychologyBoostsThisSeason, testing::ElementsAre(player._pID));
}

TEST_F(Store, PersuadingAPlayerToPlayTakesBothCurrenciesOrNeither)
{
    player._injuryIndex = 5;
    player._fitness = 30;
    User()._directorsPoints = 0;
    EXPECT_FALSE(StoreManager::PurchasePersuadePlayerToBeFit(player));
    EXPECT_EQ(User()._coins, 100'000);

    User()._directorsPoints = 1;
    EXPECT_TRUE(StoreManager::PurchasePersuadePlayerToBeFit(player));
    EXPECT_EQ(User()._coins, 99'250);
    EXPECT_EQ(User()._directorsPoints, 0);
    EXPECT_FALSE(player.IsInjured());
}
