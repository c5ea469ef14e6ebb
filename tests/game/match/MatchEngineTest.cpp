/*
 * Plays matches through MatchEngine and checks scores, line-ups, bans, mail, the clock,
 * shoot-outs, substitutions and the career record against what the world holds afterwards. Between
 * makes a fixture between two healed squads, which is then either simulated in one call by
 * QuickSimFixture or prepared by KickOffLive and moved on with PlayTicks and SkipToEnd. A Referee
 * connects to the engine's events before play starts and checks the sides while the match runs.
 * Much depends on chance, so several tests repeat matches until the wanted event turns up, and
 * must clear what the last attempt left behind.
 */
#include "game/match/MatchEngine.h"

#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Utils.h"
#include "game/match/BenchMemo.h"
#include "game/match/MatchSquad.h"
#include "game/messages/mail/Mail.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/SquadController.h"
#include "support/WorldTest.h"

namespace {

using Card = MatchEngine::Card;

class Matches : public WorldTest {
protected:
    /// A Saturday of the season, when squads are fit and matches are played, rather than the world's first day.
    Matches() { DateManager::SetDate(Date(2022, 10, 15)); }

    /// A match outside the fixture list between two rested squads. A super cup needs a winner and changes no table.
    static Fixture Between(Club& home, Club& away, const char* compID = "ES")
    {
        // Both squads are healed for each fixture, so an injury or ban found after a match came
        // from that match. It also wipes bans a test wants to keep, which must be put back after
        // this call.
        for (const Club* club : {&home, &away}) {
            for (Player* player : club->Squad().GetPlayers()) {
                player->_fitness = 100;
                player->_injuryIndex = -1;
                player->_banDuration = 0;
            }
        }
        Fixture fixture;
        fixture._compID = compID;
        fixture._fixtureType = CompetitionManager::GetCompetitionType(compID);
        fixture._matchDate = Today();
        fixture._homeTeamID = home._clubID;
        fixture._awayTeamID = away._clubID;
        // Comes after the ids are filled in: KickOffLive reads the fixture's club pointers, and
        // only the ids are set here.
        fixture.Initialise();
        return fixture;
    }

    // Brings a match to its first moment without playing any of it. Both sides pick their squads
    // first, then the engine prepares the fixture and starts it; the fixture must outlive the
    // match, as the engine writes the result into it.
    static void KickOffLive(MatchEngine& engine, Fixture& fixture)
    {
        for (const Club* club : {fixture._homeTeam, fixture._awayTeam})
            club->Squad().AutoSelectSquad(SelectionPreference::Default);
        engine.PrepFixture(fixture);
        engine.StartMatch();
    }

    // Each call hands the engine one whole unit of time, which moves the clock by one six-second
    // step when nothing holds it: ten ticks from kick-off give 60 seconds.
    static void PlayTicks(MatchEngine& engine, int ticks)
    {
        while (ticks-- > 0)
            engine.Update(1);
    }

    Club& strong = ClubIn(Country::England, 1, 2);
    Club& weak = ClubIn(Country::England, 2, 12);
};

/// Follows a match through its events and checks what must hold in every one.
struct Referee {
    // The handlers hold this object's address, so a Referee must stay where it was built while it
    // listens. The expectations inside them run in the middle of the engine's own work, at the
    // moment each event is raised.
    explicit Referee(MatchEngine& watched) : engine(watched)
    {
        // The side on the ball must still be the scorer's when the event is raised, as the goal is
        // counted for that side. Shoot-out goals have to arrive here too, since the totals are
        // later compared with scores that include penalties.
        listening[0] = engine.GoalScored_Event.Connect([this](Player& scorer, ShotType) {
            EXPECT_TRUE(Contains(engine.GetTeam(engine.GetTeamOnBall()).activePlayers, &scorer));
            ++goals[engine.GetTeamOnBall()];
        });
        // Only a straight red or a second yellow puts a player on the list. The line-ups are
        // checked at once, so he must already be off the pitch when the event is raised.
        listening[1] = engine.FoulEvent.Connect([this](bool, Card card, Player& fouler, Player&) {
            if (card == Card::StraightRed || card == Card::SecondYellow)
                sentOff.push_back(&fouler);
            CheckLineUps();
        });
        // Nobody may return after being taken off. The list covers one match, so a Referee kept
        // for several needs it cleared in between, or a player rightly used in the next match
        // would fail here.
        listening[2] = engine.SubstitutionEvent.Connect([this](Club&, Player& on, Player& off) {
            EXPECT_FALSE(Contains(takenOff, &on));
            takenOff.push_back(&off);
            CheckLineUps();
        });
        listening[3] = engine.MatchEnded_Event.Connect([this] { CheckTiring(); });
    }

