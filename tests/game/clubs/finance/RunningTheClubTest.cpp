/*
 * Exercises the choices a user makes about a club's money: shifting it between wages and
 * transfers, setting a salary, pricing tickets and buying advertising campaigns. The tests write
 * budgets, roles, prices or coins straight into the shared user and finance objects, call the desk
 * or office, and read the same objects back. Many cases sit one unit either side of a limit, so
 * that a changed comparison shows up.
 */
#include "game/clubs/UsersClubTest.h"
#include "game/clubs/finance/AdvertisingSales.h"
#include "game/clubs/finance/BudgetDesk.h"
#include "game/clubs/finance/TicketOffice.h"
#include "game/rewards/StoreManager.h"

namespace {

using Refusal = BudgetDesk::Refusal;

class RunningTheClub : public UsersClubTest {
protected:
    void SetBudgets(int weeklyWages, int transfers)
    {
        // Wages are stored per year but passed in per week, hence the 52. Clearing the net changes
        // makes the weekly budget exactly the figure passed in.
        books._wageBudget = weeklyWages * 52;
        books._netWageChanges = 0;
        books._transferBudget = books._initialTransferBudget = transfers;
    }

    FinanceController& books = club.Finances();
};

TEST_F(RunningTheClub, MoneyMovesToWagesOnlyWhileSomeIsLeftAndTheCapAllows)
{
    SetBudgets(10'000, 26'000);
    BudgetDesk desk(club);
    // One move adds 500 a week to wages and costs 500 * 52 = 26,000. Having exactly that much is
    // not enough, as something must be left over; 26,001 passes and leaves 1.
    EXPECT_EQ(desk.OnMoveToWageBudget(), Refusal::NoTransferFunds);
    EXPECT_EQ(books._transferBudget, 26'000);

    books._transferBudget = 26'001;
    EXPECT_FALSE(desk.OnMoveToWageBudget());
    EXPECT_EQ(books._transferBudget, 1);
    EXPECT_EQ(books.GetWeeklyWageBudget(), 10'500);

    books._transferBudget = 1'000'000;
    // Sets the weekly budget 499 below the cap, so another 500 would pass it by 1. Taking off 52,
    // which is 1 a week, lets the next move land exactly on the cap.
    books._netWageChanges = (desk.GetMaxWeeklyWageBudget() - 10'000 - 499) * 52;
    EXPECT_EQ(desk.OnMoveToWageBudget(), Refusal::WageCap);
    books._netWageChanges -= 52;
    EXPECT_FALSE(desk.OnMoveToWageBudget());
}

TEST_F(RunningTheClub, MoneyMovesToTransfersOnlyWhileTheWagesStayCovered)
{
    SetBudgets(10'000, 0);
    BudgetDesk desk(club);
    // Sets the weekly budget 499 above the wage bill, so giving up 500 would leave it 1 short.
    // With 1 a week more, the move ends exactly on the bill, which is allowed.
    books._netWageChanges = (books.GetTotalWageBill(true) - 10'000 + 499) * 52;
    EXPECT_EQ(desk.OnMoveToAvailableFunds(), Refusal::WageBill);
    books._netWageChanges += 52;
    EXPECT_FALSE(desk.OnMoveToAvailableFunds());
    EXPECT_EQ(books._transferBudget, 26'000);
    EXPECT_EQ(books.GetWeeklyWageBudget(), books.GetTotalWageBill(true));
}

TEST_F(RunningTheClub, ChairmanMayDoubleABudgetAndReturnToWhereHeStarted)
{
    SetBudgets(1'000, 1'000'000);
    books._netTransferCosts = 1'200'000;
    BudgetDesk desk(club);
    EXPECT_EQ(desk.GetAvailableFundsBudget(), 1'000'000);
    user.userRole = UserRole::Chairman;
    // The same desk now gives the 1,200,000 already spent instead of the 1,000,000 budget, so the
    // role is looked up at the call and not kept from construction.
    EXPECT_EQ(desk.GetAvailableFundsBudget(), 1'200'000);

    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(desk.OnIncreaseWageBudget());
        EXPECT_FALSE(desk.OnIncreaseAvailableFunds());
    }
    // Ten raises have doubled both budgets, 52,000 a year to 104,000 and 1,000,000 to 2,000,000,
    // and the eleventh is refused.
    EXPECT_EQ(desk.OnIncreaseWageBudget(), Refusal::Ceiling);
    EXPECT_EQ(desk.OnIncreaseAvailableFunds(), Refusal::Ceiling);
    EXPECT_EQ(desk.GetTotalAnnualBudget(), 104'000 + 2'000'000);

    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(desk.OnDecreaseWageBudget());
        EXPECT_FALSE(desk.OnDecreaseAvailableFunds());
    }
    // Ten cuts undo the ten raises exactly, and the starting figures are the floor.
    EXPECT_EQ(desk.OnDecreaseWageBudget(), Refusal::AlreadySpent);
    EXPECT_EQ(desk.OnDecreaseAvailableFunds(), Refusal::AlreadySpent);
    EXPECT_EQ(desk.GetTotalAnnualBudget(), 52'000 + 1'000'000);
}

TEST_F(RunningTheClub, SalaryStaysOnItsScale)
{
    // The rows give the starting value, then the result of a raise and of a cut. 0 behaves as 100,
    // raises stop at 130 and cuts at 70, while 140 is left alone both ways.
    for (const auto [from, up, down] : {std::array{0, 110, 90}, {130, 130, 120}, {70, 80, 70}, {140, 140, 140}}) {
        user.directorSalary = from;
        BudgetDesk::OnIncreaseSalary();
        EXPECT_EQ(user.DirectorSalary(), up);
        user.directorSalary = from;
        BudgetDesk::OnDecreaseSalary();
        EXPECT_EQ(user.DirectorSalary(), down);
    }
}

TEST_F(RunningTheClub, OnlyARiseOfMoreThanOneStepAngersTheFans)
{
    // Prices move in steps of 10 or 20 here: 100 to 110 passes quietly, 100 to 120 does not, and a
    // cut of any size shown is accepted. Row three expects no headline straight after a row that
    // printed one, so news and confidence must be reset for each.
    for (const auto& [from, to, angry] :
         {std::tuple{100, 110, false}, {100, 120, true}, {130, 140, false}, {60, 80, true}, {140, 60, false}}) {
        Forget();
        user.gatePrice = GatePriceEnum{from};
        UserMorale().fansConfidenceInYou = 60;
        TicketOffice::SetTicketPrice(GatePriceEnum{to});
        EXPECT_EQ(Index(user.GatePrice()), to);
        EXPECT_EQ(UserMorale().fansConfidenceInYou < 60, angry) << from << " to " << to;
        EXPECT_EQ(Headline(NewsPaperHeadline::TicketPricesChange) != nullptr, angry);
    }
    // A step past either end stays at that end.
    EXPECT_EQ(TicketOffice::Step(GatePriceEnum::IncreaseMax, 1), GatePriceEnum::IncreaseMax);
    EXPECT_EQ(TicketOffice::Step(GatePriceEnum::DecreaseMin, -1), GatePriceEnum::DecreaseMin);
}

TEST_F(RunningTheClub, AnAdvertisingCampaignIsPaidForOnceAndOnlyWhenAffordable)
{
    using enum StoreManager::PurchaseID;
    const struct {
        StoreManager::PurchaseID id;
        bool (*buy)();
        // Bound to the live counter in the books, so the loop can clear it and see the purchase
        // change it.
        int& offers;
        MailType announcement;
    } campaigns[] = {
        {StadiumAdvertisingPush, [] { return AdvertisingSales::OnSelectAdvertising(0); },
         books._remainingStadiumAdvertisingOffers, MailType::AdvertisingEmailGreat},
        {DigitalPartner,
         [] { return AdvertisingSales::OnSelectPremiumAdvertising(PremiumAdvertisingType::DigitalPartner); },
         books._remainingStadiumDigitalPartnerOffers, MailType::ScoreboardOrDigitalPartner},
        {NamingRights, AdvertisingSales::OnSelectNamingRights, books._remainingStadiumNamingRightsOffers,
         MailType::StadiumNamingRights},
    };
    books.ClearAllAdvertiseringSlots();
    for (const auto& campaign : campaigns) {
        campaign.offers = 0;
        user._coins = 0;
        EXPECT_FALSE(campaign.buy());
        EXPECT_EQ(campaign.offers, 0);

        user._coins = 100'000;
        // Read before buying, so the final coin check does not depend on the purchase.
        const int price = StoreManager::GetBasePrice(campaign.id);
        EXPECT_TRUE(campaign.buy());
        EXPECT_GT(campaign.offers, 0);
        EXPECT_TRUE(Letter(campaign.announcement));
        // Offers from the first purchase are still open, so a second is refused and the coins show
        // a single charge.
        EXPECT_FALSE(campaign.buy());
        EXPECT_EQ(user._coins, 100'000 - price);
    }
}

} // namespace
