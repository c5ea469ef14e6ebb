/*
 * Covers the growth of a club's ground on three levels: the saved bytes of one construction job,
 * the sums a bare Club makes from its stadium level, and building work that runs day by day. The
 * level tests set a Club's fields by hand and need no game world. The building tests begin a job
 * through ConstructionController, advance it with one update per day and then look at the club,
 * the mail and the books.
 */
#include "base/RecordIo.h"
#include "game/clubs/finance/BooksTest.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "text/ScriptLocalization.h"

namespace {

class Stadium : public BooksTest {
protected:
    // UpdateConstruction moves the work on by one day, so the counts passed here are days of
    // building.
    static void Build(int days)
    {
        for (int day = 0; day < days; ++day)
            ConstructionController::UpdateConstruction();
    }
};

} // namespace

TEST(ConstructionJob, KeepsItsSavedLayout)
{
    // The ID and the two day counts are stored low byte first: 0x0102 becomes 2, 1, 0, 0 and 300
    // becomes 0x2C, 1 (44 + 256). The expedited flag is saved before the level, although the
    // constructor takes them the other way round.
    ConstructionJob job(0x0102, ConstructionType::academy, 300, 3, true);
    job._daysPassed = 7;
    EXPECT_EQ(Serialize(job), (Bytes{2, 1, 0, 0, 4, 0x2C, 1, 7, 0, 1, 3}));

    ConstructionJob read;
    // A flag byte of 2 still reads as true, while a type byte of 9 below fails the read.
    Deserialize(read, Bytes{2, 1, 0, 0, 4, 0x2C, 1, 7, 0, 2, 3});
    EXPECT_EQ(read, job);
    EXPECT_THROW(Deserialize(read, Bytes{2, 1, 0, 0, 9, 0x2C, 1, 7, 0, 1, 3}), ReadError);
}

