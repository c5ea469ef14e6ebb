/*
 * Writes a fixture's clubs, venue, score and scorers into the scoreboard's nodes, and builds the
 * text of a side's scorers. Scoreboard itself stores nothing about the match, so each setter can
 * be called again to overwrite its own part. SetResult combines several of them for a finished
 * match. ScorerLine does hold state, and grows with each goal added.
 */
#include "screens/matchday/live/Scoreboard.h"

#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchKit.h"
#include "game/match/day/MatchDay.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"
#include "ui/ClubBadge.h"
#include "ui/Emblems.h"

#include <algorithm>

void Scoreboard::SetFixture(const Fixture& fixture) const
{
    ShowKitColours(*this);
    Text(Find("home/name")).SetText(fixture._homeTeam->_clubName);
    Text(Find("away/name")).SetText(fixture._awayTeam->_clubName);
    ClubBadge(Find("home/crest")).SetBadge(fixture._homeTeam);
    ClubBadge(Find("away/crest")).SetBadge(fixture._awayTeam);
    CompetitionBadge(Find("badge")).SetCompetition(fixture._compID);
    Text(Find("occasion")).SetText(MatchDay::OccasionOf(fixture));
    Text(Find("date")).SetText(Dates::Long(fixture._matchDate));
    SetVenue(fixture, fixture.GetAttendance());
}

void Scoreboard::SetVenue(const Fixture& fixture, int attendance) const
{
    const std::string ground = CompetitionManager::GetFixtureVenue(fixture);
    Text(Find("venue")).SetText(ScriptLocalization::StadiumAttendanceShort(ground, attendance));
}

void Scoreboard::SetScore(const MatchReport::Scoreline& score) const
{
    Text(Find("homeScore")).SetText(score.home);
    Text(Find("awayScore")).SetText(score.away);
}

void ScorerLine::Add(int playerID, std::string_view name, std::string_view minute)
{
    // Scorers are matched by ID, so two players of the same name keep separate entries.
    const auto scorer = std::ranges::find(_scorers, playerID, &Scorer::playerID);
    if (scorer == _scorers.end())
        _scorers.push_back({playerID, std::string(name) + "\u00A0" + std::string(minute)});
    else
        scorer->goals += ", " + std::string(minute);
    // The line is rebuilt from the start because a later goal may belong in the middle of it: A at
    // 12, B at 30 and A at 80 must read A 12, 80, B 30.
    _text.clear();
    for (const Scorer& each : _scorers)
        _text += (_text.empty() ? "" : ", ") + each.goals;
}

void Scoreboard::SetScorers(const std::array<std::string, 2>& scorers) const
{
    Text(Find("home/scorers")).SetText(scorers[0]);
    Text(Find("away/scorers")).SetText(scorers[1]);
}

void Scoreboard::SetResult(const MatchEngine& engine) const
{
    // The engine must have a fixture here, as the pointer is dereferenced unchecked.
    const Fixture& fixture = *engine.GetFixture();
    SetFixture(fixture);
    // The result has already moved the demand for tickets, so the crowd is the one counted at the whistle.
    SetVenue(fixture, engine.attendance);
    SetScore(MatchReport::FinalScore(fixture));
    // The stored scores include the shoot-out, so its goals are taken off again: 5–4 with
    // penalties of 4–3 is announced as 1–1.
    SetClock(fixture.WentToPenalties()
                 ? Localization::Format("Live.AfterPenalties", fixture._homeScore - fixture._homePenalties,
                                        fixture._awayScore - fixture._awayPenalties)
                 : Localization::Text("Live.FullTime"));
}

void ShowKitColours(const Node& item)
{
    item.Set("homeColour", MatchKit::GetHomeKit().color1);
    item.Set("awayColour", MatchKit::GetAwayKit().color1);
    // The home trim stands for both: an item that has it is given the away trim too.
    if (item.Has("homeTrim")) {
        item.Set("homeTrim", MatchKit::GetHomeKit().color2);
        item.Set("awayTrim", MatchKit::GetAwayKit().color2);
    }
}
