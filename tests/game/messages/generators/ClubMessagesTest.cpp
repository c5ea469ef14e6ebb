/*
 * Tests which messages, letters and headlines a club produces on a given day. Each test sets up
 * the club's state, moves the date, runs one of the club's daily, fortnightly or monthly checks
 * and then looks at what was said, posted or printed. The output and the memory of earlier
 * messages outlast a check, so tests that check repeatedly call Forget in between and reset the
 * remembered weeks they do not want to interfere. Where chance decides, they seed the generator,
 * peek at the coming roll or try often enough.
 */
#include "game/calendar/FixtureManager.h"
#include "game/clubs/UsersClubTest.h"
#include "game/core/Fixture.h"
#include "game/messages/PreMatchQuestion.h"
#include "game/messages/RateAppManager.h"
#include "game/messages/advisor/TickerTapeEntry.h"
#include "game/messages/generators/ClubSituation.h"
#include "game/messages/generators/DailyMessages.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"
#include "platform/Platform.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

#include <sstream>

namespace {

using enum MessageType;
namespace T = ScriptLocalization;
using testing::ElementsAre;

class ClubMessages : public UsersClubTest {
protected:
    // Forgets first, so that a later WasSaid speaks for this day alone. The date must be set
    // before the check, which goes by the current day.
    void RunDay(Date date)
    {
        Forget();
        DateManager::SetDate(date);
        club.CheckDailyMessage();
    }

