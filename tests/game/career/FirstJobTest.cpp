/*
 * Walks a user through getting a club: the board's interview page by page, the offer and the
 * contract it leads to, buying or founding a club, and then the kit, press and agent business that
 * follows. Most tests put the world in a precise state by writing dates, ratings or coins
 * directly, make one call, and compare the outcome with the text shown or the record kept. The
 * user, the calendar, the message queues and the texts are shared, so values must be set before
 * the call that reads them. The last two tests restart the career and follow the loading scenes to
 * user creation.
 */
#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/GameController.h"
#include "game/career/ClubCreationData.h"
#include "game/career/KitChange.h"
#include "game/career/PressStatements.h"
#include "game/career/jobs/AgentSearch.h"
#include "game/career/jobs/BoardInterview.h"
#include "game/career/jobs/JobProspect.h"
#include "game/competitions/domestic/League.h"
#include "game/core/BackupKey.h"
#include "game/core/DataManager.h"
#include "game/core/Staff.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/SquadController.h"
#include "platform/Platform.h"
#include "support/WorldTest.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"

namespace {

using FirstJobTest = WorldTest;
using State = BoardInterview::InterviewState;

// The interview is taken by value, so the caller's own copy stays on its first page and can still
// be declined from there. The offer page is the last one listed. An interview that never reached
// an offer would keep this loop running for ever.
std::vector<State> PagesUpToTheOffer(BoardInterview interview)
{
    std::vector<State> pages = {interview.currentState};
    for (; !interview.IsOffer(); pages.push_back(interview.currentState))
        interview.OnAccept();
    return pages;
}

TEST_F(FirstJobTest, EachKindOfInterviewHasItsOwnPagesAndItsOwnWayOut)
{
    using enum State;
    Club& club = ClubIn(Country::England, 4);
    BoardInterview applied(club, InterviewType::Standard, 2), invited(club, InterviewType::EmailJob1, 2);
    EXPECT_EQ(PagesUpToTheOffer(applied), std::vector({intro, clubInfo, currentManager, squadDetails, funds, summary}));
    EXPECT_EQ(PagesUpToTheOffer(invited), std::vector({intro, clubInfo, currentManager, squadDetails, summary}));
    // This kind of interview opens on the offer itself, so the loop body never runs.
    EXPECT_EQ(PagesUpToTheOffer({club, InterviewType::AnyClub, 2}), std::vector({intro}));

    // Both interviews are still on their intro here. Declining takes the applicant straight to the
    // offer, while it ends the interview for the user who was invited. Neither answer gives him a
    // club.
    applied.OnDecline();
    invited.OnDecline();
    EXPECT_TRUE(applied.IsOffer() && !applied.IsOver());
    EXPECT_TRUE(invited.IsOver());
    EXPECT_EQ(MyClub(), nullptr);
}

TEST_F(FirstJobTest, TheOfferNamesTheYearInWhichTheContractReallyEnds)
{
    DateManager::SetDate(Date(2023, 2, 1));
    BoardInterview interview(ClubIn(Country::England, 4), InterviewType::Standard, 2);
    // Declining the intro of a standard interview is the short way to its offer page.
    interview.OnDecline();
    EXPECT_NE(interview.GetDisplayText().find("30 June 2025"), std::string::npos);
    // The year in the text and the year stored on acceptance must agree: from February 2023, a
    // value of 2 leads to 2025 in both.
    interview.OnAccept();
    EXPECT_EQ(User().contractExpiry, 2025);
}

TEST_F(FirstJobTest, TheBoardsWordsThatTakeNoValuesGoThroughTheFormatter)
{
    // ReplaceTexts changes a table that other tests read too, so the real texts are kept and put
    // back at the end. The checks between are EXPECTs, which do not leave the test early and skip
    // that step.
    const Localization::Texts english = Localization::TextsOf("en-GB");
    Localization::Texts braced = english;
    // A doubled brace is the formatter's escape for a single one. "{{InterviewFunds}}" comes out
    // as "{InterviewFunds}" if it was formatted, and keeps both pairs if it was shown raw.
    for (const char* key : {"InterviewIntoStandard", "InterviewFunds", "IntroWELCOME"})
        braced[key] = std::string("{{") + key + "}}";
    Localization::ReplaceTexts("en-GB", braced);

    BoardInterview interview(ClubIn(Country::England, 4), InterviewType::Standard, 2);
    EXPECT_EQ(interview.GetDisplayText(), "{InterviewIntoStandard}");
    interview.currentState = State::funds;
    EXPECT_EQ(interview.GetDisplayText(), "{InterviewFunds}");
    interview.currentState = State::GameIntro1;
    EXPECT_EQ(interview.GetDisplayText(), "{IntroWELCOME}");

    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(FirstJobTest, TheBoardJudgesItsSquadAndManagerByTheirStanding)
{
    namespace Terms = ScriptLocalization;
    // With an expected rank of 5, fourth strongest counts as strong, fifth to seventh as good and
    // eighth as not strong. The cases sit on both sides of each limit.
    for (const auto& [strength, verdict] : {std::pair(4, Terms::InterviewSquadStrong),
                                            {5, Terms::InterviewSquadGood},
                                            {7, Terms::InterviewSquadGood},
                                            {8, Terms::InterviewSquadNotStrong}}) {
        const std::vector<Club*> table = ClubIn(Country::England, 4).GetCurrentLeague()->GetLeagueTable();
        // Ratings fall by one from place to place, so no two clubs tie and table[strength - 1] is
        // exactly the club of that strength: the fourth gets 77.
        for (int i = 0; i < Count(table); ++i)
            table[i]->_clubRating = 80 - i;
        BoardInterview interview(*table[strength - 1], InterviewType::Standard, 1);
        interview.interviewingForClub->_expectedRank = 5;
        interview.currentState = State::squadDetails;
        EXPECT_EQ(interview.GetDisplayText(), verdict()) << strength;
    }

    Club& club = ClubIn(Country::England, 3);
    BoardInterview interview(club, InterviewType::Standard, 1);
    interview.currentState = State::currentManager;
    // The lead is the manager's rating less the club's. Seven or more is good, 6 down to -2
    // average, and -3 poor. A manager rated 70 with a lead of 7 therefore needs a club rated 63.
    for (const auto& [lead, verdict] : {std::pair(7, Terms::InterviewCurrentManagerGood),
                                        {6, Terms::InterviewCurrentManagerAverage},
                                        {-2, Terms::InterviewCurrentManagerAverage},
                                        {-3, Terms::InterviewCurrentManagerPoor}}) {
        club._clubRating = club.GetManager()->GetRating() - lead;
        // The text is worked out afresh on each call, so one interview serves for all four
        // ratings.
        EXPECT_EQ(interview.GetDisplayText(), Terms::InterviewCurrentManager(club.GetManager()->_name, verdict()))
            << lead;
    }
}

TEST_F(FirstJobTest, AClubIsPaidForOnceAndOnlyByAUserWhoCanAffordIt)
{
    Club& club = TakeJob();
    const int price = club.GetTakoverCost();
    BoardInterview purchase(club, InterviewType::PurchaseClub, -1);
    // One coin short, the purchase is refused but the interview stays open, which lets the same
    // object be accepted again below.
    User()._coins = price - 1;
    purchase.OnAccept();
    EXPECT_FALSE(purchase.IsOver() || User().IsChairman());

    User()._coins = 5 * price;
    purchase.OnAccept();
    // The second acceptance must cost nothing. Of five prices four are left; a second charge would
    // leave three.
    purchase.OnAccept();
    EXPECT_TRUE(User().IsChairman());
    EXPECT_EQ(User().GetCoinBalance(), 4 * price);
}

TEST_F(FirstJobTest, AJobOutOfReachIsUnpaidAndLookingAtItLeavesTheClubAlone)
{
    Club& club = ClubIn(Country::England, 1);
    club.Finances()._supplementaryMoney = 30'000'000;
    // The budgets are calculated before the snapshot, so a difference found later comes from
    // looking at the job and not from this preparation.
    club.Finances().CalculateBudgetsForViewing(false);
    // Copying into a Ledger keeps just that base part of the finance controller, which is why the
    // comparison below casts to the same type.
    const Ledger before = club.Finances();

    const JobProspect unpaid = JobProspect::At(club, JobProspect::InterviewAt(club));
    const JobProspect paid = JobProspect::At(club, InterviewType::Standard);
    EXPECT_EQ(static_cast<const Ledger&>(club.Finances()), before);
    EXPECT_EQ(unpaid.monthWage + unpaid.winBonus + unpaid.signingOnBonus, 0);
    EXPECT_EQ(unpaid.hitTargetBonus, 4 * paid.hitTargetBonus);
    EXPECT_LT(unpaid.weeklyWageBudget, paid.weeklyWageBudget);

    // 10 June is the last day on which this club takes applications, and the day after it is
    // refused.
    DateManager::SetDate(Date(2022, 6, 10));
    EXPECT_TRUE(JobProspect::TakesApplications(club));
    DateManager::SetDate(Date(2022, 6, 11));
    EXPECT_FALSE(JobProspect::TakesApplications(club));
}

TEST_F(FirstJobTest, AClubOfOnesOwnReplacesTheWeakestAndSurvivesASave)
{
    // An ID of -1 means that the country has no club to give up its place, so each country on
    // offer is checked.
    for (const Country country : ClubCreationData::kCountries)
        EXPECT_NE(ClubCreationData::GetCustomClubID(country, 1), -1) << EnumName(country);

    const Club& weakest = ClubIn(Country::England, 7, 5);
    weakest._clubRating = 1;
    // The ID is what links the club before the save to the one found after the reload; the lookup
    // does not lean on the old reference.
    const int id = weakest._clubID;
    ClubCreationData{.region = 2, .clubName = "Harbour Swifts", .groundName = "The Quay"}.RunClub(9);
    SaveAndReload();

    ASSERT_EQ(MyClub(), FindClub(id));
    EXPECT_EQ(MyClub()->_clubName, "Harbour Swifts");
    EXPECT_TRUE(MyClub()->IsCustomClub());
    EXPECT_EQ(MyClub()->Finances()._balance, 0);
    EXPECT_EQ(MyClub()->GetPermanentStaffMember(StaffType::Manager), nullptr);
    EXPECT_GE(Count(MyClub()->Squad().GetPlayers()), 11);
    // The badge is the 9 handed to RunClub, and the contract runs for a hundred years from the
    // 2022 start.
    EXPECT_EQ(std::pair(User()._clubBadge, User().contractExpiry), std::pair(9, 2122));
}

TEST_F(FirstJobTest, OnlyAKitsShirtColoursChangeBeforeItIsApplied)
{
    Club& club = TakeJob();
    const Kit before = club.GetHomeKit();
    // The remainder moves on to the next style and wraps from the last to 1: with eight styles, 3
    // gives 4 and 8 gives 1. The wanted kit thus differs from the current one in style as well as
    // colours.
    const Kit wanted{before.style % Kit::kLastStyle + 1, "010203", "040506", "070809"};
    const KitChange home(club, true);
    home.Try(wanted);
    // Trying a kit on takes over its first two colours, while the style and the third colour stay
    // as they were.
    EXPECT_EQ(club.GetHomeKit(), (Kit{before.style, "010203", "040506", before.color3}));
    home.Back();
    KitChange(club, false).Apply(wanted);
    // Checked after the away kit was applied, this shows both that Back() undid the trial and that
    // Apply() left the home kit alone.
    EXPECT_EQ(club.GetHomeKit(), before);
    EXPECT_EQ(club.GetAwayKit(), wanted);
}

TEST_F(FirstJobTest, PressStatementsFitTheTableAndWaitSevenWeeks)
{
    using enum PressStatement;
    using Statements = std::vector<PressStatement>;
    Club& club = TakeJob();
    club._expectedRank = 5;
    DateManager::SetDate(Date(2022, 11, 1));
    // The club is expected to finish fifth. Three places below that, one statement is on offer;
    // four below adds two more; nine below brings PosNotAcceptable in place of SquadBelief.
    for (const auto& [rank, offered] : {std::pair(8, Statements{StaffStrong}),
                                        {9, {TargetsWillBeHit, StaffStrong, SquadBelief}},
                                        {14, {TargetsWillBeHit, PosNotAcceptable, StaffStrong}}}) {
        club._leagueRank = rank;
        EXPECT_EQ(PressStatements::Offered(), offered) << rank;
    }

    UserMorale().boardConfidenceInYou = 60;
    User()._directorsPoints = 3;
    // The loop left the club in fourteenth place, where this statement is on offer. The checks
    // after six and seven weeks rely on that rank as well.
    EXPECT_TRUE(PressStatements::Make(TargetsWillBeHit));
    EXPECT_FLOAT_EQ(UserMorale().boardConfidenceInYou, 72);
    // This one was also on offer at fourteenth place, but is refused straight after the first.
    EXPECT_FALSE(PressStatements::Make(PosNotAcceptable));
    DateManager::SetDate(Date(2022, 11, 1).AddDays(6 * 7));
    EXPECT_FALSE(Contains(PressStatements::Offered(), TargetsWillBeHit));
    DateManager::SetDate(Date(2022, 11, 1).AddDays(7 * 7));
    EXPECT_TRUE(Contains(PressStatements::Offered(), TargetsWillBeHit));
}

TEST_F(FirstJobTest, AnAgentAdvisesTheSackedButWillNotMoveANewcomer)
{
    TakeJob(UserRole::Director, &ClubIn(Country::England, 1));
    User().SetAgent(1);
    EXPECT_FALSE(AgentSearch::OnFindJobs());
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(MessageType::AgentNoJobs));

    // The flag must be set before the club is taken away, so that the departure is treated as a
    // sacking. The agent then sends his advice, and the search he has just refused goes ahead.
    User().firedFromJob = true;
    GameController::Instance().SetClub(nullptr, -1, false, false, UserRole::Director);
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(MessageType::AgentAdviceClubToGoodWithAgent));
    EXPECT_TRUE(AgentSearch::OnFindJobs());
}

