/*
 * Tests the loop that plays the calendar day by day: what makes it wait, where it stops, and what
 * it hands out on particular dates. Most tests set a date, often empty the fixture list, run the
 * loop for a day with RunOneDay and then look at the date, fixtures, mail or ticker tape. The loop
 * runs over many scheduler steps, so a test must keep stepping until the loop reports that it has
 * stopped. Saves and notices are played by small presenters defined inside the tests. The summer
 * tests at the end run both with and without a job.
 */
#include "base/Lists.h"
#include "game/calendar/AdvanceButton.h"
#include "game/calendar/CalendarTest.h"
#include "game/calendar/GameController.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/calendar/awards/MonthlyAwards.h"
#include "game/calendar/awards/SeasonAwards.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Knockout.h"
#include "game/core/DataManager.h"
#include "game/core/LoadingScene.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/match/day/MatchDay.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/ContractRules.h"
#include "game/squad/SquadController.h"
#include "platform/Platform.h"

namespace {

GameController& Game()
{
    return GameController::Instance();
}

class DayLoopTest : public CalendarTest {
protected:
    // Halting right after the start does not cancel the day: the loop finishes what it has begun
    // and then stops. Mail is cleared first, because a message that waits for an answer would keep
    // the loop from starting, and so mail found afterwards is from this run.
    static void RunOneDay()
    {
        MailManager::ClearMail(true);
        Game().Advance();
        Game().HaltAdvance();
        RunUntil([] { return !Game().IsAdvancing(); });
    }
};

TEST_F(DayLoopTest, AMailThatWaitsForTheUserKeepsTheLoopFromStarting)
{
    MailManager::AddMail(MailType::TransferWindowClosing, "Board", {.answer = MailAnswer::MustOpen});
    Game().Advance();
    EXPECT_FALSE(Game().IsAdvancing());
}

TEST_F(DayLoopTest, EachDayWaitsForTheCalendarStripWhileItShows)
{
    // Reports the calendar strip as the one screen on show, which is enough to make the loop wait
    // for it.
    struct : Presenter {
        bool IsShowing(Screen screen) const override { return screen == Screen::CalendarStrip; }
    } withStrip;
    withStrip.Install();
    Game().Advance();
    Game().HaltAdvance();
    // The halt is already asked for, yet after 50 steps the loop is still busy: it stands waiting
    // for the strip, and ResumeAdvance below is what lets it finish.
    for (int frame = 0; frame < 50; ++frame)
        Scheduler::Step(1);
    EXPECT_TRUE(Game().IsAdvancing());

    Game().ResumeAdvance();
    RunUntil([] { return !Game().IsAdvancing(); });
    EXPECT_EQ(Today(), Date(2022, 6, 8));
}

// A save asked for just before the advance is of the day as it stood, and the notice that tells of a save never stands
// over the next day: the day saved stays while the notice shows, and the notice goes before the date moves on.
TEST_F(DayLoopTest, TheDayWaitsForTheSaveAndTheNoticeOfItBeforeItMovesOn)
{
    // Plays a slow save: 20 frames of waiting, then a notice that stays for 20 frames unless it is
    // ended early.
    struct : Presenter {
        void DoNotifiedSave() override { pendingFrames = 20; }
        bool WaitingForNotifiedSave() const override { return pendingFrames > 0; }
        bool ShowsSavedNotice() const override { return noticeFrames > 0; }
        void EndSavedNotice() override
        {
            ++ended;
            // Leaves one frame of the notice rather than none, so a loop that asks for its end and
            // moves on at once is caught. A notice that has already gone stays gone.
            noticeFrames = std::min(noticeFrames, 1);
        }
        void Frame()
        {
            // The frame that completes the save also raises the notice, and the notice starts to
            // count down only on the frame after.
            if (pendingFrames > 0 && --pendingFrames == 0)
                noticeFrames = 20;
            else if (noticeFrames > 0)
                --noticeFrames;
        }
        int pendingFrames = 0, noticeFrames = 0, ended = 0;
    } notice;
    notice.Install();
    // The presenter moves before the loop, so the loop sees this frame's state of the save.
    const auto frame = [&] {
        notice.Frame();
        Scheduler::Step(0.05f);
    };
    StartWithNoFixturesOn(Date(2022, 8, 3));
    // A match between two other clubs shows whether the day has begun, since it is played without
    // the user.
    const Fixture& others = Schedule(Today(), ClubIn(Country::England, 4, 2), ClubIn(Country::England, 4, 3));
    bool noticeOverTheNewDay = false;
    // Looks at the notice at the very moment the date changes. The flag is only ever raised here,
    // so one bad change among several is remembered.
    const Connection moved =
        DateManager::DateChanged.Connect([&] { noticeOverTheNewDay |= notice.ShowsSavedNotice(); });

    // The save is asked for before the loop starts, as when a user saves and then advances at
    // once.
    notice.DoNotifiedSave();
    Game().Advance();
    bool begunBeforeTheSave = false;
    // The limit of 40 frames is twice what the save takes and keeps the test from hanging.
    for (int i = 0; i < 40 && notice.WaitingForNotifiedSave(); ++i) {
        begunBeforeTheSave |= others._played;
        frame();
    }
    EXPECT_FALSE(begunBeforeTheSave);
    // The save is made, and its notice shows as the day runs on: it goes before the date moves.
    RunUntil([&] {
        frame();
        return Today() > Date(2022, 8, 3);
    });
    EXPECT_TRUE(others._played);
    // The loop asks for the notice's end once and then waits, without asking again on each frame.
    EXPECT_EQ(notice.ended, 1);
    EXPECT_FALSE(noticeOverTheNewDay);

    // The loop's own save of 16 July: the days after it wait until its notice has gone.
    Game().HaltAdvance();
    // The halted loop must come to rest before the date is moved under it.
    RunUntil([&] {
        frame();
        return !Game().IsAdvancing();
    });
    StartWithNoFixturesOn(Date(2022, 7, 15));
    noticeOverTheNewDay = false;
    Game().Advance();
    // Nobody in the test asks for this save, so a notice on 16 July must come from the loop
    // itself.
    RunUntil([&] {
        frame();
        return Today() == Date(2022, 7, 16) && notice.ShowsSavedNotice();
    });
    // The loop may stop on the way, so it is started again whenever it rests until the 18th is
    // reached.
    RunUntil([&] {
        frame();
        if (!Game().IsAdvancing())
            Game().Advance();
        return Today() >= Date(2022, 7, 18);
    });
    EXPECT_FALSE(noticeOverTheNewDay);
}

// Nothing of his league's day is known before his kick-off, even when he saved on the morning and came back; the rest
// of the world's day is played as ever.
TEST_F(DayLoopTest, TheUsersMatchStopsTheDayAndHisCompetitionsResultsWaitForItsWhistle)
{
    // The second pass saves and reloads with the user's match still to come. It uses a later date,
    // so it is apart from the results of the first.
    for (const bool reload : {false, true}) {
        StartWithNoFixturesOn(reload ? Date(2022, 10, 15) : Date(2022, 9, 10));
        Fixture* ours = &Schedule(Today());
        Fixture* alongside = &Schedule(Today(), ClubIn(Country::England, 4, 2), ClubIn(Country::England, 4, 3));
        // A match of another league, which must be played although the user's own league waits.
        Fixture* elsewhere = &Schedule(Today(), ClubIn(Country::England, 3, 1), ClubIn(Country::England, 3, 2),
                                       FixtureType::League, "E_3");
        // The club plays friendlies too, but they make no competition of its own.
        Schedule(Today().AddDays(3), FixtureType::Friendly);
        Fixture* friendly =
            &Schedule(Today(), ClubIn(Country::England, 4, 4), ClubIn(Country::England, 4, 5), FixtureType::Friendly);
        // Keeps the id and looks the club up each time, so that after a load the loaded club is
        // read.
        const int neighbour = alongside->_homeTeamID;
        int playedBefore = FindClub(neighbour)->GetLeagueInfo().played;

        RunOneDay();
        if (reload) {
            // Loading replaces the fixtures, so pointers from before it must not be used; the ids
            // lead to the loaded ones.
            const std::array ids{ours->_gameID, alongside->_gameID, elsewhere->_gameID, friendly->_gameID};
            SaveAndReload();
            ours = FixtureManager::GetFixture(ids[0]);
            alongside = FixtureManager::GetFixture(ids[1]);
            elsewhere = FixtureManager::GetFixture(ids[2]);
            friendly = FixtureManager::GetFixture(ids[3]);
            // The tables are made again from the results that were saved.
            playedBefore = FindClub(neighbour)->GetLeagueInfo().played;
            // Running the same day again after the load must stop at the same match and still keep
            // back the league's other results.
            RunOneDay();
        }
        EXPECT_EQ(Today(), reload ? Date(2022, 10, 15) : Date(2022, 9, 10));
        EXPECT_EQ(Game().GetTodaysFixture(), ours);
        EXPECT_TRUE(elsewhere->_played && friendly->_played);
        EXPECT_FALSE(ours->_played || alongside->_played);
        // The neighbour's table row would give the result away just as the fixture would.
        EXPECT_EQ(FindClub(neighbour)->GetLeagueInfo().played, playedBefore);

        // The day is already stopped at the match, so this run leads to the match scene by way of
        // the loading scene and does not move the date.
        RunOneDay();
        EXPECT_EQ(presenter.scene, SceneID::Loading);
        EXPECT_EQ(LoadingScene::s_nextScene, SceneID::MatchDay);

        // Both teams are picked here because the match is prepared by the test and not through the
        // screens.
        for (const Club* side : {ours->_homeTeam, ours->_awayTeam})
            side->Squad().AutoSelectSquad(SelectionPreference::Default);
        MatchEngine live;
        live.PrepFixture(*ours);
        live.StartMatch();
        live.SkipToEnd();
        // The final whistle also settles the league match played alongside, which was held back
        // until now.
        EXPECT_TRUE(ours->_played && alongside->_played);
        EXPECT_TRUE(MatchDay::Close());
        // Exactly one more: the result kept back is entered once, also when the day was loaded in
        // between.
        EXPECT_EQ(FindClub(neighbour)->GetLeagueInfo().played, playedBefore + 1);

        RunOneDay();
        EXPECT_EQ(Today(), reload ? Date(2022, 10, 16) : Date(2022, 9, 11));
    }
}

TEST_F(DayLoopTest, AMatchDayCallsUpTheSquadsOnceEvenAcrossALoad)
{
    // Both dates are Mondays, which is why the last run must end on a Tuesday.
    for (const bool reload : {false, true}) {
        StartWithNoFixturesOn(reload ? Date(2022, 11, 14) : Date(2022, 10, 3));
        Fixture& match = Schedule(Today(), FixtureType::Friendly);
        // The first run brings the squad announcement, the second goes on to the match. RunOneDay
        // clears the mail each time, so an announcement found after the third run would be a
        // second one.
        RunOneDay();
        ASSERT_TRUE(MailManager::DoesMailExist(MailType::SquadAnnouncedQ));
        RunOneDay();
        // The match is played here, before the load, so the reference to it is not used once the
        // fixtures have been replaced.
        MatchEngine().QuickSimFixture(match);
        if (reload)
            SaveAndReload();

        RunOneDay();
        EXPECT_EQ(Today().Weekday(), DayOfWeek::Tuesday);
        EXPECT_FALSE(MailManager::DoesMailExist(MailType::SquadAnnouncedQ));
    }
}

TEST_F(DayLoopTest, AMatchWalkedOutOnIsLostOnceButAFriendlyNever)
{
    StartWithNoFixturesOn({2022, 9, 10});
    const Fixture& abandoned = Schedule(Today());
    const Fixture& alongside = Schedule(Today(), ClubIn(Country::England, 4, 2), ClubIn(Country::England, 4, 3));
    // Stands for a match the user left before its end.
    LeftMatchMark::Set(true);
    RunOneDay();
    // The user's club is at home, so the rival as winner means that the match was lost. The day
    // then runs on as after any match, and the others' game is played.
    EXPECT_EQ(abandoned.GetWinner(), &rival);
    EXPECT_TRUE(alongside._played);
    EXPECT_EQ(Today(), Date(2022, 9, 11));
    // The mark is expected to be gone once the game has been saved with the result, so a later
    // start cannot charge the same loss again.
    DataManager::Instance().SaveGame();
    EXPECT_FALSE(LeftMatchMark::IsSet());

    Schedule(Today(), FixtureType::Friendly);
    LeftMatchMark::Set(true);
    RunOneDay();
    // A friendly is not given away: the mark is dropped and the loop stops at the match, which is
    // still to be played.
    EXPECT_TRUE(Game().IsMatchDay());
    EXPECT_FALSE(LeftMatchMark::IsSet());
}

// A day stopped for a message the evening before the user's match still goes on to the match.
TEST_F(DayLoopTest, TheAdvanceButtonLeadsToTheMatchOfADayThatStoppedBeforeIt)
{
    StartWithNoFixturesOn({2022, 9, 9});
    Fixture& ours = Schedule(Today().AddDays(1));
    // With the match a day off, the button still offers the next day.
    EXPECT_EQ(AdvanceButton::NextStep(), AdvanceButton::Step::NextDay);
    RunOneDay();
    ASSERT_EQ(Today(), ours._matchDate);
    // The halt let the loop finish the 9th and rest on the 10th, so the match is reached without a
    // further advance.
    EXPECT_TRUE(Game().IsMatchDay());
    EXPECT_EQ(AdvanceButton::NextStep(), AdvanceButton::Step::Match);
}

TEST_F(DayLoopTest, TransferWindowsAreAnnouncedOnTheirDays)
{
    // The opening notices come from playing the last day before the window, so that they are there
    // on 1 July and 1 January.
    for (const auto& [date, mail] : {std::pair(Date(2022, 6, 30), MailType::TransferWindowOpenSummer),
                                     {Date(2022, 8, 29), MailType::TransferWindowClosing},
                                     {Date(2022, 8, 31), MailType::TransferWindowClosed},
                                     {Date(2022, 12, 31), MailType::TransferWindowOpenWinter},
                                     {Date(2023, 1, 29), MailType::TransferWindowClosing},
                                     {Date(2023, 1, 31), MailType::TransferWindowClosed}}) {
        StartWithNoFixturesOn(date);
        // The mail is cleared at the start of each run, so August's closing notices cannot satisfy
        // the cases for January.
        RunOneDay();
        EXPECT_TRUE(MailManager::DoesMailExist(mail)) << date.ToShortString();
    }
}

TEST_F(DayLoopTest, TheAwardsOnShowAreThoseOfTheLastMonthWhoseEndHasBeenPlayed)
{
    for (const auto& [day, handedOut] : {std::pair(Date(2022, 9, 30), true),
                                         {Date(2022, 5, 31), true},
                                         {Date(2022, 6, 30), false},
                                         {Date(2022, 7, 31), false}}) {
        StartWithNoFixturesOn(day);
        // Before the last day is played its awards do not exist yet, so the lookup must still give
        // an earlier month.
        EXPECT_LT(MonthlyAwards::MonthBefore(day), day) << day.ToShortString();
        RunOneDay();
        EXPECT_EQ(MailManager::DoesMailExist(MailType::MonthlyAwards), handedOut) << day.ToShortString();
        if (handedOut) {
            // Once the day has been played, the date is the first of the next month and the awards
            // just handed out are the ones found.
            EXPECT_EQ(MonthlyAwards::MonthBefore(Today()), day) << day.ToShortString();
        }
    }
    // The summer's months have none, so until the end of August the last were May's.
    EXPECT_EQ(MonthlyAwards::MonthBefore({2022, 8, 31}), Date(2022, 5, 31));
    EXPECT_EQ(MonthlyAwards::MonthBefore({2023, 1, 1}), Date(2022, 12, 31));
}

TEST_F(DayLoopTest, MondayBringsATeamOfTheWeekWithRoomForAStandoutWingBack)
{
    AdvanceDays(1);
    DateManager::SetDate({2022, 8, 8});
    // Plays the league's Saturday matches, which give the ratings the team is chosen from.
    for (Fixture* fixture : FixtureManager::GetFixturesForCompetitionForDate("E_4", {2022, 8, 6}))
        MatchEngine().QuickSimFixture(*fixture);
    // Turns one starter into a wing-back with a rating meant to beat the rest, so the choice must
    // find a formation that has a place for him.
    Player& wingBack = *club.Squad().GetLastStartingEleven().back();
    wingBack._position = PlayingPosition::LWB;
    wingBack.ForceSetMatchRating(1001);

    GameController::CalculateTeamOfTheWeek(&club);

    const auto mail = MailManager::GetMail(MailType::TeamOfTheWeek);
    ASSERT_TRUE(mail);
    // The week that the screen names is the one whose games chose the team.
    const MonthlyAwards::Week week = MonthlyAwards::WeekBefore(mail->_appearDate);
    EXPECT_EQ(week.first, Date(2022, 7, 31));
    EXPECT_EQ(week.last, Date(2022, 8, 7));
    EXPECT_EQ(FormationID(mail->_value1), FormationID::Preset_352);
    // The mail carries the chosen players as a text list, which is read back here into the eleven
    // and the bench.
    const auto [eleven, bench] = MonthlyAwards::GetPlayersFromPlayerList(*mail->_fixedString1);
    EXPECT_EQ(Count(eleven), 11);
    EXPECT_EQ(Count(bench), 7);
    EXPECT_TRUE(Contains(eleven, &wingBack) || Contains(bench, &wingBack));
}

TEST_F(DayLoopTest, SeasonAwardsGoToTheMostDecoratedAndFallBackToTheBestYoungster)
{
    League& league = *club.GetCurrentLeague();
    std::vector<Player*> players = league.GetLeaguePlayers();
    // Makes the whole league too old for the young player's award; one of them is made young again
    // below.
    for (Player* player : players)
        player->_dateOfBirth = Date(1990, 1, 1);
    // Two players tie on nine goals, and the one listed first is expected to win.
    players[3]->_seasonStats._leagueGoals = players[4]->_seasonStats._leagueGoals = 9;
    players[5]->_seasonStats._starPlayer = 2;
    // This player has been given no goals or awards, so he can win only because he is young.
    players[6]->_dateOfBirth = Date(2003, 1, 1);

    const SeasonAwards::Winners winners = SeasonAwards::GetBestOfLeagueWinners(league);
    EXPECT_EQ(winners.topScorer, players[3]);
    EXPECT_EQ(winners.bestPlayer, players[5]);
    EXPECT_EQ(winners.bestYoungPlayer, players[6]);
}

TEST_F(DayLoopTest, AnOwnedClubIsLiftedOutOfTheBottomLeaguesDropZone)
{
    Club& owned = TakeJob(UserRole::Chairman, &ClubIn(Country::England, 6, 5));
    League& league = *owned.GetCurrentLeague();
    // The owned club is put last by 20 points, so it can be saved only by taking points from
    // others.
    for (Club* each : league.GetLeagueTable())
        each->SetPoints(each == &owned ? 20 : 40);
    // The new points alone do not change the places, so the ranks are set again before the check
    // reads them.
    league.SetClubRanks();

    Game().PreventRelegationFromBottomLeague();

    const std::vector<Club*> table = league.GetLeagueTable();
    // Index 21 is 22nd place. The two clubs below it had 40 points and must end under the owned
    // club's 20, though not under 15.
    EXPECT_EQ(table[21], &owned);
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(MessageType::ClubsPointsDeducted));
    EXPECT_LE(table[22]->GetLeagueInfo().points, 18);
    EXPECT_GE(table[23]->GetLeagueInfo().points, 15);
}