    /// Everyone on the pitch at the end has tired from a full fitness, and his stat modifier follows his fitness; a
    /// player injured, or brought on for one in the last minutes, may not have tired since.
    void CheckTiring() const
    {
        for (int side : {0, 1}) {
            for (const Player* player : engine.GetTeam(side).activePlayers) {
                // Slots can be empty after a dismissal. With the end at 5400 seconds, a player who
                // came on at 5300 is passed over and one who came on at 5200 is checked.
                if (!player || player->IsInjured() || player->_lastClubMatchStartTime > engine.GetMatchTime() - 120)
                    continue;
                EXPECT_LT(player->_fitness, 100) << player->_playerName;
                EXPECT_EQ(player->_statModifier, player->StatModifierFor(player->_fitness)) << player->_playerName;
            }
        }
    }

    // Checks both sides as they stand now: substitutions within the limit, no dismissed player on
    // the pitch, and each player knowing his own slot. The filled slots must come first without a
    // gap, so with ten men slots 0 to 9 are all taken.
    void CheckLineUps() const
    {
        for (int side : {0, 1}) {
            const MatchSquad& squad = engine.GetTeam(side);
            EXPECT_LE(squad.stats._subsMade, engine.GetSubCount());
            for (int slot = 0; slot < squad.PlayersOnPitch(); ++slot) {
                // A failed assertion leaves only this function, not the test. It stops the lines
                // below from reading through a null player.
                ASSERT_NE(squad.activePlayers[slot], nullptr);
                EXPECT_FALSE(Contains(sentOff, squad.activePlayers[slot]));
                EXPECT_EQ(squad.activePlayers[slot]->GetLastActiveIndex(), slot);
            }
        }
    }

    MatchEngine& engine;
    Connection listening[4];
    int goals[2] = {};
    std::vector<Player*> sentOff;
    std::vector<Player*> takenOff;
};

} // namespace

// One engine plays the whole run, so this also shows that nothing of one match leaks into the
// next. The loop ends at the first failure, and the seed in the message names the match.
TEST_F(Matches, ThousandsOfMatchesKeepTheLawsAndFavourTheStrongerSide)
{
    constexpr int kMatches = 2000;
    MatchEngine engine;
    int strongWins = 0;
    int shootOuts = 0;
    int dismissals = 0;
    int injuries = 0;
    for (int i = 0; i < kMatches && !HasFailure(); ++i) {
        Random::Seed(i);
        // The sides swap grounds every match, so playing at home cannot explain the stronger
        // side's wins.
        Fixture fixture = i % 2 ? Between(strong, weak) : Between(weak, strong);
        Referee referee(engine);
        engine.QuickSimFixture(fixture);

        referee.CheckLineUps();
        EXPECT_EQ(fixture._homeScore, referee.goals[0]) << "seed " << i;
        EXPECT_EQ(fixture._awayScore, referee.goals[1]) << "seed " << i;
        // The final score includes shoot-out goals while the team's goal count does not: a 1-1
        // match won 4-3 on penalties ends 5-4, with one goal in the home statistics.
        EXPECT_EQ(fixture._homeScore, fixture.homeTeamStats->_goals + fixture._homePenalties) << "seed " << i;
        EXPECT_NE(fixture._homeScore, fixture._awayScore) << "seed " << i;
        for (const Player* player : referee.sentOff)
            EXPECT_TRUE(player->IsSuspended()) << "seed " << i;
        strongWins += fixture.GetWinner() == &strong;
        shootOuts += fixture.WentToPenalties();
        dismissals += Count(referee.sentOff);
        for (const Club* club : {&strong, &weak})
            injuries += CountIf(club->Squad().GetPlayers(), &Player::IsInjured);
    }
    // More than 1200 of the 2000 matches. Every one has a winner, so draws do not lower the share.
    EXPECT_GT(strongWins, kMatches * 6 / 10);
    // Fit squads on a day of the season: a match leaves a player injured now and then, not half a team.
    EXPECT_LT(injuries, kMatches);
    // Without at least one shoot-out and one dismissal, the checks on penalties and bans above
    // would have passed without testing anything.
    EXPECT_GT(shootOuts, 0);
    EXPECT_GT(dismissals, 0);
}

