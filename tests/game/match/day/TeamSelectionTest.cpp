/*
 * Builds a TeamSelection for a fixture and the club us, moves men between eleven, bench and
 * unpicked, and reads the outcome back from the squad, the line-up or CheckLineUp. Building one
 * already has effects: the kits that MatchKit reports are settled and a side is picked, so several
 * tests only construct it and look. Whose side is offered depends on the user's role, so the
 * dugout tests switch him to manager before building any selection. The final test steps through
 * league tables and needs no team sheet.
 */
#include "game/match/day/TeamSelection.h"

#include "MatchDayTest.h"
#include "base/Enums.h"
#include "game/calendar/DateManager.h"
#include "game/career/JobActions.h"
#include "game/career/ZEFUser.h"
#include "game/match/MatchKit.h"
#include "game/match/day/LeagueRota.h"

#include <set>

namespace {

using enum SelectionState;
using Refusal = TeamSelection::Refusal;
using TeamSelectionTest = MatchDayTest;

TEST_F(TeamSelectionTest, OnlyTheVisitorsChangeKitWhenTheShirtsClash)
{
    // The two reds are not equal: they differ by 15 in red and by 16 in green and blue. A clash is
    // therefore a matter of nearness, not of matching strings.
    us._color1 = "F01010";
    them._color1 = "FF0000";
    // With false, us are the visitors. The object itself is not read; constructing it is what sets
    // the kits asked for next.
    const TeamSelection clash(LeagueMatch(false), us);
    EXPECT_EQ(MatchKit::WornBy(them._clubID), MatchKit::From(them.GetHomeKit()));
    EXPECT_EQ(MatchKit::WornBy(us._clubID), MatchKit::From(us.GetAwayKit()));

    them._color1 = "0000FF";
    const TeamSelection distinct(LeagueMatch(false), us);
    // GetAwayKit gives what the visiting side wears in this match, not its change strip: with red
    // against blue, us keep their home kit.
    EXPECT_EQ(MatchKit::GetAwayKit(), MatchKit::From(us.GetHomeKit()));
}

TEST_F(TeamSelectionTest, MovesReachTheSquadAndLoseNobody)
{
    TeamSelection selection(LeagueMatch(), us);
    // The squad is held by reference and follows every move, while the line-up is copied, so that
    // before still tells who stood where at the start.
    const MatchSquad& squad = selection.GetSquad();
    const LineUp before = selection.GetLineUp();
    const int leftOut = Count(before.unpicked);
    ASSERT_GT(leftOut, 0);

    // Moving a man onto a taken place swaps the two: the unpicked man gets slot 5 and has it
    // recorded as his last active index, and the man he replaces goes to the end of the unpicked
    // list.
    selection.Move({Unpicked, 0}, {StartingEleven, 5});
    EXPECT_EQ(squad.activePlayers[5], before.unpicked[0]);
    EXPECT_EQ(before.unpicked[0]->GetLastActiveIndex(), 5);
    EXPECT_EQ(selection.GetLineUp().unpicked.back(), before.eleven[5]);

    selection.Move({StartingEleven, 3}, {StartingEleven, 3});
    EXPECT_EQ(squad.activePlayers[3], before.eleven[3]);

    // The unpicked list still holds leftOut men after the swap, so index leftOut is one past its
    // end. The starter is added there and slot 3 is left empty, which makes the eleven incomplete.
    selection.Move({StartingEleven, 3}, {Unpicked, leftOut});
    EXPECT_EQ(selection.CheckLineUp(), Refusal::IncompleteEleven);
    // Filling the hole from the bench empties seat 0, and the loop then empties seats 1 to 3.
    // Index 99 lies far past the end of the list and still just adds the man to it.
    selection.Move({Substitute, 0}, {StartingEleven, 3});
    for (int seat = 1; seat <= 3; ++seat)
        selection.Move({Substitute, seat}, {Unpicked, 99});
    EXPECT_EQ(selection.CheckLineUp(), std::nullopt) << "three substitutes are enough";
    selection.Move({Substitute, 4}, {Unpicked, 99});
    EXPECT_EQ(selection.CheckLineUp(), Refusal::TooFewSubstitutes);
    // One starter, three substitutes from the loop and one from seat 4 make five more left out.
    // The man from seat 0 is not among them, as he went into the eleven.
    EXPECT_EQ(Count(selection.GetLineUp().unpicked), leftOut + 5);
}

TEST_F(TeamSelectionTest, YoungstersNeedAFullElevenButNoBench)
{
    TeamSelection selection(AddMatch(FixtureType::U23, "U23", true), us);
    // For an under-23 match CheckLineUp accepts a bench with nobody on it, where a league match
    // needs three. The eleven is judged as strictly as ever, as the move out of slot 7 shows.
    for (int seat = 0; seat < LineUp::kBenchSeats; ++seat)
        selection.Move({Substitute, seat}, {Unpicked, 99});
    EXPECT_EQ(selection.CheckLineUp(), std::nullopt);
    selection.Move({StartingEleven, 7}, {Substitute, 0});
    EXPECT_EQ(selection.CheckLineUp(), Refusal::IncompleteEleven);
}

TEST_F(TeamSelectionTest, FormationsAndPoliciesStepRound)
{
    UserMsgData().OverrideSelectionPref = SelectionPreference::Tinkerer;
    TeamSelection selection(LeagueMatch(), us);
    selection.GetSquad().SetFormationAndUpdateGamePlan(FormationID::Preset_352, true);
    // Preset_541 comes just before Preset_352 in the order of stepping. The policy is toggled
    // between the two steps to show that neither setting disturbs the other.
    selection.PreviousFormation();
    selection.ToggleRestPlayers();
    EXPECT_EQ(selection.GetPolicy(), SelectionPreference::Default);
    EXPECT_EQ(selection.GetSquad().formation, FormationID::Preset_541);
    selection.NextFormation();
    EXPECT_EQ(selection.GetSquad().formation, FormationID::Preset_352);
}

// A new shape once kept each man in his slot's number, so a right-back stood at attacking midfield while the
// attacking midfielder played elsewhere.
TEST_F(TeamSelectionTest, ANewShapeMovesTheSameElevenToThePlacesThatSuitThem)
{
    TeamSelection selection(LeagueMatch(), us);
    const MatchSquad& squad = selection.GetSquad();
    // Sets compare who is playing and ignore the slots, so men may change places freely but nobody
    // may come in, drop out or appear twice.
    std::set<const Player*> eleven(squad.activePlayers.begin(), squad.activePlayers.end());
    for (int step = 0; step < Index(FormationID::Count); ++step) {
        selection.NextFormation();
        const FormationID shape = squad.GetFormation(true);
        SCOPED_TRACE(Index(shape));
        EXPECT_EQ(std::set<const Player*>(squad.activePlayers.begin(), squad.activePlayers.end()), eleven);
        EXPECT_EQ(squad.activePlayers[0]->_position, PlayingPosition::GK);
        for (int slot = 0; slot < MatchSquad::kSlots; ++slot) {
            const PlayingPosition role = IdealRole(shape, slot);
            // A man out of position is accepted only when nobody in the eleven fits better. If a
            // centre-back fills a right-back's slot, the inner loop fails for any right-back who
            // stands in a slot of another role, but not for one already in a right-back's slot.
            if (squad.activePlayers[slot]->_position == role)
                continue;
            for (int other = 0; other < MatchSquad::kSlots; ++other)
                EXPECT_FALSE(squad.activePlayers[other]->_position == role && IdealRole(shape, other) != role)
                    << squad.activePlayers[other]->_playerName << " is out of his place while it goes to another";
        }
    }
}

// A user in the dugout is offered the men he sent out last, and the assistant's to fill their gaps: whatever that last
// side was (a rotated cup eleven, a bench now injured), the sheet he is offered can take the field, seats filled as
// the assistant's own sheet fills them.
TEST_F(TeamSelectionTest, TheSideOfferedToTheUserInTheDugoutCanAlwaysTakeTheField)
{
    JobActions::OnToggleManagerRole();
    ASSERT_TRUE(User().IsManager());
    SquadController& squad = us.Squad();
    std::vector<Player*> roster = squad.GetPlayers();
    ASSERT_GE(Count(roster), 21);
    // Best first, so that a larger starting offset means a weaker last eleven.
    SortByDescending(roster, [](const Player* p) { return p->GetRoundedOverallRating(); });
    const int outfield = Count(roster);
    for (int trial = 0; trial < 16; ++trial) {
        for (Player* p : roster) {
            // Injuries of the trial before would otherwise pile up. An index of -1 means no
            // injury; 0 is already a real one, which is why the loops below use it to hurt a man.
            p->_injuryIndex = -1;
            p->_banDuration = 0;
            p->_fitness = 100;
        }
        // His last eleven is taken from lower and lower down the squad, his last bench from the best; a few of each
        // are now injured.
        const int from = std::min(trial, outfield - 11);
        // The cap on from keeps eleven men in range: with a roster of 24, trial 15 starts at 13
        // and takes the last eleven.
        squad.lastStartingEleven.assign(roster.begin() + from, roster.begin() + from + 11);
        squad.lastStartingSubs.clear();
        // In trial 3 the eleven are ranks 3 to 13, counted from 0, so the bench starts with ranks
        // 0, 1 and 2 and goes on from 14.
        for (Player* p : roster)
            if (!Contains(squad.lastStartingEleven, p) && Count(squad.lastStartingSubs) < LineUp::kBenchSeats)
                squad.lastStartingSubs.push_back(p);
        // Hurts slots 1, 4 and 7 at most, as trial % 4 never exceeds 3.
        for (int i = 0; i < trial % 4; ++i)
            squad.lastStartingEleven[3 * i + 1]->_injuryIndex = 0;
        for (int i = 0; i < trial % 8 && i < Count(squad.lastStartingSubs); ++i)
            squad.lastStartingSubs[i]->_injuryIndex = 0;
        const TeamSelection selection(LeagueMatch(), us);
        const int fit = CountIf(roster, [](const Player* p) { return !p->IsInjured(); });
        // A precondition of the trial: with fewer fit men than this no sheet could pass, and a
        // refusal would say nothing about the selection.
        ASSERT_GE(fit, 11 + TeamSelection::kFewestSubstitutes) << trial;
        EXPECT_EQ(selection.CheckLineUp(), std::nullopt) << "trial " << trial;
        // No seat is left empty while a fit man is left out, and nobody injured sits on the bench.
        const LineUp& sheet = selection.GetLineUp();
        // The bench keeps its empty seats as null pointers, so the men have to be counted.
        const int seated = CountIf(sheet.bench, [](const Player* p) { return p != nullptr; });
        EXPECT_TRUE(seated == LineUp::kBenchSeats ||
                    std::ranges::none_of(sheet.unpicked, [](const Player* p) { return p && !p->IsInjured(); }))
            << "trial " << trial << ": " << seated << " seated";
        EXPECT_TRUE(std::ranges::none_of(sheet.bench, [](const Player* p) { return p && p->IsInjured(); }));
    }
}

// The men he sent out in a friendly or a cup tie, rested or tried out there, are not offered for the league match
// after it: that sheet is the assistant's. His side of a league match comes back at the next one.
TEST_F(TeamSelectionTest, ASideSentOutInAFriendlyOrACupTieIsNotOfferedForTheLeagueMatchAfterIt)
{
    JobActions::OnToggleManagerRole();
    ASSERT_TRUE(User().IsManager());
    // Plays one match with a side of the user's own and returns the men. The line-up is stored
    // before the match is finished, and the date moves on so that the next fixture comes after it.
    const auto sendOut = [&](Fixture& match) {
        TeamSelection selection(match, us);
        // A man left out by the assistant takes the place of his best.
        selection.Autopick();
        // Without this swap the side sent out would equal the assistant's, and the checks below
        // could not tell which of the two was offered.
        selection.Move({Unpicked, 0}, {StartingEleven, 1});
        const auto sent = selection.GetSquad().activePlayers;
        us.Squad().StoreMatchLineup();
        Finish(match, {1}, {0});
        DateManager::SetDate(Today().AddDays(3));
        return sent;
    };
    const auto assistants = [&](Fixture& match) {
        TeamSelection selection(match, us);
        selection.Autopick();
        return selection.GetSquad().activePlayers;
    };
    for (const auto& [type, compID] : {std::pair(FixtureType::Friendly, "F"), std::pair(FixtureType::DomCup, "E_1C")}) {
        const auto sent = sendOut(AddMatch(type, compID, true));
        Fixture& league = LeagueMatch();
        const auto advised = assistants(league);
        // Guards the comparison that follows: it proves something only while the two sides differ.
        ASSERT_NE(advised, sent) << compID;
        // A fresh selection without Autopick shows what the user is offered on opening the sheet.
        EXPECT_EQ(TeamSelection(league, us).GetSquad().activePlayers, advised) << compID;
    }
    const auto sent = sendOut(LeagueMatch());
    EXPECT_EQ(TeamSelection(LeagueMatch(), us).GetSquad().activePlayers, sent);
}

TEST_F(TeamSelectionTest, TheManagerListsWhoIsSuspended)
{
    const std::vector<Player*> players = us.Squad().GetPlayers();
    for (int i = 0; i < 3; ++i)
        players[i]->_banDuration = 1;
    // The sentence takes two values: all names but the last joined by commas, then the last. Three
    // banned men A, B and C give "A, B" and "C".
    const std::string sentence =
        Localization::Format("ManagersThoughtsManyPlayersSuspended",
                             players[0]->_playerName + ", " + players[1]->_playerName, players[2]->_playerName);
    EXPECT_NE(TeamSelection(LeagueMatch(), us).GetManagersRemarks().find(sentence), std::string::npos);
}

TEST_F(TeamSelectionTest, WhoPicksTheTeamGoesByRoleAndPromise)
{
    // A director picks the team unless he has promised team selection to his manager. A user who
    // is the manager picks it whatever was promised, and a chairman does not, even with no promise
    // made.
    const std::tuple<UserRole, ManagerControl, bool> cases[] = {
        {UserRole::Director, ManagerControl::Youth, true},
        {UserRole::Director, ManagerControl::TeamSelection, false},
        {UserRole::Manager, ManagerControl::TeamSelection, true},
        {UserRole::Chairman, ManagerControl::None, false},
    };
    for (const auto& [role, promised, picks] : cases) {
        User().userRole = role;
        User()._managerHireConditions = promised;
        EXPECT_EQ(TeamSelection::UserPicksTheTeam(), picks);
    }
}

TEST_F(MatchDayTest, TablesGoRoundFromTheUsersLeagueThroughEveryOther)
{
    LeagueRota rota(Country::England, 3);
    std::vector<League*> shown;
    // Current is read before the step, so the starting league is the first one shown.
    for (int turn = 0; turn < Count(CompetitionManager::Leagues); ++turn, rota.GetNextLeague())
        shown.push_back(rota.Current());
    const int english = CompetitionManager::GetLeagueCountForCountry(Country::England);
    EXPECT_EQ(shown.front(), CompetitionManager::GetLeague(Country::England, 3));
    // The rota starts at league 3 and wraps round within the country before leaving it. With five
    // leagues at home, index 4 would hold league 2.
    EXPECT_EQ(shown[english - 1], CompetitionManager::GetLeague(Country::England, 2));
    EXPECT_TRUE(std::ranges::is_permutation(shown, CompetitionManager::Leagues));
    // The second round starts from the top league at home, not from league 3 where the first
    // began.
    EXPECT_EQ(rota.Current(), CompetitionManager::GetLeague(Country::England, 1));
}

} // namespace
