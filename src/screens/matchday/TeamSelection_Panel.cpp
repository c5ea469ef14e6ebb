/*
 * Lets the user look over both sides before the match and, where allowed, pick his own. Refresh
 * creates the TeamSelection once and keeps it, and the other methods read and change the line-up
 * through it. Whatever changes the line-up ends in ShowSide, which redraws the markers, ratings,
 * remarks and hint from that selection, so the screen holds no second copy of the line-up. Confirm
 * applies the changes and goes on to the day's fixtures or the kick-off. The briefing pop-up
 * borrows this panel's methods for its own texts and buttons.
 */
#include "screens/matchday/TeamSelection_Panel.h"

#include "base/Log.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/day/MatchDay.h"
#include "screens/matchday/MatchDayPanels.h"
#include "screens/matchday/PlayerInfoView.h"
#include "screens/matchday/TacticalSelectionPanel.h"
#include "screens/matchday/TodaysFixturesPanel.h"
#include "text/ScriptLocalization.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

namespace {

namespace T = ScriptLocalization;

// A policy without a case of its own is shown as full strength.
std::string PolicyName(SelectionPreference policy)
{
    switch (policy) {
    case SelectionPreference::RestPlayers: return T::RetingPlayers();
    case SelectionPreference::RaiseSharpness: return T::RaiseSharpness();
    case SelectionPreference::Tinkerer: return T::Tinkering();
    default: return T::FullStrength();
    }
}

void ShowSpeaker(const Node& speech, const Staff* speaker, const std::string& words)
{
    // With no such person on the staff, the speech keeps whatever its layout already holds.
    if (!speaker)
        return;
    Avatar(speech.Find("portrait")).SetStaff(*speaker);
    Text(speech.Find("role")).SetText(Utils::GetRoleString(*speaker));
    Text(speech.Find("name")).SetText(speaker->_name);
    Text(speech.Find("words")).SetText(words);
}

void ShowDetails(const Player* player)
{
    // An empty place has no player, so a tap on it opens nothing. Otherwise the pop-up is filled
    // before it is brought in, as SetPlayer does not show it.
    if (!player)
        return;
    Panel<PlayerInfoView>().SetPlayer(*player);
    Panel<PlayerInfoView>().BringIn();
}

} // namespace

TeamSelection_Panel::TeamSelection_Panel() : BasePanel("matchday/TeamSelection")
{
    m_allowBackOnEsc = false;
    OnChange("autopick", &TeamSelection::Autopick);
    OnChange("policy", &TeamSelection::ToggleRestPlayers);
    OnChange("nextFormation", &TeamSelection::NextFormation);
    OnChange("previousFormation", &TeamSelection::PreviousFormation);
    OnClick("tactics", [this] { OnTactics(); });
    OnClick("briefing", [] { Panel<TeamBriefingPopUp>().BringIn(); });
    OnClick("confirm", [this] { Confirm(); });
    _teams.OnChanged([this](int index) { OnToggleTeams(index == 0); });
}

// Ties a button to a method of the selection that takes no arguments, and redraws the side
// afterwards. The selection is looked up at the click and not when the button is bound, because
// the constructor runs before there is one.
void TeamSelection_Panel::OnChange(std::string_view button, void (TeamSelection::*change)())
{
    OnClick(button, [this, change] {
        ((*_selection).*change)();
        ShowSide();
    });
}

void TeamSelection_Panel::Refresh()
{
    // Coming back from the previews must not undo the user's choices.
    if (Fixture* fixture = MatchDay::TodaysMatch(); fixture && MyClub() && !_selection)
        SetUp(*fixture, *MyClub());
    // The layout learns whether there is a match on both paths, so the screen can also appear
    // without one. OnToggleTeams must not run then, since it reads the selection.
    Root().Set("hasMatch", _selection.has_value());
    if (_selection)
        OnToggleTeams(true);
    else
        Log::Error("No valid fixture for today");
}

void TeamSelection_Panel::SetUp(Fixture& fixture, Club& club)
{
    // This has to come first: the lines below read the selection.
    _selection.emplace(fixture, club);
    Root().Set("under23", _selection->IsUnder23());
    Root().Set("mayChange", TeamSelection::UserPicksTheTeam());
    _teams.SetOptions({T::YourTeam(), T::Opponent()});
    ClubBadge(Find("homeCrest")).SetBadge(fixture._homeTeam);
    ClubBadge(Find("awayCrest")).SetBadge(fixture._awayTeam);
    Text(Find("match"))
        .SetText(Localization::Format("LineUp.Versus", fixture._homeTeam->_clubName, fixture._awayTeam->_clubName));
    Text(Find("occasion"))
        .SetText(MatchDay::OccasionOf(fixture, " · ") + " · " + CompetitionManager::GetFixtureVenue(fixture));
}