TEST(Ground, OnlyABiggerStadiumWinsFansAndOnlyASaleShrinksIt)
{
    Club club;
    // A level packs tier and seating, five levels to a tier: 12 is tier 3 with seating 2. Asking
    // for less leaves it alone unless the last argument is true.
    club._stadiumLevel = 12;
    club._fanbase = 1'000'000;
    club.SetStadiumTier(2, 1, false);
    club.SetSeatingTier(1);
    EXPECT_EQ(club._stadiumLevel, 12);
    club.SetStadiumTier(4, 1, false);
    EXPECT_EQ(club.GetCapacity(false), 24'000);
    EXPECT_EQ(club._fanbase, 1'050'000);
    club.SetStadiumTier(2, 1, true);
    EXPECT_EQ(club._stadiumLevel, 6);
    // Tier 7 goes straight to its top level, 35, whatever seating is asked for, which leaves no
    // seating to upgrade.
    club.SetStadiumTier(7, 2, false);
    EXPECT_EQ(club._stadiumLevel, 35);
    EXPECT_EQ(club._fanbase, 5'000'000);
    EXPECT_FALSE(club.CanUpgradeSeating());
}

// Fans gained with tiers are counted whole: a real that falls just short of 420,000 must not lose one.
TEST(Ground, FansGainedWithTheStadiumAreCountedWhole)
{
    // 123,457 * 1.05 is 129,629.85, and the fraction is dropped. The last row stops at 5,000,000,
    // the figure the rise to tier 7 ends on in the test above.
    for (const auto& [fanbase, fromLevel, toTier, expected] : {std::tuple{200'000, 1, 3, 420'000},
                                                               {1'000'000, 11, 4, 1'050'000},
                                                               {123'457, 1, 2, 129'629},
                                                               {2'000'000, 6, 5, 5'000'000}}) {
        Club club;
        club._stadiumLevel = fromLevel;
        club._fanbase = fanbase;
        club.SetStadiumTier(toTier, 1, false);
        EXPECT_EQ(club._fanbase, expected) << fanbase << " to tier " << toTier;
    }
}

TEST(Ground, FacilitiesAreExpectedToKeepUpWithTheStadiumUpToTheirTopLevel)
{
    Club club;
    club._trainingLevel = club._youthLevel = club._facilitiesLevel = 3;
    // The expected level follows the stadium's tier but stops at 6. The loop ends on tier 7, and
    // the checks after it rely on that.
    for (const auto& [stadiumTier, expected, below] :
         {std::tuple{2, 2, false}, {3, 3, false}, {4, 4, true}, {7, 6, true}}) {
        club.SetStadiumTier(stadiumTier, 1, true);
        EXPECT_EQ(club.GetExpectedFacilityTier(), expected) << stadiumTier;
        EXPECT_EQ(club.HasFacilitiesBelowTheGround(), below) << stadiumTier;
    }
    club._trainingLevel = club._youthLevel = 6;
    EXPECT_TRUE(club.HasFacilitiesBelowTheGround()); // One is enough.
    club._facilitiesLevel = 6;
    EXPECT_FALSE(club.HasFacilitiesBelowTheGround());
}

TEST(Ground, WorksArePricedBySize)
{
    constexpr int kMillions[] = {0, 4, 19, 61, 150, 311, 576};
    for (int tier = 1; tier <= 7; ++tier)
        EXPECT_EQ(Club::GetBaseStadiumCost(tier), kMillions[tier - 1] * 1'000'000);

    Club club;
    club._stadiumLevel = 12;
    club._fanbase = 200'000;
    // Level 12 already has seating 2, so the next step is 3, and asking for 2 again costs nothing.
    EXPECT_EQ(club.CanUpgradeSeating()->cost, 600'000);
    EXPECT_EQ(club.GetSeatingUpgradeDetails(4).extraSeats, 5'000);
    EXPECT_EQ(club.GetSeatingUpgradeCost(4), 1'300'000);
    EXPECT_EQ(club.GetSeatingUpgradeCost(2), 0);
}

// A club with no results yet wants tickets for 2.25 % of its fans; its 12,000 seats are judged against that.
TEST(Ground, IsRatedByHowItsSeatsMeetTheTicketDemand)
{
    // The rows sit on the edges of the ratings for 12,000 seats: a demand of 11,400 is 95 % of
    // them, and 24,000 is exactly twice as many.
    const struct {
        int fanbase, demand;
        Term word;
    } cases[] = {
        {475'556, 10'700, ScriptLocalization::Adequate},
        {506'667, 11'400, ScriptLocalization::Excellent},
        {1'066'000, 23'985, ScriptLocalization::Excellent},
        {1'066'667, 24'000, ScriptLocalization::Inadequate},
    };
    for (const auto& [fanbase, demand, word] : cases) {
        Club club;
        club._stadiumLevel = 10;
        club._fanbase = fanbase;
        ASSERT_EQ(club.GetTicketDemand(), demand);
        EXPECT_EQ(club.GetStadiumRatingString(false), word()) << demand;
    }
}

TEST_F(Stadium, SeatingWorkClosesAFifthOfTheGroundUntilItIsDone)
{
    ConstructionController::BeginNewConstructionJob(club, ConstructionType::seating, 3, 500'000, false, 2);
    EXPECT_TRUE(AchievementManager::IsCompleted(Achievement::UpgradeSeating));
    // The work takes 189 days. On the last day before completion a fifth is still closed: 10,400
    // is 80 % of 13,000.
    Build(188);
    EXPECT_EQ(club.GetCapacity(true), 10'400);
    Build(1);
    EXPECT_EQ(club.GetCapacity(true), 18'000);
    EXPECT_TRUE(HasMail(MailType::UpgradeSeatingCompleted));
}

TEST_F(Stadium, AnExpeditedStadiumRisesFourTimesAsFast)
{
    const auto job = ConstructionController::BeginNewConstructionJob(club, ConstructionType::stadium, 4, 0, false, 1);
    ConstructionController::ExpediteConstruction(club._clubID, ConstructionType::stadium);
    // The remaining duration is counted in days at the faster pace, so exactly that many updates
    // finish the job.
    EXPECT_EQ(job->GetRemainingJobDuration(), 98);
    Build(98);
    EXPECT_EQ(club.GetStadiumTier(), 4);
    EXPECT_FALSE(ConstructionController::AnyJobExists(club._clubID));
}

TEST_F(Stadium, WorkIsFinishedEvenAfterTheUserHasLostHisJob)
{
    // The club still gets its new level without the user, but no letter is sent to him.
    ConstructionController::BeginNewConstructionJob(club, ConstructionType::medical, 3, 1, false, 1);
    LeaveClub();
    Build(120);
    EXPECT_EQ(club._medicalLevel, 3);
    EXPECT_FALSE(HasMail(MailType::UpgradeMedicalCompleted));
}

TEST_F(Stadium, EveryInstalmentIsChargedOnce)
{
    // One instalment falls due every 30 days, so 90 days make three, and the other 110 days of the
    // run must charge nothing.
    UserMsgData().StadiumConstructionPaymentDaysRemaining = 90;
    UserMsgData().StadiumConstructionInstalmentsAmount = 1'000;
    Build(200);
    EXPECT_EQ(books._twOperatingCosts, 3'000);
}
