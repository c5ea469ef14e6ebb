/*
 * Shows either side's line-up for today's match, with its form and its manager. Refresh names the
 * two tabs after the clubs and opens on the home side; a change of tab calls SetTeam, which
 * rewrites the whole panel for the club chosen. The begin button hands over to the shared start of
 * the match.
 */
#include "screens/matchday/SquadPreviewPanel.h"

#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/match/day/MatchDay.h"
#include "game/squad/SquadController.h"
#include "screens/matchday/MatchDayPrePressConference.h"
#include "text/Localization.h"
#include "ui/ClubBadge.h"

namespace {
constexpr int kMatchesOfForm = 6;
}

SquadPreviewPanel::SquadPreviewPanel() : BasePanel("matchday/SquadPreview")
{
    OnClick("beginMatch", MatchDayPrePressConference::OnBeginMatch);
}

void SquadPreviewPanel::Refresh()
{
    const Fixture* fixture = MatchDay::TodaysMatch();
    if (!fixture)
        return;
    _sides.SetOptions({fixture->_homeTeam->_clubName, fixture->_awayTeam->_clubName});
    // The callback keeps the fixture's pointer, so the fixture has to live on while the tabs can
    // be used.
    _sides.OnChanged([this, fixture](int side) { SetTeam(side == 0 ? *fixture->_homeTeam : *fixture->_awayTeam); });
    SetTeam(*fixture->_homeTeam);
    newsBar.Startup();
}

// Nothing of the previous side may remain, so everything that depends on the club is written here.
// The club must have a manager, who is dereferenced unchecked.
void SquadPreviewPanel::SetTeam(const Club& club)
{
    const MatchSquad& squad = club.Squad().GetMatchDaySquad();
    const std::string form = club.GetMatchHistory(kMatchesOfForm);
    ClubBadge(Find("crest")).SetBadge(&club);
    Text(Find("teamName")).SetText(club._clubName);
    Avatar(Find("manager")).SetStaff(*club.GetManager());
    Text(Find("managerName")).SetText(club.GetManager()->_name);
    // Before its first league match a club has no position worth showing, so a sentence takes its
    // place.
    Text(Find("leaguePosition"))
        .SetText(club.GetLeagueInfo().played > 0 ? club.GetCurrentPositionString()
                                                 : Localization::Text("Targets.NoGamesYet"));
    Text(Find("formation")).SetText(Utils::GetFormationString(squad.GetFormation(true)));
    _matchHistory.SetResults(form);
    // The same form string fills the slots and decides on the notice, so the notice appears
    // exactly when there is no result to show.
    Find("noForm").SetVisible(form.empty());

    // The pitch's slot number is the index into activePlayers, so the formation and the players
    // must come from the same squad.
    _pitchDisplay.ShowFormation(squad.GetFormation(true), [&](PlayerPreview& card, int slot, PlayingPosition) {
        card.SetPlayer(squad.activePlayers[slot], club);
    });
    _subContainer.SetListData(squad.reserves, [](SubPreview& row, const Player* player) {
        row.number.SetText(player->_shirtNumber);
        row.name.SetText(player->_playerName);
    });
}
