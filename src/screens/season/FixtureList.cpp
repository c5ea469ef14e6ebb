/*
 * Fills the rows that show matches: a long line with crests, competition and outcome, and a short
 * one with names and score. A query's lines reach the rows through OnChangeLeague, which makes
 * each a match or a round's heading and then scrolls to the first match still to be played. Both
 * row types rely on stored scores that include shoot-out kicks, and take the kicks off again to
 * show the goals of the match.
 */
#include "screens/season/FixtureList.h"

#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Fixture.h"
#include "game/core/World.h"
#include "text/Dates.h"
#include "text/Localization.h"

namespace {

// Empty for anything but a domestic cup, which makes SetFixture leave out the separator after the
// competition's name.
std::string RoundName(const Fixture& fixture)
{
    return fixture._fixtureType == FixtureType::DomCup
               ? CompetitionManager::GetRoundName(fixture._compID, fixture._round)
               : "";
}

bool IsOurs(const Fixture& fixture)
{
    return IsMyClub(fixture._homeTeam) || IsMyClub(fixture._awayTeam);
}

} // namespace

Tone FixtureEntry::OutcomeOf(const Fixture& fixture)
{
    if (!fixture._played)
        return Tone::Quiet;
    // A played match stays neutral when the user's club took no part in it or when it has no
    // winner.
    if (!IsOurs(fixture) || !fixture.GetWinner())
        return Tone::Normal;
    return IsMyClub(fixture.GetWinner()) ? Tone::Good : Tone::Bad;
}

std::string FixtureEntry::ScoreOf(const Fixture& fixture)
{
    if (!fixture._played)
        return Localization::Text("LineUp.V");
    // Stored 6–5 with kicks of 4–3 reads "(4) – (3)" here, while ShootOutOf passes 6 - 4 = 2 and 5
    // - 3 = 2 to its text.
    if (fixture.WentToPenalties())
        return Utils::StringFormat("({0}) – ({1})", fixture._homePenalties, fixture._awayPenalties);
    return Utils::StringFormat("{0} – {1}", fixture._homeScore, fixture._awayScore);
}

// The stored score counts the kicks of a shoot-out as goals.
std::string FixtureEntry::ShootOutOf(const Fixture& fixture)
{
    if (!fixture._played || !fixture.WentToPenalties())
        return "";
    return Localization::Format("Live.AfterPenalties", fixture._homeScore - fixture._homePenalties,
                                fixture._awayScore - fixture._awayPenalties);
}

std::string FixtureResultEntry::ScoreOf(const Fixture& fixture)
{
    if (!fixture.WentToPenalties())
        return FixtureEntry::ScoreOf(fixture);
    return Utils::StringFormat("{0} ({1})P – P({2}) {3}", fixture._homeScore - fixture._homePenalties,
                               fixture._homePenalties, fixture._awayPenalties,
                               fixture._awayScore - fixture._awayPenalties);
}

std::string SideName(const Club* club)
{
    return club ? club->_clubName : "???";
}

void FixtureEntry::SetFixture(const Fixture& fixture) const
{
    const std::string round = RoundName(fixture);
    // SetFixture and SetAsDivider each set this flag, so a row's kind never depends on what it
    // showed before.
    Set("isDivider", false);
    Set("date", Dates::Short(fixture._matchDate));
    Set("competition", CompetitionManager::GetCompetitionName(fixture._compID) + (round.empty() ? "" : " · " + round));
    competitionBadge.SetCompetition(fixture._compID);
    home.SetText(SideName(fixture._homeTeam));
    away.SetText(SideName(fixture._awayTeam));
    // Either side may still be null before the draw, so a crest is asked for only where there is a
    // club.
    homeBadge.SetPicture(fixture._homeTeam ? PictureOf::Crest(fixture._homeTeam) : "");
    awayBadge.SetPicture(fixture._awayTeam ? PictureOf::Crest(fixture._awayTeam) : "");
    score.SetText(ScoreOf(fixture));
    score.SetTone(OutcomeOf(fixture));
    Set("shootOut", ShootOutOf(fixture));
}

void FixtureEntry::SetAsDivider(const std::string& roundName) const
{
    Set("isDivider", true);
    Set("competition", roundName);
}

void FixtureList::OnChangeLeague(const FixtureQuery& query)
{
    const std::vector<FixtureQuery::Line> lines = query.Lines();
    // When the list holds the user's matches alone, a mark on each row would tell nothing, so it
    // is dropped. The flag is copied into the lambda, which then needs nothing from the query.
    SetListData(lines, [marksOurs = !query.yourClubOnly](const FixtureEntry& row, FixtureQuery::Line line) {
        row.Set("mine", marksOurs && !line.isDivider && IsOurs(*line.fixture));
        if (line.isDivider)
            row.SetAsDivider(RoundName(*line.fixture));
        else
            row.SetFixture(*line.fixture);
    });
    // Headings carry a fixture too, so the search can stop at a heading and keep it in view above
    // its matches. The position in the lines is also the row's index; with nothing left to play,
    // no scroll is asked for.
    const auto next = std::ranges::find_if(lines, [](FixtureQuery::Line line) { return !line.fixture->_played; });
    if (next != lines.end())
        ScrollTo(static_cast<int>(next - lines.begin()));
}

void FixtureResultEntry::SetFixture(const Fixture& fixture) const
{
    Set("mine", IsOurs(fixture));
    Text(Find("home")).SetText(SideName(fixture._homeTeam));
    Text(Find("away")).SetText(SideName(fixture._awayTeam));
    Text(Find("score")).SetText(ScoreOf(fixture));
}

void FixturesResultsDisplay::UpdateDisplay(std::string_view leagueID)
{
    SetListData(FixtureQuery::NextMatchDay(leagueID),
                [](const FixtureResultEntry& line, const Fixture* fixture) { line.SetFixture(*fixture); });
}