void TeamSelection_Panel::BringInCompleteEvent()
{
    // The exchange sets the flag whatever comes after it, so the briefing opens by itself at the
    // first arrival at most. If its button is hidden at that moment, the chance is used up all the
    // same. Later on the button still opens it.
    if (!std::exchange(_briefed, true) && Find("briefing").IsVisible())
        Panel<TeamBriefingPopUp>().BringIn();
}

void TeamSelection_Panel::OnToggleTeams(bool yourClub)
{
    // The flag is set before ShowSide, which chooses the side by it. The tab is set here as well,
    // because Refresh and MakeChanges switch sides without a tap on it.
    showingYourClub = yourClub;
    _teams.SetSelected(yourClub ? 0 : 1);
    Root().Set("ourSide", yourClub);
    ShowSide();
}

void TeamSelection_Panel::MakeChanges()
{
    OnToggleTeams(true);
}

void TeamSelection_Panel::OnTactics()
{
    auto& tactics = Panel<TacticalSelectionPanel>();
    // The pop-up edits the selection's own squad. After each choice the changes are applied before
    // the side is redrawn, so that the markers and ratings show the new plan.
    tactics.SetOwnerPanel(_selection->GetSquad(), true, [this] {
        _selection->ApplyChanges();
        ShowSide();
    });
    tactics.BringIn();
}

void TeamSelection_Panel::Confirm()
{
    // Without a match this button is the way back to the hub.
    if (!_selection)
        return Presenter::Current().LoadScene(SceneID::Hub);
    _selection->ApplyChanges();
    // ShowHint already disables the button for a refused line-up, but the briefing's accept button
    // calls this method too, and the changes have only now been applied. A refusal leaves the user
    // on this screen.
    if (_selection->CheckLineUp())
        return;
    if (_selection->HasBuildUp())
        Panel<TodaysFixturesPanel>().BringIn();
    else
        KickOff();
}

// Takes the node to fill, so the briefing can show the same words in its own layout. An under-23
// match has its own manager and a fixed text in place of the day's remarks.
void TeamSelection_Panel::ShowManager(const Node& speech) const
{
    // A user who picks the side himself hears the day's thoughts from the one who reports to him, not from himself.
    const Staff* speaker =
        _selection->IsUnder23() ? _selection->GetSquad().manager : _selection->GetClub().GetStaffWhoReportsToUser();
    ShowSpeaker(speech, speaker,
                _selection->IsUnder23() ? Localization::Text("LineUp.Under23Remarks")
                                        : _selection->GetManagersRemarks());
}

void TeamSelection_Panel::ShowScout(const Node& speech) const
{
    ShowSpeaker(speech, _selection->GetClub().GetStaffMember(StaffType::HeadScout), _selection->GetScoutsReport());
}

void TeamSelection_Panel::ShowSide()
{
    // Markers and ratings follow the side being shown, while the manager and the scout are the
    // user's own staff on either tab.
    if (showingYourClub) {
        ShowYourMarkers();
        ShowRatings(_selection->GetClub(), _selection->GetSquad());
    } else {
        ShowOppMarkers();
        ShowRatings(_selection->GetOpponent(), _selection->GetOpponentSquad());
    }
    ShowManager(Find("manager"));
    if (!_selection->IsUnder23())
        ShowScout(Find("scout"));
    _policy.SetText(PolicyName(_selection->GetPolicy()));
    ShowHint();
}

void TeamSelection_Panel::ShowYourMarkers()
{
    const FormationID formation = _selection->GetSquad().GetFormation(true);
    _formationText.SetText(Utils::GetFormationString(formation));
    // Every marker gets a place made of an area and an index within it. These places are what a
    // drag passes to Move, so the pitch, the bench and the rest all work through ShowMarker.
    _pitchDisplay.ShowFormation(formation, [this](PlayerSelectMarker& marker, int slot, PlayingPosition role) {
        ShowMarker(marker, {SelectionState::StartingEleven, slot}, role);
    });
    _substitutes.Show(LineUp::kBenchSeats, [this](PlayerSelectMarker& marker, int seat) {
        ShowMarker(marker, {SelectionState::Substitute, seat});
    });
    const int leftOut = Count(_selection->GetLineUp().unpicked);
    _unselected.Show(leftOut, [this](PlayerSelectMarker& marker, int index) {
        ShowMarker(marker, {SelectionState::Unpicked, index});
    });
    // The zone stands for the first free index: with four players left out, at 0 to 3, it is place
    // 4. It has to be set again at each redraw, as the number changes.
    PlayerDropZone(Find("unpickedZone")).SetPlace({SelectionState::Unpicked, leftOut});
    Find("nobodyLeftOut").SetVisible(leftOut == 0);
}

