/*
 * Shows the user's match of the day with its competition, strips and surrounding fixtures, and
 * leads on to the squad previews or to the start of the match. A refresh fetches the fixture once
 * and passes it to the widgets, apart from the strips.
 */
#include "screens/matchday/TodaysFixturesPanel.h"

#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/match/MatchKit.h"
#include "game/match/day/MatchDay.h"
#include "screens/matchday/MatchDayPrePressConference.h"
#include "screens/matchday/SquadPreviewPanel.h"
#include "text/Dates.h"
#include "ui/Emblems.h"
#include "ui/PanelManager.h"

namespace {

void ShowStrip(const KitImage& image, const MatchKit& kit)
{
    image.SetKit(
        {kit.kitStyle, Utils::ColorToHex(kit.color1), Utils::ColorToHex(kit.color2), Utils::ColorToHex(kit.color3)});
}

} // namespace

TodaysFixturesPanel::TodaysFixturesPanel() : BasePanel("matchday/TodaysFixtures")
{
    OnClick("previews", [] { Panel<SquadPreviewPanel>().BringIn(); });
    OnClick("beginMatch", MatchDayPrePressConference::OnBeginMatch);
}

void TodaysFixturesPanel::Refresh()
{
    Fixture* fixture = MatchDay::TodaysMatch();
    // With no match today, the widgets keep whatever they last showed.
    if (!fixture)
        return;
    Root().Set("subtitle", Dates::Long(fixture->_matchDate));
    CompetitionBadge(Find("competitionBadge")).SetCompetition(fixture->_compID);
    Text(Find("competitionName")).SetText(MatchDay::OccasionOf(*fixture, " · "));
    VersusCard(Find("versus")).SetFixture(*fixture);
    // The getters take no fixture, so the kits must already be those of this match when the panel
    // refreshes.
    ShowStrip(Find("homeKit"), MatchKit::GetHomeKit());
    ShowStrip(Find("awayKit"), MatchKit::GetAwayKit());
    todaysFixtures.ShowAround(*fixture);
}