TEST_F(Matches, ARedCardInAFriendlyBansForTheNextCompetitiveMatch)
{
    MatchEngine engine;
    Referee referee(engine);
    // Friendlies are replayed until somebody of either side is sent off. The list of players taken
    // off is cleared each time because the same Referee watches them all.
    while (referee.sentOff.empty()) {
        Fixture fixture = Between(strong, weak, "F");
        referee.takenOff.clear();
        engine.QuickSimFixture(fixture);
    }
    Player& culprit = *referee.sentOff.front();
    EXPECT_EQ(culprit.GetBanDuration(), 1);
    EXPECT_EQ(strong.GetGamesPlayed(), 0);

    // Another friendly does not serve it.
    const int banned = culprit.GetBanDuration();
    Fixture another = Between(strong, weak, "F");
    // Between has just set every ban to zero, so the ban read beforehand is restored. After the
    // match a smaller number would mean that the friendly had served it.
    culprit._banDuration = banned;
    culprit._lastClubMatchStartTime = -1;
    referee.sentOff.clear();
    referee.takenOff.clear();
    engine.QuickSimFixture(another);
    EXPECT_GE(culprit.GetBanDuration(), banned);
}

// The user hears of the ban that a red card brings him, in a friendly as in a competitive match: the mail names the
// matches he is left to miss, which for a friendly's is one, the next competitive match.
TEST_F(Matches, ARedCardForTheUsersSideIsMailedWithTheBanLeftToServe)
{
    TakeJob(ZEFUser::UserRole::Director, &strong);
    MatchEngine engine;
    Referee referee(engine);
    const auto ours = [this](const Player* p) { return p->GetClub() == &strong; };
    for (const char* compID : {"F", "ES"}) {
        // Mail from the friendly would otherwise still be there in the second round and could be
        // taken for the cup match's.
        MailManager::ClearMailOfType(MailType::PlayerSuspended);
        referee.sentOff.clear();
        // Cards for the opponents do not end the loop. The list is emptied before each match, so
        // when the loop ends it holds only the last match's dismissals and the culprit's ban is
        // still the one that match gave.
        while (std::ranges::none_of(referee.sentOff, ours)) {
            Fixture fixture = Between(strong, weak, compID);
            referee.sentOff.clear();
            referee.takenOff.clear();
            engine.QuickSimFixture(fixture);
        }
        const Player& culprit = **std::ranges::find_if(referee.sentOff, ours);
        const std::shared_ptr<Mail> mail = MailManager::GetMail(MailType::PlayerSuspended);
        ASSERT_TRUE(mail) << compID;
        EXPECT_EQ(mail->GetPlayer(), &culprit) << compID;
        EXPECT_EQ(mail->_value1, culprit.GetBanDuration()) << compID;
        EXPECT_GE(culprit.GetBanDuration(), 1) << compID;
    }
}

// Traces the clock by hand at normal speed, in steps of six seconds, through a pause, a delay,
// added time and the half-time break.
TEST_F(Matches, ALiveMatchKeepsTimeAndWaitsForPausesAndDelays)
{
    Fixture fixture = Between(strong, weak, "F");
    MatchEngine engine;
    engine.SetSpeed(MatchSpeed::Normal);
    KickOffLive(engine, fixture);
    EXPECT_EQ(engine.GetMatchTimeString(true), "1'");

    engine.Update(0.001f);
    engine.Update(0.05f);
    EXPECT_EQ(engine.GetMatchTime(), 6);
    engine.Update(0.05f);
    engine.Pause();
    engine.AddDelay(1.5f);
    // Neither the clock nor the delay may run while paused. The clock stands at 12; after
    // resuming, the first tick uses up 1 of the 1.5 delay and the second the rest and then steps,
    // giving 0:18. Had the delay run down during the pause, both ticks would step and give 0:24.
    PlayTicks(engine, 5);
    engine.Resume();
    PlayTicks(engine, 2);
    EXPECT_EQ(engine.GetMatchTimeString(false), "0:18");

    // From 18 seconds, 447 ticks reach 2700 and the other five fall in added time. The match time
    // stays at 2700 there, and only the string shows the extra minute.
    PlayTicks(engine, 452);
    EXPECT_EQ(engine.GetMatchTimeString(true), "45'+1");
    EXPECT_EQ(engine.GetMatchTime(), 2700);
    while (engine.GetCurrentHalf() == 1)
        PlayTicks(engine, 1);
    EXPECT_EQ(engine.GetMatchTimeString(false), "45:00");

    engine.SkipToEnd();
    EXPECT_TRUE(fixture._played);
    EXPECT_EQ(engine.GetMatchTime(), 5400);
}

