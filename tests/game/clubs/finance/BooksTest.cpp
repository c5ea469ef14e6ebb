/*
 * Checks a club's books: weekly closing, gate money, transfers, tax, budgets, investors and the
 * projection of the season's end. Tests write figures into the ledger, run one operation of the
 * finance controller, and compare the result with sums worked out by hand. Money passes through
 * pending amounts and this week's columns before a weekly close moves it into last week's, though
 * some operations change the balance at once. Projection tests compare two snapshots, so whatever
 * the fixture contributes to both cancels out. Much depends on the fixture's million fans and on
 * the weeks left in the season.
 */
#include "game/clubs/finance/BooksTest.h"

#include "game/calendar/FixtureManager.h"
#include "game/clubs/finance/BudgetDesk.h"
#include "game/clubs/finance/Money.h"
#include "game/clubs/finance/SeasonProjection.h"
#include "game/competitions/continental/ChampionsLeague.h"
#include "game/core/Fixture.h"
#include "game/messages/advisor/AdvisorDialogue.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/OpenedMail.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/staff/StaffController.h"
#include "text/Localization.h"

using Books = BooksTest;

TEST_F(Books, HealthGradesFollowTheThreshold)
{
    // With a threshold of 20,000,000 the limits lie at one and a half and three thresholds. The
    // better grade needs more than the limit, so 60,000,000 is still grade 2, while a debt of
    // exactly 30,000,000 already falls to grade 4.
    for (const auto& [balance, grade] : {std::pair{60'000'001, 1},
                                         {60'000'000, 2},
                                         {30'000'000, 3},
                                         {-29'999'999, 3},
                                         {-30'000'000, 4},
                                         {-60'000'000, 5}}) {
        books._balance = balance;
        EXPECT_EQ(books.GetCurrentFinancialHealth(), grade) << balance;
    }
    club._tier = 2;
    // The threshold depends on the tier, so the same balance can mean a different grade in another
    // division.
    EXPECT_EQ(books.GetThreshold(), 5'000'000);
}

