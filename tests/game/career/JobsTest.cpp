/*
 * Follows the job market from both ends: how vacancies, agent offers and search lists are drawn
 * up, and what happens to money, staff and records when the user takes, leaves or buys a club. The
 * figures a prospect shows are compared with the club's books before and after the move, so the
 * order of reading and moving matters throughout. Vacancies and long shots come from one shared
 * random source, and the tests replay its draws on a copy or a second source with the same seed.
 * Club lists are compared by order as well as content.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Utf8.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/GameController.h"
#include "game/career/JobActions.h"
#include "game/career/jobs/JobManager.h"
#include "game/career/jobs/JobProspect.h"
#include "game/career/jobs/JobSearch.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "game/squad/YouthManager.h"
#include "game/squad/staff/StaffController.h"
#include "support/WorldTest.h"

namespace {

using JobsTest = WorldTest;

// Each slot is read without a check, so this may be called only while all of them are filled.
std::vector<int> Expiries()
{
    std::vector<int> days;
    for (const std::optional<Job>& job : JobManager::GetJobs())
        days.push_back(job->_expiry);
    return days;
}

TEST_F(JobsTest, LeavingAClubOpensTheJobCentreAndPassesOneDayWithoutTheStrip)
{
    TakeJob();
    GameController& game = GameController::Instance();
    game.SetClub(nullptr, -1, false, false, UserRole::Director);
    // Leaving a club starts a day's advance that is not finished when SetClub returns, so it is
    // run to its end before the date is read.
    RunUntil([&] { return !game.IsAdvancing(); });

    EXPECT_EQ(User()._club, kNoUserClub);
    EXPECT_EQ(Today(), Date(2022, 6, 8));
    EXPECT_TRUE(presenter.WasAskedFor(Screen::JobCentre));
}

TEST_F(JobsTest, AUserWhoManagedTheTeamLeavesItToItsOwnManager)
{
    Club& club = TakeJob();
    const Staff* manager = club.GetManager();
    // The user takes over the team from the manager noted above. Moving away must bring back that
    // very person, not a new hire.
    JobActions::OnToggleManagerRole();

    Club& next = TakeJob(UserRole::Director, &ClubIn(Country::Scotland, 2));
    JobActions::OnToggleManagerRole();

    EXPECT_EQ(club.GetManager(), manager);
    // Here the user is in the dugout himself, so the manager's record must have moved with him to
    // the new club.
    EXPECT_EQ(next.GetManager()->GetClub(), &next);
}

TEST_F(JobsTest, AMovePaysTheSigningOnBonusThatWasOffered)
{
    const Club& first = TakeJob();
    // The time at the first club is there to make a bonus due; the assertion below guards against
    // comparing zero with zero.
    DateManager::SetDate(Today().AddDays(300));
    Club& next = ClubIn(Country::England, 3);
    // The offer is worked out from both the old and the new club, so it has to be read before the
    // move.
    const int offered = next.GetSigningOnBonusCalc(&first, &next);
    ASSERT_GT(offered, 0);

    GameController::Instance().SetClub(&next, 2, false, false, UserRole::Director);

    EXPECT_EQ(User().signingOnBonus, offered);
}

TEST_F(JobsTest, TheJobCentresWageBillCountsWhatTheClubWouldPayTheUser)
{
    Club& club = ClubIn(Country::England, 3);
    // What the club pays everyone but its director. Taken from the prospect's bill later, it
    // leaves the user's own wage.
    const int others = club.Finances().GetTotalWageBill(true) - club.Staffing().GetDirectorWage();
    const JobProspect prospect = JobProspect::At(club, InterviewType::Standard);
    // The chairman it pays now earns less than the user would.
    ASSERT_NE(prospect.weeklyWageBill, club.Finances().GetTotalWageBill(true));
    // The bill is the players' wages and the back room's, so the two lines on the card add up to it.
    EXPECT_EQ(prospect.weeklyWageBill, club.Finances().GetTotalPlayerWageBill(true) + prospect.weeklyStaffWages);

    // Noted before the move so that staff hired on the first day can be told apart from those
    // already there.
    const int staffBefore = club.Staffing().GetTotalStaffWage() - club.Staffing().GetDirectorWage();

    TakeJob(UserRole::Director, &club);

    EXPECT_EQ(prospect.weeklyWageBill - others, club.Staffing().GetDirectorWage());
    // What the page said was left is left on the first day, with the back-room team hired on it.
    const int backRoomHired = club.Staffing().GetTotalStaffWage() - club.Staffing().GetDirectorWage() - staffBefore;
    // Without a hire on that day, the comparison of budgets would not show that its cost was
    // foreseen.
    ASSERT_NE(backRoomHired, 0);
    EXPECT_EQ(prospect.WeeklyWageBudgetLeft(), club.Finances().GetRemainingWageBudget(true));
    // At his own club it is the bill he pays.
    const JobProspect own = JobProspect::At(club, InterviewType::Standard);
    EXPECT_EQ(own.weeklyWageBill, club.Finances().GetTotalWageBill(true));
    EXPECT_EQ(own.weeklyStaffWages, club.Staffing().GetTotalStaffWage());
}

TEST_F(JobsTest, TheWageLinesAddUpToTheBillWhenAPlayerIsOutOnLoan)
{
    Club& club = ClubIn(Country::England, 3);
    Player& lent = *club.Squad().GetPlayers().front();
    lent.SetWage(3'000);
    ClubIn(Country::England, 4).Squad().Loan(lent, 1'025, false, true, 12);
    // If the club paid no part of the loanee's wage, his line would be zero and the sum below
    // would add up even without it.
    ASSERT_GT(club.Finances()._loanedOutWages, 0);

    const JobProspect prospect = JobProspect::At(club, InterviewType::Standard);

    EXPECT_EQ(prospect.weeklyLentOutWages, club.Finances()._loanedOutWages);
    // The overview's players' line leaves the loanees out; their share has a line of its own.
    EXPECT_EQ(club.Finances().GetTotalPlayerWageBill(false) + prospect.weeklyLentOutWages + prospect.weeklyStaffWages,
              prospect.weeklyWageBill);
}

TEST_F(JobsTest, BuyingOnesOwnClubKeepsTheAcademyAndGoesToTheHub)
{
    Club& club = TakeJob();
    // This is a copy, so it still holds the old academy if the purchase replaces the live one.
    const auto scholars = YouthManager::GetScholars();
    User().upgradesThisSeason[0] = true;
    User()._bankLoanOutstanding = 1000;
    club.Finances()._financialHealth = 3;

    // The same club is passed in again with a new role. It must not be handled as a move: no day
    // passes, the job centre stays shut, and the season's upgrades are kept. The old bank loan is
    // cleared all the same.
    GameController::Instance().SetClub(&club, 100, false, false, UserRole::Chairman);

    EXPECT_FALSE(GameController::Instance().IsAdvancing());
    EXPECT_FALSE(presenter.WasAskedFor(Screen::JobCentre));
    EXPECT_EQ(presenter.scene, SceneID::Loading);
    EXPECT_EQ(LoadingScene::s_nextScene, SceneID::Hub);
    EXPECT_EQ(YouthManager::GetScholars(), scholars);
    EXPECT_TRUE(User().upgradesThisSeason[0]);
    EXPECT_EQ(User()._bankLoanOutstanding, 0);
    EXPECT_GT(User().GetOverDraftLimit(), 0);
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(MessageType::BankIntro));
}

TEST_F(JobsTest, ACareerThatNeverHadAClubCanAdvanceIntoTheNextMonth)
{
    // Three days from 29 June lead to 2 July, and July's diary needs 31 entries.
    DateManager::SetDate({2022, 6, 29});
    AdvanceDays(3);
    EXPECT_EQ(Count(User().diary.thisMonthsDiary), 31);
}

TEST_F(JobsTest, VacanciesCloseAWeekApartAndAreReplaced)
{
    JobManager::ClearJobs();
    // Clearing the list fills it again at once, with twelve expiries a week apart, the last four
    // at zero or below.
    EXPECT_THAT(Expiries(), testing::ElementsAre(56, 49, 42, 35, 28, 21, 14, 7, 0, -7, -14, -21));
    JobManager::UpdateJobs();
    // A day takes one off each. The first eight go from 56...7 to 55...6, while the four that drop
    // below zero are replaced by new ones starting again at 56, 49, 42 and 35.
    EXPECT_THAT(Expiries(), testing::ElementsAre(55, 48, 41, 34, 27, 20, 13, 6, 56, 49, 42, 35));

    // The club comes straight from the first slot, so its vacancy was open until the user took it.
    Club& taken = TakeJob(UserRole::Director, JobManager::GetJobs()[0]->_club);
    EXPECT_EQ(taken.GetCountry(), Country::England);
    EXPECT_FALSE(JobManager::HasVacancyAt(taken._clubID));
}

TEST_F(JobsTest, EverySlotTakesItsDrawEvenWhenItIsFilled)
{
    const auto clubIDs = [] {
        std::vector<int> ids;
        for (const std::optional<Job>& job : JobManager::GetJobs())
            ids.push_back(job->_clubID);
        return ids;
    };
    const std::vector<int> before = clubIDs();
    constexpr uint64_t kSeed = 7;
    // The slots are all filled, so nothing is replaced, yet a draw must be made for each. That way
    // the random numbers that follow do not depend on how many slots were empty.
    Random::Seed(kSeed);
    JobManager::GenerateVacancies();

    RandomSource afterTwelveDraws(kSeed);
    for (int draw = 0; draw < JobManager::JobCount; ++draw)
        afterTwelveDraws.Bits();
    // The next value matches only if both sources have moved on by the same number of draws.
    EXPECT_EQ(Random::source.Bits(), afterTwelveDraws.Bits());
    EXPECT_EQ(clubIDs(), before);
}

TEST_F(JobsTest, FromDecemberOnlyStrugglingClubsAdvertise)
{
    User().reputation = 80;
    User().managerialRating = 80;
    DateManager::SetDate({2022, 12, 1});
    // The date must be set first, because clearing the list also refills it under the rules of
    // that day.
    JobManager::ClearJobs();
    for (const std::optional<Job>& job : JobManager::GetJobs())
        EXPECT_GT(job->_club->GetCurrentRank() * 2, job->_club->GetCurrentLeague()->GetTeamCount());
}

TEST_F(JobsTest, TheAgentOffersThreeUnadvertisedLeagueClubsOnceTheUserHasSettledIn)
{
    TakeJob();
    User().currentAgent = 1;
    const auto offersAfter = [](int days) {
        DateManager::SetDate(DateManager::GetGameStartDate().AddDays(days));
        GameController::Instance().CheckForAgentJobOffers();
        return MailManager::GetPendingMail();
    };
    EXPECT_THAT(offersAfter(89), testing::IsEmpty());
    // The first call left nothing pending, so these three offers all come from the ninetieth day.
    const MailManager::Mails offers = offersAfter(90);
    EXPECT_EQ(Count(offers), 3);
    for (const auto& offer : offers) {
        EXPECT_TRUE(offer->GetClub()->GetCurrentLeague());
        EXPECT_FALSE(JobManager::HasVacancyAt(offer->_clubID));
    }
}

TEST_F(JobsTest, ThemedListsTakeTheirSharesAndThenFillUp)
{
    const auto clubs = [](int first, int count) {
        return JobSearch::Clubs(AllClubs().begin() + first, AllClubs().begin() + first + count);
    };
    // One long list does not fill the page alone: of its twenty clubs, nine are taken.
    EXPECT_EQ(JobSearch::GetJobsFromLists(clubs(0, 20), {}, {}, {}), clubs(0, 9));
    EXPECT_EQ(JobSearch::GetJobsFromLists(clubs(0, 9), clubs(20, 9), clubs(40, 9), clubs(60, 9)).size(), 24u);

    const JobSearch::Clubs rows = JobSearch::GetJobsFromLists(clubs(0, 20), clubs(20, 20), clubs(40, 3), {});
    ASSERT_EQ(Count(rows), 25);
    // Row 15 is the first list's ninth club and row 16 the second list's fifth. That fits shares
    // of eight and four, the whole third list of three (8 + 4 + 3 = 15), and then topping up from
    // the lists in turn.
    EXPECT_EQ(rows[15], AllClubs()[8]);
    EXPECT_EQ(rows[16], AllClubs()[24]);
}

TEST_F(JobsTest, SearchesKeepToTheirThemeAndOrder)
{
    using enum JobSearch::CareerModeSelection;
    const JobSearch::Clubs poor = JobSearch{.careerMode = CashStrapped}.PopulateJobsList();
    EXPECT_FALSE(poor.empty());
    for (const Club* club : poor)
        EXPECT_GE(club->Finances()._financialHealth, 4);

    // With the home preference off as well, the list is simply ordered from the lowest rating
    // upwards.
    const JobSearch::Clubs weakest =
        JobSearch{.careerMode = AgentSearch, .agentSearchHigherRated = false, .agentSearchPrefferedCountry = false}
            .PopulateJobsList();
    EXPECT_EQ(Count(weakest), 31);
    EXPECT_TRUE(std::ranges::is_sorted(weakest, {}, &Club::GetClubRating));

    const JobSearch::Clubs league = JobSearch{.gameMode = JobSearch::GameMode::AnyClub, .tier = 2}.PopulateJobsList();
    EXPECT_EQ(Count(league), 24);
    EXPECT_TRUE(std::ranges::is_sorted(league, Utf8::AlphabeticalLess, &Club::_clubName));
}

TEST_F(JobsTest, LongShotsAreDrawnOneAtATimeFromTheHomeClubsOutOfReach)
{
    JobSearch::Clubs outOfReach = Filter(AllClubs(), [](const Club* club) {
        return club->GetCurrentLeague() && club->GetCountry() == User()._prefCountry && !User().CanApplyForJob(*club);
    });
    // Eight clubs are drawn without being put back, so there must be enough of them, and one more
    // leaves a choice even in the last draw.
    ASSERT_GT(Count(outOfReach), 8);
    // Drawing from a copy foretells the numbers without using up the real source, which
    // DrawLongShots then reads from the same state.
    RandomSource peek = Random::source;
    JobSearch::Clubs expected;
    for (int drawn = 0; drawn < 8; ++drawn) {
        // The upper limit is excluded, so the position is valid, and it shrinks as drawn clubs are
        // erased. The candidates must stand in the same order as in the real draw, or the same
        // numbers would pick other clubs.
        const auto club = outOfReach.begin() + peek.Range(0, Count(outOfReach));
        expected.push_back(*club);
        outOfReach.erase(club);
    }
    EXPECT_EQ(JobSearch::DrawLongShots(8), expected);
    // Equal next values show that the real draw used no more numbers than the eight foretold.
    EXPECT_EQ(Random::source.Bits(), peek.Bits());
}

TEST_F(JobsTest, AnAgentWhoSearchesAtHomeFirstMakesUpADozenFromAbroad)
{
    // A country with a few qualifying clubs, so that the search has to look abroad.
    const JobSearch::Clubs open = JobSearch::ClubsOpenToAgent();
    const auto homeClubsIn = [&](Country country) {
        return Filter(open, [=](const Club* club) { return club->GetCountry() == country; });
    };
    std::optional<Country> few;
    for (const Club* club : open) {
        // Any country with one to eleven clubs will do; if there are several, the last one found
        // is used.
        if (const int count = Count(homeClubsIn(club->GetCountry())); count > 0 && count < 12)
            few = club->GetCountry();
    }
    ASSERT_TRUE(few);
    User()._prefCountry = *few;
    const JobSearch::Clubs home = homeClubsIn(*few);
    JobSearch::Clubs expected = home;
    // Clubs from abroad follow in the order of the open list until there are twelve: five at home
    // would leave room for seven.
    for (Club* club : open) {
        if (Count(expected) < 12 && club->GetCountry() != *few)
            expected.push_back(club);
    }

    using enum JobSearch::CareerModeSelection;
    EXPECT_EQ(JobSearch{.careerMode = AgentSearch}.PopulateJobsList(), expected);
    // Asking for lower-rated clubs turns the same dozen round; it does not choose a different one.
    std::ranges::reverse(expected);
    const JobSearch lowerRated{.careerMode = AgentSearch, .agentSearchHigherRated = false};
    EXPECT_EQ(lowerRated.PopulateJobsList(), expected);
}

} // namespace
