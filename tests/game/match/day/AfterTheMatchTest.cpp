/*
 * Plays or sets up matches between the user's club and one rival, then checks what is said
 * afterwards: the manager's statement, the headline, posts and the feedback card, and last how the
 * match day closes. Most tests write a result with Finish, put morale, ratings or fitness straight
 * on the people involved, and compare the sentences returned with those the localisation keys
 * give. Lines picked by chance are gathered through Repertoire. Tests that need a side that took
 * the field start from Played. Texts and headlines are shared between tests, so marked texts are
 * put back at the end and headlines are cleared first.
 */
#include "MatchDayTest.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/match/MatchEngine.h"
#include "game/match/day/MatchDay.h"
#include "game/match/day/MatchFeedback.h"
#include "game/match/day/MatchPosts.h"
#include "game/match/day/PostMatchStatement.h"
#include "game/match/day/TeamSelection.h"
#include "game/messages/news/NewsPaperHeadline.h"
#include "game/messages/news/Newspaper.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using Texts = std::set<std::string>;

// Formats one key for each number: stem "PostMatchWinSemi" with 1, 2 and 3 gives the texts of
// PostMatchWinSemi1 to PostMatchWinSemi3. The name goes to Format for each of them, even when it
// is empty. Since the result is a set, the order of the numbers does not matter, and two keys with
// the same words count once.
Texts Numbered(const std::string& stem, std::initializer_list<int> numbers, const std::string& name = "")
{
    Texts texts;
    for (const int number : numbers)
        texts.insert(Localization::Format(stem + std::to_string(number), name));
    return texts;
}

/// Everything that a rule says when it is asked often enough.
Texts Repertoire(auto say)
{
    Texts texts;
    // Enough attempts for sets to be compared for equality: a line drawn one time in six is missed
    // by all 300 with odds of about 1 in 10^24. A much rarer line would need more attempts, or
    // tests would fail now and then.
    for (int attempt = 0; attempt < 300; ++attempt)
        texts.insert(say());
    return texts;
}

// Adds a match that has gone through the engine, for the rules that look at who played. Where the
// score and a few figures are enough, tests call Finish on a fixture that was never played.
class AfterTheMatchTest : public MatchDayTest {
protected:
    /// A home match that was really played, with its figures replaced.
    Fixture& Played(MatchStats ours, MatchStats theirs)
    {
        // The engine plays the match as a friendly and the type becomes League only afterwards, so
        // what is tested sees a league match while the simulation ran as a friendly. The
        // competition stays "F".
        Fixture& fixture = AddMatch(FixtureType::Friendly, "F", true);
        // A named local, so it lives until the match has been played; a temporary would be
        // destroyed at the end of this line.
        const TeamSelection selection(fixture, us);
        MatchEngine engine;
        engine.PrepFixture(fixture);
        engine.StartMatch();
        engine.SkipToEnd();
        fixture._fixtureType = FixtureType::League;
        // Overwrites the score and figures the engine came up with, so its random result does not
        // reach the tests. What it left on the players, such as minutes, injuries and passes,
        // stays, and tests that depend on those set them again.
        return Finish(fixture, ours, theirs);
    }
};

TEST_F(AfterTheMatchTest, KnockoutStatementsFollowTheTie)
{
    const int cupRounds = CompetitionManager::GetRoundCount("E_1C");
    const int lastRound = CompetitionManager::ChampsLeague.GetFinalRound();
    // Rows give home goals, then away goals, the texts allowed, and whether a statistic may
    // follow. The ties are judged over both legs: SecondLeg(2, 0) and a 0-1 defeat make 2-1, so a
    // lost match gets the winning texts. SecondLeg(1, 1) and 2-2 make 3-3, and the rival's two
    // away goals beat our one, so a draw gets the losing texts. Each row keeps a reference to its
    // fixture while later rows add more, so added fixtures must stay where they are in memory.
    const std::tuple<Fixture&, Texts, bool> cases[] = {
        {Finish(LeagueMatch(), {1}, {0}), {""}, true},
        {Finish(SecondLeg(2, 0), {0}, {1}), Numbered("PostMatchWinSemi", {1, 2, 3}), false},
        {Finish(SecondLeg(1, 1), {2}, {2}), Numbered("PostMatchLossSemi", {1, 2, 3}), false},
        {Finish(AddMatch(FixtureType::Playoffs, "E_4_P", true), {1}, {1}), Numbered("PostMatchDrawFirstLeg", {1, 2}),
         true},
        {Finish(AddMatch(FixtureType::DomCup, "E_1C", true, cupRounds), {0}, {1}),
         Numbered("PostMatchLossCupFinal", {1, 2}, them._clubName), true},
        {Finish(AddMatch(FixtureType::Champs, "UEFA_1", true, lastRound), {1}, {0}),
         Numbered("PostMatchWinCLFinal", {1, 2}, them._clubName), false},
    };
    for (const auto& [fixture, expected, statisticFollows] : cases) {
        // The flag picks whose manager speaks: true for the home side, false for the away side.
        // Our club is at home in each of these matches.
        const PostMatchStatement statement(fixture, true);
        bool follows = false;
        EXPECT_EQ(Repertoire([&] { return statement.GetMatchSpecificText(follows); }), expected);
        // The first allowed text labels a failure, so no row may have an empty set; the league row
        // holds an empty string instead.
        EXPECT_EQ(follows, statisticFollows) << *expected.begin();
    }
}

