// A match day around the match itself: the team, the build-up, the press, the feedback and the results.

#include "engine/Robot.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/GameController.h"
#include "game/calendar/LeftMatchMark.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/MatchEngine.h"
#include "game/match/day/MatchDay.h"
#include "game/squad/SquadController.h"
#include "screens/matchday/MatchDayPrePressConference.h"
#include "screens/matchday/PMPressConference_Panel.h"
#include "screens/matchday/PMResults_Panel.h"
#include "screens/matchday/PlayerInfoView.h"
#include "screens/matchday/PostMatchFeedback.h"
#include "screens/matchday/PostMatchSummary_Panel.h"
#include "screens/matchday/SquadPreviewPanel.h"
#include "screens/matchday/TacticalSelectionPanel.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "screens/matchday/TodaysFixturesPanel.h"
#include "tour/Tour.h"

#include <algorithm>
#include <functional>

namespace {

// Takes a career to a match day and through the screens around the match, without showing the
// match itself. GoToMatch finds a fixture, skips to its eve and hands back the TeamSelection,
// which the journeys keep as their view of the squad while they drag and tap. The league journey
// picks the team, faces the press, has a separate engine play the fixture, and then reads the
// results back to the hub. The other two check what a chairman may not do, and that under-23
// tactics leave the seniors' alone.
TeamSelection& OpenTeamSelection(Tour& tour)
{
    tour.WaitUntil([&] { return tour.Scene() == SceneID::MatchDay; }, "the match day");
    tour.Wait(1);
    tour.Settle();
    // The briefing does not come up in every case, and it has to be closed before the panel
    // beneath can be expected. Which button closes it depends on whether the user picks the team
    // himself.
    if (tour.Showing<TeamBriefingPopUp>())
        tour.Tap(TeamSelection::UserPicksTheTeam() ? "makeChanges" : "back");
    return *tour.Expect<TeamSelection_Panel>().Selection();
}

// Offers the club's fixtures to `wanted` in order of date, each with its place in its month
// counted from zero, and takes the first one accepted. The sorting has to come first, since that
// place is worked out from the fixture just before.
TeamSelection& GoToMatch(Tour& tour, const std::function<bool(const Fixture&, int ofTheMonth)>& wanted)
{
    auto fixtures = FixtureManager::GetAllFixturesForClub(MyClub());
    SortBy(fixtures, [](const Fixture* fixture) { return fixture->_matchDate; });
    const Fixture* match = nullptr;
    for (int i = 0, ofTheMonth = 0; i < Count(fixtures) && !match; ++i) {
        const bool monthGoesOn = i > 0 && fixtures[i]->_matchDate.Month() == fixtures[i - 1]->_matchDate.Month();
        // With matches on 30 August, 6 September and 13 September, the September ones get 0 and 1.
        ofTheMonth = monthGoesOn ? ofTheMonth + 1 : 0;
        if (wanted(*fixtures[i], ofTheMonth))
            match = fixtures[i];
    }
    tour.Require(match != nullptr, "the season has the match day wanted");
    // Stops a day short, so that the match day itself is reached by advancing in the ordinary way.
    tour.SkipTo(match->_matchDate.AddDays(-1));
    tour.AdvanceUntil([] { return GameController::Instance().IsMatchDay(); });
    tour.Tap("advance");
    return OpenTeamSelection(tour);
}

TeamSelection& GoToFirstMatch(Tour& tour, FixtureType type)
{
    return GoToMatch(tour, [type](const Fixture& match, int) { return match._fixtureType == type; });
}

/// The club's second match of September, at which the press always asks how the summer's business went.
TeamSelection& GoToTheSummersReckoning(Tour& tour)
{
    return GoToMatch(tour, [](const Fixture& match, int ofTheMonth) {
        // The count takes in fixtures of every type, so the second match of September must itself
        // be a league match to be accepted.
        return match._fixtureType == FixtureType::League && match._matchDate.Month() == 9 && ofTheMonth == 1;
    });
}

// Plays the fixture on an engine of its own, with no match screen. The result lands in the
// fixture, which the later screens and checks read.
void PlayUnwatched(Fixture& fixture)
{
    MatchEngine engine;
    engine.PrepFixture(fixture);
    engine.StartMatch();
    engine.SkipToEnd();
}

// The index counts only the children that have a "cellX", so whatever else the list holds does not
// shift the numbers.
Node Marker(Tour& tour, std::string_view list, int index)
{
    return Filter(tour.Find(list).Children(), [](const Node& item) { return item.Has("cellX"); }).at(index);
}

void PickTheTeam(Tour& tour, TeamSelection& selection)
{
    // The squad is a reference and follows each drag, while the line-up below is a copy of how
    // things stood before. Comparing the two shows what a drag has changed.
    const MatchSquad& squad = selection.GetSquad();
    const LineUp proposed = selection.GetLineUp();
    tour.Drag(Marker(tour, "bench", 2), Marker(tour, "pitch", 9));
    tour.Require(squad.activePlayers[9] == proposed.bench[2] && squad.reserves[2] == proposed.eleven[9],
                 "a substitute and a starter change places");
    tour.Drag(Marker(tour, "pitch", 4), tour.Find("unpickedCaption"));
    // The slot is left empty, not closed up, so slot 4 is still the one to fill below.
    tour.Require(!squad.activePlayers[4] && !tour.Find("confirm").IsEnabled(), "ten men may not start");
    tour.Picture("TeamSelection-short");
    tour.Drag(Marker(tour, "unpicked", 0), Marker(tour, "pitch", 4));
    tour.Require(!selection.CheckLineUp(), "a player who was left out fills the gap");

    tour.Tap(Marker(tour, "pitch", 0));
    tour.Expect<PlayerInfoView>();
    tour.Back();

    tour.Tap("tactics");
    tour.Expect<TacticalSelectionPanel>();
    tour.Choose("inPossession", 2);
    tour.TapRow("formations", 14);
    tour.Tap("done");
    tour.Tap("previousFormation");
    tour.Tap("policy");
    // Read after previousFormation and policy have been tapped as well, so it covers what they did
    // to the tactics and not the choice alone.
    tour.Require(squad.formation == FormationID::Preset_4411 && squad.mentality == Mentality::Attacking,
                 "the tactics outlast a new selection");
    tour.Picture("TeamSelection-4411");

    tour.Choose("teams", 1);
    tour.Picture("TeamSelection-opponents");
    // Goes back to the user's own side, whose line-up the caller confirms next.
    tour.Choose("teams", 0);
}

void FaceThePress(Tour& tour)
{
    using enum MatchDayPrePressConference::ConferenceState;
    tour.Tap("beginMatch");
    auto& conference = tour.Expect<MatchDayPrePressConference>();
    // Measured while Skip is still on the screen, because the taps below aim at the place and not
    // at the button.
    const Vec2 corner = tour.Find("skip").PositionInWindow(), size = tour.Find("skip").Size();
    // The middle of the button: a corner at (100, 40) and a size of (80, 30) give (140, 55).
    const Vec2 skip{corner.x + size.x / 2, corner.y + size.y / 2};
    tour.Tap("skip");
    tour.WaitUntil([&] { return conference.State() == WaitForResponse; }, "the question");
    // The finger that hurried the words along goes on tapping where Skip was, a tap a second.
    for (int tap = 0; tap < 3; ++tap) {
        // Aimed at a point in the window, so it lands on whatever has taken Skip's place by then.
        Robot::TapInWindow(skip);
        tour.Hurry(60);
    }
    tour.Require(conference.State() == WaitForResponse, "taps where Skip was leave the reporter's question unanswered");
    tour.Picture("PressConference-question");
    // Read before the tap, for comparison with the reply that is shown afterwards.
    const std::string answer = Text(tour.Find("positive")).GetText();
    tour.Tap("positive");
    // The states are compared by their order, as the conference may already have moved past Finish
    // when this is read.
    tour.Require(conference.State() >= Finish, "the answer ends the conference");
    // Before the kick-off he reads his own words back, and what they drew.
    tour.Require(Text(tour.Find("reply")).GetText() == answer, "his answer stands where the answers stood");
    tour.Require(!Text(tour.Find("reaction")).GetText().empty(), "he is told what his answer drew");
    tour.WaitUntil([&] { return conference.State() == EndDelay; }, "the reporter's closing words");
    // A further wait in the same state shows that EndDelay does not run out by itself, and that it
    // takes the tap on Skip to reach End.
    tour.Wait(1);
    tour.Require(conference.State() == EndDelay, "the kick-off waits while he reads");
    tour.Picture("PressConference-reply");
    tour.Tap("skip");
    tour.Require(conference.State() == End, "he kicks off when he has read it");
}

void ReadTheResults(Tour& tour)
{
    tour.Expect<PMResults_Panel>();
    tour.Settle();
    tour.Require(!LeftMatchMark::IsSet(), "the match counts as finished");
    tour.Tap("summary");
    tour.Expect<PostMatchSummary_Panel>();
    tour.Back();
    // In portrait the table is a view that has to be chosen first.
    if (tour.IsPortrait())
        tour.Choose("views", 1);
    // The tables change by themselves, so the name now showing is kept, and after the wait another
    // must have taken its place.
    const std::string ourLeague = Text(tour.Find("leagueName")).GetText();
    tour.Picture("Results-table");
    tour.Wait(8);
    tour.Require(Text(tour.Find("leagueName")).GetText() != ourLeague, "the tables go round");

    // Under the longest names that clubs have, a score still reads as a name and its goals.
    const Fixture& match = *MatchDay::TodaysMatch();
    // Copies of the real names. The long ones go into the clubs themselves, so these must be put
    // back before the day moves on to the hub.
    const std::array<std::string, 2> names = {match._homeTeam->_clubName, match._awayTeam->_clubName};
    match._homeTeam->_clubName = "Featherstonehaugh Wanderers";
    match._awayTeam->_clubName = "Kelcaster Borough Athletic";
    tour.Tap("continue");
    auto& conference = tour.Expect<PMPressConference_Panel>();
    tour.WaitUntil([&] { return conference.HasFinishedSpeaking(); }, "the home manager's statement");
    tour.Picture("PressConference-statement");
    // In landscape the line has the room of half the card; in portrait a club's name and goals break as one.
    tour.Require(tour.Find("result").GetInt("lineCount") <= (tour.IsPortrait() ? 2 : 1),
                 "the score reads on one line beside the words, or a line for each club");
    match._homeTeam->_clubName = names[0];
    match._awayTeam->_clubName = names[1];
    tour.Tap("advance");
    tour.Tap("advance");
    tour.Require(tour.Scene() == SceneID::Hub, "the match day ends at the hub");
}

const Journey kLeagueMatchDay([](Tour& tour) {
    tour.StartCareer();
    TeamSelection& selection = GoToTheSummersReckoning(tour);
    Fixture& fixture = selection.GetFixture();
    PickTheTeam(tour, selection);

    // Copied before confirming, so that coming back from the fixtures page can be checked against
    // it.
    const LineUp chosen = selection.GetLineUp();
    tour.Tap("confirm");
    tour.Expect<TodaysFixturesPanel>();
    // These are pointers to the day's fixtures, so the same list shows after the match which of
    // them have been played. More than one is asked for, since none_of and all_of both hold for an
    // empty list.
    const std::vector<Fixture*> alongside = MatchDay::FixturesAlongside(fixture);
    tour.Require(alongside.size() > 1 && std::ranges::none_of(alongside, &Fixture::_played),
                 "nothing of the league's day is played before kick-off");
    tour.Back();
    tour.Require(selection.GetSquad().activePlayers == chosen.eleven, "going back keeps the line-up");
    tour.Tap("confirm");
    tour.Tap("previews");
    tour.Expect<SquadPreviewPanel>();
    tour.Choose("sides", 1);
    FaceThePress(tour);

    PlayUnwatched(fixture);
    tour.Require(std::ranges::all_of(alongside, &Fixture::_played), "the league's day is played with the match");
    // PlayUnwatched has no screen that would lead on to the feedback, so it is opened directly.
    Presenter::Current().Open({.screen = Screen::PostMatchFeedback});
    tour.Wait(2);
    tour.Expect<PostMatchFeedback>();
    tour.Tap("continue");
    ReadTheResults(tour);
});

const Journey kChairmansFriendly([](Tour& tour) {
    tour.StartCareer(UserRole::Chairman);
    TeamSelection& selection = GoToFirstMatch(tour, FixtureType::Friendly);
    // The same drag that changes the side for a manager must leave this line-up as it was.
    const LineUp proposed = selection.GetLineUp();
    tour.Drag(Marker(tour, "bench", 2), Marker(tour, "pitch", 9));
    tour.Require(selection.GetSquad().activePlayers == proposed.eleven, "a chairman does not pick the team");
    tour.Picture("TeamSelection-chairman");

    PlayUnwatched(selection.GetFixture());
    tour.EnterScene(SceneID::PostMatch);
    tour.Tap("continue");
    tour.Require(tour.Scene() == SceneID::Hub, "a friendly has no press conference");
});

const Journey kUnder23Tactics([](Tour& tour) {
    tour.StartCareer();
    Fixture match{._compID = "U23", ._matchDate = Today(), ._fixtureType = FixtureType::U23};
    match._homeTeamID = MyClub()->_clubID;
    match._awayTeamID = AllClubs().front()->_clubID;
    match.Initialise();
    GameController::Instance().SetTodaysU23Fixture(match);
    tour.EnterScene(SceneID::MatchDay);
    const TeamSelection& selection = OpenTeamSelection(tour);

    // Copied before the under-23 formation is changed, to show that the first team's stays as it
    // was.
    const FormationID seniors = MyClub()->Squad().GetMatchDaySquad().formation;
    tour.Tap("tactics");
    tour.TapRow("formations", 2);
    tour.Tap("done");
    tour.Require(selection.GetSquad().formation == FormationID::Preset_334 &&
                     MyClub()->Squad().GetMatchDaySquad().formation == seniors,
                 "the tactics are those of the youngsters alone");
    tour.Picture("TeamSelection-under23");
});

} // namespace
