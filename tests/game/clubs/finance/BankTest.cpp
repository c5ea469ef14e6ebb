/*
 * Follows a club in debt through warnings, administration, forced sales and rescue, and checks the
 * loans and fundraisers offered on the way. Time does not pass by itself: a test sets a date and
 * runs the daily check, or closes a month by hand. The number of warnings and the default status
 * in the user's message data carry the state from one check to the next, while the books show the
 * money. Since no week is closed in between, this week's columns add up over several days.
 */
#include "game/clubs/finance/Bank.h"

#include "game/clubs/finance/BooksTest.h"
#include "game/clubs/finance/SeasonProjection.h"

namespace {

class Overdraft : public BooksTest {
protected:
    // The check looks at the current date, so the date has to be set first. Money and warnings
    // stay as the test left them.
    void CheckOn(Date date)
    {
        DateManager::SetDate(date);
        books.CheckForAndHandleAdministration();
    }

    /// The club has had its final warning, and today is the bank's last look.
    void FailOn(Date firstSaturday)
    {
        // Three warnings and a debt of 50,000,000 are written directly, which saves playing
        // through three months. The date passed in then decides what follows.
        memory.OverdraftWarningsTriggered = 3;
        books._balance = -50'000'000;
        CheckOn(firstSaturday);
    }

    UserMessageData& memory = UserMsgData();
};

} // namespace

TEST_F(Overdraft, ThreeMonthlyWarningsLeadToAdministration)
{
    books._balance = -50'000'000;
    std::vector<Date> warned;
    // The loop ends on the day administration begins. The limit on the year stops it if that never
    // happens.
    for (Date day(2022, 6, 20); memory.OverdraftDefaultStatus == 0 && day.Year() == 2022; day = day.AddDays(1)) {
        const int before = memory.OverdraftWarningsTriggered;
        CheckOn(day);
        // Any change in the count is noted, not just a rise. The list therefore holds three
        // warnings and, on 1 October, the day the club goes under.
        if (memory.OverdraftWarningsTriggered != before)
            warned.push_back(day);
    }

    EXPECT_THAT(warned, testing::ElementsAre(Date(2022, 7, 1), Date(2022, 8, 1), Date(2022, 9, 1), Date(2022, 10, 1)));
    EXPECT_EQ(memory.OverdraftDefaultStatus, 3);
    EXPECT_EQ(club.GetLeagueInfo().points, -12);
    EXPECT_EQ(club._leagueRank, 20);
    EXPECT_EQ(club._facilitiesLevel, 1) << "the first sale follows at once";
    EXPECT_TRUE(memory.IsSpendingLocked());
}

TEST_F(Overdraft, LateInTheSeasonTheDeductionWaits)
{
    // In April the twelve points are not taken at once. They are kept as pending, so the table
    // still shows 0.
    FailOn(Date(2023, 4, 1));
    EXPECT_EQ(club.GetLeagueInfo().points, 0);
    EXPECT_TRUE(memory.PointsDeductionPending);
}

TEST_F(Overdraft, ASmallDebtNeverEarnsTheFinalWarningAndOtherRolesEarnNone)
{
    memory.OverdraftWarningsTriggered = 2;
    books._balance = -8'000'000; // A fifth of what the bank would lend.
    CheckOn(Date(2022, 10, 1));
    EXPECT_EQ(memory.OverdraftWarningsTriggered, 2);

    // The debt is now ten times as large, and it is again the first of a month. The count still
    // stays at 2 because the user is no longer in the role that gets the warnings.
    books._balance = -80'000'000;
    User().userRole = UserRole::Director;
    CheckOn(Date(2022, 11, 1));
    EXPECT_EQ(memory.OverdraftWarningsTriggered, 2);
}

TEST_F(Overdraft, ArrangingAnOverdraftAfterTheFinalWarningSavesTheClubForAYear)
{
    DateManager::SetDate(Date(2023, 2, 10));
    memory.OverdraftWarningsTriggered = 3;
    books._balance = -40'000'000;
    // The debt equals neither a payment nor a gift: the arrangement changes what is allowed and
    // leaves the balance negative. That is why the club can be overdrawn once the term has run
    // out.
    User().ApplyOverDraft(books.GetOverdraftLimit());

    EXPECT_EQ(memory.OverdraftWarningsTriggered, 0);
    EXPECT_TRUE(AchievementManager::IsCompleted(Achievement::AvoidAdministration));
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(MessageType::OverLimited));

    // This is more than a year after 10 February 2023, so the expiry check finds the arrangement
    // over.
    DateManager::SetDate(Date(2024, 2, 29));
    User().CheckForAndHandleOverdraftExpiry();
    EXPECT_TRUE(books.IsOverdrawn());
}

