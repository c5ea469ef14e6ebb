/*
 * Plays made-up matches for the user's club and checks which messages, newspaper headlines,
 * achievements, records and fines follow. Play is the path the tests share: it moves the calendar
 * on a day, stores a finished fixture, updates the season's statistics, forgets what was said so
 * far and then runs the post-match check. A check with WasSaid or Said therefore sees the latest
 * match alone, while streaks, form and meddling build up from one Play to the next. Tests change
 * rivalsRank, the line-up or the user's memory beforehand to steer the outcome.
 */
#include "game/calendar/FixtureManager.h"
#include "game/clubs/UsersClubTest.h"
#include "game/core/Fixture.h"

namespace {

class PostMatchTest : public UsersClubTest {
protected:
    // Plays a home match tomorrow, and keeps only what is said after it.
    void Play(int scored, int conceded, int meddling = 0, Fixture match = LeagueMatch())
    {
        DateManager::SetDate(Today().AddDays(1));
        club._leagueRank = 10;
        // Play sets both ranks afresh, so a test that wants another gap changes rivalsRank;
        // writing to the rival's own rank would be undone here.
        rival._leagueRank = rivalsRank;
        match._matchDate = Today();
        match._homeTeamID = club._clubID;
        match._awayTeamID = rival._clubID;
        match._homeScore = scored;
        match._awayScore = conceded;
        Fixture& fixture = Add(match);

        // The result from the club's side: 2-1 gives 1 - 0 = 1, 1-1 gives 0 and 0-1 gives 0 - 1 =
        // -1.
        const int result = (scored > conceded) - (scored < conceded);
        club.UpdateSeasonStats(result, 1'000, true, scored, fixture._compID);
        // Comes after the statistics and before the check, so anything said while the statistics
        // were updated is dropped too.
        Forget();
        club.CheckForPostMatchMessages(fixture, result, meddling);
    }

    // Takes the match by value, so the caller's copy is neither marked as played nor initialised,
    // and returns the fixture that the manager holds under the new ID.
    static Fixture& Add(Fixture match)
    {
        match._played = true;
        match.Initialise();
        return *FixtureManager::GetFixture(FixtureManager::AddFixture(match));
    }

    static Fixture Match(const char* compID, FixtureType type, int round)
    {
        Fixture match;
        match._compID = compID;
        match._fixtureType = type;
        match._round = round;
        return match;
    }

    static Fixture LeagueMatch() { return Match("E_2", FixtureType::League, 1); }

    Club& rival = ClubIn(Country::England, 2, 13);
    int rivalsRank = 11;
};

TEST_F(PostMatchTest, TenStraightWinsCountAsAnUnbeatenRunOnlyOnceAMatchIsNotWon)
{
    // The streak length that each WinStreak story carries. The story comes at four wins and then
    // at every second one up to ten.
    std::vector<int> headlined;
    for (int win = 1; win <= 10; ++win) {
        // The third win is 5-0 and the rest are 1-0, so the record win must survive seven smaller
        // ones.
        Play(win == 3 ? 5 : 1, 0);
        EXPECT_EQ(WasSaid(MessageType::FirstWin), win == 1);
        EXPECT_FALSE(Earned(Achievement::TenGamesUnbeaten));
        if (const NewspaperData* story = Headline(NewsPaperHeadline::WinStreak))
            headlined.push_back(story->PendingNewsIntPaperParam1);
    }
    EXPECT_THAT(headlined, testing::ElementsAre(4, 6, 8, 10));
    for (const ClubRecord* record : user.CurrentRecords()) {
        EXPECT_EQ(record->longestwinningStreak, 10);
        EXPECT_EQ(record->longestUnbeatenStreak, 0);
        EXPECT_EQ(record->recordWinHomeScore, 5);
    }

    // The draw turns ten wins into an unbeaten run of 10 + 1 = 11. Until now that record stood at
    // 0, as a pure winning run was not counted as unbeaten.
    Play(1, 1);
    EXPECT_TRUE(Earned(Achievement::TenGamesUnbeaten));
    for (const ClubRecord* record : user.CurrentRecords())
        EXPECT_EQ(record->longestUnbeatenStreak, 11);
}

TEST_F(PostMatchTest, ManagersAngerGrowsWithTheUpsetAndCrowdsOutAllElse)
{
    // The club is always 10th, so losing to the 18th is an upset of eight places and to the 22nd
    // one of twelve. The wider gap changes the complaint from performance to attitude.
    rivalsRank = 18;
    Play(0, 1, 50);
    EXPECT_THAT(Said(), testing::ElementsAre(MessageType::ManagerNotHappyWithPerformance));
    rivalsRank = 22;
    Play(0, 1, 50);
    EXPECT_THAT(Said(), testing::ElementsAre(MessageType::ManagerNotHappyWithAttitude));
    // Both matches passed in 50 of meddling, yet the running total is still 0 when the manager was
    // angry about the defeat.
    EXPECT_EQ(user.TeamMeddlingCostToDate, 0);
}

// Among starters of one rating the later in the line-up count as the better: the speaker is one of the last four, and
// the starter he moans about the first.
TEST_F(PostMatchTest, AfterADefeatOneOfTheFourBestStartersSpeaksUpAboutTheWorst)
{
    DateManager::SetDate(Date(2022, 9, 1));
    // A reference to the squad's own line-up, so the post-match check reads what is assigned here.
    std::vector<Player*>& eleven = club.Squad().lastStartingEleven;
    eleven.assign(club.Squad().allPlayers.begin(), club.Squad().allPlayers.begin() + 11);
    // Equal ratings leave the order in the line-up to decide who is best and who is worst.
    for (Player* starter : eleven)
        starter->_overall = 60;
    const std::vector<Player*> bestFour(eleven.end() - 4, eleven.end());

    int moans = 0;
    int complaints = 0;
    // Either message may or may not follow a given defeat, so ninety are played and each kind has
    // to turn up at least once. A match without one is skipped.
    for (int match = 0; match < 90; ++match) {
        Play(0, 1);
        for (const MessageType type : {MessageType::PlayerMoansAboutPlayer, MessageType::PlayerComplainsTeam}) {
            if (!WasSaid(type))
                continue;
            EXPECT_THAT(bestFour, testing::Contains(Message(type).GetMsgPlayer()));
            if (type == MessageType::PlayerMoansAboutPlayer) {
                EXPECT_EQ(Message(type).param1, eleven.front()->_pID);
                ++moans;
            } else {
                ++complaints;
            }
        }
    }
    EXPECT_GT(moans, 0);
    EXPECT_GT(complaints, 0);
}

TEST_F(PostMatchTest, ControllingManagerThreatensThenQuitsOverMeddling)
{
    club.GetManager()->_personality = 5;
    // Meddling adds up over matches: 30 is borne, and a single point more in the next match brings
    // the threat.
    Play(1, 1, 30);
    EXPECT_FALSE(WasSaid(MessageType::ManagerQuitThreatInterference));
    Play(1, 1, 1);
    EXPECT_TRUE(WasSaid(MessageType::ManagerQuitThreatInterference));

    // Quitting is tested from the state after a threat, which the test sets itself. Another 0 and
    // 34 are then borne, and the next point makes him go.
    memory.ManagerQuitThreatInterferenceIssued = true;
    Play(1, 1, 0);
    Play(1, 1, 34);
    EXPECT_FALSE(WasSaid(MessageType::ManagerQuitsInterference));
    Play(1, 1, 1);
    EXPECT_TRUE(WasSaid(MessageType::ManagerQuitsInterference));
}

TEST_F(PostMatchTest, ForcedTacticsAndTheSixGameTargetAreJudgedWhenTheyRunOut)
{
    // Six draws before the change and six after it earn the same points, so the forced formation
    // has brought no improvement.
    for (int game = 0; game < 6; ++game)
        Play(1, 1);
    club.GetManager()->_preferredFormation = FormationID::Preset_424;
    memory.ManagerPreferredFormationBeforeForceChange = FormationID::Preset_532;
    memory.MatchesRemainingForManagersForcedChange = memory.MatchesRemainingForSetTarget = 6;
    // Six draws are 6 points from 6 matches, exactly the 1 a game asked for: meeting the target is
    // enough.
    memory.PtsPerGameSetTarget = 1;
    for (int game = 0; game < 6; ++game)
        Play(1, 1);
    EXPECT_TRUE(WasSaid(MessageType::SixGameTargetAchieved));
    EXPECT_TRUE(WasSaid(MessageType::ManagerTacticsChangeNotWorked));
    // The manager goes back to the formation remembered from before the change.
    EXPECT_EQ(club.GetManager()->_preferredFormation, FormationID::Preset_532);
}

TEST_F(PostMatchTest, LongBanCostsTwoWeeksWagesUnlessTheMatchWasWon)
{
    Player& player = *club.Squad().GetPlayers().front();
    club.Squad().lastStartingEleven = {&player};
    club.GetManager()->_personality = 6; // Strict enough to fine every time.
    player._lastMatchStats._redCards = 1;
    // Returns how much one match adds to the week's pending income. The opponents score once, so 1
    // is a draw and 2 a win.
    const auto fineAfter = [&](int ban, int scored) {
        const int before = club.Finances().GetCurrentWeekPendingIncome();
        player._banDuration = ban;
        Play(scored, 1);
        return club.Finances().GetCurrentWeekPendingIncome() - before;
    };
    // A ban of two matches costs nothing, and neither does one of three after a win. Three after a
    // draw costs two weeks' wages.
    EXPECT_EQ(fineAfter(2, 1), 0);
    EXPECT_EQ(fineAfter(3, 2), 0);
    EXPECT_EQ(fineAfter(3, 1), 2 * player._wages);
}

TEST_F(PostMatchTest, ContinentalFinalsAndLostSemiFinalsMakeThePapers)
{
    // Plays a drawn leg away, then a drawn one at home, and tells whether the papers report a lost
    // semi-final. With the totals level, away goals decide: after 1-1 away and 2-2 at home the
    // rival has 2 of them to the club's 1.
    const auto losesDrawnSemiFinal = [&](int goalsEachAtHome, int goalsEachAway) {
        Fixture leg = Match("UEFA_1", FixtureType::Champs, 6);
        leg._matchDate = Today();
        leg._homeTeamID = rival._clubID;
        leg._awayTeamID = club._clubID;
        leg._homeScore = leg._awayScore = goalsEachAway;
        // Add copies the leg before the link is set, so the first leg has none. The same object
        // then becomes the return leg, with its date, sides and score overwritten by Play.
        leg._replay = Add(leg)._gameID;
        Play(goalsEachAtHome, goalsEachAtHome, 0, leg);
        return Headline(NewsPaperHeadline::TeamLosesInSemiFinalOfAnyCup) != nullptr;
    };
    EXPECT_TRUE(losesDrawnSemiFinal(2, 1));
    // With 1-1 twice the away goals are level too, which is not reported as a defeat. With 0-0 at
    // home the club leads them 1 to 0.
    EXPECT_FALSE(losesDrawnSemiFinal(1, 1));
    EXPECT_FALSE(losesDrawnSemiFinal(0, 1));

    Play(1, 0, 0, Match("UEFA_1", FixtureType::Champs, 7));
    EXPECT_TRUE(Headline(NewsPaperHeadline::TeamWinsCups));
    Play(0, 1, 0, Match("COPA_1", FixtureType::Copa, 5));
    EXPECT_TRUE(Headline(NewsPaperHeadline::CupFinalLoss));
}

} // namespace

// Every eighth match the board judges the last six by their points, whatever the last of them was: a first win after
// a poor run still leaves five points from eighteen.
TEST_F(PostMatchTest, TheBoardJudgesTheFormOfTheLastSixGamesEveryEighthMatch)
{
    struct Row {
        std::vector<int> lastSix; // Goals scored, against one conceded.
        bool concerned, pleased;
    };
    const Row rows[] = {
        {{0, 0, 1, 0, 1, 2}, true, false},  // 5 points, the last game won.
        {{0, 1, 1, 0, 1, 2}, false, false}, // 6 points.
        {{2, 2, 2, 2, 1, 0}, false, true},  // 13 points.
    };
    // A week into the job, and in the season, when the club has fixtures left.
    DateManager::SetDate({2022, 9, 1});
    for (const UserRole role : {UserRole::Director, UserRole::Manager}) {
        for (const Row& row : rows) {
            user.userRole = role;
            // The count to the eighth match starts again for each row, and the emptied fixture
            // list keeps the previous row's results out of the last six.
            club._seasonStats = {};
            FixtureManager::SetFixtures({});
            for (int game = 0; game < 8; ++game) {
                // The first two matches are 0-1 defeats outside the six, so game 2 reads
                // lastSix[0] and game 7 reads lastSix[5].
                Play(game < 2 ? 0 : row.lastSix[game - 2], 1);
                const bool eighth = game == 7;
                EXPECT_EQ(WasSaid(MessageType::BoardConcernedWithForm), eighth && row.concerned)
                    << "role " << Index(role) << " game " << game;
                EXPECT_EQ(WasSaid(MessageType::BoardPleasedWithForm), eighth && row.pleased)
                    << "role " << Index(role) << " game " << game;
            }
        }
    }
}