TEST_F(FirstJobTest, AnAgentIsEngagedUntilTheDayHeAsksToBeEngagedAgain)
{
    TakeJob(UserRole::Director, &ClubIn(Country::England, 4));
    // An engagement ends on a 30 June. Hired in July or February the agent stays until the next
    // one, but hired on 1 April 2023 he stays until 2024, past the 30 June that is only three
    // months off.
    for (const auto& [hired, until] : {std::pair(Date(2022, 7, 4), Date(2023, 6, 30)),
                                       {Date(2023, 2, 10), Date(2023, 6, 30)},
                                       {Date(2023, 4, 1), Date(2024, 6, 30)}}) {
        DateManager::SetDate(hired);
        EXPECT_EQ(ZEFUser::AgentEngagedUntilIfHiredOn(hired), until) << hired.ToShortString();
        User().SetAgent(1);
        // What SetAgent stored is turned back into a date here, so the promise made beforehand and
        // the engagement kept are compared with the same day.
        EXPECT_EQ(ZEFUser::AgentEngagedUntil(User().GetAgentContractExpire()), until) << hired.ToShortString();
        // The season's update is run on the 30 June a year too early and on the real last day.
        // Messages are cleared before each run, or a renewal from an earlier case would be found
        // again.
        for (const Date day : {until.AddYears(-1), until}) {
            DateManager::SetDate(day);
            TickerTapeList::ClearAllMessages();
            GameController::Instance().SeasonContractUpdates();
            EXPECT_EQ(TickerTapeList::IsTickerTapePending(MessageType::AgentRenewal), day == until)
                << hired.ToShortString() << " " << day.ToShortString();
        }
    }
}

