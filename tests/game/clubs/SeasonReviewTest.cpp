/*
 * Plays out the end of a season and checks the review score, the board's contract decision and the
 * new expectations. The fixture strips the season down to the league, so a test can add one
 * influence at a time. EndOfSeasonReview judges the user and stores the score for later years,
 * while FinalWeeklyUpdate also moves the expectations of clubs the user does not run.
 */
#include "UsersClubTest.h"
#include "game/competitions/domestic/League.h"

namespace {

using enum MessageType;

// A season with nothing to it but the league: the club is expected to finish 14th, so that 14th scores 14.
class SeasonReviewTest : public UsersClubTest {
protected:
    SeasonReviewTest()
    {
        DateManager::SetDate(Date(2023, 6, 4));
        club._expectedRank = club._leagueRank = 14;
        // Rating and financial health are matched to their current values, so that neither should
        // shift the score away from the league result.
        club._clubRating = static_cast<int>(user.GetRating());
        club.Finances()._financialHealth = club.Finances().GetCurrentFinancialHealth();
        user.targets.ClearTargets();
        user.monthlyWage = 1'000;
    }

    void CarryOutUpgrades(int count)
    {
        // Clearing first makes repeated calls independent. Slot 0 stays false because filling
        // begins at slot 1.
        user.upgradesThisSeason = {};
        std::fill_n(user.upgradesThisSeason.begin() + 1, count, true);
    }
};

TEST_F(SeasonReviewTest, ScoreAddsUpTheLeagueTheUpgradesAndTheBoardsBacking)
{
    // The scale is uneven around the expected 14th: four places better adds one point, but one
    // place worse loses all 14.
    for (const auto& [rank, score] : {std::pair{14, 14}, {10, 15}, {15, 0}, {6, 22}, {1, 35}, {24, -5}}) {
        club._leagueRank = rank;
        EXPECT_EQ(club.GetSeasonReviewScore(), score) << "finishing " << rank;
    }
    club._leagueRank = 10;
    memory.TalkToBoardDirectorBacked = true;
    CarryOutUpgrades(1);
    // Slot 0 is set after CarryOutUpgrades, which would have cleared it.
    user.upgradesThisSeason[0] = true;
    EXPECT_EQ(club.GetSeasonReviewScore(), 39);
    club._leagueRank = 14;
    CarryOutUpgrades(4);
    // Fourteen for the league and four for each of the four upgrades make 30.
    EXPECT_EQ(club.GetSeasonReviewScore(), 30);
}

TEST_F(SeasonReviewTest, ContractDecisionFollowsTheBoardsStyleAndTheYearsLeft)
{
    // The last two rows differ by one point in last year's score, which turns a dismissal into a
    // benefit. The flag for leaving is true in both, so it does not by itself tell which message
    // is sent.
    constexpr struct {
        int boardStyle, yearsLeft, upgrades, lastYearsScore;
        MessageType decision;
        bool leaves;
    } kCases[] = {
        {1, 0, 3, 0, ContractExpireNewDealOffer, false}, {2, 0, 0, 0, EndSeasonContractNewDeal, false},
        {3, 0, 0, 0, EndSeasonExpireDismiss, true},      {3, 0, 0, 28, EndOfSeasonBoardBenefit1YearDeal, true},
        {4, 1, 3, 0, ContractNew2YearOffer, false},      {4, 2, 3, 0, EndSeasonContractNewDeal, false},
        {3, 2, 0, 0, EndSeasonContractNoDeal, false},    {5, 2, 0, 28, EndSeasonContractDismiss, true},
        {5, 2, 0, 29, EndOfSeasonBoardBenefit, true},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(&each - kCases);
        Forget();
        club._boardStyle = each.boardStyle;
        user.SignContract(each.yearsLeft);
        CarryOutUpgrades(each.upgrades);
        user.reviewScoreOneYearAgo = each.lastYearsScore;
        user.reviewScoreTwoYearsAgo = 0;
        // This has to be asked before the review, which overwrites last year's score with this
        // season's and moves the old one back a year.
        EXPECT_EQ(club.WillBeFiredOrReleased(), each.leaves);

        club.EndOfSeasonReview();
        // The decision is the message straight after the summary; at() throws if nothing follows
        // it.
        EXPECT_EQ(Said().at(IndexOf(Said(), EndSeasonReviewSummary) + 1), each.decision);
        EXPECT_EQ(Message(each.decision).delay, 3);
        EXPECT_EQ(user.reviewScoreOneYearAgo, 14 + 4 * each.upgrades);
        EXPECT_EQ(user.reviewScoreTwoYearsAgo, each.lastYearsScore);
    }
}

TEST_F(SeasonReviewTest, LateArrivalIsNotJudgedButHearsTheNewTargets)
{
    // Arriving in mid-February leaves less than four months before the review on 4 June.
    user._currentClubRecords._startDate = Date(2023, 2, 15);
    club.EndOfSeasonReview();
    EXPECT_FALSE(WasSaid(EndSeasonReviewIntro));
    EXPECT_TRUE(WasSaid(BoardTargetsIntro));
    EXPECT_TRUE(user.HitTargets);
    EXPECT_FALSE(user.FinanceSuitableForJobOffers);
}

TEST_F(SeasonReviewTest, DroppingOutOfEitherRegionalBottomLeagueEndsTheJob)
{
    for (int tier : {6, 7}) {
        Club& doomed = TakeJob(UserRole::Director, &ClubIn(Country::England, tier));
        // The team count is the last place, whatever the league's size.
        doomed._leagueRank = doomed.GetCurrentLeague()->GetTeamCount();
        doomed.EndOfSeasonReview();
        EXPECT_TRUE(WasSaid(EndSeasonExpireDismiss)) << tier;
    }
}

TEST_F(SeasonReviewTest, OtherClubsExpectationsMoveHalfWayToTheResult)
{
    Club& rival = ClubIn(Country::England, 1, 10);
    // The new expectation is the midpoint rounded down: (10 + 3) / 2 gives 6, and so does (5 + 8)
    // / 2.
    for (const auto& [expected, finished, next] : {std::array{10, 3, 6}, {4, 10, 7}, {5, 8, 6}}) {
        rival._expectedRank = expected;
        rival._leagueRank = finished;
        rival.FinalWeeklyUpdate();
        EXPECT_EQ(rival._expectedRank, next);
    }
}

TEST_F(SeasonReviewTest, BoardRewardsASuccessAtAFullGroundWithANewStadiumAndHigherDemands)
{
    club._stadiumLevel = 5;
    club._fanbase = 1'000'000;
    // One place better than the expected 14th is enough to count as a success.
    club._leagueRank = 13;
    club.Finances()._balance = 200'000'000;
    club.Finances()._financialHealth = 1;
    club.FinalWeeklyUpdate();
    EXPECT_EQ(Message(BoardAnnouncesStadiumBuild).param1, Club::GetBaseStadiumCost(2));
    EXPECT_EQ(user.constructionJobs.at(0)->_newLevel, 2);
    // The demand rises from 14 to 10, one step along the tier 2 bounds 2, 6, 10, 14.
    EXPECT_EQ(club._expectedRank, 10);
}

} // namespace