TEST_F(Overdraft, TheAdministratorSellsEverythingBeforeAskingTheChairmanToPay)
{
    FailOn(Date(2022, 10, 1));
    EXPECT_EQ(books._twOtherIncome, 1'600'000); // One level of facilities for 13,000 seats.
    // One sale a day follows, and the column keeps the running sum: 6,780,000 after the fifth day.
    for (int day = 2; day <= 5; ++day)
        CheckOn(Date(2022, 10, day));
    EXPECT_EQ(books._twOtherIncome, 1'600'000 + 1'500'000 + 1'500'000 + 1'330'000 + 850'000);

    // The column is emptied so that the sixth day's sale can be read alone, 6,250,000 with the
    // stadium tier down to 1.
    books._twOtherIncome = 0;
    CheckOn(Date(2022, 10, 6));
    EXPECT_EQ(club.GetStadiumTier(), 1);
    EXPECT_EQ(books._twOtherIncome, 4'750'000 + 1'500'000);

    // With nothing left to sell, the next check brings the ultimatum. The offer is read while it
    // is pending, and paying it lifts the status to 2 and withdraws the message.
    CheckOn(Date(2022, 10, 7));
    ASSERT_TRUE(TickerTapeList::IsTickerTapePending(MessageType::AdministratorUltimatum));
    const FundingOffer rescue = User().GetPersonalInvestmentDetails();
    EXPECT_EQ(rescue.moneyRaised, 60'000'000);
    EXPECT_EQ(rescue.coinCost, 27'500);

    User().DoChairmanCashInjection(rescue.moneyRaised);
    EXPECT_EQ(memory.OverdraftDefaultStatus, 2);
    EXPECT_FALSE(TickerTapeList::IsTickerTapePending(MessageType::AdministratorUltimatum));
}

TEST_F(Overdraft, ASaleCountsTowardsLeavingAdministrationLessOnlyTheAgentsFee)
{
    memory.OverdraftDefaultStatus = 3;
    OtherClub().Finances().PayTransferFee(&club, 30'000'000, false);
    // The agent takes a tenth of 30,000,000, so 27,000,000 counts. The status changes when the
    // finance targets are next checked, not with the sale.
    EXPECT_EQ(User()._adminFundsRecieved, 27'000'000);
    books.CheckFinanceTargets();
    EXPECT_EQ(memory.OverdraftDefaultStatus, 2);
}

TEST_F(Overdraft, TheBanksRatesRiseWithPoorHealth)
{
    for (int health = 1; health <= 5; ++health) {
        books._financialHealth = health;
        // A higher health number is worse. The short loan runs from 15 to 35 percent and the long
        // one from 20 to 60.
        EXPECT_EQ(Bank::GetShortLoanDetails(club).interestPercentage, 10 + 5 * health);
        EXPECT_EQ(Bank::GetLongLoanDetails(club).interestPercentage, 10 + 10 * health);
    }
    books._financialHealth = 3;
    const LoanDetails loan = Bank::GetShortLoanDetails(club);
    EXPECT_EQ(loan.amount, 30'000'000);
    EXPECT_EQ(loan.interest, 7'500'000);
    // At health 3 the rate is 25 percent: 30,000,000 and 7,500,000 interest, spread over twelve
    // months.
    EXPECT_EQ(loan.MonthlyPayment(), 3'125'000);
}

TEST_F(Overdraft, ALoanIsRepaidMonthlyDownToTheRemainder)
{
    books._balance = -1;
    EXPECT_TRUE(Bank::CanApplyForLoan());
    User().SetupBankLoan(250'000, 100'000, 25);
    EXPECT_EQ(books._twLoansRecieved, 250'000);
    EXPECT_FALSE(Bank::CanApplyForLoan());
    EXPECT_EQ(Bank::GetRunningLoan()->remainingMonths, 3);

    // Three months are enough, with instalments of 100,000, 100,000 and 50,000. The two extra
    // months show that nothing more is taken once the loan is gone.
    for (int month = 0; month < 5; ++month)
        books.UpdateMonthlyFinances();
    EXPECT_EQ(books._twLoanRepayements, 250'000);
    EXPECT_EQ(books._twInterestCharged, 62'500);
    EXPECT_FALSE(Bank::GetRunningLoan());
}

TEST_F(Overdraft, ALoanCostsWhatTheBankQuotedInTheMonthsItQuoted)
{
    club._fanbase = 3'633'333; // A loan of 109,000,000 or 218,000,000: neither divides into whole months.
    for (int health = 1; health <= 5; ++health) {
        books._financialHealth = health;
        for (const LoanDetails& loan : {Bank::GetShortLoanDetails(club), Bank::GetLongLoanDetails(club)}) {
            SCOPED_TRACE(testing::Message() << "health " << health << ", " << loan.term << " months");
            // Multiplying both sides avoids a division that would hide a lost remainder. It needs
            // 64 bits: 218,000,000 at 60 percent gives 13,080,000,000.
            EXPECT_EQ(int64_t{loan.interest} * 100, int64_t{loan.amount} * loan.interestPercentage);
            // Repayments and interest would otherwise add up over the ten loans of this test, as
            // no week is closed to empty them.
            books._twLoanRepayements = books._twInterestCharged = 0;
            User().SetupBankLoan(loan.amount, loan.MonthlyRepayment(), loan.interestPercentage);
            const RunningLoan taken = *Bank::GetRunningLoan();
            EXPECT_EQ(taken.remainingBalance, loan.TotalRepayable());
            EXPECT_EQ(taken.remainingMonths, loan.term);
            EXPECT_EQ(taken.monthlyPayment, loan.MonthlyPayment());

            int months = 0;
            for (; Bank::GetRunningLoan(); ++months) {
                const int stillOwed = Bank::GetRunningLoan()->remainingBalance;
                books.UpdateMonthlyFinances();
                // The loan disappears with its last instalment, so no loan counts as nothing owed.
                const int owedNow = Bank::GetRunningLoan() ? Bank::GetRunningLoan()->remainingBalance : 0;
                EXPECT_EQ(books._twLoanRepayements + books._twInterestCharged, loan.TotalRepayable() - owedNow);
                // An instalment may exceed the quoted payment by one unit, to absorb rounding.
                // Together with the count of months this rules out a large last payment.
                EXPECT_LE(stillOwed - owedNow, loan.MonthlyPayment() + 1);
            }
            EXPECT_EQ(months, loan.term);
        }
    }
}

TEST_F(Overdraft, ALoanTakenThisWeekCountsInTheSeasonsClosingBalance)
{
    DateManager::SetDate(Date(2023, 3, 15)); // Three month ends to go.
    const SeasonProjection before = SeasonProjection::UpdateFinanceStrings();
    User().SetupBankLoan(1'200'000, 100'000, 25);
    const SeasonProjection after = SeasonProjection::UpdateFinanceStrings();

    EXPECT_EQ(after.loansArriving, 1'200'000);
    EXPECT_EQ(after.loanPaymentsRemaining, 300'000);
    // Three instalments of 100,000 carry 25 percent interest, 75,000 in all. Both projections use
    // the same date, so everything else cancels out and 825,000 remains.
    EXPECT_EQ(after.projectedClosingBalance - before.projectedClosingBalance, 1'200'000 - 300'000 - 75'000)
        << "the loan, less three instalments and their interest";
}

TEST_F(Overdraft, TheSupportersRallyOnceASeasonAfterTwoWarnings)
{
    memory.OverdraftWarningsTriggered = 1;
    EXPECT_FALSE(Bank::IsFundraiserAvailable());
    memory.OverdraftWarningsTriggered = 2;
    EXPECT_TRUE(Bank::IsFundraiserAvailable());
    // Two warnings open the supporters' fundraiser but not yet the cash injection, so the two
    // offers have separate conditions.
    EXPECT_FALSE(Bank::IsCashInjectionAvailable());

    UserMorale().fansConfidenceInYou = 50;
    EXPECT_EQ(User().GetSupportersFundraiserDetails().moneyRaised, 80'000'000);
    User().DoSupportersFundraiser(80'000'000);
    EXPECT_FALSE(Bank::IsFundraiserAvailable());
}