TEST_F(DayLoopTest, AnOwnedClubThatLosesItsRelegationTieIsPromisedNoReprieve)
{
    League& league = *CompetitionManager::GetLeagueByID("G_3");
    Club& owned = TakeJob(UserRole::Chairman, league.GetLeagueTable()[17]);
    // The two legs of the relegation tie, which are drawn here by hand with the owned club as the
    // second side.
    const FixtureManager::List legs = FixtureManager::GetAllFixturesForCompetition("G_3_P");
    Knockout::DrawTie(*legs[0], *legs[1], &ClubIn(Country::Germany, 4), &owned);
    // The one goal goes to the home side of the first leg, which is the other club, so the owned
    // club loses the tie.
    legs[0]->_homeScore = 1;
    legs[0]->_played = legs[1]->_played = true;
    owned.SetCurrentRank(18);
    // Makes sure that the club really goes down through the tie; otherwise the missing message
    // below would prove nothing.
    ASSERT_TRUE(owned.CheckForRelegation());

    Game().PreventRelegationFromBottomLeague();

    EXPECT_FALSE(TickerTapeList::IsTickerTapePending(MessageType::ClubsPointsDeducted));
}

TEST_F(DayLoopTest, TheSeasonEndsOnItsLastFridayAndTheNextIsPreparedOnTheSeventhOfJune)
{
    DateManager::SetDate({2023, 5, 31});
    // The date was moved straight to the end of May, so the fixtures skipped are played first. The
    // routine runs over several steps and must finish before the loop starts.
    RoutineOwner catchingUp;
    catchingUp.Start(GameController::CheckAllSeasonsFixturesArePlayed());
    RunUntil([&] { return !catchingUp.IsRunning(); });
    std::vector<int> stages;
    // Connected before the last days of the season, so a stage reported too early would be noticed
    // as well.
    const Connection progress = GameController::ProcessingStageChanged.Connect([&](int at) { stages.push_back(at); });

    AdvanceTo({2023, 6, 2});
    EXPECT_TRUE(SeasonAwards::AreAwardsPending());
    // One run goes from Friday 2 June straight to 7 June, closing the season's records but not yet
    // preparing the next season.
    RunOneDay();
    EXPECT_EQ(Today(), Date(2023, 6, 7));
    EXPECT_EQ(User()._currentClubRecords.leastGoalsConceededSeason, 2023);
    EXPECT_THAT(stages, testing::IsEmpty());

    UserMsgData().PointsDeductionPending = true; // Deferred from a season in which the club went down.
    RunOneDay();
    // The five stages must come once each and in this order, during the run of 7 June.
    EXPECT_THAT(stages, testing::ElementsAre(1, 2, 3, 4, 5));
    // The points held over are taken from the new season's table, which starts at 0, and the flag
    // is cleared so that they are taken only once.
    EXPECT_EQ(club.GetLeagueInfo().points, -12);
    EXPECT_FALSE(UserMsgData().PointsDeductionPending);
    // Both lists being equal means that no fixture before 8 July is left from the old season. Ids
    // begin again at 0.
    EXPECT_EQ(FixtureManager::GetFixturesFromDate({2023, 7, 8}), FixtureManager::GetAllFixtures());
    EXPECT_EQ(FixtureManager::GetAllFixtures().front()->_gameID, 0);
    EXPECT_FALSE(User().competitionHistoryManager.LeagueWonThisSeason("E_1"));
}