// The place and the player are captured by value, so each marker's handlers stay tied to what it
// shows. Every redraw binds them anew, because a move can put another player there.
void TeamSelection_Panel::ShowMarker(PlayerSelectMarker& marker, LineUpPlace place, PlayingPosition idealRole)
{
    const Player* player = _selection->GetLineUp().At(place);
    marker.SetPlace(place);
    marker.SetPlayer(player, _selection->GetClub(), place.state, idealRole);
    // An empty place has no player to drag, and nobody can be moved when the manager picks the
    // team. Both are drawn but do not respond.
    marker.SetInteractable(player && TeamSelection::UserPicksTheTeam());
    marker.OnClick([player] { ShowDetails(player); });
    marker.OnMovedTo([this, place](LineUpPlace target) {
        // One move can alter two places, and with them the ratings and the hint, so the whole side
        // is redrawn.
        _selection->Move(place, target);
        ShowSide();
    });
}

void TeamSelection_Panel::ShowOppMarkers()
{
    const FormationID formation = _selection->GetPredictedFormation();
    _formationText.SetText(Utils::GetFormationString(formation));
    _pitchDisplay.ShowFormation(formation, [this](PlayerSelectMarker& marker, int slot, PlayingPosition) {
        const Player* player = _selection->GetPredictedEleven()[slot];
        marker.SetPlayer(player, _selection->GetOpponent(), SelectionState::StartingEleven);
        marker.SetInteractable(false);
        // The pitch is shared with the user's own side. The empty handler replaces the one from
        // ShowMarker, which would otherwise open the details of the user's player who stood there
        // before.
        marker.OnClick([] {});
    });
}

void TeamSelection_Panel::ShowRatings(const Club& club, const MatchSquad& squad)
{
    const SquadRatings ratings = SquadRatings::Of(squad);
    ClubBadge(Find("sideCrest")).SetBadge(&club);
    Text(Find("sideName")).SetText(club._clubName);
    RatingColour(Find("overall")).SetRating(ratings.overall);
    const std::pair<const char*, int> lines[] = {{"defence", ratings.defence},
                                                 {"midfield", ratings.midfield},
                                                 {"attack", ratings.attack},
                                                 {"fitness", ratings.fitness}};
    for (const auto& [name, rating] : lines) {
        const Meter meter = Find(name);
        // The meter takes a fraction: a rating of 75 fills it to 0.75 and is written as 75. The
        // cast is needed, since whole-number division would give 0 for every rating below 100.
        meter.SetValue(static_cast<float>(rating) / 100);
        meter.SetText(rating);
    }
}

// A refusal comes before the other hints, even while the opponent is shown, because it explains
// the disabled button. Any refusal other than an incomplete eleven is reported as too few
// substitutes.
void TeamSelection_Panel::ShowHint()
{
    const std::optional<TeamSelection::Refusal> refusal = _selection->CheckLineUp();
    Find("confirm").SetEnabled(!refusal);
    _hint.SetTone(refusal ? Tone::Bad : Tone::Quiet);
    if (refusal == TeamSelection::Refusal::IncompleteEleven)
        _hint.SetText(Localization::Text("LineUp.NeedsEleven"));
    else if (refusal)
        _hint.SetText(Localization::Format("LineUp.NeedsSubstitutes", TeamSelection::kFewestSubstitutes));
    else if (!showingYourClub)
        _hint.SetText(Localization::Text("LineUp.Predicted"));
    else
        _hint.SetText(
            Localization::Text(TeamSelection::UserPicksTheTeam() ? "LineUp.DragHint" : "LineUp.ManagerPicks"));
}

// Both buttons close the pop-up before they hand over to the selection panel. Accepting runs the
// same Confirm as that panel's own button, with the same checks, and making changes returns to the
// user's side.
TeamBriefingPopUp::TeamBriefingPopUp() : BasePanel("matchday/Briefing")
{
    OnClick("makeChanges", [this] {
        Dismiss();
        Panel<TeamSelection_Panel>().MakeChanges();
    });
    OnClick("accept", [this] {
        Dismiss();
        Panel<TeamSelection_Panel>().Confirm();
    });
}

void TeamBriefingPopUp::Refresh()
{
    // The selection belongs to the panel behind and is read without a check, so the briefing may
    // be brought in only once that panel has one.
    auto& owner = Panel<TeamSelection_Panel>();
    owner.ShowManager(Find("manager"));
    owner.ShowScout(Find("scout"));
    Find("makeChanges").SetVisible(TeamSelection::UserPicksTheTeam());
    // The same check as for the confirm button: a line-up that would be refused there cannot be
    // accepted here.
    Find("accept").SetEnabled(!owner.Selection()->CheckLineUp());
}
