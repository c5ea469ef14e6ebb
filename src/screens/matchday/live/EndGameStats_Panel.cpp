/*
 * Fills the ratings of both sides from the finished match and decides where the user goes next.
 * Refresh takes the engine and the scorers from the live match panel, so it shows nothing new
 * without an engine. ShowLineUp turns each side's used players into rows. `page` matters in the
 * one-column layout, where Continue and OnBack step between the two sides before they leave the
 * panel.
 */
#include "screens/matchday/live/EndGameStats_Panel.h"

#include "game/calendar/LeftMatchMark.h"
#include "game/clubs/Club.h"
#include "game/core/Fixture.h"
#include "game/core/LoadingScene.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/match/day/MatchDay.h"
#include "screens/matchday/live/ActiveMatch_Panel.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"
#include "ui/PanelManager.h"

#include <algorithm>

void HTPlayerDisplay::SetPlayer(const Player& player, bool starPlayer, const Club& club) const
{
    const PlayerMatchStats& match = player._lastMatchStats;
    DressForMatch(Find("portrait"), player, club);
    Set("name", player._playerName);
    Set("shirtNumber", player._shirtNumber);
    Set("position", Player::GetExactRoleString(player._position));
    Set("positionTone", PositionChip::ToneOf(player._position));
    Set("star", starPlayer);
    Set("goals", match._goals);
    Set("assisted", match._assists > 0);
    // Exactly one yellow card shows this mark; a second one takes it away.
    Set("booked", match._yellowCards == 1);
    Set("sentOff", match._redCards == 1);
    Set("injured", player.IsInjured());
    // A start time of 0 does not count as coming on, whereas below an end time of 0 does count as
    // going off; a negative one means that he stayed on.
    Set("cameOn", player._lastClubMatchStartTime > 0);
    Set("wentOff", match._endTime >= 0);
    Meter(Find("fitness")).SetValue(player._fitness / 100);
    RatingColour(Find("overall")).SetRating(player.GetRoundedOverallRating());
    // Ratings are stored in hundredths, so 725 shows as 7.25. The cast comes before the division
    // to keep the fraction.
    RatingColour(Find("matchRating")).SetMatchRating(static_cast<float>(player._matchRating[0]) / 100);
}

EndGameStats_Panel::EndGameStats_Panel() : BasePanel("matchday/live/Ratings")
{
    OnClick("continue", [this] { Continue(); });
}

void EndGameStats_Panel::Refresh()
{
    const ActiveMatch_Panel& match = Panel<ActiveMatch_Panel>();
    if (!match.GetEngine())
        return;
    const Fixture* fixture = match.GetEngine()->GetFixture();
    _scoreboard.SetResult(*match.GetEngine());
    _scoreboard.SetScorers(match.GetScorers());
    // This also holds when neither side is the user's; `opponents` then names the away club.
    const bool atHome = !IsMyClub(fixture->_awayTeam);
    Root().Set("atHome", atHome);
    Root().Set("opponents", (atHome ? fixture->_awayTeam : fixture->_homeTeam)->_clubName);
    ShowLineUp("homeSide", _homePlayers, *fixture, *fixture->_homeTeam);
    ShowLineUp("awaySide", _awayPlayers, *fixture, *fixture->_awayTeam);
    // The key names only the marks that the rows show.
    const auto assisted = [&fixture](const Club* club) {
        return std::ranges::any_of(MatchReport::PlayersUsed(*fixture, *club),
                                   [](const Player* player) { return player->_lastMatchStats._assists > 0; });
    };
    Root().Set("anyAssist", assisted(fixture->_homeTeam) || assisted(fixture->_awayTeam));
    // Refresh can run more than once, but the report goes out once. The flag is tested after the
    // club, so a refresh without a club does not use it up.
    if (MyClub() && !std::exchange(_reportSent, true))
        MatchReport::SendUnder23Report(*fixture, *MyClub());
}

void EndGameStats_Panel::ShowLineUp(std::string_view side, ScrollList<HTPlayerDisplay>& rows, const Fixture& fixture,
                                    const Club& club)
{
    Text(Find(side).Find("club")).SetText(club._clubName);
    ClubBadge(Find(side).Find("crest")).SetBadge(&club);
    // The star is matched by address, so without one no row is marked.
    const Player* star = fixture.GetStarPlayer();
    rows.SetListData(MatchReport::PlayersUsed(fixture, club),
                     [&](HTPlayerDisplay& row, const Player* player) { row.SetPlayer(*player, player == star, club); });
}

void EndGameStats_Panel::TurnTo(int newPage)
{
    // The member steers Continue and OnBack, and the root's value steers the view, so both change
    // together here.
    page = newPage;
    Root().Set("page", page);
}

void EndGameStats_Panel::OnBack()
{
    if (page == 2)
        TurnTo(1);
    else
        GoToLastPanel();
}

void EndGameStats_Panel::Continue()
{
    // In one column the first press turns to the second page and the next one leaves. Otherwise
    // the first press leaves.
    if (page == 1 && Root().GetBool("oneColumn"))
        return TurnTo(2);
    const Fixture* fixture = MatchDay::TodaysMatch();
    // A missing fixture takes the same way as a friendly: past the feedback and home. On the
    // feedback's way the panel is not dismissed and the mark of a left match stays as it is.
    if (fixture && !IsOneOf(fixture->_fixtureType, FixtureType::Friendly, FixtureType::U23)) {
        Presenter::Current().Open({.screen = Screen::PostMatchFeedback});
        return;
    }
    if (LeftMatchMark::IsSet())
        LeftMatchMark::Set(false);
    Dismiss();
    // Through the loading scene, which saves first: a match played is not lost to a kill on the way home.
    LoadingScene::GoTo(SceneID::Hub);
}