TEST_F(DayLoopTest, ALaggingReputationIsRaisedOnceOnADeviceThatPredatesTheFix)
{
    const float least = club.GetClubRating() - 8;
    // Making the controller anew stands for a fresh start of the game, which is when the
    // reputation is looked at.
    const auto startLoopWith = [](float reputation) {
        User().reputation = reputation;
        GameController::HardReset();
        GameController::Create();
        return User().reputation;
    };
    // Without the key the device counts as one where the reputation has not been raised yet.
    Platform::Settings().DeleteKey(GameController::kReputationFixedKey);
    // With a club rated 60 the least is 52: the first start lifts 32 to 52, and the second leaves
    // 32 as it is, because the key is now stored.
    EXPECT_EQ(startLoopWith(least - 20), least);
    EXPECT_EQ(startLoopWith(least - 20), least - 20);
}

/// Whether the user spends the summer at a club or out of work.
class SummerContractsTest : public WorldTest, public testing::WithParamInterface<bool> {};

TEST_P(SummerContractsTest, TheNinthOfJuneSettlesEveryContractOfTheWorldsStaffThatRunsOut)
{
    if (GetParam())
        TakeJob();
    DateManager::SetDate({2023, 6, 9});
    // No match can then stop the day before the contracts are dealt with.
    FixtureManager::SetFixtures({});
    // The club is noted beside each person, because afterwards a move can be told only by
    // comparing the two.
    std::vector<std::pair<Staff*, const Club*>> due;
    for (Staff* staff : AllStaff()) {
        // Leaves out people without a club, the user's own staff and those with negative ids, to
        // whom the rule under test is not applied.
        if (staff->GetClub() && !IsMyClub(staff->GetClub()) && staff->_staffID >= 0 &&
            ContractRules::EndsThisYear(*staff))
            due.emplace_back(staff, staff->GetClub());
    }
    // A small list would make the counts below say little.
    ASSERT_GT(due.size(), 100U);

    MailManager::ClearMail(true);
    Game().Advance();
    Game().HaltAdvance();
    RunUntil([] { return !Game().IsAdvancing(); });

    EXPECT_EQ(Today(), Date(2023, 6, 10));
    int renewed = 0, gone = 0;
    for (const auto& [staff, club] : due) {
        // Someone who has left counts as gone whether or not he has found a new club.
        if (staff->GetClub() != club)
            ++gone;
        else if (!ContractRules::EndsThisYear(*staff))
            ++renewed;
    }
    // Anyone still at his club with a contract that ends this year is in neither count, so the
    // sums differ if a single one is left unsettled.
    EXPECT_EQ(renewed + gone, std::ssize(due));
    // Both outcomes must occur, or a rule that renews everybody or nobody would pass.
    EXPECT_GT(renewed, 0);
    EXPECT_GT(gone, 0);
}

TEST_P(SummerContractsTest, TheFifteenthOfJuneSellsEveryLeagueClubsSeasonTickets)
{
    if (GetParam())
        TakeJob();
    DateManager::SetDate({2023, 6, 15});
    FixtureManager::SetFixtures({});
    const auto leagueClubs = Filter(AllClubs(), [](const Club* club) { return club->GetCurrentLeague() != nullptr; });
    ASSERT_GT(leagueClubs.size(), 100U);
    // -1 marks a club not yet dealt with, so even a club that sells no tickets at all can be told
    // from one that was passed over.
    for (const Club* club : leagueClubs)
        club->Finances()._seasonTicketSales = -1;

    MailManager::ClearMail(true);
    Game().Advance();
    Game().HaltAdvance();
    RunUntil([] { return !Game().IsAdvancing(); });

    EXPECT_EQ(Today(), Date(2023, 6, 16));
    EXPECT_EQ(CountIf(leagueClubs, [](const Club* club) { return club->Finances()._seasonTicketSales < 0; }), 0);
}

// Runs both summer tests without a job and then with one.
INSTANTIATE_TEST_SUITE_P(InWorkOrNot, SummerContractsTest, testing::Bool());

} // namespace