TEST_F(AfterTheMatchTest, AClearWinIsPraisedAndMakesThePaperForOurClubAlone)
{
    const Fixture& win = Played({3, 6, 5}, {0, 1, 5});
    // Fixed so that the lines expected below do not hang on the mood a fresh world gives him.
    us.GetManager()->_morale = 40;
    const PostMatchStatement ours(win, true);
    EXPECT_FLOAT_EQ(ours.GetMatchPoints(), 11);
    // The same match seen from the other bench: equal size, opposite sign.
    EXPECT_FLOAT_EQ(PostMatchStatement(win, false).GetMatchPoints(), -11);
    EXPECT_EQ(Repertoire([&] { return ours.GetMatchPointsText(11); }),
              Numbered("PostMatchWinText", {37, 38, 39, 76, 40}));

    // Pending headlines outlive a test, so one left from before could pass for the one this match
    // should make.
    Newspaper::ClearNewspaperHeadlines();
    PostMatchStatement::Compose(win, false);
    EXPECT_FALSE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::NewsHeadlineScoreLose));
    // Which statement comes out is a matter of chance. While it names a player, no headline may be
    // waiting; the first that names nobody ends the loop, and by then the headline must be there.
    // The loop has no limit of its own and relies on such a statement turning up.
    while (PostMatchStatement::Compose(win, true).player)
        EXPECT_FALSE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::NewsHeadlineScoreWin));
    EXPECT_TRUE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::NewsHeadlineScoreWin));
}

// A side that scores three away from home with half the shots was not in a tight game, and its manager does not say
// it was.
TEST_F(AfterTheMatchTest, AClearAwayWinIsSpokenOfAsOne)
{
    us.GetManager()->_morale = 60;
    // Finish takes the home side first, so the rival's figures lead and ours, with the three
    // goals, come second. For the same reason the flag is false: our manager is the away one.
    const PostMatchStatement ours(Finish(LeagueMatch(false), {0, 1, 16}, {3, 4, 4}), false);
    // Asserted before the texts are compared, because the set below belongs to 6 points. Should
    // the points change, the test stops here instead of failing on a list of sentences.
    ASSERT_EQ(ToInt(ours.GetMatchPoints()), 6);
    EXPECT_EQ(Repertoire([&] { return ours.GetMatchPointsText(ToInt(ours.GetMatchPoints())); }),
              Numbered("PostMatchWinText", {29, 30, 31, 32, 76, 75}));
}

// The paper names its match from the fixture list, and an under-23 game is never in it: such a headline could not be
// written.
TEST_F(AfterTheMatchTest, AClearUnderTwentyThreeWinMakesNoPaper)
{
    // A copy on purpose: changing the type, competition and id must not touch the fixture that the
    // manager holds.
    Fixture youngsters = Played({3, 6, 5}, {0, 1, 5});
    youngsters._fixtureType = FixtureType::U23;
    youngsters._compID = "U23";
    youngsters._gameID = -1;
    // Proves the premise that this match cannot be looked up by its id.
    ASSERT_EQ(FixtureManager::GetFixture(youngsters._gameID), nullptr);
    // Shows that the win is a clear one, so the missing headline cannot be put down to a narrow
    // result.
    ASSERT_GT(PostMatchStatement(youngsters, true).GetMatchPoints(), 4);

    Newspaper::ClearNewspaperHeadlines();
    // A single statement might name a player and make no headline anyway, so the absence has to
    // hold over many.
    for (int attempt = 0; attempt < 50; ++attempt)
        PostMatchStatement::Compose(youngsters, true);
    EXPECT_FALSE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::NewsHeadlineScoreWin));
}

TEST_F(AfterTheMatchTest, AShootOutLeavesNoRoomForStatistics)
{
    // A league match at 1-1: the penalty figures alone make it a shoot-out. Our club is at home
    // with 3 against 4, so it has lost.
    Fixture& tie = Finish(LeagueMatch(), {1}, {1});
    tie._homePenalties = 3;
    tie._awayPenalties = 4;
    const PostMatchStatement statement = PostMatchStatement::Compose(tie, true);
    EXPECT_TRUE(Numbered("PostMatchLosePens", {1, 2}).contains(statement.displayText1));
    EXPECT_EQ(statement.displayText2, "");
}