TEST_F(FirstJobTest, ChoosingAWorldAfterARestartKeepsWhatTheOldCareerLeft)
{
    User()._coins = 77'000;
    User().reputation = 60;
    User().managerialRating = ZEFUser::GetRatingsForLevel(3); // Only the restart stores the badge.
    DataManager& data = DataManager::Instance();
    data.RestartGame(true, 1);
    data.StartNewGame(1, 2);
    // The loading scene is up as soon as the call returns, while the work itself still has to be
    // run to its end.
    EXPECT_EQ(presenter.scene, SceneID::Loading);
    RunUntil([&] { return !data.IsLoading(); });
    EXPECT_EQ(presenter.scene, SceneID::UserCreation);
    EXPECT_EQ(Platform::Settings().GetInt(BackupKey::kCoins), 77'000);
    EXPECT_EQ(Platform::Settings().GetFloat(BackupKey::kReputation), 60);
    // A newly initialised user has to get his level from what the restart stored, as nothing is
    // copied to him from the old one.
    ZEFUser next;
    next.Initialise();
    EXPECT_EQ(next.GetCoachingLevel(), 3);
}

TEST_F(FirstJobTest, ANewCareerInTheWorldAlreadyCopiedLoadsOnTheSaveSlots)
{
    DataManager& data = DataManager::Instance();
    data.RestartGame(true, 2);
    data.StartNewGame(2, std::nullopt);
    // Were nothing loading, RunUntil would return at once and the last check would not show that a
    // load leads to user creation. Unlike the test above, the startup scene stays up meanwhile.
    ASSERT_TRUE(data.IsLoading());
    EXPECT_EQ(presenter.scene, SceneID::Startup);
    RunUntil([&] { return !data.IsLoading(); });
    EXPECT_EQ(presenter.scene, SceneID::UserCreation);
}

} // namespace
