/*
 * Plays parts of a live league match and checks what surrounds it: the user's changes to the
 * line-up, the commentary, the talk at half-time and the match figures. The fixture sets up and
 * starts a match, and the tests then move the engine on or send its events by hand. MatchChanges
 * collects moves as a draft that reaches the squad on Confirm(). Most lines of text are picked at
 * random, so the tests compare with every line allowed, or repeat the draw until all have turned
 * up.
 */
#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/live/Commentary.h"
#include "game/match/live/HalfTimeTalk.h"
#include "game/match/live/MatchChanges.h"
#include "game/match/live/MatchReport.h"
#include "game/squad/SquadController.h"
#include "support/WorldTest.h"
#include "text/Localization.h"

#include <set>

namespace {

using Verdict = MatchChanges::Verdict;
using Texts = std::vector<std::string>;

LineUpPlace Slot(int index)
{
    return {SelectionState::StartingEleven, index};
}

LineUpPlace Seat(int index)
{
    return {SelectionState::Substitute, index};
}

// Builds the expected texts from their keys, so that "CO_" with {1, 2} gives the texts CO_1 and
// CO_2 with the names filled in. The order of the numbers is kept and counts when whole lists are
// compared.
Texts Lines(const std::string& prefix, const std::vector<int>& numbers, const auto&... names)
{
    Texts lines;
    for (int number : numbers)
        lines.push_back(Localization::Format(prefix + std::to_string(number), names...));
    return lines;
}

/// The user's club at home in a league match that has just kicked off.
class LiveMatch : public WorldTest {
protected:
    LiveMatch()
    {
        fixture._homeTeamID = club._clubID;
        fixture._awayTeamID = ClubIn(Country::England, 4, 1)._clubID;
        fixture.Initialise();
        // Both sides need a chosen eleven before the engine prepares the fixture. The team
        // pointers used here are available after fixture.Initialise(), which has only the ids to
        // go by.
        for (const Club* side : {fixture._homeTeam, fixture._awayTeam})
            side->Squad().AutoSelectSquad(SelectionPreference::Default);
        engine.PrepFixture(fixture);
        engine.StartMatch();
    }