TEST_F(AfterTheMatchTest, AShootOutVerdictTakesTheFirstDrawWhateverTheManagersMood)
{
    Fixture& tie = Finish(LeagueMatch(), {1}, {1});
    tie._homePenalties = 3;
    tie._awayPenalties = 4;
    // A low mood that must make no difference: were it to cost a draw before the verdict, the
    // numbers compared below would shift.
    us.GetManager()->_morale = 20;
    const PostMatchStatement statement(tie, true);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        // Repeats by hand the one draw the verdict should make: below 3 gives text 1, otherwise
        // text 2. Seeding again with the same value replays that draw inside GetMatchPointsText.
        // If another number were taken first, the two would part for some of the 20 seeds.
        const int expected = Random::Range(0, 6) < 3 ? 1 : 2;
        Random::Seed(seed);
        EXPECT_EQ(statement.GetMatchPointsText(0), Localization::Text("PostMatchLosePens" + std::to_string(expected)))
            << seed;
    }
}

TEST_F(AfterTheMatchTest, AManagerBlamesOnlyHisOwnInjuries)
{
    // Index 0 already stands for an injury; tests further down use -1 for a man who has none. Only
    // our squad is given these four, and our club is at home, so the home manager may mention
    // injuries and the rival's may not.
    for (int i = 0; i < 4; ++i)
        us.Squad().GetPlayers()[i]->_injuryIndex = 0;
    const Fixture& draw = Finish(LeagueMatch(), {}, {});
    for (const bool ourManager : {true, false}) {
        const PostMatchStatement statement(draw, ourManager);
        // Neither a star nor a worst player is handed in, which leaves the remarks that need no
        // name.
        const Texts said = Repertoire([&] { return statement.GetMatchStatsText({}, {}); });
        EXPECT_EQ(said.contains(Localization::Text("MatchStatsText63")), ourManager);
    }
}