TEST_F(Matches, ALiveShootOutStopsOnceItIsDecidedAndNeverRunsOutOfTakers)
{
    // Counts shoot-outs, not matches: one settled before penalties goes round again without adding
    // to the count.
    for (int shootOuts = 0; shootOuts < 4;) {
        Fixture fixture = Between(strong, ClubIn(Country::England, 1, 3));
        MatchEngine engine;
        std::vector<int> breaks;
        const Connection onBreak = engine.EndOfHalf_Event.Connect([&](int period) { breaks.push_back(period); });
        // Marks the whole home side as having taken a penalty just as the shoot-out opens, so the
        // engine finds no fresh taker and has to begin the round again.
        const Connection onShootOut = engine.PenaltyShootout_Event.Connect([&] {
            for (Player* player : engine.GetTeam(0).activePlayers)
                if (player)
                    player->_lastMatchStats._tookPenalty = true;
        });
        KickOffLive(engine, fixture);
        engine.SkipToEnd();
        if (!engine.IsShootOut())
            continue;

        ++shootOuts;
        EXPECT_THAT(breaks, testing::ElementsAre(1, 2, 3, 4));
        EXPECT_EQ(engine.GetMatchTime(), 7200);
        EXPECT_EQ(fixture._homeScore - fixture._homePenalties, fixture._awayScore - fixture._awayPenalties);
        // Stopping at the deciding kick bounds the margin. With five kicks each, 3-0 after three
        // is already out of reach, so a margin of four would mean that kicks were taken too late.
        EXPECT_THAT(std::abs(fixture._homePenalties - fixture._awayPenalties), testing::AnyOf(1, 2, 3));
        // Everyone was marked at the start, so a smaller count shows that the marks were cleared
        // and the takers counted afresh.
        EXPECT_LT(
            CountIf(engine.GetTeam(0).activePlayers, [](Player* p) { return p && p->_lastMatchStats._tookPenalty; }),
            engine.GetTeam(0).PlayersOnPitch());
    }
}

// A formation changed before kick-off holds the manager's own changes back for the rest of the squad's life.
TEST_F(Matches, TheUsersChangesTakeEffectAndHisPreMatchFormationStaysHis)
{
    Fixture fixture = Between(strong, weak, "F");
    MatchEngine engine;
    KickOffLive(engine, fixture);
    MatchSquad& squad = engine.GetTeam(0);
    squad.SetFormationAndUpdateGamePlan(squad.formation, true);
    PlayTicks(engine, 10);

    // Both references are taken before the swap, after which slot 9 holds the other man. The squad
    // is changed first and the engine told second.
    Player& off = *squad.activePlayers[9];
    Player& on = *squad.reserves.back();
    squad.SubstitutePlayer(9, on);
    engine.ManualSubstitution(strong, on, off);
    EXPECT_EQ(on.GetLastActiveIndex(), 9);
    EXPECT_EQ(on._lastClubMatchStartTime, 60);
    EXPECT_NE(squad.GetBestSub(on.GetLastActivePosition()), &off);

    engine.SkipToEnd();
    EXPECT_TRUE(squad.planAlteredPreMatch);
}

