/*
 * Buys the store's actions with coins and checks the price, the refusals and what is delivered.
 * Most purchases go through Buy, which looks up the action's data and pays for it; those aimed at
 * one player have calls of their own. The rule throughout is that a refused purchase leaves the
 * balance untouched.
 */
#include "game/clubs/board/FanbaseCampaignController.h"
#include "game/clubs/finance/BooksTest.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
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

    // The first player of the club's squad, which the base class has set up by the time this
    // reference is bound.
    Player& player = *club.Squad().GetPlayers().front();
};

} // namespace

TEST_F(Store, EveryActionHasAPriceThatDoublesForTheWealthy)
{
    // Relies on PlayerGrowthBoost being the last action; one added behind it would not be covered.
    for (int number = 0; number <= Index(PlayerGrowthBoost); ++number) {
        const StoreManager::PurchaseID id{number};
        User()._coins = 300'000;
        const int price = StoreManager::GetBasePrice(id);
        // One coin more is enough: 300,000 still pays the plain price, and 300,001 pays double.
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
    // The price has doubled because one was bought, not because of wealth, as the user now has no
    // coins.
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
    // Topped up again, so that the refusals below come from having no club and not from a short
    // balance.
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
    // Two sessions lift the behaviour from 80 to 90, while a personality already above that stays
    // at 95. The player is listed once for the season although he was treated twice.
    EXPECT_EQ(player._personality, 95);
    EXPECT_EQ(player._behaviour, 90);
    EXPECT_THAT(UserMsgData().PlayerPsychologyBoostsThisSeason, testing::ElementsAre(player._pID));
}

TEST_F(Store, PersuadingAPlayerToPlayTakesBothCurrenciesOrNeither)
{
    player._injuryIndex = 5;
    player._fitness = 30;
    User()._directorsPoints = 0;
    // The coins would suffice but the directors' point is missing, so neither is taken. With one
    // point the price is 750 coins and that point.
    EXPECT_FALSE(StoreManager::PurchasePersuadePlayerToBeFit(player));
    EXPECT_EQ(User()._coins, 100'000);

    User()._directorsPoints = 1;
    EXPECT_TRUE(StoreManager::PurchasePersuadePlayerToBeFit(player));
    EXPECT_EQ(User()._coins, 99'250);
    EXPECT_EQ(User()._directorsPoints, 0);
    EXPECT_FALSE(player.IsInjured());
}

TEST_F(Store, WhatIsBoughtIsDelivered)
{
    User().reputation = 60;
    UserMorale().boardConfidenceInYou = 50;
    UserMorale().fansConfidenceInYou = 90;
    player._morale = 50;
    club.GetManager()->_morale = 50;
    int announcements = 0;
    const Connection listening = StoreManager::PurchaseMade.Connect([&] { ++announcements; });

    for (const auto id : {BoostReputation, PRCampaign, FanbaseIncrease, LuxuryStay, ChooseAnyClubMode, FitnessCamp,
                          EmergingMarketsCampaign, ClubRepBoost, TicketSalesBoost})
        EXPECT_TRUE(Buy(id)) << Index(id);

    EXPECT_EQ(User().reputation, 65);
    EXPECT_EQ(UserMorale().boardConfidenceInYou, 70);
    EXPECT_EQ(UserMorale().fansConfidenceInYou, 100);
    EXPECT_EQ(club._fanbase, 1'050'000);
    EXPECT_EQ(player._morale, 54);
    EXPECT_EQ(club.GetManager()->_morale, 54);
    EXPECT_TRUE(User().AnyClubModePurchased);
    EXPECT_EQ(User().diary.GetDaysEvent(Today())->todaysEvent, DiaryEvent::squadRecoveryResort);
    EXPECT_EQ(UserMsgData().FitnessCampsThisSeason, 1);
    EXPECT_TRUE(User().campaignController.IsCampaignRuning(FanbaseCampaignController::CampaignType::EmergingMarkets));
    EXPECT_EQ(UserMsgData().clubRepBoostDaysRemaining, 56);
    EXPECT_EQ(UserMsgData().ticketDemandBoostDaysRemaining, 70);
    // Nine purchases succeed but three are announced, so a listener to PurchaseMade does not hear
    // of every one.
    EXPECT_EQ(announcements, 3);
}