TEST_F(AfterTheMatchTest, TheStarOfAWinIsNamedAndTheWorstOfADefeatIsNot)
{
    // A full copy, kept to restore the texts at the end. The checks in between are EXPECTs, which
    // carry on after a failure; an ASSERT would leave the test early and the marked texts in place
    // for later tests.
    const Localization::Texts english = Localization::TextsOf("en-GB");
    Localization::Texts marked = english;
    // The marks show whether a text went through Format. Formatted,
    // "{0}{{MatchStatsTextStarPlayer2}}" becomes the player's name followed by
    // "{MatchStatsTextStarPlayer2}"; unformatted, it keeps its "{0}" and doubled braces.
    for (const char* stem : {"MatchStatsTextStarPlayer", "MatchStatsTextWorstPlayer"})
        for (const char* number : {"1", "2", "3"})
            marked[std::string(stem) + number] = std::string("{0}{{") + stem + number + "}}";
    Localization::ReplaceTexts("en-GB", marked);

    Player& player = *us.Squad().GetPlayers()[0];
    const PostMatchStatement win(Finish(LeagueMatch(), {1}, {}), true);
    // One man is handed in as both the best, at 9.5, and the worst, at 4, so only the result can
    // decide which remark is made.
    const Texts praised = Repertoire([&] { return win.GetMatchStatsText({&player, 9.5f}, {&player, 4}); });
    EXPECT_TRUE(praised.contains(player._playerName + "{MatchStatsTextStarPlayer2}"));
    EXPECT_FALSE(praised.contains("{0}{{MatchStatsTextWorstPlayer2}}"));
    const PostMatchStatement defeat(Finish(LeagueMatch(), {}, {1}), true);
    const Texts blamed = Repertoire([&] { return defeat.GetMatchStatsText({&player, 9.5f}, {&player, 4}); });
    // The raw text is expected here: the worst player's remark is used without a name being put
    // in.
    EXPECT_TRUE(blamed.contains("{0}{{MatchStatsTextWorstPlayer2}}"));
    EXPECT_FALSE(blamed.contains(player._playerName + "{MatchStatsTextStarPlayer2}"));

    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(AfterTheMatchTest, PostsJudgeASecondLegByTheWholeTie)
{
    // Ties over both legs, first leg away: 2-0 and 0-1 make 2-1, through despite losing on the
    // day. 1-1 and 0-0 leave our away goal to decide. 1-1 and 2-2 make 3-3 with two away goals for
    // the rival against our one. 1-1 and 1-1 leave both sides level on away goals too, which
    // counts as 0.
    EXPECT_EQ(MatchPost::ResultFor(us, Finish(SecondLeg(2, 0), {0}, {1})), 1);
    EXPECT_EQ(MatchPost::ResultFor(us, Finish(SecondLeg(1, 1), {0}, {0})), 1) << "through on away goals";
    EXPECT_EQ(MatchPost::ResultFor(us, Finish(SecondLeg(1, 1), {2}, {2})), -1) << "out on away goals";
    EXPECT_EQ(MatchPost::ResultFor(us, Finish(SecondLeg(1, 1), {1}, {1})), 0);
}

TEST_F(AfterTheMatchTest, PostsSuitTheSituationAndTheFanbase)
{
    using enum MatchPost::TweetType;
    RandomSource dice;
    Fixture& defeat = Played({0}, {1});
    us._fanbase = 1'000'000;
    // "fans", "press" and "player" are kinds of post brought in by the using enum above, not
    // variables. That is why the loops in this test call their players "other".
    const MatchPost fan = MatchPost::Write(fans, defeat, us, dice).value();
    // Exact figures, so the dice must not change the reach of a fan's post for a club of this
    // size.
    EXPECT_EQ((std::array{fan.comments, fan.retweets, fan.likes}), (std::array{20, 10, 50}));

    // Both sides of the limit: at 45 the press leaves the manager's confidence alone, at 44 it may
    // bring it up.
    for (const float morale : {45.0f, 44.0f}) {
        us.GetManager()->_morale = morale;
        const Texts written = Repertoire([&] { return MatchPost::Write(press, defeat, us, dice)->text; });
        EXPECT_EQ(written.contains(Localization::Format("SM_Press_Loss_ManagerConflow", us.GetManager()->_name)),
                  morale < 45);
    }
    // Only a player left out grumbles about the view from the bench: not one who finished the match, nor one who was
    // taken off during it.
    const auto& eleven = us.Squad().GetMatchDaySquad().activePlayers;
    // Candidates are neither on the pitch at the end nor marked as having started; a negative
    // start time means he did not take part.
    std::vector<Player*> others = Filter(us.Squad().GetPlayers(), [&](const Player* other) {
        return !Contains(eleven, other) && other->_lastClubMatchStartTime < 0;
    });
    // Two of them are taken by index below, which would be out of range with fewer.
    ASSERT_GE(others.size(), 2u);
    // Everybody gets the same status first, so that only the two men picked out next differ from
    // the rest.
    for (Player* other : us.Squad().GetPlayers())
        other->_squadStatus = SquadStatus::SecondString;
    Player& leftOut = *others[0];
    Player& takenOff = *others[1];
    leftOut._squadStatus = SquadStatus::Reserves;
    takenOff._squadStatus = SquadStatus::FirstString;
    leftOut._injuryIndex = takenOff._injuryIndex = -1;
    // On from the kick-off, yet missing from the active players: this is a man who was taken off.
    // Only the start time tells him from one left out.
    takenOff._lastClubMatchStartTime = 0;
    std::set<const Player*> grumblers;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // A player's post may not come at all, so an empty result is skipped. The set compared
        // afterwards demands that the man left out grumbled at least once and that nobody else
        // ever did.
        if (const std::optional<MatchPost> grumble = MatchPost::Write(player, defeat, us, dice))
            grumblers.insert(grumble->player);
    }
    EXPECT_EQ(grumblers, std::set<const Player*>{&leftOut});
    // The same defeat as a friendly draws no post from the press.
    defeat._fixtureType = FixtureType::Friendly;
    EXPECT_FALSE(MatchPost::Write(press, defeat, us, dice));
}

