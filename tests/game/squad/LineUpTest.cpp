/*
 * Tests of how a club picks its eighteen for a match and of what the match then does to those
 * players. AutoSelectSquad fills matchSquad with eleven starters and seven reserves and leaves the
 * other available players in backupPlayers. StoreMatchLineup records that choice in
 * lastStartingEleven and lastStartingSubs, from which PostMatchUpdate works out sharpness,
 * appearances and bans, so the three calls must come in that order. The under-23 side has its own
 * pair of calls, GetU23MatchDaySquad and StoreU23MatchLineup.
 */
#include "game/core/Fixture.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadTest.h"
#include "game/squad/YouthManager.h"

#include <set>

namespace {

using enum PlayingPosition;
using testing::ElementsAre;
using LineUp = SquadTest;

// Ninety minutes in seconds, the unit of the start and end times set on players below.
constexpr int kFullTime = 5'400;

// Starters come first and reserves after them, both in squad order. Callers lean on this: element
// 0 is the goalkeeper's place, and comparing two results compares places as well as names.
std::vector<Player*> Named(const MatchSquad& squad)
{
    std::vector<Player*> players(squad.activePlayers.begin(), squad.activePlayers.end());
    players.insert(players.end(), squad.reserves.begin(), squad.reserves.end());
    return players;
}

TEST_F(LineUp, EveryClubNamesEighteenDifferentAvailablePlayersOfItsOwn)
{
    // Moves on by one for each club, so policy % 5 hands out the preferences 0 to 4 in turn and
    // starts again at 0 with the sixth club.
    int policy = 0;
    for (Club* club : AllClubs()) {
        SquadController& squad = club->Squad();
        // Bans players 0, 7, 14 and so on, so that a choice which ignored availability would fail
        // below.
        for (std::size_t i = 0; i < squad.allPlayers.size(); i += 7)
            squad.allPlayers[i]->_banDuration = 1;
        squad.AutoSelectSquad(static_cast<SelectionPreference>(policy++ % 5));

        const std::vector<Player*> named = Named(*squad.matchSquad);
        // A set drops repeats, so 18 entries mean that nobody fills two places. A single null
        // would still count as one entry; the next loop catches it.
        ASSERT_EQ(std::set(named.begin(), named.end()).size(), 18u) << club->_clubName;
        for (const Player* player : named)
            ASSERT_TRUE(player && player->GetClub() == club && IsAvailable(*player)) << club->_clubName;
        ASSERT_EQ(named[0]->_position, GK);
        // Nobody may get lost: with 25 available, 18 are named and 7 must be in backupPlayers. The
        // count is taken after the choice, because a short club gains players through it.
        ASSERT_EQ(18 + std::ssize(squad.backupPlayers), squad.GetAvailablePlayerCount());
    }
}

// Chooses twice for each sampled club, the second time from a pool padded beyond 64, and takes the
// first result as the answer for the second. Whatever the first choice alters has to be put back
// in between.
TEST_F(LineUp, APoolTooLargeForItsBitsIsPickedAlike)
{
    int compared = 0;
    for (std::size_t index = 0; index < AllClubs().size(); index += 9) {
        Club& club = *AllClubs()[index];
        SquadController& squad = club.Squad();
        // Choosing for a club below eighteen would add players to it, and the two choices would no
        // longer start from the same roster.
        if (squad.GetAvailablePlayerCount() < SquadController::kMatchDaySquadSize)
            continue;
        // Some play out of their usual positions, so that gaps are filled and rivals come from other positions; some
        // are in form, and some are the twins of the one before them, whom they tie with.
        for (std::size_t i = 1; i < squad.allPlayers.size(); ++i) {
            Player& player = *squad.allPlayers[i];
            if (player._position == GK)
                continue;
            // Entry 0 of the table is never drawn, because the remainder is 0 to 12 and one is
            // added. With i = 3 and index = 0, 15 % 13 is 2 and entry 3 is used.
            if (i % 3 == 0)
                player._position = kPlayingPositions[1 + (i * 5 + index) % 13];
            // Gives ratings from 400 to 949; player 5, for example, gets 400 + 265 = 665.
            if (i % 4 == 1)
                player._matchRating[0] = 400 + static_cast<int>(i * 53 % 550);
            // The loop runs upwards, so the player before already has his new position and rating
            // when they are copied. At i = 12 the i % 3 branch applies too, and the twin's
            // position wins because it is written last.
            if (const Player& before = *squad.allPlayers[i - 1]; i % 5 == 2 && before._position != GK) {
                player._position = before._position;
                // The left tuple holds references, so the assignment writes straight into the
                // player's fields. Both lists must name the fields in the same order, or a value
                // would land in the wrong one.
                std::tie(player._defending, player._midfielding, player._attacking, player._finishing, player._crossing,
                         player._pace, player._dominantFoot, player._fitness, player._matchSharpness, player._morale,
                         player._matchRating) =
                    std::tie(before._defending, before._midfielding, before._attacking, before._finishing,
                             before._crossing, before._pace, before._dominantFoot, before._fitness,
                             before._matchSharpness, before._morale, before._matchRating);
            }
        }
        // A choice brings each player's fitness up to the day, which before the first day of training wears it down.
        std::vector<std::pair<float, float>> condition;
        // Kept by index, so the loop that restores it relies on the choice leaving the order of
        // allPlayers alone. It also has to run before the extra keepers are added.
        for (const Player* player : squad.allPlayers)
            condition.emplace_back(player->_fitness, player->_matchSharpness);
        squad.AutoSelectSquad(SelectionPreference::Default);
        const std::vector<Player*> named = Named(*squad.matchSquad);
        const FormationID formation = squad.matchSquad->formation;

        for (std::size_t i = 0; i < condition.size(); ++i)
            std::tie(squad.allPlayers[i]->_fitness, squad.allPlayers[i]->_matchSharpness) = condition[i];
        // Keepers with no goalkeeping, who could stand in anywhere but would never displace anybody, until the
        // outfield has more than 64 to choose from.
        while (squad.GetAvailablePlayerCount() <= 65)
            Add(club, GK, 0)._matchSharpness = 100;
        // The padding stops at 66 available players, two more than 64 bits can stand for.
        squad.AutoSelectSquad(SelectionPreference::Default);
        ASSERT_EQ(Named(*squad.matchSquad), named) << club._clubName;
        ASSERT_EQ(squad.matchSquad->formation, formation) << club._clubName;
        ++compared;
    }
    // Guards against a run that skips nearly every club and so proves nothing. At a step of nine,
    // 21 comparisons take at least 181 clubs.
    EXPECT_GT(compared, 20);
}

TEST_F(LineUp, BestNaturalPlayersStartAndTheBenchCoversEveryLine)
{
    PlainRoster(rival);
    Player& star = Add(rival, CF, 90);
    rival.Squad().matchSquad->staffMod = 0.5f;
    rival.Squad().AutoSelectSquad(SelectionPreference::Default);

    const MatchSquad& squad = *rival.Squad().matchSquad;
    EXPECT_THAT(squad.activePlayers, testing::Contains(&star));
    std::vector<PlayerRole> bench;
    for (const Player* reserve : squad.reserves)
        bench.push_back(reserve->GetRole());
    using enum PlayerRole;
    // The order counts: goalkeeper, two defenders, two midfielders, a forward, and a last place
    // that may go to any role.
    EXPECT_THAT(bench, ElementsAre(GoalKeeper, Defender, Defender, Midfielder, Midfielder, Forward, testing::_));
    // The modifier worked out at the squad's first use stands until the world is loaded again.
    EXPECT_EQ(squad.staffMod, 0.5f);
}

TEST_F(LineUp, PolicyDecidesBetweenEqualGoalkeepers)
{
    const std::vector<Player*>& roster = PlainRoster(ours);
    Player& tired = *roster[0];
    Player& rested = Add(ours, GK);
    tired._fitness = 60;
    tired._matchSharpness = 20;
    rested._matchSharpness = 90;
    tired._goalkeeping = 75; // Makes up for what his poor condition takes off his skill.

    ours.Squad().AutoSelectSquad(SelectionPreference::RaiseSharpness);
    EXPECT_EQ(ours.Squad().matchSquad->activePlayers[0], &tired);
    // With equal skill again, condition is what separates the two: sharpness 20 against 90.
    tired._goalkeeping = kRating;
    ours.Squad().AutoSelectSquad(SelectionPreference::RestPlayers);
    EXPECT_EQ(ours.Squad().matchSquad->activePlayers[0], &rested);
}

TEST_F(LineUp, ManagerSwitchesFormationOnlyWhenItFitsThePlayersBetter)
{
    Staff& manager = *rival.GetManager();
    manager._preferredFormation = FormationID::Preset_442;
    const FormationID secondary = manager.GetSecondaryFormation();
    // Bound once and read after each later choice, so it relies on AutoSelectSquad updating the
    // club's match squad in place.
    MatchSquad& squad = *rival.Squad().matchSquad;
    // Signs one player for each role and fills up to 18 with goalkeepers rated 40. With fewer than
    // 18, the choice would bring in players of its own and blur the comparison.
    const auto signFor = [&](const std::vector<PlayingPosition>& roles) {
        EmptyRoster(rival);
        for (const PlayingPosition role : roles)
            Add(rival, role);
        while (rival.Squad().GetPlayerCount() < 18)
            Add(rival, GK, 40);
    };

    // A roster of goalkeepers suits neither formation, and on a tie the preferred one stays.
    signFor({GK});
    rival.Squad().AutoSelectSquad(SelectionPreference::Default);
    EXPECT_EQ(squad.formation, FormationID::Preset_442) << "the other formation is no better";

    std::vector<PlayingPosition> suited = FirstStringRoles(secondary);
    std::erase_if(suited, [](PlayingPosition role) { return role == LB || role == RB || role == CB; });
    signFor(suited);
    rival.Squad().AutoSelectSquad(SelectionPreference::Default);
    EXPECT_EQ(squad.formation, secondary);

    squad.formation = FormationID::Preset_541;
    // False withholds the right to change formation, which the calls above exercise by leaving the
    // argument out.
    rival.Squad().AutoSelectSquad(SelectionPreference::Default, false);
    EXPECT_EQ(squad.formation, FormationID::Preset_541) << "the user's own choice stands";
}

TEST_F(LineUp, ShortSquadsAreMadeUpToEighteenWithAGoalkeeper)
{
    for (Club* club : {&ours, &rival})
        for (Player* player : PlainRoster(*club))
            player->_onInternationalDuty = player->_position == GK || player->_position == LB;
    // Taken before the choice, because promotion removes him from the scholars.
    const Player* firstScholar = YouthManager::secondYearScholars[0];
    // As midfielders the scholars can fill the outfield places but not the one in goal.
    for (Player* scholar : YouthManager::GetScholars())
        scholar->_position = CM;

    ours.Squad().AutoSelectSquad(SelectionPreference::Default);
    rival.Squad().AutoSelectSquad(SelectionPreference::Default);

    // Sixteen were available: two outfield players join, and then a goalkeeper.
    for (const Club* club : {&ours, &rival}) {
        EXPECT_EQ(club->Squad().GetPlayerCount(), 20 + 2 + 1);
        EXPECT_EQ(club->Squad().matchSquad->activePlayers[0], club->Squad().allPlayers.back());
    }
    EXPECT_EQ(firstScholar->GetClub(), &ours);
    // The academy falls from 16 to 14, so it supplied just the two outfield players of ours. The
    // goalkeeper and the rival's recruits came from elsewhere.
    EXPECT_EQ(YouthManager::GetNumYouthPlayers(), 14);
    EXPECT_EQ(MailManager::GetNumMailsForPlayer(MailType::YouthPlayerPromoted, *firstScholar), 1);
}

TEST_F(LineUp, MinutesOnThePitchDecideSharpness)
{
    PlainRoster(rival);
    SquadController& squad = rival.Squad();
    squad.AutoSelectSquad(SelectionPreference::Default);
    squad.StoreMatchLineup();
    // Set after the choice, which can itself change a player's condition.
    for (Player* player : squad.allPlayers)
        player->_matchSharpness = 50;
    // One starter goes off and one reserve comes on after an hour, which gives them 60 and 30
    // minutes.
    squad.lastStartingEleven[1]->_lastMatchStats._endTime = 3'600;
    squad.lastStartingSubs[1]->_lastClubMatchStartTime = 3'600;

    squad.PostMatchUpdate(false, false, true, kFullTime, nullptr);

    // The expected gains come to one point for 600 seconds: 5,400 give 9, 3,600 give 6 and the
    // last 1,800 give 3. Sitting unused on the bench costs 4.
    EXPECT_EQ(squad.lastStartingEleven[0]->_matchSharpness, 59);
    EXPECT_EQ(squad.lastStartingEleven[1]->_matchSharpness, 56);
    EXPECT_EQ(squad.lastStartingSubs[1]->_matchSharpness, 53);
    EXPECT_EQ(squad.lastStartingSubs[0]->_matchSharpness, 46) << "an unused reserve";
    EXPECT_EQ(squad.backupPlayers[0]->_matchSharpness, 50) << "left out altogether";
    EXPECT_EQ(squad.lastStartingSubs[1]->_seasonStats._matchesPlayed, 1);
    EXPECT_EQ(squad.lastStartingSubs[0]->_seasonStats._matchesPlayed, 0);
}

TEST_F(LineUp, EveryFifthBookingBringsABanThatOnlyLaterCompetitiveMatchesServe)
{
    PlainRoster(rival);
    SquadController& squad = rival.Squad();
    squad.AutoSelectSquad(SelectionPreference::Default);
    squad.StoreMatchLineup();
    // A copy of the pointers, because lastStartingEleven is stored again after each match.
    const std::vector<Player*> booked(squad.lastStartingEleven.begin(), squad.lastStartingEleven.begin() + 5);
    // One more booking takes these to 5, 6, 10, 15 and 20. The totals 5, 10 and 15 bring bans of
    // one, two and three matches; 6 and 20 bring none.
    const int yellowsBefore[] = {4, 5, 9, 14, 19};
    for (int i = 0; i < 5; ++i) {
        booked[i]->_seasonStats._yellowCards = yellowsBefore[i];
        booked[i]->_lastMatchStats._yellowCards = 1;
    }
    // The squad is not chosen again between matches, so the same eleven is stored each time,
    // banned or not.
    const auto bansAfter = [&](bool friendly) {
        squad.PostMatchUpdate(friendly, false, !friendly, kFullTime, nullptr);
        squad.StoreMatchLineup();
        std::vector<int> bans;
        for (const Player* player : booked)
            bans.push_back(player->_banDuration);
        return bans;
    };

    // The match that brings a ban does not serve any of it, and the friendly after it leaves the
    // bans as they were. The next competitive match takes one off each.
    EXPECT_THAT(bansAfter(false), ElementsAre(1, 0, 2, 3, 0));
    EXPECT_THAT(bansAfter(true), ElementsAre(1, 0, 2, 3, 0));
    EXPECT_THAT(bansAfter(false), ElementsAre(0, 0, 1, 2, 0));
}

TEST_F(LineUp, GoalsBreakATieForStarPlayerButOnlyAmongThoseWhoPlayed)
{
    PlainRoster(rival);
    SquadController& squad = rival.Squad();
    squad.AutoSelectSquad(SelectionPreference::Default);
    squad.StoreMatchLineup();
    Player& starter = *squad.lastStartingEleven[4];
    Player& substitute = *squad.lastStartingSubs[2];
    starter._matchRating[0] = substitute._matchRating[0] = 800;
    starter._lastMatchStats._assists = substitute._lastMatchStats._goals = 1;
    // The substitute's goal would win the tie, but without a start time he does not count as
    // having played.
    EXPECT_EQ(squad.GetLastMatchStarPlayer({}).player, &starter);

    substitute._lastClubMatchStartTime = 4'000;
    EXPECT_EQ(squad.GetLastMatchStarPlayer({}).player, &substitute);
    // A match rating of 800 is given as 8 points.
    EXPECT_EQ(squad.GetLastMatchStarPlayer({}).points, 8);
}

TEST_F(LineUp, Under23SidesAreFilledWithDummiesWhoStartEachMatchClean)
{
    // Handed to both clubs' calls, so that the second side can avoid the dummies of the first; 36
    // different players are expected at the end.
    std::vector<int> used;
    std::vector<Player*> everybody;
    for (Club* club : {&rival, &third}) {
        PlainRoster(*club);
        const MatchSquad& side = club->Squad().GetU23MatchDaySquad(true, &used);
        for (Player* player : Named(side)) {
            EXPECT_EQ(player->GetClub(), nullptr);
            // A mark from this match, which storing the line-up below has to wipe off again.
            player->_lastMatchStats._yellowCards = 1;
            everybody.push_back(player);
        }
        EXPECT_EQ(side.activePlayers[0]->_position, GK);
        club->Squad().StoreU23MatchLineup(side);
    }
    EXPECT_EQ(std::set(everybody.begin(), everybody.end()).size(), 36u);
    for (const Player* player : everybody)
        EXPECT_EQ(player->_lastMatchStats._yellowCards, 0);
}

TEST_F(LineUp, UsersReservesPlayForTheUnder23sOnlyWithHisLeave)
{
    PlainRoster(ours);
    ours.Squad().UpdateSquadStatuses(true);
    UserMsgData().FirstTeamPlayersApprovedForNextU23Match = false;
    EXPECT_EQ(ours.Squad().GetAllPlayersInU23Match(), YouthManager::GetScholars());
    UserMsgData().FirstTeamPlayersApprovedForNextU23Match = true;
    // The 16 scholars are joined by three players of the user's own squad.
    EXPECT_EQ(ours.Squad().GetAllPlayersInU23Match().size(), 16u + 3);
}

} // namespace