    // The letter holds its players as IDs joined by commas, so "12,40" gives two players. The
    // letter must have this string, and each part must be a number, or std::stoi throws.
    static std::vector<Player*> PlayersNamedIn(const Mail& mail)
    {
        std::vector<Player*> players;
        std::istringstream ids(*mail._fixedString1);
        for (std::string id; std::getline(ids, id, ',');)
            players.push_back(FindPlayer(std::stoi(id)));
        return players;
    }
};

TEST_F(ClubMessages, DecembersTalkDependsOnThePlaceAgainstTheExpectation)
{
    // Expected to finish 10th, the club pleases the board in 9th, satisfies it in 13th, three
    // places behind, and worries it in 14th. The last case shows that 20th place is a concern even
    // when 22nd was expected.
    constexpr struct {
        int expected, rank;
        MessageType verdict;
    } kCases[] = {{1, 1, BoardProgressPleasedDec},
                  {10, 9, BoardProgressPleasedDec},
                  {10, 13, BoardProgressSatisfiedDec},
                  {10, 14, BoardProgressConcernsDec},
                  {22, 20, BoardProgressConcernsDec}};
    for (const auto& [expected, rank, verdict] : kCases) {
        club._expectedRank = expected;
        club._leagueRank = rank;
        RunDay(Date(2022, 12, 2));
        EXPECT_TRUE(WasSaid(verdict)) << rank;
    }
}

TEST_F(ClubMessages, ChairmanWhoLeavesKeyPostsEmptyLosesHisManagerAfterEightWeeks)
{
    user.userRole = UserRole::Chairman;
    club.Staffing().Fire(club.GetStaffMember(StaffType::HeadCoach), false, false, true);
    std::vector<std::pair<int, MessageType>> complaints;
    // Every day is played, with none skipped, and the complaints are collected with their day.
    // They must come exactly two weeks apart, and the fourth one is the manager leaving.
    for (int day = 1; day <= 56; ++day) {
        RunDay(Date(2022, 6, 7).AddDays(day));
        for (MessageType type : {KeyStaffInPlace, KeyStaffNotInPlacePlayer, ManagerQuitsNoStaff}) {
            if (WasSaid(type))
                complaints.emplace_back(day, type);
        }
    }
    EXPECT_THAT(complaints, ElementsAre(std::pair{14, KeyStaffInPlace}, std::pair{28, KeyStaffNotInPlacePlayer},
                                        std::pair{42, KeyStaffInPlace}, std::pair{56, ManagerQuitsNoStaff}));
}

TEST_F(ClubMessages, AcademyManagerRemindsOfLeavingScholarsWhenTheSeasonIsOver)
{
    // Preconditions: without an academy manager nobody could speak, and a match in the last week
    // would mean the season is still going.
    ASSERT_NE(club.GetStaffMember(StaffType::AcademyManager), nullptr);
    const Date lastDayOfMay(2023, 5, 31);
    ASSERT_FALSE(FixtureManager::MatchPlayedInLastXDaysForClub(7, club._clubID));
    RunDay(lastDayOfMay.AddDays(-1));
    EXPECT_FALSE(WasSaid(AcademyManagerRemind));
    RunDay(lastDayOfMay);
    EXPECT_TRUE(WasSaid(AcademyManagerRemind));
}

TEST_F(ClubMessages, OverspendingCostsConfidenceAWeekBeforeTheWindowCloses)
{
    memory.DaysOverTransferBudget = 1;
    UserMorale().boardConfidenceInFinances = 70;
    const Date deadline = TransferMarket::GetSummerWindowEndDate();
    RunDay(deadline.AddDays(-8));
    // Eight days before the deadline is too early, seven is not.
    EXPECT_FALSE(WasSaid(OverBudgetAvailableFunds2));
    RunDay(deadline.AddDays(-7));
    EXPECT_TRUE(WasSaid(OverBudgetAvailableFunds2));
    // Down by 25 from 70, which also shows that the day before took nothing off.
    EXPECT_FLOAT_EQ(UserMorale().boardConfidenceInFinances, 45);
}

TEST_F(ClubMessages, TheBoardsCallForInvestmentIsAQuestionWithAnAnswerEachWay)
{
    club.Finances()._balance = 0;
    club.Finances()._wageBudget = 0; // Overspent, and the board was already asked for more.
    memory.BudgetChangedRequested = 1;
    RunDay(Date(2022, 8, 9)); // The board's Tuesday in August.
    ASSERT_TRUE(WasSaid(BoardInvestmentReq));
    EXPECT_EQ(Message(BoardInvestmentReq).backBtnText, ScriptLocalization::BtnNo());
    EXPECT_EQ(Message(BoardInvestmentReq).advanceBtnText, ScriptLocalization::BtnYes());
}

TEST_F(ClubMessages, FeedbackComesInOddWeeksAndBeginsWithTheScoutReport)
{
    DateManager::SetDate(Date(2022, 8, 1)); // Week 8.
    club.CheckForBiWeeklyFeedbackMessages(false);
    // The same call on a Monday in an even week must stay silent; a week later, in week 9, it
    // speaks.
    EXPECT_THAT(Said(), testing::IsEmpty());
    DateManager::SetDate(Date(2022, 8, 8));
    club.CheckForBiWeeklyFeedbackMessages(false);
    EXPECT_THAT(Said(), ElementsAre(ScoutPotentialReport));
}

TEST_F(ClubMessages, ComplaintIsNotRepeatedUntilItsCoolDownHasPassed)
{
    // A stadium far ahead of the academy gives cause for the complaint. The test of the roll below
    // uses the same pair.
    club._stadiumLevel = 21;
    club._youthLevel = 1;
    std::vector<int> weeks;
    // Steps of 14 days from week 9 keep to the odd weeks, in which feedback is given.
    for (Date monday(2022, 8, 8); monday < Date(2023, 4, 30); monday = monday.AddDays(14)) {
        Forget();
        DateManager::SetDate(monday);
        club.CheckForBiWeeklyFeedbackMessages(false);
        if (WasSaid(AcademyFacilitiesPoor))
            weeks.push_back(DateManager::GetWeek());
    }
    ASSERT_GE(Count(weeks), 2);
    // The weeks visited are two apart, so the smallest gap that passes is 14. It can be longer,
    // since the complaint also depends on a roll.
    EXPECT_GE(weeks[1] - weeks[0], 13);
}

TEST_F(ClubMessages, TheAcademyComplaintFollowsTheFortnightsRollOfFiftyOrMore)
{
    club._stadiumLevel = 21;
    club._youthLevel = 1;
    // Marks the scout report as already given; otherwise it would come first and take the place of
    // the complaint.
    memory.ScoutReportMessageShown = 1;
    int complaints = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Forget();
        // Clears the cool-down, which would silence every seed after the first complaint.
        memory.FacilitiesMessageShown = 0;
        DateManager::SetDate(Date(2022, 8, 8));
        Random::Seed(seed);
        // A copy of the generator: drawing from it leaves the real one where the seed put it, so
        // the club gets the same roll. With 49 there is no complaint, with 50 there is.
        RandomSource peek = Random::source;
        const int roll = peek.Range(0, 100); // Nothing earlier in this fortnight draws.
        club.CheckForBiWeeklyFeedbackMessages(false);
        EXPECT_EQ(WasSaid(AcademyFacilitiesPoor), roll >= 50) << "seed " << seed << " roll " << roll;
        complaints += WasSaid(AcademyFacilitiesPoor);
    }
    // Forty seeds must give both outcomes often enough, or the comparison above would prove
    // little.
    EXPECT_GT(complaints, 5);
    EXPECT_LT(complaints, 35);
}