TEST_F(AfterTheMatchTest, AFanPostThatNamesNobodyIsWrittenWithNoValues)
{
    using enum MatchPost::TweetType;
    const Localization::Texts english = Localization::TextsOf("en-GB");
    Localization::Texts marked = english;
    for (const char* stem : {"SM_Fans_Lose_SquadConflow", "SM_Fans_Lose_Squadfitnesslow"}) {
        // Each text is made to show what was put into it. The plain key must come back with its
        // "{0}" untouched, the key ending in 1 with the club's name in that place.
        marked[stem] = std::string(stem) + " {0}";
        marked[std::string(stem) + "1"] = std::string(stem) + "1 {0}";
    }
    Localization::ReplaceTexts("en-GB", marked);

    Fixture& defeat = Played({0}, {1});
    // The whole squad is low in both morale and fitness, so that both complaints can come up in
    // the one run of attempts.
    for (Player* player : us.Squad().GetPlayers()) {
        player->_morale = 20;
        player->_fitness = 20;
    }
    RandomSource dice;
    const Texts written = Repertoire([&] { return MatchPost::Write(fans, defeat, us, dice)->text; });
    for (const char* stem : {"SM_Fans_Lose_SquadConflow", "SM_Fans_Lose_Squadfitnesslow"}) {
        EXPECT_TRUE(written.contains(std::string(stem) + " {0}")) << stem;
        EXPECT_TRUE(written.contains(std::string(stem) + "1 " + us._clubName)) << stem;
    }
    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(AfterTheMatchTest, FeedbackGoesByTheFigures)
{
    // One row gives both sides' figures, goals first and then shots on target, our keeper's
    // rating, and whether the sentence for the term should appear.
    struct Case {
        MatchStats ours, theirs;
        int keepersRating;
        const char* term;
        bool said;
    };
    const Case cases[] = {
        {{0, 2}, {}, 650, "PMFShotsOnNeg", true},
        {{0, 3}, {}, 650, "PMFShotsGoalsNeg", false},
        {{1, 4}, {}, 650, "PMFShotsGoalsNeg", true},
        {{}, {1, 1}, 650, "PMFOppShotsNeg", false},
        // They are said to have made more of their chances only when the score does not say that we made more of ours:
        // not after a 4-1 win in which their one shot on target went in.
        {{4, 5}, {1, 1}, 650, "PMFOppShotsNeg", false},
        {{2, 5}, {1, 1}, 650, "PMFOppShotsNeg", false},
        {{1, 4}, {1, 1}, 650, "PMFOppShotsNeg", true},
        {{1, 4}, {2, 2}, 650, "PMFOppShotsNeg", true},
        {{}, {2, 3}, 700, "PMFOurGKNeg", true},
        {{}, {0, 0}, 700, "PMFOurGKNeg", false},
        // One goal past him is not a keeper who should have kept more out, however few shots they had.
        {{4, 5}, {1, 1}, 650, "PMFOurGKNeg", false},
        {{}, {1, 1}, 650, "PMFOurGKNeg", false},
        {{4, 5}, {2, 2}, 650, "PMFOurGKNeg", true},
        {{}, {1, 5}, 800, "PMFGKPos", true},
        {{}, {1, 2}, 800, "PMFGKPos", false},
        // However many shots he stopped, a keeper beaten two or three times was not hard to beat.
        {{}, {2, 10}, 800, "PMFGKPos", false},
        {{}, {3, 14}, 800, "PMFGKPos", false},
        {{}, {0, 3, 4}, 650, "PMFDefending", true},
        {{}, {1, 3, 4}, 650, "PMFDefending", false},
    };
    // Played once and used for every row: Finish only replaces the score and figures, and the
    // starting eleven remains.
    Fixture& match = Played({}, {});
    // The goalkeeper is the first of the starting eleven; the keeper's rows rest on that order.
    Player& keeper = *us.Squad().GetLastStartingEleven().front();
    for (const Case& rule : cases) {
        keeper.ForceSetMatchRating(rule.keepersRating);
        MatchFeedback feedback = MatchFeedback::Review(Finish(match, rule.ours, rule.theirs), us);
        // Both lists are joined, as a row asks only whether a thing is said, not on which side of
        // the card it stands.
        Append(feedback.positives, feedback.negatives);
        // Compared as a string_view because two char pointers would compare addresses, not words.
        // This sentence names the rival club; the others get our keeper's name.
        const bool namesThem = rule.term == std::string_view("PMFOppShotsNeg");
        const std::string sentence = Localization::Format(rule.term, namesThem ? them._clubName : keeper._playerName);
        EXPECT_EQ(Contains(feedback.positives, sentence), rule.said) << rule.term;
    }

    // Their keeper is blamed for being hard to beat by the same measure.
    Player& theirs = *them.Squad().GetLastStartingEleven().front();
    theirs.ForceSetMatchRating(800);
    // The same limits as for our keeper in the table: one goal from five is praise, two from ten
    // is not. Praise of their keeper belongs among our negatives.
    for (const auto& [ours, said] : {std::pair(MatchStats{1, 5}, true), std::pair(MatchStats{2, 10}, false)}) {
        const MatchFeedback feedback = MatchFeedback::Review(Finish(match, ours, {}), us);
        EXPECT_EQ(Contains(feedback.negatives, Localization::Format("PMFGKPos", theirs._playerName)), said)
            << ours._goals;
    }
}

// Every side has some running left at the whistle: ours is praised for it only when it had more left than theirs.
TEST_F(AfterTheMatchTest, TheSideIsSaidToHaveLastedOnlyWhenItOutlastedTheOpponent)
{
    Fixture& match = Played({}, {});
    // The engine may have left substitutions and injuries behind. An end time of -1 means he was
    // still on at the whistle, and clearing the injury keeps all eleven alike, so fitness is the
    // only difference.
    const auto setFitness = [](Club& club, float fitness) {
        for (Player* starter : club.Squad().GetLastStartingEleven()) {
            starter->_lastMatchStats._endTime = -1;
            starter->_injuryIndex = -1;
            starter->_fitness = fitness;
        }
    };
    // The lead must be a real one, as 78 against 78 earns nothing. Nor is a lead enough by itself:
    // at 68 against 50 our side is far ahead, yet too tired to be praised.
    const struct {
        float ours, theirs;
        bool praised;
    } cases[] = {{78, 74, true}, {78, 80, false}, {78, 78, false}, {68, 50, false}};
    for (const auto& c : cases) {
        setFitness(us, c.ours);
        setFitness(them, c.theirs);
        const MatchFeedback feedback = MatchFeedback::Review(match, us);
        EXPECT_EQ(Contains(feedback.positives, ScriptLocalization::PMFFitnessPos()), c.praised)
            << c.ours << " against " << c.theirs;
    }
}

// A centre-back taken off after seven minutes has made three passes: they say nothing of his game. Nor is a man who
// was taken off tired said to have been out on his feet by the end.
TEST_F(AfterTheMatchTest, AStarterTakenOffEarlyIsNamedForNothingHeDidInTheMatch)
{
    Fixture& match = Played({}, {});
    std::vector<Player*> starters = us.Squad().GetLastStartingEleven();
    // An even, ordinary eleven, so that no teammate is a better candidate for the remarks than the
    // man set up below.
    for (Player* starter : starters) {
        starter->_lastMatchStats._successfulPasses = 30;
        starter->_lastMatchStats._failedPasses = 5;
        starter->_lastMatchStats._endTime = -1;
        starter->ForceSetMatchRating(650);
        starter->_fitness = 80;
    }
    Player& early = *FirstWhere(starters, [](const Player* p) { return p->GetRole() == PlayerRole::Defender; });
    early._lastMatchStats._successfulPasses = 1;
    early._lastMatchStats._failedPasses = 2;
    early._behaviour = early._aggression = early._personality = 0; // Hardly any work rate.
    early.ForceSetMatchRating(400);
    early._fitness = 50;
    // Checks that the temperament set above really gives a poor work rate; without it the row for
    // work could not be trusted to mean anything.
    ASSERT_LT(early.GetWorkRate(), 99.5f);
    // Times are in seconds: 29 minutes, or 1740, is too short to be judged, 30 minutes, or 1800,
    // is enough. -1 is a man who played to the end.
    const struct {
        int leftAt;
        bool judged;
    } cases[] = {{7 * 60, false}, {29 * 60, false}, {30 * 60, true}, {-1, true}};
    for (const auto& c : cases) {
        early._lastMatchStats._endTime = c.leftAt;
        MatchFeedback feedback = MatchFeedback::Review(match, us);
        Append(feedback.negatives, feedback.positives);
        for (const Term term : {ScriptLocalization::PMFIndPassingNeg, ScriptLocalization::PMFWorkRateIndNeg,
                                ScriptLocalization::PMFPerformIndNeg})
            EXPECT_EQ(Contains(feedback.negatives, term(early._playerName)), c.judged) << c.leftAt;
        // Tiredness follows a different rule from the other three remarks. Taken off at 30 minutes
        // he is judged on his play, but only the man still on at the end is called worn out.
        EXPECT_EQ(Contains(feedback.negatives, ScriptLocalization::PMFFitnessIndNeg(early._playerName)), c.leftAt < 0)
            << c.leftAt;
    }
}

// One card never says a thing of a man, or of the side, and its opposite. Where two rules meet, the stronger
// evidence stands: the goals a shooter did not score, the figures of the match against a table of positions, an
// outstanding game against its lost balls, the opponent's work against our own.
TEST_F(AfterTheMatchTest, NoCardPraisesAManOrTheSideForWhatItBlamesThemFor)
{
    Fixture& match = Played({}, {});
    std::vector<Player*> starters = us.Squad().GetLastStartingEleven();
    for (Player* starter : starters) {
        // Clears what the engine recorded, so shots and goals start from nothing for everyone.
        starter->_lastMatchStats = {};
        starter->_lastMatchStats._successfulPasses = 30;
        starter->_lastMatchStats._failedPasses = 5;
        starter->_lastMatchStats._endTime = -1;
        starter->ForceSetMatchRating(650);
        starter->_behaviour = starter->_aggression = 100; // Work rate 100.54.
        starter->_personality = 30;
    }
    // Uses at(), so a line-up with fewer than two forwards ends the test with an exception instead
    // of reading past the end.
    const auto forward = [&](int nth) {
        return Filter(starters, [](const Player* p) { return p->GetRole() == PlayerRole::Forward; }).at(nth);
    };
    Player& shooter = *forward(0);
    // Six shots and no goal call for blame, which must keep any praise of his shooting off the
    // card.
    shooter._lastMatchStats._shots = 6;
    shooter.ForceSetMatchRating(700);
    Player& star = *forward(1);
    star.ForceSetMatchRating(950);
    // Half of his 60 passes are lost, but a rating of 950 is outstanding, so the card praises his
    // game and leaves the passes out.
    star._lastMatchStats._failedPasses = 30;
    star._aggression =
        0; // Work rate 99.35: not the man who never stopped, whose praise would speak for the side's work.

    const auto said = [&](const MatchFeedback& feedback, const std::string& sentence) {
        return Contains(feedback.positives, sentence) || Contains(feedback.negatives, sentence);
    };
    for (const bool theyOutworkedUs : {true, false}) {
        for (Player* player : them.Squad().GetLastStartingEleven()) {
            // With 100 for all three the rival works harder than our side, with 0 far less. The
            // two remarks on work must swap with it and never stand together.
            player->_behaviour = player->_aggression = player->_personality = theyOutworkedUs ? 100 : 0;
            player->_fitness = 100; // They lasted the better: our legs do not speak for our work.
        }
        const MatchFeedback feedback = MatchFeedback::Review(match, us);
        EXPECT_TRUE(Contains(feedback.negatives, T::PMFIndFinishNeg1(shooter._playerName)));
        EXPECT_FALSE(said(feedback, T::PMFIndShotPos(shooter._playerName)));
        EXPECT_TRUE(Contains(feedback.positives, T::PMFPerformIndPos(star._playerName)));
        EXPECT_FALSE(said(feedback, T::PMFIndPassingNeg(star._playerName)));
        EXPECT_EQ(Contains(feedback.negatives, T::PMFWorkRateOpp()), theyOutworkedUs);
        EXPECT_EQ(Contains(feedback.positives, T::PMFWorkRatePos()), !theyOutworkedUs);
    }

    // In a defeat, a forward moved to the back, the defender whose place he took sent off: he is the most out of
    // position, but he played well, and is praised for it rather than blamed for where he stood.
    MatchSquad& squad = us.Squad().GetMatchDaySquad();
    // Gives the place in the real squad, so writing through it moves players. The shooter's old
    // slot has to be emptied before he gets the defender's: with him in two slots, the search
    // would stop at whichever comes first.
    const auto slotOf = [&](const Player* player) { return std::ranges::find(squad.activePlayers, player); };
    Player* defender = FirstWhere(starters, [](const Player* p) { return p->GetRole() == PlayerRole::Defender; });
    *slotOf(&shooter) = nullptr;
    *slotOf(defender) = &shooter;
    shooter.ForceSetMatchRating(900);
    shooter._lastMatchStats._shots = 0;
    const Player* outOfPlace = us.Squad().GetLastMatchMostOutOfPositionPlayer();
    // Stops the test unless the shooter is the one found, which also makes sure the pointer used
    // below is not null.
    ASSERT_EQ(outOfPlace, &shooter);
    const MatchFeedback defeat = MatchFeedback::Review(Finish(match, {}, {1, 1}), us);
    EXPECT_FALSE(Contains(defeat.negatives, T::AssistantPlayerOOP(outOfPlace->_playerName)));
    EXPECT_TRUE(Contains(defeat.positives, T::PMFIndPassingPos(shooter._playerName)));
}

// The side's running and work and its men's are never praised and blamed in one verdict. Where two remarks meet, what
// the match measured stands over the side's average work rate (a temperament): the legs at the whistle, a man's own
// game. A man out on his feet outweighs the side's running, unless he is the man who never stopped working.
TEST_F(AfterTheMatchTest, NoVerdictPraisesTheRunningOrWorkOfTheSideOrAManAndBlamesItInTheSameBreath)
{
    Fixture& match = Played({}, {});
    std::vector<Player*> ours = us.Squad().GetLastStartingEleven();
    const std::vector<Player*> theirs = them.Squad().GetLastStartingEleven();
    // A defender and a forward, so the two can never be the same man.
    Player& worker = *FirstWhere(ours, [](const Player* p) { return p->GetRole() == PlayerRole::Defender; });
    Player& tired = *FirstWhere(ours, [](const Player* p) { return p->GetRole() == PlayerRole::Forward; });
    enum Temper { Idle, Steady, Keen }; // Work rates of 98.15, 100.34 and 101.0.
    // Sets everything the verdicts below depend on, so nothing carries over from the engine or
    // from the case before. Personality separates Keen from Steady; the other two traits separate
    // both from Idle.
    const auto setUp = [](Player& p, float fitness, Temper temper, int rating) {
        p._lastMatchStats = {};
        p._lastMatchStats._successfulPasses = 30;
        p._lastMatchStats._failedPasses = 5;
        p._lastMatchStats._endTime = -1;
        p._injuryIndex = -1;
        p._fitness = fitness;
        p._behaviour = p._aggression = temper == Idle ? 0 : 100;
        p._personality = temper == Keen ? 100 : 0;
        p.ForceSetMatchRating(rating);
    };
    const std::string workerPraised = T::PMFWorkRateIndPos(worker._playerName);
    const std::string tiredBlamed = T::PMFFitnessIndNeg(tired._playerName);
    const std::string workerTiredBlamed = T::PMFFitnessIndNeg(worker._playerName);
    // Each case gives the two sides' fitness and temper, which exceptions apply, and the sentences
    // that must and must not appear. They pair remarks that would contradict each other, so a
    // change to one rule can show up in several cases.
    const struct Case {
        const char* what;
        float ourFitness, theirFitness;
        Temper ourTemper, theirTemper;
        bool workerStandsOut, tiredMan, workerTired, passengers;
        std::vector<std::string> said, unsaid;
    } cases[] = {
        {"legs, a tireless man, and a keener opponent",
         78,
         74,
         Steady,
         Keen,
         true,
         false,
         false,
         false,
         {T::PMFFitnessPos(), workerPraised},
         {T::PMFWorkRateOpp(), T::PMFWorkRatePos()}},
        {"legs, and an idle side",
         78,
         74,
         Idle,
         Idle,
         false,
         false,
         false,
         false,
         {T::PMFFitnessPos()},
         {T::PMFWorkRateNeg()}},
        {"outlasted and outworked",
         78,
         80,
         Steady,
         Keen,
         false,
         false,
         false,
         false,
         {T::PMFWorkRateOpp()},
         {T::PMFFitnessPos()}},
        {"legs, but one man out on his feet",
         78,
         74,
         Steady,
         Idle,
         false,
         true,
         false,
         false,
         {tiredBlamed},
         {T::PMFFitnessPos()}},
        {"the tireless man out on his feet",
         78,
         74,
         Steady,
         Idle,
         true,
         false,
         true,
         false,
         {workerPraised},
         {workerTiredBlamed, T::PMFFitnessPos()}},
        {"outworked, but one man never stopped",
         78,
         80,
         Steady,
         Keen,
         true,
         false,
         false,
         false,
         {workerPraised},
         {T::PMFWorkRateOpp()}},
        {"an idle side but one man never stopped",
         78,
         80,
         Idle,
         Idle,
         true,
         false,
         false,
         false,
         {workerPraised},
         {T::PMFWorkRateNeg()}},
        {"hard-working, and three passengers",
         78,
         80,
         Steady,
         Idle,
         false,
         false,
         false,
         true,
         {T::PMFPerformNeg()},
         {T::PMFWorkRatePos()}},
        {"hard-working, and nobody carried",
         78,
         80,
         Steady,
         Idle,
         false,
         false,
         false,
         false,
         {T::PMFWorkRatePos()},
         {}},
    };
    for (const Case& c : cases) {
        for (Player* p : theirs)
            setUp(*p, c.theirFitness, c.theirTemper, 650);
        for (Player* p : ours)
            setUp(*p, c.ourFitness, c.ourTemper, 650);
        // Exceptions come after the whole eleven has been set, or they would be overwritten. When
        // he is also the tired man, his fitness is 60 while his work stays the best in the side.
        if (c.workerStandsOut)
            setUp(worker, c.workerTired ? 60 : c.ourFitness, Keen, 750);
        if (c.tiredMan)
            tired._fitness = 60;
        if (c.passengers) {
            int poor = 0;
            // The counter is reached only for men who are neither the worker nor the goalkeeper,
            // so exactly the first three others get the poor rating.
            for (Player* p : ours)
                if (p != &worker && p->GetRole() != PlayerRole::GoalKeeper && poor++ < 3)
                    p->ForceSetMatchRating(450);
        }
        MatchFeedback feedback = MatchFeedback::Review(match, us);
        Append(feedback.positives, feedback.negatives);
        for (const std::string& sentence : c.said)
            EXPECT_TRUE(Contains(feedback.positives, sentence)) << c.what << ": " << sentence;
        for (const std::string& sentence : c.unsaid)
            EXPECT_FALSE(Contains(feedback.positives, sentence)) << c.what << ": " << sentence;
    }
}

// The last number of a MatchFeedback caps the rows of praise. With 3, four praises and three
// faults fill five rows as three and two. With a single praise, all three faults follow and the
// fifth row stays empty. With a cap of 1 and no faults, the spare praises are not used to fill up.
TEST(MatchFeedbackTest, TheResultDecidesHowManyRowsPraise)
{
    RandomSource dice;
    const auto moods = [&](const MatchFeedback& feedback) {
        std::string signs;
        for (const MatchFeedback::Point& point : feedback.Choose(5, dice))
            signs += point.positive ? '+' : '-';
        return signs;
    };
    EXPECT_EQ(moods({{"a", "b", "c", "d"}, {"x", "y", "z"}, 3}), "+++--");
    EXPECT_EQ(moods({{"a"}, {"x", "y", "z"}, 3}), "+---");
    EXPECT_EQ(moods({{"a", "b", "c"}, {}, 1}), "+");
}

TEST_F(AfterTheMatchTest, AFailedSaveIsReportedAndStillEndsTheMatch)
{
    // Set beforehand, so that the last check can show it being cleared although the save failed.
    LeftMatchMark::Set(true);
    files->FailAfter(0);
    EXPECT_FALSE(MatchDay::Close());
    EXPECT_FALSE(LeftMatchMark::IsSet());
}

} // namespace
