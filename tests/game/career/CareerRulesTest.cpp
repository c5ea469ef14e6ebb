/*
 * Covers the rules a career runs by: points and coins, reputation and badges, honours, jobs,
 * loans, retraining, pay, bank credit and boosts. The tests set fields of the user, his club and
 * the message memory directly, call one rule, and compare the result with figures on both sides of
 * a limit. Some also save, restart or change clubs, to show what is kept and what is lost.
 */
#include "base/RecordIo.h"
#include "game/clubs/UsersClubTest.h"
#include "game/squad/staff/StaffController.h"

namespace {

using CareerRules = UsersClubTest;

TEST_F(CareerRules, PointsDeductionSurvivesTwoReloads)
{
    const int id = club._clubID;
    const std::size_t plainSize = Serialize(user).size();
    club.SetPoints(-12);
    // A deduction adds six bytes to the record, which a club without one does not spend.
    EXPECT_EQ(Serialize(user).size(), plainSize + 6);
    // The second save is made from loaded data, so a deduction that is read but not kept for
    // writing would be lost here.
    for (int reload = 0; reload < 2; ++reload) {
        SaveAndReload();
        // Looked up again by id, since the reload may have replaced the club.
        EXPECT_EQ(FindClub(id)->GetLeagueInfo().points, -12);
    }
}

TEST_F(CareerRules, CoinsCannotBeOverspentAndWealthRaisesPrices)
{
    int changes = 0;
    const Connection listening = user.BalanceChanged.Connect([&] { ++changes; });
    user._coins = 100;
    EXPECT_FALSE(user.SpendCoins(101));
    EXPECT_TRUE(user.SpendCoins(100));
    // Only the successful purchase is announced; neither the refused one nor the direct change of
    // the field counts.
    EXPECT_EQ(changes, 1);
    struct Band {
        int coins, multiplier, threshold;
    };
    // A band begins just above its threshold: 300'000 coins still pay the single price, and
    // 300'001 pay double.
    for (const Band& band :
         {Band{300'000, 1, 0}, {300'001, 2, 300'000}, {1'000'000, 5, 500'000}, {5'000'001, 40, 5'000'000}}) {
        user._coins = band.coins;
        EXPECT_EQ(user.GetStoreMultiplier(), band.multiplier);
        EXPECT_EQ(user.GetStoreMultiplierThreshold(), band.threshold);
    }
}

TEST_F(CareerRules, ReputationIsWeighedAndStopsTenPointsAboveTheClub)
{
    user.currentAgent = ZEFUser::kNoAgent;
    user.reputation = 52;
    user.managerialRating = 78;
    user.AdjustReputation(2, true);
    // Weighed against the rating, a gain of 2 is worth only 1, from 52 to 53.
    EXPECT_FLOAT_EQ(user.reputation, 53);
    user.AdjustReputation(60, false);
    // Without weighing, the full 60 would go far beyond the limit, so the result is the limit
    // itself: ten above the club's rating.
    EXPECT_FLOAT_EQ(user.reputation, club.GetClubRating() + 10);
    user.AdjustReputation(-60, true);
    EXPECT_FLOAT_EQ(user.reputation, 50);
}

TEST_F(CareerRules, RisingReputationEarnsBadgesThatOutliveTheCareer)
{
    // A strong squad lifts the club's rating, and with it the limit of ten points above the club,
    // which would otherwise hold the gain back.
    for (Player* player : club.Squad().GetPlayers())
        player->_overall = 90;
    user.reputation = 54;
    user.AdjustReputation(42, false);
    // 54 and 42 make 96, but reputation stops at 95.
    EXPECT_FLOAT_EQ(user.reputation, 95);
    EXPECT_THAT(Said(), testing::ElementsAre(MessageType::AwardCoachingBadge, MessageType::AwardCoachingBadgeType,
                                             MessageType::AwardCoachingBadgeType));
    EXPECT_EQ(user.GetRatingAfterHardRestart(), 62);

    // A new user on the restarted device begins with a rating of 75, so the badges are kept apart
    // from the career that earned them.
    RestartDevice();
    ZEFUser successor;
    successor.Initialise();
    EXPECT_EQ(successor.managerialRating, 75);
}

TEST_F(CareerRules, HonoursAndHistoryFollowTheUserFromClubToClub)
{
    // A 1–1 draw is worth one point and the 2–0 defeat away none, hence the single point checked
    // in the past spell below.
    user.AddResultToRecords(0, true, 1, 1);
    user.AddResultToRecords(1, false, 2, 0);
    user.IncreaseCupWins("E_1C", 2023);
    user.IncreaseCupWins("E_2C", 2023);
    // Two cups are not enough; the third is won with another club, which shows that the count is
    // not begun again with a move.
    EXPECT_FALSE(Earned(Achievement::Achieve3CupWins));

    TakeJob(UserRole::Director, &ClubIn(Country::Spain, 1));
    user.IncreaseCupWins("S_1C", 2024);
    EXPECT_TRUE(Earned(Achievement::Achieve3CupWins));
    EXPECT_EQ(user._playerClubRecords.at(0)._points, 1);
    EXPECT_TRUE(user.HasManagedInAnotherCountry(Country::Spain));

    TakeJob(UserRole::Director, &ClubIn(Country::Spain, 1, 2));
    // The first club was left today. After 364 days that is still within the year, and one day
    // more ends it.
    DateManager::SetDate(Today().AddDays(364));
    EXPECT_TRUE(user.HasManangedClubInTheLastYear(club));
    DateManager::SetDate(Today().AddDays(1));
    EXPECT_FALSE(user.HasManangedClubInTheLastYear(club));
}

TEST_F(CareerRules, BadgeOpensJobsAboveTheUsersRatingOneTierAtATime)
{
    // How far the user can reach depends on the tier of his rating, not on a fixed gap: 75 falls
    // short of a club only 5 points better, yet 45 is enough for one 13 points better.
    club._clubRating = 80;
    user.managerialRating = 75;
    EXPECT_FALSE(user.CanApplyForJob(club));
    user.managerialRating = 85;
    EXPECT_TRUE(user.CanApplyForJob(club));
    user.managerialRating = 45;
    club._clubRating = 58;
    EXPECT_TRUE(user.CanApplyForJob(club));
}

TEST_F(CareerRules, LoanOffersAreOnePerClubAndLapseAfterThreeDays)
{
    const Player& player = *club.Squad().GetPlayers().front();
    // Two of the three offers come from the same club and count as one, so two are left. Both
    // stand after two days and are gone after the third.
    for (int rank : {1, 1, 2})
        user.AddLoanOffer(player, ClubIn(Country::England, 3, rank), 6, 100, 10, 200);
    user.AdvanceLoanOffers(1);
    user.AdvanceLoanOffers(1);
    EXPECT_EQ(user.GetNumLoanOffersForPlayer(player), 2);
    user.AdvanceLoanOffers(1);
    EXPECT_EQ(user.GetNumLoanOffersForPlayer(player), 0);
}

TEST_F(CareerRules, RetrainingPausesOnLoanAndIsDroppedForPlayersWhoHaveGone)
{
    const auto centreBack = [](const Player* player) { return player->_position == PlayingPosition::CB; };
    // Both players start as centre backs, so a finished retraining shows as a change to CDM.
    Player& ours = *FirstWhere(club.Squad().GetPlayers(), centreBack);
    Player& sold = *FirstWhere(ClubIn(Country::England, 1).Squad().GetPlayers(), centreBack);
    // All three are due at the next update: one of ours, one at another club, and an id that
    // belongs to no player.
    for (int id : {ours._pID, sold._pID, 32'000})
        user.AddRetrainingTimer(id, 1, PlayingPosition::CDM);

    ours._transferState = Player::TransferState::OnLoan;
    user.UpdateRetraining();
    // The timer of the loaned player waits without running out, while the other two are removed
    // without effect.
    EXPECT_EQ(Count(user._retrainingTimers), 1);
    EXPECT_EQ(sold._position, PlayingPosition::CB);
    EXPECT_FALSE(WasSaid(MessageType::PlayerTrainedNewPos));

    ours.ClearTransferState();
    user.UpdateRetraining();
    EXPECT_EQ(ours._position, PlayingPosition::CDM);
    EXPECT_TRUE(WasSaid(MessageType::PlayerTrainedNewPos));
}

TEST_F(CareerRules, ChairmansSalaryMovesInQuartersOfTheStandard)
{
    user.userRole = UserRole::Chairman;
    club.Finances()._directorSalary = 40'000;
    // Level 0 pays the standard: 1'500 coins, or three times the club's 40'000 in cash. Level 70
    // gives a quarter of that cash, 30'000, and level 130 seven quarters, 210'000; the coins go to
    // a half and to one and a half.
    for (const auto& [level, coins, cash] : {std::array{0, 1'500, 120'000}, {70, 750, 30'000}, {130, 2'250, 210'000}}) {
        user.directorSalary = level;
        EXPECT_EQ(user.GetMonthlyWage(), coins);
        EXPECT_EQ(user.GetDirectorSalaryAsCash(), cash);
    }
}

// The staff screen gives the director's share of the wage bill apart, so the
// cards and that share add up to the total.
TEST_F(CareerRules, TheStaffWageBillHoldsTheDirectorsPayAsTheClubCountsIt)
{
    club.Finances()._directorSalary = 40'000;
    user.directorSalary = 0;
    const StaffController& staff = club.Staffing();
    // Taken before the level changes, so that the total below can differ only by the director's
    // share.
    const int othersPay = staff.GetTotalStaffWage() - staff.GetDirectorWage();
    EXPECT_EQ(staff.GetDirectorWage(), 120'000);
    user.directorSalary = 130;
    EXPECT_EQ(staff.GetDirectorWage(), 210'000);
    EXPECT_EQ(staff.GetTotalStaffWage(), othersPay + 210'000);

    Club& rival = ClubIn(Country::England, 2, 3);
    rival.Finances()._directorSalary = 5'000;
    // A club the user does not run pays its director the plain figure, neither tripled nor scaled
    // by the user's level.
    EXPECT_EQ(rival.Staffing().GetDirectorWage(), 5'000);
}

TEST_F(CareerRules, BankLendsFurtherForPlayersThanForBuildings)
{
    club._fanbase = 200'000; // A threshold of 1,000,000.
    // Assigns only the Ledger part of the finances, which empties the accounts and leaves the
    // other fields as they are.
    static_cast<Ledger&>(club.Finances()) = {};
    user._overdraftLimit = 500'000;
    // Asked before the user becomes chairman. The limits below apply to a chairman, and include
    // the amount itself: one pound more is refused.
    EXPECT_TRUE(memory.WillBankSanctionSpendingOnPlayers(9'000'000));

    user.userRole = UserRole::Chairman;
    EXPECT_TRUE(memory.WillBankSanctionSpendingOnPlayers(3'000'000));
    EXPECT_FALSE(memory.WillBankSanctionSpendingOnPlayers(3'000'001));
    EXPECT_TRUE(memory.WillBankSanctionSpendingOnFacilities(500'000));
    EXPECT_FALSE(memory.WillBankSanctionSpendingOnFacilities(500'001));
}

TEST_F(CareerRules, BoostsFadeByTheWeekAndOutlastASeasonButNotAMove)
{
    memory.OnPurchaseClubRepBoost();
    // Six days leave the boost at its full 2 points; the seventh takes off a quarter, which gives
    // 1.75.
    for (int day = 0; day < 6; ++day)
        memory.DailyUpdate();
    EXPECT_FLOAT_EQ(memory.GetClubRepBoostPoints(), 2);
    memory.DailyUpdate();
    // Set so that clearing it can be seen: the new season and the first NewClub call reset this
    // count but leave the boost alone.
    memory.ScoutReportMessageShown = 9;
    memory.PrepareNewSeason();
    memory.NewClub(true);
    EXPECT_EQ(memory.ScoutReportMessageShown, 0);
    EXPECT_FLOAT_EQ(memory.GetClubRepBoostPoints(), 1.75f);
    // Called with false, it ends the boost as well.
    memory.NewClub(false);
    EXPECT_FLOAT_EQ(memory.GetClubRepBoostPoints(), 0);
}

} // namespace
