/*
 * Checks the rules by which a club changes and decides: expectation bands, fanbase, money,
 * budgets, board takeovers, staff and foreign-player quotas. The tests start from the fixture's
 * club, user and memory, write the few fields a rule depends on, call the Club method and read the
 * outcome from fields, return values, mails or messages. State left by one call often affects the
 * next, so tests that repeat a call either reset that state first or check that it carries over.
 */
#include "UsersClubTest.h"
#include "game/squad/staff/StaffController.h"

#include <map>

namespace {

using testing::ElementsAre;
using enum ExpectedFinish;
using ClubRules = UsersClubTest;

constexpr Country kEngland = Country::England;

TEST_F(ClubRules, ExpectationBandsFollowTheLeaguesSize)
{
    const auto bounds = [](int tier, std::vector<ExpectedFinish> bands) {
        std::vector<int> result;
        for (ExpectedFinish band : bands)
            result.push_back(Club::GetExpectedFinishLowerBound(band, tier, kEngland));
        return result;
    };
    // A bound is the worst rank that still meets its band. Playoffs has no place of its own in
    // tier 1, nor Win in tier 2, and both get the bound of the lowest band, 17 and 21.
    EXPECT_THAT(bounds(1, {Win, TopFour, QualifyEuropa, MidTable, LowerMid, AvoidRelegation, Playoffs}),
                ElementsAre(1, 4, 7, 12, 16, 17, 17));
    EXPECT_THAT(bounds(2, {Promotion, Playoffs, UpperMid, MidTable, LowerMid, AvoidRelegation, Win}),
                ElementsAre(2, 6, 10, 14, 20, 21, 21));
    EXPECT_THAT(bounds(9, {Win}), ElementsAre(9));
    // Rank 13 is past MidTable's bound of 12 but within LowerMid's 16, while 17 is already one
    // place too low for LowerMid.
    EXPECT_EQ(Club::GetExpectedFinish(13, 1, kEngland), LowerMid);
    EXPECT_EQ(Club::GetExpectedFinish(17, 1, kEngland), AvoidRelegation);

    // From 18 the next better bound is 16. In the other direction 16 is the end of the scale: the
    // bound of 17 for avoiding relegation is not returned.
    EXPECT_EQ(Club::GetNextHighestExpectedRank(18, kEngland, 1), 16);
    EXPECT_EQ(Club::GetNextLowestExpectedRank(16, kEngland, 1), 16);
    // Four neighbouring bounds are offered, starting two bands better than the given rank and
    // shifted to stay inside the list. For 12 in tier 1 that gives 4, 7, 12, 16; rank 1 has
    // nothing better, and rank 16 nothing worse, so their windows slide inwards.
    EXPECT_THAT(Club::GetExpectedFinishOptions(1, kEngland, 1), ElementsAre(1, 4, 7, 12));
    EXPECT_THAT(Club::GetExpectedFinishOptions(12, kEngland, 1), ElementsAre(4, 7, 12, 16));
    EXPECT_THAT(Club::GetExpectedFinishOptions(16, kEngland, 1), ElementsAre(4, 7, 12, 16));
    EXPECT_THAT(Club::GetExpectedFinishOptions(10, kEngland, 2), ElementsAre(2, 6, 10, 14));
}

TEST_F(ClubRules, TheManagerSpeaksForTheDressingRoomUnlessTheUserIsTheManager)
{
    ASSERT_NE(club.GetManager(), nullptr);
    // The two must be different people, or the last expectation could not tell whether the role
    // switch had any effect.
    ASSERT_NE(club.GetAssistantManager(), club.GetManager());
    EXPECT_EQ(club.GetStaffWhoReportsToUser(), club.GetManager());
    user.userRole = UserRole::Manager;
    EXPECT_EQ(club.GetStaffWhoReportsToUser(), club.GetAssistantManager());
}

TEST_F(ClubRules, BigFanbasesMoveSlowlyAndStayWithinBounds)
{
    // At 4,600,000 fans a gain of 100,000 shrinks to 20,000 and a loss to 60,000. A loss counts in
    // full at 3,400,000, but one fan more cuts it to 80,000. The last two rows hit the limits:
    // 60,000 - 20,000 stops at 50,000, and 4,990,000 + 20,000 stops at 5,000,000.
    constexpr struct {
        int before, change, after;
    } kCases[] = {{4'600'000, 100'000, 4'620'000},  {4'600'000, -100'000, 4'540'000}, {3'400'000, -100'000, 3'300'000},
                  {3'400'001, -100'000, 3'320'001}, {60'000, -20'000, 50'000},        {4'990'000, 100'000, 5'000'000}};
    for (const auto& [before, change, after] : kCases) {
        club._fanbase = before;
        club.AdjustFanbase(change);
        EXPECT_EQ(club._fanbase, after) << before << " by " << change;
    }
}

TEST_F(ClubRules, PromotionWinsFansAndOnlyPromotionsCountTowardsTheAchievement)
{
    club._tier = 3;
    club._fanbase = 100'000;
    // Titles are set high to show that they do not count. The earlier club supplies one promotion,
    // so the first Promote makes two and the second makes the three that are needed.
    user._currentClubRecords.leagueTitles = 5;
    user._playerClubRecords.emplace_back().promotions = 1;
    club.Promote(2);
    EXPECT_EQ(club._fanbase, 150'000);
    EXPECT_FALSE(Earned(Achievement::Achieve3Promotions));

    club.Promote(1);
    // The second promotion adds 120,000 to the 150,000 left by the first, which had added 50,000.
    EXPECT_EQ(club._fanbase, 270'000);
    EXPECT_EQ(club._expectedRank, 18);
    EXPECT_TRUE(Earned(Achievement::Achieve3Promotions));
}

TEST_F(ClubRules, RelegationFromTheTopBringsAParachuteAndCostsFans)
{
    club._tier = 1;
    club._fanbase = 1'000'000;
    club.Finances()._tvMoney = 50'000'000;
    club.Relegate(false);
    EXPECT_EQ(club._tier, 2);
    // Four in ten fans leave, and the supplement checked next is 60% of the TV money: 0.6 x
    // 50,000,000 = 30,000,000.
    EXPECT_EQ(club._fanbase, 600'000);
    EXPECT_FLOAT_EQ(club.Finances()._supplementaryMoney, 30'000'000);
    EXPECT_TRUE(user.RelegatedLastSeason);
}

TEST_F(ClubRules, RelegationMailNamesTheRealWageCut)
{
    DateManager::SetDate(Date(2023, 6, 7));
    // The drop is written straight into the two tier fields, so StartOfSeasonUpdate has to
    // recognise it by comparing them.
    club._lastTier = 2;
    club._tier = 3;
    club.StartOfSeasonUpdate();
    ASSERT_TRUE(Letter(MailType::RelegationWageFall));
    EXPECT_EQ(Letter(MailType::RelegationWageFall)->_value1, 20);
}

TEST_F(ClubRules, OnlyANewDayAddsToTheDaysOverBudget)
{
    // A budget this small puts the wages over it. The flag passed to CheckBudgets marks a new day,
    // so the two checks with false count as one day between them.
    club.Finances()._wageBudget = 52;
    club.CheckBudgets(false);
    club.CheckBudgets(false);
    EXPECT_EQ(memory.DaysOverBudget, 1);
    club.CheckBudgets(true);
    EXPECT_EQ(memory.DaysOverBudget, 2);
    club.Finances()._wageBudget = 500'000'000;
    // Getting back under budget clears the count even though no new day has begun.
    club.CheckBudgets(false);
    EXPECT_EQ(memory.DaysOverBudget, 0);
}

TEST_F(ClubRules, PrizeTVMoneyFallsEvenlyFromChampionToLast)
{
    club.Finances()._tvMoney = 2'400'000;
    EXPECT_EQ(club.GetTVRewardMoney(1), 2'400'000);
    // Each place is worth one twenty-fourth of the full sum, so 13th gets (24 - 13 + 1) / 24, or
    // half, and last place still gets a single share.
    EXPECT_EQ(club.GetTVRewardMoney(13), 1'200'000);
    EXPECT_EQ(club.GetTVRewardMoney(24), 100'000);
}

TEST_F(ClubRules, PlayersLearnOnlyAStyleCloseToTheirOwn)
{
    club.GetStaffMember(StaffType::HeadCoach)->preferredPlayStyle = Index(PlayStyle::LongBall);
    const std::vector<Player*> team = club.Squad().GetFirstTeamSquad();
    // Possession is the style too far from the coach's LongBall, and Direct is the close one. Only
    // the second player may ever change.
    team[0]->_preferredPlaystyle = Index(PlayStyle::Possession);
    team[1]->_preferredPlaystyle = Index(PlayStyle::Direct);

    DateManager::SetDate(Date(2022, 8, 1));
    club.CheckPlayerPlayStylesAgainstCoach();
    EXPECT_EQ(team[1]->_preferredPlaystyle, Index(PlayStyle::Direct));

    // The first check came too early for even the close style to change. Three years later the
    // same call converts it, while Possession still holds out.
    DateManager::SetDate(Date(2025, 8, 1));
    club.CheckPlayerPlayStylesAgainstCoach();
    EXPECT_EQ(team[0]->_preferredPlaystyle, Index(PlayStyle::Possession));
    EXPECT_EQ(team[1]->_preferredPlaystyle, Index(PlayStyle::LongBall));
}

TEST_F(ClubRules, RenewedPayFollowsTheReviewUpToItsCaps)
{
    // A score of 8 keeps the wage, and 3 takes 5% off. The last two rows pin the cap: 2,400 is
    // brought down to 2,000 despite a score of 30, yet 2,500 is left as it is.
    constexpr struct {
        int wage, score, tierChange;
        bool finalOffer;
        int offered;
    } kCases[] = {{1'000, 8, 0, false, 1'000}, {1'000, 3, 0, false, 950},    {1'000, 40, 1, true, 1'450},
                  {1'000, 20, -1, false, 950}, {2'400, 30, 0, false, 2'000}, {2'500, 30, 0, false, 2'500}};
    user.currentAgent = ZEFUser::kNoAgent;
    for (const auto& each : kCases) {
        user.monthlyWage = each.wage;
        EXPECT_EQ(club.GetNewContractMonthlyWageCalc(each.score, each.tierChange, each.finalOffer), each.offered);
    }
}

TEST_F(ClubRules, ClubsPriceFollowsItsStandingAndASaleVestsOverSixteenMonths)
{
    club._fanbase = 600'000;
    club._boardType = 2;
    club.Finances()._financialHealth = 4;
    // With no balance, only the standing and the fans make up the price.
    club.Finances()._balance = 0;
    EXPECT_EQ(club.GetTakoverCost(), 70'000); // 200,000 / 4 + 600,000 / 30
    // Right away a sale brings about 15% of the 70,000, and after 480 days, sixteen months of
    // thirty days, about 75%.
    EXPECT_NEAR(club.GetSellClubCost(), 10'500, 500);
    DateManager::SetDate(Today().AddDays(480));
    EXPECT_NEAR(club.GetSellClubCost(), 52'500, 2'500);
}

TEST_F(ClubRules, NewBoardDismissesOnlyAnUnwantedUserWhoIsOutOfContract)
{
    DateManager::SetDate(Date(2023, 1, 1));
    for (int yearsLeft : {1, 0}) {
        Forget();
        // SetupNewBoard does nothing while this flag is set, so it is cleared before each pass.
        memory.BoardTakenOver = false;
        user.SignContract(yearsLeft);
        UserMorale().boardConfidenceInYou = 10;
        club.SetupNewBoard();
        EXPECT_EQ(WasSaid(MessageType::NewBoardWantsNewDirector), yearsLeft == 0);
        EXPECT_EQ(Letter(MailType::NewBoardInstalledAtClub) != nullptr, yearsLeft == 1);
    }
    // The flag is deliberately left alone here: a second takeover call after the first must stay
    // silent.
    Forget();
    club.SetupNewBoard();
    EXPECT_THAT(Said(), testing::IsEmpty());
}

TEST_F(ClubRules, NewBoardInvestsMoreOfTheBudgetTheLowerTheClubPlays)
{
    struct Case {
        int tier, least, most;
    };
    // A running contract keeps the new board from dismissing the user during the hundreds of
    // takeovers below.
    user.SignContract(2);
    club.Finances()._initialTransferBudget = 400'000;
    // Measured against the budget of 400,000, tier 1 gets exactly half, tier 2 from 0.75 to 1.25
    // times, and tier 3 from two to four times.
    for (const auto [tier, least, most] :
         {Case{1, 200'000, 200'000}, Case{2, 300'000, 500'000}, Case{3, 800'000, 1'600'000}}) {
        club._tier = tier;
        std::vector<int> invested;
        for (int takeover = 0; takeover < 100; ++takeover) {
            Forget();
            memory.BoardTakenOver = false;
            const int before = club.Finances()._balance;
            club.SetupNewBoard();
            // Not every takeover brings an investment, so only those announced are recorded; a
            // zero would spoil the minimum.
            if (WasSaid(MessageType::NewBoardInvestment))
                invested.push_back(club.Finances()._balance - before);
        }
        ASSERT_FALSE(invested.empty());
        EXPECT_EQ(std::ranges::min(invested), least);
        EXPECT_EQ(std::ranges::max(invested), most);
    }
}

TEST_F(ClubRules, FullQuotaBlocksOnlyThePlayersItCounts)
{
    using Policy = Utils::ForeignPlayerPolicy;
    // The search picks a top-tier club whose league caps players from outside the EU at eight.
    Club& capped = *FirstWhere(AllClubs(), [](const Club* other) {
        return other->_tier == 1 && Utils::GetLeagueForeignPolicy(other->_countryID) == Policy::Max8NonEU;
    });
    const std::vector<Player*>& squad = capped.Squad().GetPlayers();
    // Seven Brazilians leave one place under the cap, and the Spaniards fill the squad without
    // counting.
    for (int i = 0; i < Count(squad); ++i)
        squad[i]->_countryID = i < 7 ? Country::Brazil : Country::Spain;
    Player& target = *club.Squad().GetPlayers().front();
    target._countryID = Country::Brazil;
    EXPECT_EQ(capped.CanClubSignPlayer(target), Policy::NoRestriction);
    const Club::SigningRule countedBefore(capped);
    EXPECT_TRUE(countedBefore.Allows(target));
    // This is the eighth counted player. CanClubSignPlayer counts afresh and names the policy that
    // blocks the signing, while countedBefore keeps its old total of seven.
    squad[7]->_countryID = Country::Brazil;
    EXPECT_EQ(capped.CanClubSignPlayer(target), Policy::Max8NonEU);
    EXPECT_FALSE(Club::SigningRule(capped).Allows(target));
    EXPECT_TRUE(countedBefore.Allows(target)) << "the rule counts the squad once, as it stood";
    // The squad is still full, but a French player does not use up a place, so the same target is
    // allowed again.
    target._countryID = Country::France;
    EXPECT_EQ(capped.CanClubSignPlayer(target), Policy::NoRestriction);
    EXPECT_TRUE(Club::SigningRule(capped).Allows(target));
}

TEST_F(ClubRules, SigningRuleAnswersAsTheLeaguesRuleForEveryPolicy)
{
    using Policy = Utils::ForeignPlayerPolicy;
    std::map<Policy, Club*> clubOfPolicy;
    // The first club found for a policy stays in the map, as try_emplace ignores later ones.
    for (Club* other : AllClubs())
        clubOfPolicy.try_emplace(Utils::GetLeagueForeignPolicy(other->_countryID), other);
    ASSERT_GE(clubOfPolicy.size(), 4u);
    for (const auto& [policy, signing] : clubOfPolicy) {
        // Squads at or over each cap, so that the counts decide.
        const Country home = signing->_countryID;
        // Neither foreign group may share the club's own country, or those players would count as
        // home players.
        const Country american = home == Country::Brazil ? Country::Argentina : Country::Brazil;
        const Country african = home == Country::Nigeria ? Country::Mali : Country::Nigeria;
        const std::vector<Player*>& squad = signing->Squad().GetPlayers();
        ASSERT_GT(Count(squad), 14);
        // Eight, then six, then the rest from home; the size check above guarantees at least one
        // home player.
        for (int i = 0; i < Count(squad); ++i)
            squad[i]->_countryID = i < 8 ? american : i < 14 ? african : home;
        const Club::SigningRule rule(*signing);
        int refused = 0;
        for (const Player* player : AllPlayers()) {
            const bool allowed = signing->CanClubSignPlayer(*player) == Policy::NoRestriction;
            refused += !allowed;
            ASSERT_EQ(rule.Allows(*player), allowed)
                << "policy " << static_cast<int>(policy) << ", player " << player->_pID;
        }
        // Agreement alone would also hold if both answers allowed everybody, so a restricting
        // policy must refuse someone.
        if (policy != Policy::NoRestriction) {
            EXPECT_GT(refused, 0) << "policy " << static_cast<int>(policy);
        }
    }
}

TEST_F(ClubRules, ManagerPromisedControlClearsOutTheStaffItCovers)
{
    ASSERT_TRUE(club.GetPermanentStaffMember(StaffType::HeadCoach));
    user._managerHireConditions = ManagerControl::HireMajorStaff;
    club.CarryOutNewManagersInterviewRequests();
    EXPECT_FALSE(club.GetPermanentStaffMember(StaffType::HeadCoach));
    EXPECT_TRUE(club.GetPermanentStaffMember(StaffType::AcademyManager));

    user._managerHireConditions = ManagerControl::TeamSelection;
    // The head coach is already gone, so this second call on the same club shows that
    // TeamSelection reaches the academy manager, whom HireMajorStaff had spared.
    club.CarryOutNewManagersInterviewRequests();
    EXPECT_FALSE(club.GetPermanentStaffMember(StaffType::AcademyManager));
    EXPECT_EQ(Index(user.PreferredPlaystyle), club.GetManager()->preferredPlayStyle);
}

TEST_F(ClubRules, StrongWilledManagerRethinksOnlyAfterMissingHisTargetByFivePlaces)
{
    Staff& manager = *club.GetManager();
    manager._personality = 5;
    manager._preferredFormation = FormationID::Preset_442;
    manager._mentality = 2;
    user.HitTargets = false;
    club._lastSeasonRank = 15;
    // The rethink may not come in the first summer, so up to twenty are tried, ending at the first
    // change of formation. A negative rankDiff means finishing below the target.
    const auto formationAfterManySummers = [&](int rankDiff) {
        user.LastSeasonTargetRankDiff = rankDiff;
        for (int summer = 0; summer < 20 && manager._preferredFormation == FormationID::Preset_442; ++summer)
            club.CheckManagersTacticsStartOfSeason();
        return manager._preferredFormation;
    };
    // This must run before the -5 case, which changes the formation and would leave the loop
    // nothing to do.
    EXPECT_EQ(formationAfterManySummers(-4), FormationID::Preset_442);
    EXPECT_EQ(formationAfterManySummers(-5), FormationID::Preset_4411);
    EXPECT_EQ(manager._mentality, 0);
}

TEST_F(ClubRules, Under23sMeetANewNeighbourEachWeekAndReportBack)
{
    Club& big = TakeJob(UserRole::Director, &ClubIn(kEngland, 1));
    ASSERT_TRUE(big.GetStaffMember(StaffType::U23Manager));
    for (int week = 0; week < 40; ++week) {
        const Club* opponent = big.SelectU23OpponentAndSendMail();
        // The null test comes first so that the later conditions can read the opponent.
        ASSERT_TRUE(opponent && opponent != &big && opponent->_clubID != user.U23OpponentClubID);
        ASSERT_TRUE(opponent->_countryID == kEngland && opponent->_tier <= 3);
        // Remembering this week's opponent is what lets the next draw avoid it.
        user.U23OpponentClubID = opponent->_clubID;
    }
    big.QuickSimU23Match();
    const auto report = Letter(MailType::U23Game);
    ASSERT_TRUE(report);
    EXPECT_NE(report->_value1, report->_value2);
    EXPECT_THAT(*report->_fixedString1, testing::HasSubstr(big._clubName));
}

} // namespace