TEST_F(ClubMessages, APressQuestionThatMayFollowAStoryFollowsARollOfFiftyOrMore)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        RandomSource peek = Random::source;
        const int roll = peek.Range(0, 100);
        // Empties the slot, so that a question left over from the previous seed is not taken for a
        // new one.
        TakePendingPreMatchQuestion();
        MaybeAskPress(PreConferenceType::PressConfQ1);
        EXPECT_EQ(TakePendingPreMatchQuestion() == PreConferenceType::PressConfQ1, roll >= 50) << "roll " << roll;
    }
}

TEST_F(ClubMessages, TeamTrainsToDefendOnlyAgainstAClearlyBetterSide)
{
    Club& visitors = ClubIn(Country::England, 2, 1);
    visitors._playingStyle = PlayStyle::Direct;
    Fixture next;
    next._matchDate = Today().AddDays(5);
    next._homeTeam = &club;
    next._awayTeam = &visitors;
    user.TrainingFocus = 1;
    // Four matches give three messages: the second lead of 3 adds nothing new, 4 is enough to ask
    // for defending, and a weaker visitor brings on finishing.
    for (int lead : {3, 3, 4, -3}) {
        visitors._clubRating = club.GetClubRating() + lead;
        club.CheckTrainingFocus(&next);
    }
    EXPECT_THAT(Said(),
                ElementsAre(ManagerWantsFocusAttacking, ManagerWantsFocusDefending, ManagerWantsFocusFinishing));
}

TEST_F(ClubMessages, TroubleFindsTheRebelFarMoreOftenThanTheModelProfessional)
{
    Player rebel, professional;
    rebel._behaviour = 20;
    professional._behaviour = 90;
    int rebelsIncidents = 0;
    for (int incident = 0; incident < 900; ++incident)
        rebelsIncidents += Club::GetRandomPoorlyBehavedPlayer({&professional, &rebel}) == &rebel;
    // Weights of 80 and 10, which are 100 less each behaviour, give the rebel 80 of 90 chances, or
    // 800 of 900 incidents. The margin of 40 is more than four standard deviations, so chance
    // alone hardly ever breaks the test.
    EXPECT_NEAR(rebelsIncidents, 800, 40);
    EXPECT_EQ(Club::GetRandomPoorlyBehavedPlayer({}), nullptr);
}

TEST_F(ClubMessages, HarshBoardFreezesAFailingClubsBudgetsFromDecember)
{
    club._boardStyle = 5;
    club._boardType = 1;
    club._expectedRank = 1;
    club._leagueRank = 20;
    club.Finances()._financialHealth = 4;
    club.Finances()._wageBudget = club.Finances()._transferBudget = 0;
    // Both month ends bring a review letter with a negative fourth value, but only December's
    // comes with the message about new changes.
    for (const Date monthEnd : {Date(2022, 9, 30), Date(2022, 12, 31)}) {
        Forget();
        DateManager::SetDate(monthEnd);
        club.CheckForMonthlyMessages();
        ASSERT_TRUE(Letter(MailType::QtrBudgetReview));
        EXPECT_LT(Letter(MailType::QtrBudgetReview)->_value4, 0);
        EXPECT_EQ(WasSaid(BudgetReviewNewChanges), monthEnd.Month() == 12);
    }
}

TEST_F(ClubMessages, ManagerAsksToReleaseSurplusPlayersButKeepsNineteen)
{
    // One above the minimum: all twenty are surplus with contracts running out, yet only one
    // release can be asked for, since that leaves nineteen.
    club.Squad().allPlayers.resize(20);
    for (Player* player : club.Squad().GetPlayers()) {
        player->_squadStatus = SquadStatus::Surplus;
        player->_contractEndDate = Today().AddDays(100);
    }
    club.TransferWindowOpenCheckSquad();
    EXPECT_THAT(Said(), ElementsAre(ManagerPlayerTerminateRequest));
    // The request alone already puts the player on the transfer list, before the user has
    // answered.
    EXPECT_TRUE(club.Squad().GetPlayers().front()->IsTransferListed());
}