TEST_F(Matches, WalkingOutWhileBehindLeavesAMarkAndTheReplayIsLost)
{
    TakeJob(UserRole::Director, &weak);
    for (bool behind = false; !behind;) {
        // An engine dropped in an earlier attempt may have left the mark, so it is cleared before
        // each try.
        LeftMatchMark::Set(false);
        Fixture fixture = Between(strong, weak);
        MatchEngine engine;
        KickOffLive(engine, fixture);
        PlayTicks(engine, 400);
        // The user's side is away, so he is behind when the home score is higher. At six seconds a
        // tick, 400 ticks reach minute 40 at most, and the engine is destroyed at the end of this
        // pass with the match unfinished.
        behind = engine.GetHomeScore() > engine.GetAwayScore();
    }
    EXPECT_TRUE(LeftMatchMark::IsSet());

    // Ten replays, because a single defeat could be chance. The second argument makes the user's
    // side lose, and without scoring.
    for (int i = 0; i < 10; ++i) {
        Fixture fixture = Between(weak, ClubIn(Country::England, 7));
        MatchEngine().QuickSimFixture(fixture, true);
        EXPECT_EQ(fixture._homeScore, 0);
        EXPECT_GE(fixture._awayScore, 1);
    }
}

// A friendly leaves the career record alone, so the profile's line names the games it does count.
TEST_F(Matches, TheCareerRecordCountsCompetitiveGamesOnlyAndSaysSo)
{
    TakeJob(UserRole::Director, &weak);
    Fixture friendly = Between(weak, strong, "F");
    MatchEngine().QuickSimFixture(friendly);
    EXPECT_TRUE(friendly._played);
    EXPECT_EQ(User()._currentClubRecords._played, 0);

    Fixture cup = Between(weak, strong);
    MatchEngine().QuickSimFixture(cup);
    EXPECT_EQ(User()._currentClubRecords._played, 1);
    // A search that may only match at position 0 tests how the string begins. The count of 1 also
    // shows the friendly played first was left out.
    EXPECT_EQ(Utils::GetRecordAsString(&User()._currentClubRecords).rfind("Competitive games: P 1  ", 0), 0u)
        << Utils::GetRecordAsString(&User()._currentClubRecords);
}

TEST_F(Matches, DomesticMatchesAbroadAreDrawnAndStillCountTheirGoals)
{
    TakeJob();
    MatchEngine engine;
    EXPECT_TRUE(engine.QuickSimFixture(*FixtureManager::GetAllFixturesForCompetition("E_1").front()));

    int goals = 0;
    // Only the first round is used, so a club's season totals are those of this one match and can
    // be compared with its score.
    for (Fixture* fixture : Filter(FixtureManager::GetAllFixturesForCompetition("S_1"),
                                   [](const Fixture* match) { return match->_round == 1; })) {
        EXPECT_FALSE(engine.QuickSimFixture(*fixture));
        EXPECT_EQ(fixture->_homeTeam->_seasonStats.GoalsIn("S_1"), fixture->_homeScore);
        EXPECT_EQ(fixture->_awayTeam->GetLeagueInfo().goalsFor, fixture->_awayScore);
        int credited = 0;
        for (const Player* player : fixture->_homeTeam->Squad().GetPlayers())
            credited += player->_seasonStats._leagueGoals;
        // Not every goal need be credited to a scorer, but no more may be credited than were
        // scored.
        EXPECT_LE(credited, fixture->_homeScore);
        goals += credited;
    }
    EXPECT_GT(goals, 0);
}

