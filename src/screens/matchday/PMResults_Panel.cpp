/*
 * Shows the day's results beside a league table that changes by itself, and closes the match day
 * in the background. Refresh fills the screen from today's fixture, starts the tables at the
 * user's league and launches Load, which keeps the continue button disabled until the closing has
 * run. The panel passes its frame time to the table widget, which counts how long a league has
 * been up. The continue button then leads to the press conference or straight to the hub.
 */
#include "screens/matchday/PMResults_Panel.h"

#include "base/GoalDifference.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "game/match/day/MatchDay.h"
#include "screens/matchday/PMPressConference_Panel.h"
#include "screens/matchday/PostMatchSummary_Panel.h"
#include "screens/season/LeagueTable_Display.h"
#include "text/Dates.h"
#include "text/Localization.h"
#include "ui/Emblems.h"
#include "ui/PanelManager.h"

namespace {

// In seconds, the unit in which Update adds up its time.
constexpr float viewLeagueDuration = 8;

} // namespace

PMLeagueTable_Panel::PMLeagueTable_Panel(Node node) : Widget(std::move(node))
{
    // The button and the timer share one path, so a tap also gives the new league its full time.
    Button(Find("nextLeague")).OnClick([this] { GetNextLeague(); });
}

void PMLeagueTable_Panel::PMLeagueTableBringIn(const Club& club)
{
    // A new rota is built each time the screen is refreshed, so it starts at the club's country
    // and tier again.
    _rota.emplace(club.GetCountry(), club.GetTier(false));
    SetUpLeagueTable();
}

void PMLeagueTable_Panel::Update(float seconds)
{
    // Time is added only while the table is visible: a hidden one keeps its league and the seconds
    // it has already had.
    if (IsVisible() && (timeOnLeague += seconds) >= viewLeagueDuration)
        GetNextLeague();
}

void PMLeagueTable_Panel::GetNextLeague()
{
    // There is no rota until a club has been brought in, but the button can be tapped before that.
    if (!_rota)
        return;
    _rota->GetNextLeague();
    SetUpLeagueTable();
}

void PMLeagueTable_Panel::SetUpLeagueTable()
{
    // Reset ahead of the null check, so that a missing league also uses up its 8 seconds with the
    // previous table still standing. Otherwise Update would move on again in every frame.
    timeOnLeague = 0;
    const League* league = _rota->Current();
    if (!league)
        return;
    Text(Find("leagueName")).SetText(CompetitionManager::GetCompetitionName(league->_compID));
    CompetitionBadge(Find("leagueBadge")).SetCompetition(league->_compID);
    const std::vector<Club*> clubs = league->GetLeagueTable();
    // The callback holds its own copy of the list, so it does not depend on this function's
    // locals. Rows count from 0 and league positions from 1, hence the index + 1.
    _leagueTable.Show(Count(clubs), [league, clubs](Row& row, int index) {
        const Club* club = clubs[index];
        const LeagueInfo& line = club->GetLeagueInfo();
        row.Set("mine", IsMyClub(club));
        row.SetTone(LeagueEntry::ToneOf(*league, index + 1));
        row.rank.SetText(index + 1);
        row.crest.SetPicture(PictureOf::Crest(club));
        row.name.SetText(club->_clubName);
        row.played.SetText(line.played);
        row.goalDifference.SetText(FormatGoalDifference(line.goalDiff));
        row.points.SetText(line.points);
    });
    // The index is negative in a league without the user's club, and the list is then not
    // scrolled.
    if (const int ours = IndexOf(clubs, MyClub()); ours >= 0)
        _leagueTable.ScrollTo(ours);
}

PMResults_Panel::PMResults_Panel() : BasePanel("matchday/Results")
{
    m_allowBackOnEsc = false;
    _continueButton.OnClick([this] { ContinuePressed(); });
    OnClick("summary", [] { Panel<PostMatchSummary_Panel>().BringIn(); });
    const TabBar views = Find("views");
    views.SetOptions({Localization::Text("LineUp.Results"), Localization::Text("LineUp.Tables")});
}

void PMResults_Panel::Refresh()
{
    Fixture* fixture = MatchDay::TodaysMatch();
    // Friendlies have no conference. The flag is kept because it sets the button's caption here
    // and its destination in ContinuePressed, and the two must agree.
    _hasConference = fixture && MyClub() && fixture->_fixtureType != FixtureType::Friendly;
    _continueButton.SetText(Localization::Text(_hasConference ? "LineUp.PressConference" : "Continue"));
    Find("summary").SetVisible(fixture && fixture->homeTeamStats);
    if (fixture) {
        Root().Set("subtitle", Dates::Long(fixture->_matchDate));
        CompetitionBadge(Find("competitionBadge")).SetCompetition(fixture->_compID);
        Text(Find("competitionName")).SetText(MatchDay::OccasionOf(*fixture));
        _fixtureList.ShowAround(*fixture);
    }
    if (MyClub())
        _leaguetables.PMLeagueTableBringIn(*MyClub());
    scoreBar.Startup();
    StartRoutine(Load());
}

// The button is disabled before the first wait, so the user cannot go on until Close has run.
// Refresh has read all it needs from the fixture by then. If Close reports failure the notice
// appears, but the button is enabled all the same and nobody is stuck here.
Routine PMResults_Panel::Load()
{
    _continueButton.SetEnabled(false);
    co_await NextFrame();
    Find("notSaved").SetVisible(!MatchDay::Close());
    co_await NextFrame();
    _continueButton.SetEnabled(true);
}

void PMResults_Panel::ActivePanelUpdate()
{
    _leaguetables.Update(Scheduler::FrameTime());
}

void PMResults_Panel::ContinuePressed()
{
    if (_hasConference)
        Panel<PMPressConference_Panel>().BringIn();
    else
        LoadScene();
}

// Static, because the press conference ends the match day through it too. The screen may go to
// sleep again from here on.
void PMResults_Panel::LoadScene()
{
    Presenter::Current().KeepScreenAwake(false);
    Presenter::Current().LoadScene(SceneID::Hub);
}