TEST_F(ClubMessages, RecommendedPlayersAreNeverOurOwnOrRetired)
{
    club.Squad().allPlayers.resize(12);
    // The rating has to follow the smaller squad, or the search would still go by the old
    // strength.
    club.UpdateClubRating();
    club.Finances()._transferBudget = 50'000'000;
    for (Player* player : AllPlayers()) {
        // Everyone becomes a candidate for the list of expiring contracts, and every free agent is
        // marked as retired, so a search that forgot to check would name one of them.
        player->_wontRenew = true;
        if (player->IsFreeAgent())
            player->_clubID = kJustRetiredClub;
    }
    user.currentAgent = 0;
    club.TransferWindowOpenCheckManagersThoughts();
    club.CheckAgentRecommendations(Date(2023, 4, 30));
    for (MailType type : {MailType::TransferTargets, MailType::AgentplayersExpiring}) {
        ASSERT_TRUE(Letter(type));
        for (const Player* player : PlayersNamedIn(*Letter(type)))
            EXPECT_TRUE(player->GetClub() && player->GetClub() != &club);
    }
    EXPECT_LE(Count(PlayersNamedIn(*Letter(MailType::AgentplayersExpiring))), 8);
    club.CheckAgentRecommendations(Date(2023, 6, 30));
    // Offers would need free agents, and all of them have retired, so no letter may come.
    EXPECT_FALSE(Letter(MailType::AgentPlayerOffers));
}

TEST_F(ClubMessages, TheManagersTargetsAreAllPlayersWhoWouldTalkToTheClub)
{
    // A rich club with a thin squad: the dream signings and the step-ups are players of better clubs, many of whom
    // would not come.
    club.Squad().allPlayers.resize(12);
    // Brought up to date after the cut, so that players of better clubs come into view as targets.
    club.UpdateClubRating();
    club.Finances()._financialHealth = 1;
    club.Finances()._transferBudget = 50'000'000;
    club.TransferWindowOpenCheckManagersThoughts();
    ASSERT_TRUE(Letter(MailType::TransferTargets));
    const std::vector<Player*> targets = PlayersNamedIn(*Letter(MailType::TransferTargets));
    // With an empty list the loop below would pass without checking anyone.
    ASSERT_FALSE(targets.empty());
    for (const Player* player : targets)
        EXPECT_EQ(player->GetApproachResponsForRole(&club), ClubApproachResponse::Interested) << player->_playerName;
}

TEST_F(ClubMessages, WelcomeSuitsTheRoleAndTheTimeOfYear)
{
    user._coins = 0;
    // Cleared beforehand, so that None below shows that this late in the season no target was set.
    user.targets.ClearTargets();
    DateManager::SetDate(Date(2023, 3, 10));
    club.SetupNewClubMessage(false, 2);
    EXPECT_THAT(Said(), testing::IsSupersetOf({ComManagerIntroduction, BoardWelcome, BoardTargetsLateInSeason}));
    // Without any coins the newcomer is given 15,000. The chairman below has 100,000 and gets no
    // such message.
    EXPECT_EQ(Message(CoinRewardSup).param1, 15'000);
    EXPECT_EQ(user.targets.GetTarget(0), TargetsController::TargetType::None);

    Forget();
    user._coins = 100'000;
    user.userRole = UserRole::Chairman;
    club.SetupNewClubMessage(false, 2);
    // A chairman buys the club, so the advisor greets him and the papers report it, while the
    // board's welcome is left out.
    EXPECT_TRUE(WasSaid(AdvisorIntroduction) && Headline(NewsPaperHeadline::BuysClub));
    EXPECT_FALSE(WasSaid(BoardWelcome) || WasSaid(CoinRewardSup));
}

} // namespace

