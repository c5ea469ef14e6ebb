#pragma once

#include "game/match/day/TeamSelection.h"
#include "screens/matchday/LineUpMarkers.h"
#include "ui/BasePanel.h"

/// The first screen of a match day: the user's side on a pitch with its bench and those left out, or the side that
/// the scout expects to face.
class TeamSelection_Panel : public BasePanel {
public:
    TeamSelection_Panel();

    /// Null when there is no match today.
    TeamSelection* Selection() { return _selection ? &*_selection : nullptr; }

    void Confirm();
    /// Turns from the briefing to the user's own side.
    void MakeChanges();
    /// Fills a `Speech` with the manager's remarks on the team, or with the scout's report.
    void ShowManager(const Node& speech) const;
    void ShowScout(const Node& speech) const;

private:
    void Refresh() override;
    void BringInCompleteEvent() override;
    void SetUp(Fixture& fixture, Club& club);
    /// Makes a button change the selection and show the result.
    void OnChange(std::string_view button, void (TeamSelection::*change)());
    void OnTactics();
    void OnToggleTeams(bool yourClub);

    void ShowSide();
    void ShowYourMarkers();
    void ShowOppMarkers();
    void ShowMarker(PlayerSelectMarker& marker, LineUpPlace place, PlayingPosition idealRole = PlayingPosition::Count);
    void ShowRatings(const Club& club, const MatchSquad& squad);
    void ShowHint();

    LineUpPitch<PlayerSelectMarker> _pitchDisplay = Find("pitch");
    ScrollList<PlayerSelectMarker> _substitutes = Find("bench");
    ScrollList<PlayerSelectMarker> _unselected = Find("unpicked");
    TabBar _teams = Find("teams");
    Text _formationText = Find("formation");
    Button _policy = Find("policy");
    Text _hint = Find("hint");

    std::optional<TeamSelection> _selection;
    bool showingYourClub = true;
    bool _briefed = false;
};

/// The manager's and the scout's word before the match, where the screen has no room for them beside the pitch.
class TeamBriefingPopUp : public BasePanel {
public:
    TeamBriefingPopUp();

private:
    void Refresh() override;
};