TEST_F(Matches, TheUsersWealthWeighsOnHisSideAndStaffCannotLiftItWithoutLimit)
{
    MatchSquad& squad = TakeJob().Squad().GetMatchDaySquad();
    MyClub()->Squad().AutoSelectSquad(SelectionPreference::Default);
    // Zeroing the field first makes each call work the value out from the coins just set. The
    // field is read instead of the returned value, which is capped and could hide the difference.
    const auto modifierWith = [&](int coins) {
        User()._coins = coins;
        squad.staffMod = 0;
        squad.GetStaffMod();
        return squad.staffMod;
    };
    EXPECT_NEAR(modifierWith(0) - modifierWith(500'000), 0.006f, 1e-5f);
    // One coin over 500,000 triples the loss, from 0.006 to 0.018, so the limit itself still
    // belongs to the lower band.
    EXPECT_NEAR(modifierWith(0) - modifierWith(500'001), 0.018f, 1e-5f);
    squad.staffMod = 1.08f;
    EXPECT_EQ(squad.GetStaffMod(), 1.03f);
}

// The bench remembered between looks answers as a fresh look would, after changes, players taken off and players
// brought on, and leaves a bench with a hole in it to the squad.
TEST_F(Matches, TheRememberedBenchAnswersAsAFreshLookWould)
{
    MatchSquad squad;
    for (Player* player : strong.Squad().GetPlayers()) {
        player->ClearLastMatchStats();
        squad.reserves.push_back(player);
    }
    ASSERT_GE(squad.reserves.size(), 4u);
    BenchMemo memo;
    // See has to take in the bench before BestSub is asked. Each position is asked twice, so that
    // a remembered answer is compared with the squad's as well as a newly found one.
    const auto agrees = [&] {
        if (!memo.See(squad))
            return false;
        for (const PlayingPosition position : {PlayingPosition::CB, PlayingPosition::CM, PlayingPosition::CF})
            for (int look = 0; look < 2; ++look)
                if (memo.BestSub(squad, position) != squad.GetBestSub(position))
                    return false;
        return true;
    };
    EXPECT_TRUE(agrees());
    Player* best = squad.GetBestSub(PlayingPosition::CM).first;
    // An end time marks him as already taken off. He stays in the reserves, so the memo must
    // notice the change in the player and not only in the list.
    best->_lastMatchStats._endTime = 600;
    EXPECT_TRUE(agrees());
    EXPECT_NE(memo.BestSub(squad, PlayingPosition::CM).first, best);
    Player* next = squad.GetBestSub(PlayingPosition::CF).first;
    Remove(squad.reserves, next);
    EXPECT_TRUE(agrees());
    EXPECT_NE(memo.BestSub(squad, PlayingPosition::CF).first, next);
    squad.reserves.push_back(nullptr);
    EXPECT_FALSE(memo.See(squad));
}

TEST_F(Matches, AKeeperWhoGoesOffIsReplacedByTheKeeperOnTheBench)
{
    const auto isKeeper = [](const Player* player) { return player->_position == PlayingPosition::GK; };
    int keepersReplaced = 0;
    for (int match = 0; match < 60; ++match) {
        Fixture fixture = Between(strong, weak, "F");
        MatchEngine engine;
        KickOffLive(engine, fixture);
        MatchSquad& squad = engine.GetTeam(0);
        if (std::ranges::none_of(squad.reserves, isKeeper)) {
            // The club's second keeper sits on the bench in place of its last substitute.
            const auto& roster = strong.Squad().GetPlayers();
            auto spare = std::ranges::find_if(roster, [&](Player* player) {
                return isKeeper(player) && player != squad.activePlayers[0] && !Contains(squad.reserves, player);
            });
            // Statistics from an earlier match could still say that he was taken off, which would
            // keep him from being chosen.
            ASSERT_NE(spare, roster.end());
            (*spare)->ClearLastMatchStats();
            squad.reserves.back() = *spare;
        }
        Player& keeper = *squad.activePlayers[0];
        ASSERT_TRUE(isKeeper(&keeper));
        Player* cameOn = nullptr;
        Connection watch = engine.SubstitutionEvent.Connect([&](Club&, Player& on, Player& off) {
            if (&off == &keeper)
                cameOn = &on;
        });
        // Half the keepers are hurt early; the rest tire as the match goes.
        PlayTicks(engine, 10);
        if (match % 2 == 0)
            keeper.InjurePlayer(0);
        engine.SkipToEnd();
        // The first change the side makes is for its hurt keeper.
        if (match % 2 == 0 && squad.stats._subsMade > 0) {
            EXPECT_NE(cameOn, nullptr) << "an injured keeper stayed on with a keeper on the bench";
        }
        if (cameOn) {
            ++keepersReplaced;
            EXPECT_TRUE(isKeeper(cameOn)) << cameOn->_playerName << " went in goal for " << keeper._playerName;
            EXPECT_EQ(squad.activePlayers[0], cameOn);
            EXPECT_TRUE(squad.placedByTheEngine[0]);
        }
    }
    // Thirty of the sixty matches have a hurt keeper, so at least twenty replacements show that
    // the checks above were really reached.
    EXPECT_GE(keepersReplaced, 20);
}