TEST_F(ClubMessages, PlayersPraiseOfARunOfWinsAsksForARatingWhereThePromptCanShow)
{
    Platform::Settings().SetInt("RatePromptWins", 20);
    club._expectedRank = 20;
    club._leagueRank = 3;
    Club& rival = ClubIn(Country::England, 2, 13);
    // Six home games on consecutive days. The first five are scored with 2 and the last with the
    // given number, so a 0 there ends the run of wins at the latest match.
    const auto playSixGames = [&](int scoredInLast) {
        for (int game = 0; game < 6; ++game) {
            Fixture match;
            match._compID = "E_2";
            match._fixtureType = FixtureType::League;
            match._matchDate = Date(2022, 10, 1 + game);
            match._homeTeamID = club._clubID;
            match._awayTeamID = rival._clubID;
            match._homeScore = game == 5 ? scoredInLast : 2;
            match._played = true;
            match.Initialise();
            FixtureManager::AddFixture(match);
        }
    };
    constexpr struct {
        int scoredInLast;
        // The story and the request are separate: six wins bring the praise in any case, but a
        // rating is asked for only if the prompt's screen is present. A last game without a goal
        // brings neither.
        bool promptInScene, praised, asked;
    } kCases[] = {{1, true, true, true}, {1, false, true, false}, {0, true, false, false}};
    for (const auto& [scoredInLast, promptInScene, praised, asked] : kCases) {
        // Games and a pending rating would carry over to the next case, so both are cleared before
        // each one.
        FixtureManager::HardReset();
        playSixGames(scoredInLast);
        RateAppManager::HardReset();
        presenter.screens.clear();
        if (promptInScene)
            presenter.screens.insert(Screen::RatingPrompt);
        Forget();
        DateManager::SetDate(Date(2022, 10, 31));
        club.CheckForMonthlyMessages();
        EXPECT_EQ(Headline(NewsPaperHeadline::PlayersPraiseManager) != nullptr, praised) << scoredInLast;
        EXPECT_EQ(RateAppManager::IsRatingPending(), asked) << promptInScene;
    }
}

TEST_F(ClubMessages, DressingRoomStoriesFollowTwoMatchesAlikeAndThenRest)
{
    using enum NewsPaperHeadline;
    Club& rival = ClubIn(Country::England, 2, 13);
    // The rival always scores 1, so {0, 0} is two defeats, {2, 2} two wins, and {1, 2} a draw and
    // a win.
    const auto playTwo = [&](int firstDay, std::array<int, 2> scored) {
        FixtureManager::HardReset();
        for (int game = 0; game < 2; ++game) {
            Fixture match;
            match._compID = "E_2";
            match._fixtureType = FixtureType::League;
            match._matchDate = Date(2022, 10, firstDay + game);
            match._homeTeamID = club._clubID;
            match._awayTeamID = rival._clubID;
            match._homeScore = scored[game];
            match._awayScore = 1;
            match._played = true;
            match.Initialise();
            FixtureManager::AddFixture(match);
        }
    };
    SquadController& squad = club.Squad();
    squad.lastStartingEleven.assign(squad.allPlayers.begin(), squad.allPlayers.begin() + 11);
    // All starters are made alike, and then three are made to stand out: the strong character at
    // 3, the poor performer at 5 and the best rating at 8. These indexes are the subjects named in
    // the cases. The squad must have at least eleven players.
    for (Player* starter : squad.lastStartingEleven) {
        starter->_personality = 50;
        starter->_behaviour = starter->_aggression = 60;
        starter->_matchRating[0] = 650;
    }
    Player& leader = *squad.lastStartingEleven[3];
    leader._personality = 90;
    leader._matchRating[0] = 700;
    Player& idler = *squad.lastStartingEleven[5];
    idler._personality = idler._behaviour = idler._aggression = 10;
    idler._matchRating[0] = 400;
    squad.lastStartingEleven[8]->_matchRating[0] = 900;
    memory.ScoutReportMessageShown = 1;

    // After two defeats the table decides who is in the news: five places behind expectation the
    // leader criticises his teammates, level with it the fans turn on the idler. Mixed results
    // give no story.
    constexpr struct {
        std::array<int, 2> scored;
        int placesBehind;
        NewsPaperHeadline story;
        int subject;
    } kCases[] = {{{0, 0}, 5, CriticisesTeammates, 3},
                  {{0, 0}, 0, FansUnhappyWithLazy, 5},
                  {{2, 2}, 5, ManagerPraisesImpressive, 8},
                  {{1, 2}, 5, None, -1}};
    for (const auto& [scored, placesBehind, story, subject] : kCases) {
        playTwo(1, scored);
        club._expectedRank = 10;
        club._leagueRank = 10 + placesBehind;
        DateManager::SetDate(Date(2022, 10, 3));
        Forget();
        // The papers hear of it only half the time.
        for (int tries = 0; tries < 20 && memory.newspaperData.empty(); ++tries) {
            // Cleared on every try, since a remembered headline would keep the story out. With an
            // even chance each time, twenty tries fail about once in a million; for the case
            // without a story, all twenty must stay empty.
            memory.CriticisesTeammatesHeadline = 0;
            club.CheckForBiWeeklyFeedbackMessages(false);
        }
        for (const NewsPaperHeadline kind : {CriticisesTeammates, FansUnhappyWithLazy, ManagerPraisesImpressive}) {
            const NewspaperData* printed = Headline(kind);
            ASSERT_EQ(printed != nullptr, kind == story) << EnumName<NoManagerHired>(kind);
            if (printed) {
                // The story carries the player first and the opponent second.
                EXPECT_EQ(std::pair(printed->PendingNewsIntPaperParam1, printed->PendingNewsIntPaperParam2),
                          std::pair(int{squad.lastStartingEleven[subject]->_pID}, int{rival._clubID}));
            }
        }
    }

    // A story of a fortnight ago keeps the next one out of the papers for eight weeks.
    playTwo(13, {0, 0});
    // Stores the week of 3 October, the date still in force, so it must run before the date moves
    // on two weeks. The club is still five places behind, so after two defeats only this memory
    // keeps the story out.
    memory.CriticisesTeammatesHeadline = DateManager::GetWeek();
    DateManager::SetDate(Date(2022, 10, 17));
    for (int tries = 0; tries < 20; ++tries) {
        Forget();
        club.CheckForBiWeeklyFeedbackMessages(false);
        EXPECT_TRUE(memory.newspaperData.empty());
    }
}