TEST_F(Books, ClosingTheWeekBooksIncomeCostsAndInterest)
{
    club._facilitiesLevel = 0; // No shops, so no commercial income.
    books._balance = -10'000'000;
    books._tvMoney = 52'000'000;
    books._supplementaryMoney = 5'200'000;
    books._wageBudget = 520'000'000;
    // The last entry is not part of the weekly income. The 1,600,000 expected below is 1,000,000
    // of television money, 100,000 supplementary, 300,000 from the first two sponsors and the
    // award of 200,000.
    books._sponsorshipRevenueWeekly = {200'000, 100'000, 0, 0, 0, 9'000'000};
    books.GrantAwardMoney(200'000);
    books.FinePlayer(5'000);
    books.SpendDevFunds(40'000);
    User().userMoraleData.fansConfidenceInYou = User().userMoraleData.fansConfidenceInManager = 100;
    // The player's fine is held back from his pay, so it lowers the wage cost and is not booked as
    // income.
    const int wages = books.GetTotalWageBill(true) - 5'000;

    books.UpdateWeeklyFinances();

    ASSERT_TRUE(club.GetStaffMember(StaffType::U23Manager)); // Worth an eighth of the weekly wage budget.
    EXPECT_EQ(books.GetLastWeekIncome(), 1'600'000 + 1'250'000);
    EXPECT_EQ(books._lwWageCosts, wages);
    EXPECT_EQ(books._lwOtherWageCosts, 2'000'000);
    // An eighth of the week's income of 2,850,000.
    EXPECT_EQ(books._lwOperatingCosts, 356'250);
    EXPECT_EQ(books._lwStadCosts, 15'000); // A full house of 13,000 in a third-tier stadium.
    EXPECT_EQ(books._lwTrainingCosts, 8'000);
    EXPECT_EQ(books._lwAcademyCosts, 16'000);
    // The 2,435,250 is the sum of the other costs: 2,000,000, 356,250, 15,000, 8,000, 16,000 and
    // the 40,000 of development money. Interest is charged on the debt after these are taken off.
    const int beforeInterest = -10'000'000 + 2'850'000 - wages - 2'435'250;
    EXPECT_NEAR(books._netInterestCharged, beforeInterest * -0.0026, 1);
    EXPECT_EQ(books._balance, beforeInterest - books._netInterestCharged);
    // The year's columns were empty at the start, so their net must explain the whole change in
    // the balance.
    EXPECT_EQ(books._balance, -10'000'000 + books.GetAnnualNet());
    EXPECT_EQ(books.GetCurrentWeekPending(), 0);
    EXPECT_EQ(books._lwWageFines, 0);
    EXPECT_TRUE(AchievementManager::IsCompleted(Achievement::Achieve1MilRevenue));
}

TEST_F(Books, TheTargetBonusIsPaidOnce)
{
    User().hittingTargetBonus = 0.25f;
    const int wages = books.GetTotalWageBill(true);
    books.PayEndOfSeasonRewardBonus();
    books.UpdateWeeklyFinances();
    // A quarter of 52 weekly wage bills is 13, and the ordinary week makes 14. The second close
    // must be back to one bill, which shows that the bonus was used up.
    EXPECT_NEAR(books._lwWageCosts, wages * 14, 4);
    books.UpdateWeeklyFinances();
    EXPECT_EQ(books._lwWageCosts, wages);
}

TEST_F(Books, SeasonTicketHoldersPayNothingAtTheGateButStillShop)
{
    // The fixture is copied, so playing it here leaves the one in the calendar alone.
    Fixture match = *FirstWhere(FixtureManager::GetAllFixturesForClub(&club), [&](const Fixture* fixture) {
        return fixture->_fixtureType == FixtureType::League && fixture->_homeTeam == &club;
    });
    club._stadiumLevel = 1; // A thousand seats, all taken.
    books._seasonTicketSales = 600;
    User().gatePrice = GatePriceEnum::Increase2; // 38 and a fifth more: 45.

    books.AddFixtureRevenue(match);
    FinanceController& visitors = match._awayTeam->Finances();
    // The copy keeps just the ledger part of the visitors' finances, which is enough to show that
    // an away league match brings them no money.
    const Ledger visitorsBefore = visitors;
    visitors.AddFixtureRevenue(match);

    // The sums below assume a full ground, so the test stops here if it is not.
    ASSERT_EQ(match.GetAttendance(), 1'000);
    // Of the 1,000 spectators 400 pay at the gate. At 45 each that is 18,000, of which the club
    // books 45 percent.
    EXPECT_EQ(books._twGateIncome, 8'100);
    // Shopping counts the whole crowd, 2.2 a head for 1,000 people, scaled by the commercial
    // level.
    EXPECT_NEAR(books._twMerchIncome, 2'200 * club.Staffing().GetCommercialLevel(), 1);
    EXPECT_EQ(books._homeGateReceiptsCollected, 1);
    EXPECT_TRUE(visitors == visitorsBefore);
}

TEST_F(Books, TheSeasonTicketMailSaysWhatASeasonTicketCostsNowAndWhatIsUsual)
{
    User().gatePrice = GatePriceEnum::Increase2;
    const int now = books.GetSeasonTicketPrice(GatePriceEnum::Increase2);
    const int usual = books.GetSeasonTicketPrice(GatePriceEnum::Default);
    ASSERT_EQ(books.GetDefaultSeasonTicketPrice(), now);
    // If both prices were equal, finding one of them in the mail would seem to prove both.
    ASSERT_GT(now, usual);
    MailManager::AddMail(MailType::SetSeasonTicketPrice, "B.Sellers", {.expiry = 7, .answer = MailAnswer::Due});
    const std::shared_ptr<Mail> mail = MailManager::GetMail(MailType::SetSeasonTicketPrice);
    ASSERT_TRUE(mail);
    for (const std::string_view language : Localization::kLanguages) {
        Localization::SetLanguage(std::string(language));
        // The mail is opened again for each language, because its text is built when it is opened.
        const std::string body = OpenedMail(mail).card.body;
        for (const int price : {now, usual})
            EXPECT_NE(body.find(Utils::GetFormattedCurrency(price)), std::string::npos)
                << language << ": " << price << " in " << body;
        EXPECT_EQ(body.find('{'), std::string::npos) << language << ": " << body;
    }
    Localization::SetLanguage("en-GB");
}

TEST_F(Books, ACupFinalsGateIsSplitAndPricedByBothFanbases)
{
    Club& host = OtherClub();
    host._fanbase = 2'000'000;
    Fixture final;
    final._compID = CompetitionManager::GetCupID(club.GetCountry(), 1);
    final._fixtureType = FixtureType::DomCup;
    // The number of rounds is also the number of the last round, which makes this match the final
    // and its ground neutral.
    final._round = CompetitionManager::GetRoundCount(final._compID);
    final._homeTeamID = host._clubID;
    final._awayTeamID = club._clubID;
    final.Initialise();

    books.AddFixtureRevenue(final);

    EXPECT_EQ(books._seasonTotalTicketPrice, 90);
    // A ticket costs 90. The same 45 percent as at a league match gives 40.50, and half of that
    // for each finalist is 20.25.
    EXPECT_NEAR(books._twGateIncome, final.GetAttendance() * 20.25, 1);
    EXPECT_EQ(books._neutralGateReceiptsCollected, 1);
}

TEST_F(Books, SeasonTicketsNeverFillMoreThanNineSeatsInTen)
{
    club._stadiumLevel = 1;
    books.FinaliseSeasonTicketSales();
    EXPECT_EQ(books._seasonTicketSales, 900);
    // 900 holders for 19 matches at 30.40 come to 519,840. The money is booked in one go when the
    // sales are closed.
    EXPECT_NEAR(books._twGateIncome, 519'840, 1); // 19 matches at four fifths of 38.
    EXPECT_TRUE(HasMail(MailType::SeasonTicketSales));
}

TEST_F(Books, TheSellerPaysTheAgentAndReinvestsByHealth)
{
    FinanceController& buyer = OtherClub().Finances();
    buyer.WitholdTransferFunds(1'000'000);
    buyer.PayTransferFee(&club, 4'000'000, true);

    // The buyer is charged the full fee, and the 1,000,000 he had set aside is released. The
    // seller has 3,600,000 pending after the agent's tenth, and half of the fee goes to his
    // transfer budget.
    EXPECT_EQ(buyer._twTransferCosts, 4'000'000);
    EXPECT_EQ(buyer._witheldTransfer, 0);
    EXPECT_EQ(books._transferBudget, 2'000'000);
    EXPECT_EQ(books.GetCurrentWeekPending(), 3'600'000);
    // Both fees come to 5 percent of yearly wages. For 1,000 a week that is 2,600, and over a
    // contract of three years 7,800.
    EXPECT_EQ(FinanceController::GetAgentFee(1'000, 0), 2'600);
    EXPECT_EQ(FinanceController::GetSigningOnFee(1'000, 3, false), 7'800);
}

TEST_F(Books, WhatASaleAddsToTheBudgetLeftIsTheBoardsShareLessTheAgentsCut)
{
    // At the worst health the agent's cut still comes out: the sale leaves less to spend than before.
    for (const auto& [health, share, budgetLeftRise] : {std::tuple{1, 1.0f, 900'000},
                                                        {2, 0.75f, 650'000},
                                                        {3, 0.5f, 400'000},
                                                        {4, 0.25f, 150'000},
                                                        {5, 0.0f, -100'000}}) {
        books._financialHealth = health;
        // Budget and agent costs start from zero for each grade, so an earlier sale cannot affect
        // the next. At grade 2 the rise is 750,000 less 100,000.
        books._transferBudget = 0;
        books._twAgentCosts = 0;
        const int before = books.GetRemainingTransferBudget(true);
        OtherClub().Finances().PayTransferFee(&club, 1'000'000, false);
        EXPECT_FLOAT_EQ(books.GetSaleReinvestmentShare(), share) << health;
        EXPECT_EQ(books.GetRemainingTransferBudget(true) - before, budgetLeftRise) << health;
    }
    EXPECT_FLOAT_EQ(FinanceController::GetAgentRate(), 0.1f);
}

TEST_F(Books, AProfitIsTaxedBeforeTheOwnersTakeTheirDividend)
{
    books._financialHealth = 2;
    books._netGateIncome = 10'000'000;
    books._balance = 52'000'000; // The tax leaves exactly two and a half thresholds: not enough.
    // Each call takes a fifth of the 10,000,000 profit as tax, so the balance is set anew before
    // every case. A dividend needs more than 50,000,000 afterwards, and this case lands exactly on
    // it.
    books.ProcessTaxAndDividends(false);
    EXPECT_EQ(books._balance, 50'000'000);
    EXPECT_FALSE(HasMail(MailType::Dividends));

    books._balance = 62'000'000;
    // The argument says that a stadium is being saved for. The tax is still due, but the balance
    // of 60,000,000 pays no dividend.
    books.ProcessTaxAndDividends(true);
    EXPECT_EQ(books._balance, 60'000'000) << "the board is saving for a stadium";

    books._balance = 62'000'000;
    books.ProcessTaxAndDividends(false);
    // The size of the dividend varies between 9,000,000, 12,000,000 and 15,000,000, so the test
    // accepts any of the three. The user's own reward does not vary with it.
    EXPECT_THAT(books._balance, testing::AnyOf(51'000'000, 48'000'000, 45'000'000));
    ASSERT_TRUE(RewardsList::IsPendingReward());
    EXPECT_EQ(RewardsList::GetNextEntry()->AmountText(), "4,000");
}

TEST_F(Books, OnlyClubsFarFromTheMiddleMeetSeasonEndCostsOrRescues)
{
    struct Case {
        int balance;
        bool buildingStadium;
        int least, most; ///< The balance's change, in millions.
        std::optional<MailType> letter;
    };
    // The user's club, with a threshold of 20,000,000: costs above 2.5 thresholds, rescue below -2.5.
    for (const Case& each :
         {Case{50'000'001, false, -10, -6, MailType::UnexpectedCosts}, Case{50'000'000, false, 0, 0, std::nullopt},
          Case{90'000'000, true, 0, 0, std::nullopt}, Case{-50'000'000, false, 0, 0, std::nullopt},
          Case{-50'000'001, false, 6, 10, MailType::InjectedFunds}}) {
        // Mail from the previous case would otherwise satisfy the checks for a letter in this one.
        MailManager::ClearMail(true);
        books._balance = each.balance;
        // Both routines run for each case. The one for other clubs must pass over the user's club,
        // or the change would leave its range or show up as pending.
        books.ProcessEndOfSeasonCostsForAIClubs();
        books.ProcessEndOfSeasonCostsForOurClub(each.buildingStadium);
        const int change = books._balance - each.balance;
        // The amounts vary, so a case gives a range. Where both ends are zero, the balance must
        // not move at all.
        EXPECT_GE(change, each.least * 1'000'000) << each.balance;
        EXPECT_LE(change, each.most * 1'000'000) << each.balance;
        EXPECT_EQ(HasMail(MailType::UnexpectedCosts), each.letter == MailType::UnexpectedCosts) << each.balance;
        EXPECT_EQ(HasMail(MailType::InjectedFunds), each.letter == MailType::InjectedFunds) << each.balance;
        EXPECT_EQ(books.GetCurrentWeekPending(), 0) << "the user's club is charged at once";
    }

    // Another club of the same size spends on its ground above three thresholds, twice above four, and is rescued
    // below minus four; its money moves with the next week's books.
    Club& other = OtherClub();
    other._fanbase = 1'000'000;
    FinanceController& theirs = other.Finances();
    for (const auto& [balance, least, most] : {std::tuple{80'000'001, -45, -20},
                                               {80'000'000, -20, -10},
                                               {60'000'000, 0, 0},
                                               {-80'000'000, 0, 0},
                                               {-80'000'001, 10, 20}}) {
        // Assigning an empty ledger clears the amounts left pending by the previous case, without
        // touching the rest of the controller.
        static_cast<Ledger&>(theirs) = {};
        theirs._balance = balance;
        // The routine for the user's club must do nothing here. The balance stays as set, and
        // costs appear as a negative pending sum.
        theirs.ProcessEndOfSeasonCostsForOurClub(false);
        theirs.ProcessEndOfSeasonCostsForAIClubs();
        EXPECT_EQ(theirs._balance, balance);
        EXPECT_GE(theirs.GetCurrentWeekPending(), least * 1'000'000) << balance;
        EXPECT_LE(theirs.GetCurrentWeekPending(), most * 1'000'000) << balance;
    }
}

TEST_F(Books, ALossEarnsARebate)
{
    // A fifth of the loss would be 200,012, but the rebate is paid as a rounded 200,000.
    books._netWageCosts = 1'000'060;
    books.ProcessTaxAndDividends(false);
    EXPECT_EQ(books._balance, 200'000);
    EXPECT_TRUE(HasMail(MailType::AnnualTaxRebate));
}

TEST_F(Books, BudgetsGrowWithFansAndBroadcastMoney)
{
    club._fanbase = 2'000'000;
    EXPECT_NEAR(books.GetWageBudget(1), 62'400'000, 8);
    EXPECT_EQ(books.GetTransferBudget(1), 60'000'000);

    // Broadcast money alone would raise the budgets, but health is worsened at the same time. Both
    // budgets therefore end up lower than before, although more money comes in.
    books._tvMoney = 10'000'000;
    books._financialHealth = 4;
    EXPECT_NEAR(books.GetWageBudget(1), 49'425'000, 8);
    EXPECT_EQ(books.GetTransferBudget(1), 12'800'000);
    EXPECT_FLOAT_EQ(books.GetExpectationsModifier(ExpectedFinish::LowerMid, true), 0.7125f);
}

TEST_F(Books, ANewSeasonArchivesTheOldAndCutsTheParachuteButViewingDoesNot)
{
    books._supplementaryMoney = 30'000'000;
    books._netGateIncome = 7'000'000;
    books._netTransferCosts = 2'000'000;
    books._twSponsorshipIncome = 500;
    books._balance = 60'000'000;
    club._boardStyle = 3;

    // Looking at next season's budgets must change nothing, so the test runs this before the real
    // calculation. If it cut the parachute money, the figure below would be cut twice.
    books.CalculateBudgetsForViewing(true);
    EXPECT_EQ(books._supplementaryMoney, 30'000'000);
    EXPECT_EQ(books._netGateIncome, 7'000'000);

    books.CalculateBudgets(true, false);
    // Three fifths of the 30,000,000 remain for the new season.
    EXPECT_EQ(books._supplementaryMoney, 18'000'000);
    EXPECT_EQ(books._lastYearsNet, 5'000'000);
    EXPECT_EQ(books._additionalBudgetFromFunds, 9'000'000);
    EXPECT_EQ(books.GetAnnualRevenue(), 0);
    // The yearly columns are archived and emptied, but this week's income has not been closed yet
    // and has to survive the change of season.
    EXPECT_EQ(books._twSponsorshipIncome, 500);
    EXPECT_EQ(books.GetRemainingTransferBudget(true), books._initialTransferBudget);
    // A yearly budget that divides by 52 gives a whole weekly sum, with no remainder lost between
    // the two.
    EXPECT_EQ(books._wageBudget % 52, 0);
}

TEST_F(Books, TheBoardMovesLimitedMoneyToWagesThreeTimesASeason)
{
    SetWeeksLeft(20);
    books._wageBudget = 5'200'000;
    books._transferBudget = 1'000'000;

    books.RequestWageBudgetIncrease();
    const auto offer = MailManager::GetMail(MailType::WageBudgetIncreaseRequest);
    ASSERT_TRUE(offer);
    // The second value is the yearly amount to be moved and the first the resulting weekly budget.
    // 5,200,000 and 240,000 make 5,440,000 a year.
    EXPECT_EQ(offer->_value2, 240'000);
    EXPECT_EQ(offer->_value1, 100'000); // 104,615 a week, rounded.

    books.RequestAllBudgetsIncrease();
    EXPECT_TRUE(HasMail(MailType::BudgetIncreaseRequestRefused)) << "one request a season";
    // The limit of three requests holds even though there is still money that could be moved.
    UserMsgData().NumberWageBudgetRequests = 3;
    EXPECT_FALSE(books.CanAffordWageBudgetIncrease());
}

TEST_F(Books, TheBoardOffersTransferMoneyForWagesOnlyWhenThereIsSomeToMoveAndItHearsRequests)
{
    books._wageBudget = 5'200'000;
    struct Case {
        int weeksLeft;
        int transferBudget;
        bool moves;
    };
    // The first case has both time and money. Each of the others takes one of them away, so either
    // lack is enough for a refusal.
    for (const Case& c : {Case{20, 1'000'000, true}, Case{20, 0, false}, Case{5, 1'000'000, false}}) {
        SetWeeksLeft(c.weeksLeft);
        books._transferBudget = c.transferBudget;
        EXPECT_EQ(books.WouldMoveSpareFundsToWages(), c.moves) << c.weeksLeft << " weeks, " << c.transferBudget;
    }
}

TEST_F(Books, AnOverspendIsCoveredFromTheOtherBudgetOnlyIfItHasRoom)
{
    SetWeeksLeft(20);
    // The wage bill is 1,000 a week over budget. With 20 weeks left, 20,000 is needed to cover it.
    books._wageBudget = (books.GetTotalWageBill(true) - 1'000) * 52;
    // A transfer budget of exactly the sum needed is not enough. One unit more is, and that unit
    // is what remains.
    books._transferBudget = 20'000;
    EXPECT_FALSE(books.ForceWageBudgetIncreaseWhenOverBudget());
    books._transferBudget = 20'001;
    EXPECT_TRUE(books.ForceWageBudgetIncreaseWhenOverBudget());
    EXPECT_EQ(books._transferBudget, 1);
    EXPECT_EQ(books._netWageChanges, 20'000);
}

TEST_F(Books, FrozenBudgetsLeaveNothingSpareAndNothingOverspent)
{
    SetWeeksLeft(20);
    books._wageBudget = 900'000'000;
    books._transferBudget = 5'000'000;
    // The severance pay counts as transfer money already spent, so freezing cannot take the
    // transfer budget below 1,000,000. The rest of the 5,000,000 goes.
    books.PaySeverance(1'000'000);
    books.ClampBudgetsToCurrentSpending();
    EXPECT_EQ(books._transferBudget, 1'000'000);
    EXPECT_EQ(books.GetRemainingWageBudget(true), 0);
}

TEST_F(Books, TheWageCapRisesOnceInTheSummer)
{
    DateManager::SetDate(Date(2022, 8, 10));
    UserMorale().boardConfidenceInYou = 61;
    EXPECT_EQ(books.GetWageCapMultiplierText(), "25%");
    // The first request raises the cap from 25 to 30 percent. The second is refused by mail and
    // must not raise it again.
    books.RequestWageCapIncrease();
    books.RequestWageCapIncrease();
    EXPECT_EQ(books.GetWageCapMultiplierText(), "30%");
    EXPECT_TRUE(HasMail(MailType::WageCapRequestNo));
}

TEST_F(Books, AnInvestorsMoneyArrivesOnlyOnce)
{
    books.ClubInvestment(FinanceController::InvestmentType::Billionaire);
    EXPECT_EQ(books._balance, 30'000'000);
    EXPECT_EQ(books._transferBudget, 30'000'000);
    EXPECT_EQ(books.GetAnnualRevenue(), 30'000'000);
    // The investment has already been added to the balance. If it were also pending, the next
    // weekly close would pay it a second time.
    EXPECT_EQ(books.GetCurrentWeekPendingIncome(), 0);
    EXPECT_NEAR(club._fanbase, 1'050'000, 1);
    EXPECT_EQ(books.GetWageCapMultiplierText(), "40%");
}

TEST_F(Books, AnInvestorBringsAnExactShareOfTheBaseInvestment)
{
    club._fanbase = 3'666'667;
    ASSERT_EQ(books.GetBaseInvestment(), 55'000'000);
    // The shares are 60 and 75 percent. Exact equality is asked for because a fraction such as 0.6
    // has no exact binary form and could leave the result a unit off.
    EXPECT_EQ(books.GetInvestmentForType(FinanceController::InvestmentType::Supporters), 33'000'000);
    EXPECT_EQ(books.GetInvestmentForType(FinanceController::InvestmentType::MultiMillionaire), 41'250'000);
}

TEST_F(Books, AnUnknownInvestorBringsNoMoneyButLiftsTheFans)
{
    User().userMoraleData.fansConfidenceInYou = 50;
    // The cast makes a value outside the known investor types. It must end in no money and no new
    // fans, while the supporters' confidence still rises.
    books.ClubInvestment(static_cast<FinanceController::InvestmentType>(9));
    EXPECT_EQ(books._balance, 0);
    EXPECT_EQ(books._transferBudget, 0);
    EXPECT_EQ(club._fanbase, 1'000'000);
    EXPECT_GT(User().userMoraleData.fansConfidenceInYou, 50);
}

TEST_F(Books, ANewBoardNeverCutsBelowWhatIsCommitted)
{
    club._fanbase = 100'000;
    books._transferBudget = 10'000'000;
    books._initialTransferBudget = 8'000'000;
    books._netTransferCosts = 7'000'000;
    EXPECT_EQ(books.NewBoardInvestmentReduction(), 2'000'000);
    // The budget falls by 1,000,000 and still covers the 7,000,000 already spent. The wage budget
    // is not used to make up a difference.
    EXPECT_EQ(books._transferBudget, 9'000'000);
    EXPECT_EQ(books._netWageChanges, 0);
}

TEST_F(Books, OnlyAWorriedBoardSellsOverTheUsersHeadAndNeverAChairmans)
{
    // Setting the budget equal to the bill keeps wages from pulling the confidence either way.
    books._wageBudget = books.GetTotalWageBill(true) * 52;
    EXPECT_EQ(books.GetFinancialConfidence(), 54);

    books._financialHealth = 4;
    books._balance = -4'000'000;
    club._boardStyle = 3;
    EXPECT_EQ(books.GetFinancialConfidence(), 34);
    // Confidence is already low enough here, but the user is still the chairman. Changing just his
    // role turns the answer, and changing just the board's style turns it back.
    EXPECT_FALSE(books.ShouldForceSell());
    User().userRole = UserRole::Director;
    EXPECT_TRUE(books.ShouldForceSell());
    club._boardStyle = 2;
    EXPECT_FALSE(books.ShouldForceSell());
}

TEST_F(Books, TheProjectionRunsCostsOnAndCountsTheLoanInstalmentsLeft)
{
    SetWeeksLeft(10); // 29 March: three month ends to go.
    const SeasonProjection before = SeasonProjection::UpdateFinanceStrings();

    books._balance = -1'000'000;     // 20,000 in interest.
    books._netStadCosts = 420'000;   // 100,000 more at this rate.
    books._transferBudget = 300'000; // Will be spent.
    books._tvMoney = 4'160'000;      // 800,000 to come, an eighth of it lost to operating costs.
    User()._bankLoanOutstanding = 1'000'000;
    User()._bankLoanMonthlyPayment = 100'000;
    User()._bankLoanInterestRate = 25; // 75,000 in interest.
    // This is read after the broadcast money is set and before the second projection, so it
    // describes the same state as that projection.
    const int placeMoney = books.GetProjectedFinishingPositionTVMoney();
    const SeasonProjection after = SeasonProjection::UpdateFinanceStrings();

    const int extraIncome = 800'000 + placeMoney;
    // The 495,000 is 20,000 overdraft interest, 100,000 stadium costs, 300,000 transfer budget and
    // 75,000 loan interest. Ten weeks of broadcast money at 80,000 give the 800,000 above.
    const int extraCosts = 495'000 + extraIncome / 8;
    EXPECT_EQ(after.loanPaymentsRemaining, 300'000);
    EXPECT_EQ(after.projectedClosingBalance,
              books._balance + after.projectedNetForRemainderOfSeason - after.loanPaymentsRemaining);
    EXPECT_EQ(after.projectedIncomeForWholeSeason - before.projectedIncomeForWholeSeason, extraIncome);
    // The whole season also contains the 420,000 already spent on the stadium, which the closing
    // balance does not subtract again.
    EXPECT_NEAR(after.projectedOutgoingsForWholeSeason - before.projectedOutgoingsForWholeSeason, 420'000 + extraCosts,
                1);
    // The 1,300,000 is the 1,000,000 taken from the balance and the three loan instalments of
    // 100,000.
    EXPECT_NEAR(after.projectedClosingBalance - before.projectedClosingBalance, extraIncome - extraCosts - 1'300'000,
                1);
}

TEST_F(Books, AnAgentsFeePaidFromTheTransferBudgetIsCountedOnceAndNotRunOn)
{
    // 30 August: twelve weeks gone, forty to come. The fee was expected to be spent with the rest of the transfer
    // budget; paying it moves money from the budget to the books and the closing balance stays where it was.
    SetWeeksLeft(40);
    books._transferBudget = 300'000;
    books._balance = 1'000'000; // No overdraft interest on the fee.
    const SeasonProjection before = SeasonProjection::UpdateFinanceStrings();

    // Cost and balance are changed together, as a booked payment would do. Changing one alone
    // would make the two projections differ for the wrong reason.
    books._netAgentCosts += 45'000;
    books._balance -= 45'000;
    const SeasonProjection paid = SeasonProjection::UpdateFinanceStrings();
    EXPECT_EQ(paid.projectedClosingBalance, before.projectedClosingBalance);
    EXPECT_EQ(paid.ProfitOrLoss(), before.ProfitOrLoss());

    // Weeks pass with nothing done: the fee does not shrink or grow with them.
    SetWeeksLeft(36);
    const SeasonProjection later = SeasonProjection::UpdateFinanceStrings();
    // The fee is taken back on the same date. Both projections then share the same weeks, and any
    // difference could only come from running the fee on.
    books._netAgentCosts -= 45'000;
    books._balance += 45'000;
    EXPECT_EQ(later.projectedClosingBalance, SeasonProjection::UpdateFinanceStrings().projectedClosingBalance);
}

TEST_F(Books, TheOverdraftWarningFiresOneUnitPastTheLimit)
{
    struct Case {
        int limit, closing;
        bool warned;
    };
    constexpr Case kCases[] = {
        {0, 0, false},
        {0, -1, true}, // no overdraft: any closing debt warns
        {200'000, -200'000, false},
        {200'000, -200'001, true},
        {200'000, 5'000, false},
    };
    for (const Case& c : kCases) {
        User()._overdraftLimit = c.limit;
        // The projection is built by hand with just its closing balance. The limit comes from the
        // user when the question is asked, so it has to be set first.
        SeasonProjection projection;
        projection.projectedClosingBalance = c.closing;
        EXPECT_EQ(projection.BreaksOverdraft(), c.warned) << c.closing << " against " << c.limit;
    }
}

TEST_F(Books, MovingMoneyBetweenTheBudgetsIsNoSaving)
{
    SetWeeksLeft(30);
    // An under-23 side is paid an allowance that grows with the wage budget: that is real money, and not wanted here.
    club.Staffing().Fire(club.GetPermanentStaffMember(StaffType::U23Manager), false, false, false);
    books._wageBudget = Money::Product(2 * books.GetTotalWageBill(true), Money::kWeeksPerYear);
    BudgetDesk desk(club);
    // Ten steps of transfer money and a wage budget of twice the bill leave room for the moves
    // below, so none is refused for lack of funds.
    books._transferBudget = 10 * desk.GetAnnualStep();
    const SeasonProjection start = SeasonProjection::UpdateFinanceStrings();

    // An empty answer means that the move was made; anything else would be a reason for refusing
    // it.
    ASSERT_EQ(desk.OnMoveToWageBudget(), std::nullopt);
    ASSERT_EQ(desk.OnMoveToWageBudget(), std::nullopt);
    const SeasonProjection toWages = SeasonProjection::UpdateFinanceStrings();
    EXPECT_EQ(toWages.ProfitOrLoss(), start.ProfitOrLoss());
    EXPECT_EQ(toWages.projectedClosingBalance, start.projectedClosingBalance);

    // Three moves back after two forward end one step on the other side of the start, so the test
    // covers shifts in both directions.
    for (int move = 0; move < 3; ++move)
        ASSERT_EQ(desk.OnMoveToAvailableFunds(), std::nullopt);
    const SeasonProjection toFunds = SeasonProjection::UpdateFinanceStrings();
    EXPECT_EQ(toFunds.ProfitOrLoss(), start.ProfitOrLoss());
    EXPECT_EQ(toFunds.projectedClosingBalance, start.projectedClosingBalance);
}

TEST_F(Books, TheBoardsOfferOfBiggerBudgetsNamesItsClubAndReadsWholeInEveryLanguage)
{
    User().userRole = UserRole::Director;
    SetWeeksLeft(40);
    ASSERT_TRUE(books.CanIncreaseBudgets());
    books._wageBudget = 1'300'000; // £25,000 a week, so that the figure before is one of its own.
    books.RequestAllBudgetsIncrease();
    const std::shared_ptr<Mail> offer = MailManager::GetMail(MailType::AllBudgetsIncreaseRequest);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->GetClub(), &club);

    const auto target = static_cast<ExpectedFinish>(offer->_value3);
    const int weeklyBefore = books.GetTotalWageBudget() / Money::kWeeksPerYear;
    const int fundsBefore = books._transferBudget;
    const FinanceController::Budgets granted = books.GetNewBudgetsIfIncreaseAccepted();
    // The offer gives the basic wage budget. Changes made during the season are added before
    // dividing, to match the weekly figure on the other side.
    const int weeklyAfter = Money::Sum(granted.wageBudget, books._netWageChanges) / Money::kWeeksPerYear;
    ASSERT_EQ(weeklyBefore, 25'000);
    // The figures before and after must differ, or a text that gives just one of them could pass.
    ASSERT_GT(weeklyAfter, weeklyBefore);
    ASSERT_GT(granted.transferBudget, fundsBefore);
    for (const std::string_view language : Localization::kLanguages) {
        Localization::SetLanguage(std::string(language));
        const std::string body = OpenedMail(offer).card.body;
        const std::string targetText = Utils::GetExpectedFinishAsString(target, club.GetCountry());
        ASSERT_FALSE(targetText.empty()) << language;
        EXPECT_NE(body.find(targetText), std::string::npos) << language << ": " << body;
        // What each budget is now and what it becomes, the wage budget a week as the budgets screen gives it.
        for (const int64_t figure : {int64_t{offer->_value1} + offer->_value2, int64_t{weeklyBefore},
                                     int64_t{weeklyAfter}, int64_t{fundsBefore}, int64_t{granted.transferBudget}})
            EXPECT_NE(body.find(Utils::GetFormattedCurrency(figure)), std::string::npos)
                << language << ": " << figure << " in " << body;
        EXPECT_EQ(body.find('{'), std::string::npos) << language << ": " << body;
    }
    Localization::SetLanguage("en-GB");

    // Going ahead is answered at once, with the budgets as they now stand.
    TickerTapeList::ClearAllMessages();
    OpenedMail(offer).OnAccept();
    // The figures worked out from the offer before it was accepted must now be the real ones, so
    // the mail promised what the club receives.
    EXPECT_EQ(books.GetTotalWageBudget() / Money::kWeeksPerYear, weeklyAfter);
    EXPECT_EQ(books._transferBudget, granted.transferBudget);
    // Exactly one message may follow, which is why the ticker was emptied just before accepting.
    ASSERT_EQ(TickerTapeList::Messages().size(), 1u);
    const auto confirmation = TickerTapeList::Messages().front();
    EXPECT_EQ(confirmation->panelType, MessageType::BoardBudgetsRaised);
    for (const std::string_view language : Localization::kLanguages) {
        Localization::SetLanguage(std::string(language));
        // The reset makes the dialogue build its text again in the language just chosen.
        AdvisorDialogue::HardReset();
        ASSERT_TRUE(AdvisorDialogue::Instance().ShowMessage(confirmation)) << language;
        const std::string said = AdvisorDialogue::Instance().GetText();
        EXPECT_NE(said.find(Utils::GetFormattedCurrency(weeklyAfter)), std::string::npos) << language << ": " << said;
        EXPECT_NE(said.find(Utils::GetFormattedCurrency(granted.transferBudget)), std::string::npos)
            << language << ": " << said;
        EXPECT_EQ(said.find('{'), std::string::npos) << language << ": " << said;
    }
    Localization::SetLanguage("en-GB");
    AdvisorDialogue::HardReset();
}

TEST_F(Books, AFeePaidThisWeekStaysInTheProjectionUntilTheWeekCloses)
{
    SetWeeksLeft(20);
    books._transferBudget = 1'000'000;
    const SeasonProjection before = SeasonProjection::UpdateFinanceStrings();

    books.PayTransferFee(&OtherClub(), 400'000, false); // Spent from the budget that the projection counts on.
    const SeasonProjection paid = SeasonProjection::UpdateFinanceStrings();
    // The fee has left the budget that was expected to be spent and is now a pending cost. The two
    // cancel out, so counting either of them twice or not at all would show here.
    EXPECT_EQ(paid.projectedClosingBalance, before.projectedClosingBalance);
    EXPECT_EQ(paid.ProfitOrLoss(), before.ProfitOrLoss());

    OtherClub().Finances().PayTransferFee(&club, 300'000, false); // And a fee received.
    const SeasonProjection sold = SeasonProjection::UpdateFinanceStrings();
    // The whole fee counts as income. The agent's share is not taken off this figure.
    EXPECT_EQ(sold.projectedIncomeForWholeSeason - paid.projectedIncomeForWholeSeason, 300'000);
    EXPECT_EQ(sold.projectedClosingBalance,
              books._balance + sold.projectedNetForRemainderOfSeason - sold.loanPaymentsRemaining);
}

TEST_F(Books, ACupPromisesPrizesOnlyWhileTheClubIsInIt)
{
    club._clubRating = 99;
    const int hopes = books.GetProjectedDomesticCupIncomeInGamesNotYetPlayed();
    const std::string cupID = CompetitionManager::GetCupID(club.GetCountry(), 1);
    const int rounds = CompetitionManager::GetRoundCount(cupID);
    // The expected run is a win in each round before the last and then a lost final, so the
    // cautious sum leaves out the winner's prize.
    int toTheFinal = CompetitionManager::GetDomesticCupAwardMoney(1, rounds, rounds, -1);
    for (int round = 1; round < rounds; ++round)
        toTheFinal += CompetitionManager::GetDomesticCupAwardMoney(1, round, rounds, 1);

    Fixture exit;
    exit._compID = cupID;
    exit._round = 3;
    exit._played = true;
    exit._matchDate = Today();
    exit._homeTeamID = club._clubID;
    exit._awayTeamID = OtherClub()._clubID;
    exit.Initialise();
    // The projection looks through the calendar for a finished cup run, so the played match has to
    // be added there.
    FixtureManager::AddFixture(exit);

    // Going out removes the whole run, not just the rounds from the third on. Comparing a
    // difference keeps any other cup income out of the sum.
    EXPECT_EQ(hopes - books.GetProjectedDomesticCupIncomeInGamesNotYetPlayed(), toTheFinal);
}

TEST_F(Books, AContinentalFavouriteCountsOnReachingTheFinal)
{
    Club& favourite = *ChampionsLeague::GetThisSeasonsChampionsLeagueR1QualifiersFromMajorLeagues().front();
    // The user moves to the favourite, so the projection is asked of that club's finances and not
    // of the fixture's own club.
    TakeJob(UserRole::Chairman, &favourite);
    favourite._clubRating = 99;
    const auto prize = [](int round, int result) {
        return CompetitionManager::GetInternationalCupAwardMoney("UEFA_1", round, result);
    };
    // Six group matches are counted as two wins, two draws and two defeats, besides the sum paid
    // under result 100. After that come three knockout wins and a lost final.
    const int group = prize(3, 100) + 2 * (prize(3, 1) + prize(3, 0) + prize(3, -1));
    EXPECT_EQ(favourite.Finances().GetProjectedContinentalCupIncomeInGamesNotYetPlayed(),
              group + prize(4, 1) + prize(5, 1) + prize(6, 1) + prize(7, -1));
}

TEST_F(Books, ASavingOnTheWageBillReachesTheProjectionAndAMoveStaysNoSaving)
{
    SetWeeksLeft(30);
    // This post is emptied before the first snapshot, as its allowance follows the wage budget and
    // would blur the effect of the moves.
    club.Staffing().Fire(club.GetPermanentStaffMember(StaffType::U23Manager), false, false, false);
    books._wageBudget = Money::Product(2 * books.GetTotalWageBill(true), Money::kWeeksPerYear);
    BudgetDesk desk(club);
    books._transferBudget = 10 * desk.GetAnnualStep();
    ASSERT_EQ(desk.OnMoveToWageBudget(), std::nullopt); // Money moved in before the saving stays spent.
    const SeasonProjection before = SeasonProjection::UpdateFinanceStrings();

    const int billBefore = books.GetTotalWageBill(true);
    club.Staffing().Fire(club.GetPermanentStaffMember(StaffType::Physiotherapist), false, false, false);
    // The weekly bill is compared before and after the dismissal, and the difference is saved for
    // each of the 30 weeks left.
    const int saving = Money::Product(billBefore - books.GetTotalWageBill(true), 30);
    // Without a real saving the comparison below would hold trivially.
    ASSERT_GT(saving, 0);
    const SeasonProjection after = SeasonProjection::UpdateFinanceStrings();
    EXPECT_NEAR(after.projectedClosingBalance - before.projectedClosingBalance, saving, 1);
    EXPECT_NEAR(after.ProfitOrLoss() - before.ProfitOrLoss(), saving, 1);

    ASSERT_EQ(desk.OnMoveToWageBudget(), std::nullopt);
    const SeasonProjection moved = SeasonProjection::UpdateFinanceStrings();
    // The comparison is with the projection after the dismissal. The saving must survive the move,
    // and the move must add nothing to it.
    EXPECT_EQ(moved.projectedClosingBalance, after.projectedClosingBalance);
}