    // Members are initialised in the order of declaration, so the club has to come before the
    // squad that is taken from it.
    Club& club = TakeJob();
    MatchSquad& squad = club.Squad().GetMatchDaySquad();
    Fixture fixture{._compID = "E_4", ._matchDate = Today(), ._fixtureType = FixtureType::League};
    MatchEngine engine;
};

TEST_F(LiveMatch, ManagerJudgesChangesByHisPersonalityAndRemembersTheLastOnes)
{
    MatchChanges changes(engine, club);
    squad.manager->_personality = 5;
    // Two substitutes changing seats alters nothing on the pitch, so there is nothing to judge.
    changes.SwitchMarkers(Seat(0), Seat(1));
    EXPECT_EQ(changes.GetVerdict(), Verdict::NoChanges);
    // The moves add up within one draft. Each substitution costs 3, and the totals of 3, 6 and 9
    // take this manager from agreement to refusal.
    for (const auto& [slot, verdict] :
         {std::pair{1, Verdict::CanAgree}, {2, Verdict::NotHappy}, {3, Verdict::Refused}}) {
        changes.SwitchMarkers(Slot(slot), Seat(slot));
        EXPECT_EQ(changes.GetCost(), 3 * slot);
        EXPECT_EQ(changes.GetVerdict(), verdict);
    }

    const auto eleven = squad.activePlayers;
    // Adding 1 and taking the remainder by 3 gives a different mentality whatever the old one was,
    // and std::exchange keeps the old one for the comparison.
    const Mentality mentality = std::exchange(squad.mentality, static_cast<Mentality>((int(squad.mentality) + 1) % 3));
    // Confirm() returns true although the manager refuses: the squad goes back to its former
    // state, mentality included, and no cost is recorded.
    EXPECT_TRUE(changes.Confirm());
    EXPECT_EQ(squad.activePlayers, eleven);
    EXPECT_EQ(squad.mentality, mentality);
    EXPECT_EQ(engine.GetMeddlingCost(), 0);

    changes.SwitchMarkers(Slot(1), Seat(1));
    changes.SwitchMarkers(Slot(2), Seat(2));
    changes.Confirm();
    EXPECT_EQ(engine.GetMeddlingCost(), 6);
    // Two of the three substitutions are used up, and the 6 points they cost stay on the manager's
    // mind.
    EXPECT_EQ(changes.GetChangesRemaining(), 1);
    EXPECT_FALSE(changes.SwitchMarkers(Slot(3), Seat(1))) << "he has been taken off";
    // One substitution costs 3 and was agreed to before, but with the 6 from earlier it makes 9.
    changes.SwitchMarkers(Slot(3), Seat(3));
    EXPECT_EQ(changes.GetVerdict(), Verdict::Refused);
    changes.SwitchMarkers(Slot(4), Seat(4));
    EXPECT_FALSE(changes.Confirm()) << "a fourth substitution";
}

TEST_F(LiveMatch, PendingSubstitutionsAreTheNetResultOfTheMoves)
{
    using Pairs = std::vector<MatchChanges::Substitution>;
    MatchChanges changes(engine, club);
    const LineUp start = changes.GetLineUp();
    changes.SwitchMarkers(Slot(1), Seat(1));
    changes.SwitchMarkers(Seat(2), Slot(1));
    // The first substitute came on and went off again within the draft, so only the starter and
    // the second substitute count.
    EXPECT_EQ(changes.GetSubstitutions(), (Pairs{{start.eleven[1], start.bench[2]}}));
    changes.SwitchMarkers(Slot(2), Seat(1));
    EXPECT_EQ(changes.GetSubstitutions(), (Pairs{{start.eleven[2], start.bench[2]}}));
    // The substitution costs 3, and the starter who came back in another slot costs 1 more.
    EXPECT_EQ(changes.GetCost(), 4);
    // This sends the last substitute back to the bench. The eleven are the same as at the start,
    // with two of them in each other's slots at 1 point each.
    changes.SwitchMarkers(Slot(1), Seat(1));
    EXPECT_EQ(changes.GetSubstitutions(), Pairs{});
    EXPECT_EQ(changes.GetCost(), 2) << "two starters have swapped slots";
}

TEST_F(LiveMatch, CancellingKeepsWhatWasConfirmedEarlierAndStyleWaitsForTheSecondHalf)
{
    MatchChanges changes(engine, club);
    squad.playStyle = PlayStyle::Direct;
    squad.SetFormationAndUpdateGamePlan(FormationID::Preset_334, false);
    // The formation takes effect at once, but the new style does not during the first half.
    changes.Confirm(PlayStyle::Counter);
    EXPECT_TRUE(squad.ignoreGamePlan);
    EXPECT_EQ(squad.playStyle, PlayStyle::Direct);

    // The state index stays at 1 for the first half, so this plays on until it is over.
    while (engine.GetStateIndex() == 1)
        engine.Update(1);
    // Open() starts a new draft from the squad as it is now, so cancelling goes back to the
    // confirmed 334 and not to the formation at kick-off.
    changes.Open();
    squad.SetFormationAndUpdateGamePlan(FormationID::Preset_541, false);
    changes.Cancel();
    EXPECT_EQ(squad.GetFormation(true), FormationID::Preset_334);
    changes.Confirm(PlayStyle::Counter);
    EXPECT_EQ(squad.playStyle, PlayStyle::Counter);
}

TEST_F(LiveMatch, CommentaryUnfoldsACornerAndHoldsAPlanRemarkForTheNextGap)
{
    Commentary commentary(engine, nullptr, 1);
    Texts heard;
    const Connection listener = commentary.LineChanged.Connect([&](const Commentary::Line& line) {
        // The line is also cleared between remarks, and those empty changes are not counted.
        if (!line.text.empty())
            heard.push_back(line.text);
    });
    engine.CornerTaken_Event(*squad.activePlayers[5]);
    engine.ShotMade_Event(*squad.activePlayers[9], false, ShotType::Corner, false);
    // Both remarks arrive while the corner is still being told. The later one replaces the
    // earlier, so "old plan" is never heard.
    commentary.AddGamePlanCommentary(club, "old plan");
    commentary.AddGamePlanCommentary(club, "new plan");
    // Each step is a quarter of a second. New lines come at steps 1, 3, 6 and 10: three for the
    // corner and its shot, then the plan once they are done.
    for (const int linesSoFar : {1, 1, 2, 2, 2, 3, 3, 3, 3, 4}) {
        commentary.Update(0.25f);
        ASSERT_EQ(Count(heard), linesSoFar);
    }
    EXPECT_TRUE(Contains(Lines("CO_", {1, 2, 3, 4, 5, 6, 7}, squad.activePlayers[5]->_playerName), heard[0]));
    EXPECT_EQ(heard[3], "new plan");

    // Skipping to the end must not bring out remarks from the minutes that were passed over.
    engine.SkipToEnd();
    commentary.Update(5);
    EXPECT_EQ(Count(heard), 4);
}

TEST_F(LiveMatch, EveryLineOfCommentaryGetsTheNamesThatItNeeds)
{
    using namespace CommentaryLines;
    RandomSource dice;
    const Player& one = *squad.activePlayers[1];
    const Player& other = *squad.activePlayers[2];
    // The remainders by 2, 3 and 5 go through all their combinations in 30 rounds, so 300 rounds
    // try each of them ten times with different dice.
    for (int round = 0; round < 300; ++round) {
        Texts said{Corner(one, dice),
                   Miss(dice),
                   Save(one, round % 2, dice),
                   Goal(one, dice),
                   Foul(round % 2, static_cast<MatchEngine::Card>(1 + round % 3), one, other, dice),
                   NewGamePlan(club, squad.manager, static_cast<GamePlan>(round % 5), round % 2, dice)};
        for (int type = 0; type <= int(ShotType::Rebound); ++type)
            said.push_back(Shot(static_cast<ShotType>(type), one, round % 2 ? &other : nullptr, dice));
        for (const std::string& line : said)
            ASSERT_TRUE(!line.empty() && line.find('{') == line.npos) << line;
    }
}

TEST(Commentary, LinesThatNameNoOneAreWrittenWithNoValues)
{
    const Localization::Texts english = Localization::TextsOf("en-GB");
    Localization::Texts marked = english;
    // Each text is replaced by a placeholder and its own number. Variant 5 then reads "Kim:5" if
    // the name was filled in and "{0}:5" if the text was used as written.
    for (const auto& [prefix, lines] : {std::pair{"GS_", 16}, {"KS_", 10}, {"SR_", 10}, {"FKS_", 11}})
        for (int variant = 1; variant <= lines; ++variant)
            marked[prefix + std::to_string(variant)] = "{0}:" + std::to_string(variant);
    for (int variant = 1; variant <= 21; ++variant)
        marked["HalfTimeDraw" + std::to_string(variant)] = "{0}";
    Localization::ReplaceTexts("en-GB", marked);

    Player keeper;
    keeper._playerName = "Kim";
    using namespace CommentaryLines;
    const auto named = [&keeper](auto say, int lines) {
        RandomSource dice;
        std::set<std::string> said;
        // A hundred draws for each line make it practically certain that every variant turns up,
        // which the count below requires.
        for (int round = 0; round < 100 * lines; ++round)
            said.insert(say(dice));
        std::vector<int> withName;
        for (const std::string& line : said)
            if (line.starts_with(keeper._playerName))
                withName.push_back(std::stoi(line.substr(line.find(':') + 1)));
        EXPECT_EQ(Count(said), lines);
        return withName;
    };
    // The set sorts its lines as text, so 10 and 15 come before 5 and 8.
    EXPECT_EQ(named([&](RandomSource& dice) { return Goal(keeper, dice); }, 16), (std::vector{10, 15, 5, 8}));
    EXPECT_EQ(named([&](RandomSource& dice) { return Save(keeper, false, dice); }, 10),
              (std::vector{1, 10, 2, 3, 4, 5}));
    EXPECT_EQ(named([&](RandomSource& dice) { return Save(keeper, true, dice); }, 10), (std::vector{2, 3}));
    EXPECT_EQ(named([&](RandomSource& dice) { return Shot(ShotType::Freekick, keeper, nullptr, dice); }, 11),
              (std::vector{1, 10, 11, 2, 4, 5, 6, 7, 8, 9}));
    // With no goals and no shots the talk is that of a draw. Its three lines keep their bare
    // placeholder, as no value is passed to them.
    EXPECT_EQ(HalfTimeTalk::ManagersLines({}, {}), Texts(3, "{0}"));

    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(LiveMatch, QuietRemarksComeAtTheirTimesAndPreferWhoIsOnTop)
{
    MatchSquad& visitors = engine.GetTeam(1);
    squad.stats._possession = 53;
    visitors.stats._possession = 47;
    EXPECT_EQ(Count(CommentaryLines::QuietRemarks(fixture, squad, visitors, {33, 32, 35})), 7);
    // The home side has more of the ball, but with 36 in the first third against 33 in the last,
    // the remarks turn to the visitors.
    const auto pinnedBack = CommentaryLines::QuietRemarks(fixture, squad, visitors, {36, 31, 33});
    ASSERT_EQ(Count(pinnedBack), 4);
    EXPECT_EQ(pinnedBack[0].club, fixture._awayTeam);

    Commentary commentary(engine, nullptr, 1);
    for (const auto& [tick, speaks] : {std::pair{380, false}, {440, true}, {445, false}, {560, false}, {650, true}}) {
        // Two seconds let the previous line run out, so a line found after the event can only come
        // from this tick.
        commentary.Update(1);
        commentary.Update(1);
        engine.QuietCommentaryEvent(fixture, squad, visitors, tick);
        EXPECT_EQ(!commentary.GetLine().text.empty(), speaks) << tick;
    }
}

TEST_F(LiveMatch, TeamTalkFollowsTheScoreTheShotsAndTheWeakestOutfielder)
{
    const auto talk = [](int lead, int onTarget, int offTarget, int against) {
        // Both sides start from 3 goals, so that a lead of -3 gives 0 and not a negative score.
        return HalfTimeTalk::ManagersLines(
            {._goals = 3 + lead, ._shotsOnTarget = onTarget, ._shotsOffTarget = offTarget},
            {._goals = 3, ._shotsOnTarget = against});
    };
    EXPECT_EQ(talk(1, 2, 5, 6), Lines("HalfTimeWin", {5, 6}));
    EXPECT_EQ(talk(3, 5, 0, 0), Lines("HalfTimeWin", {13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(talk(0, 0, 0, 4), Lines("HalfTimeDraw", {4, 5, 6}));
    EXPECT_EQ(talk(-1, 0, 2, 2), Lines("HalfTimeLose", {16, 17, 18, 13, 14, 15}));
    EXPECT_EQ(talk(-3, 0, 0, 5), Lines("HalfTimeLose", {1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // The goalkeeper is by far the worst in both fitness and rating, yet the general lines come
    // back: he is left out of the search for the weakest.
    for (Player* player : squad.activePlayers) {
        const bool keeper = player->_position == PlayingPosition::GK;
        player->_fitness = keeper ? 10 : 70;
        player->ForceSetMatchRating(keeper ? 100 : 600);
    }
    EXPECT_EQ(HalfTimeTalk::AssistantsLines(squad), Lines("AsstManagerGen", {1, 2}));
    EXPECT_EQ(HalfTimeTalk::SportsScientistsLines(squad), Lines("SportSFitness", {4}));
    Player& laggard = *squad.activePlayers[7];
    // A fitness of 69, one below the others, is enough for the scientists to name him.
    laggard._fitness = 69;
    laggard.ForceSetMatchRating(400);
    EXPECT_EQ(HalfTimeTalk::AssistantsLines(squad).back(), Lines("AsstManagerPer", {6}, laggard._playerName)[0]);
    EXPECT_EQ(HalfTimeTalk::SportsScientistsLines(squad), Lines("SportSFitness", {1, 2, 3}, laggard._playerName));
}

TEST(MatchFigures, SharesAreZeroUntilThereIsSomethingToShare)
{
    EXPECT_EQ(MatchReport::PossessionShare({}, {}), 0);
    // One part in eight is 12.5 per cent, cut to 12.
    EXPECT_EQ(MatchReport::PossessionShare({._possession = 1}, {._possession = 7}), 12);

    Territory territory;
    EXPECT_EQ(territory.GetThirdsPosessions(), Territory::Thirds{});
    territory.Sample(0, 9);
    territory.Sample(1, 18);
    territory.Sample(0, 10);
    // Two of three samples make 66 and one makes 33. Fractions are cut, so the shares may add up
    // to less than 100.
    EXPECT_EQ(territory.GetThirdsPosessions(), (Territory::Thirds{66, 33, 0}));
}

} // namespace