TEST_F(ClubMessages, TheWeeksDrillsAfterADefeatAreTheWorkChosenForTheWeek)
{
    Club& visitors = ClubIn(Country::England, 2, 1);
    // Removes the season's own matches, so that the defeat and the next game below are the only
    // ones around the date.
    FixtureManager::SetFixtures({});
    const auto add = [&](Date date) {
        Fixture fixture;
        fixture._compID = "E_2";
        fixture._fixtureType = FixtureType::League;
        fixture._matchDate = date;
        FixtureManager::SetClubs(fixture, &club, &visitors);
        return FixtureManager::GetFixture(FixtureManager::AddFixture(fixture));
    };
    Fixture* lost = add({2022, 9, 17});
    lost->_played = true;
    lost->_awayScore = 1;
    add({2022, 9, 24});
    DateManager::SetDate({2022, 9, 22}); // The Thursday between.

    // The position is the value of TrainingFocus, so the order matters: 0 is defending, 3 is
    // finishing.
    constexpr Term kDrills[] = {T::ManagerTrainingGeneric1Defending, T::ManagerTrainingGeneric1Possession,
                                T::ManagerTrainingGeneric1Attacking, T::ManagerTrainingGeneric1Finishing};
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        user.userRole = role;
        for (int focus = 0; focus < Count(kDrills); ++focus) {
            SCOPED_TRACE(testing::Message() << "role " << Index(role) << " focus " << focus);
            user.TrainingFocus = focus;
            const TickerTapeEntry* report = nullptr;
            // The report is one of several outcomes of chance, so seeds are tried until it
            // appears. The loop stops there, which keeps the message that report points to from
            // being forgotten.
            for (std::uint64_t seed = 1; seed <= 300 && !report; ++seed) {
                Forget();
                Random::Seed(seed);
                DailyMessages::ReportOnTrainingAfterDefeat(ClubSituation(club));
                report = WasSaid(ManagerTrainingGeneric1) ? &Message(ManagerTrainingGeneric1) : nullptr;
            }
            ASSERT_TRUE(report);
            // Chosen again before it is read, another week's work does not change what this week's was.
            user.TrainingFocus = (focus + 1) % Count(kDrills);
            for (const std::string_view language : {"en-GB", "de-DE"}) {
                Localization::SetLanguage(language);
                // The text is read in two languages from the same message, so the message has to
                // hold on to the chosen drill and not to a finished sentence.
                EXPECT_EQ(report->GetMessage(), kDrills[focus]()) << language;
            }
            // Set back, so that the next round starts in the usual language.
            Localization::SetLanguage("en-GB");
        }
    }
}
