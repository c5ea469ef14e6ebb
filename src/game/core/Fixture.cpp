/*
 * Reads and writes a fixture's record and answers questions about its result. One field list
 * serves both directions. The record holds only club ids, and `Initialise` turns them into
 * pointers, so winner, loser and star player come back null until it has run. Who won is worked
 * out in one place, as a signed margin that `GetWinner`, `GetLoser` and the tie-break in
 * `GetStarPlayer` all read.
 */
#include "game/core/Fixture.h"

#include "base/Log.h"
#include "base/RecordIo.h"
#include "game/calendar/FixtureManager.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/squad/SquadController.h"

namespace {

template <class Io>
void MatchDateField(Io& io, Date& date)
{
    if (!io.IsReading())
        return io.DateText(date);
    std::string text;
    io.Text(text);
    // Text that does not parse leaves a default date and a line in the log; the rest of the record
    // is still read.
    date = Date::Parse(text).value_or(Date());
    if (!date.IsSet())
        Log::Error("Fixture date not valid : {0}", text);
}

/// Positive when the home side won, negative when it lost.
int HomeMargin(const Fixture& fixture)
{
    if (!fixture._played)
        return 0;
    // Penalties decide before goals: 1-1 with penalties 3-4 gives -1. Level penalties, 0-0
    // included, fall back to the score, so 2-1 gives 1.
    const int shootOut = fixture._homePenalties - fixture._awayPenalties;
    return shootOut != 0 ? shootOut : fixture._homeScore - fixture._awayScore;
}

} // namespace

void Fixture::Fields(RecordIo& io)
{
    FieldsOf(io);
}

[[gnu::flatten]] void Fixture::Fields(RecordWriter& io)
{
    io.Bounded([this](auto& fields) { FieldsOf(fields); });
}

// The order of these calls is the layout of the record for reading and writing alike, so moving,
// adding or dropping one changes how existing saves are read.
template <class Io>
void Fixture::FieldsOf(Io& io)
{
    io.Text(_compID);
    io.I32(_gameID);
    MatchDateField(io, _matchDate);
    io.U8(_round);
    io.I32(_replay);
    io.Bool(_played);
    io.U8(_homeScore);
    io.U8(_awayScore);
    io.U8(_homePenalties);
    io.U8(_awayPenalties);
    io.I32(_homeTeamID);
    io.I32(_awayTeamID);
    io.Enum(_fixtureType, FixtureType::U23);
}

void Fixture::Initialise()
{
    _homeTeam = FindClub(_homeTeamID);
    _awayTeam = FindClub(_awayTeamID);
}

Club* Fixture::GetWinner() const
{
    const int margin = HomeMargin(*this);
    return margin > 0 ? _homeTeam : margin < 0 ? _awayTeam : nullptr;
}

Club* Fixture::GetLoser() const
{
    const int margin = HomeMargin(*this);
    return margin > 0 ? _awayTeam : margin < 0 ? _homeTeam : nullptr;
}

bool Fixture::IsSecondLegMatch() const
{
    int rounds = 0;
    CupData::RoundType roundType{};
    return _replay != kNoOtherLeg && CompetitionManager::GetCupFixtureDetails(*this, rounds, roundType) &&
           roundType == CupData::RoundType::TwoLeg;
}

Fixture::Score Fixture::GetAggregateScore(int homeGoals, int awayGoals) const
{
    const Fixture* firstLeg = IsSecondLegMatch() ? FixtureManager::GetFixture(_replay) : nullptr;
    if (!firstLeg || firstLeg->_compID != _compID)
        return {homeGoals, awayGoals};
    // The sides swap grounds between legs, so this match's home side scored the first leg's away
    // goals. After a first leg of 1-2, a 1-0 here gives 3-1.
    return {homeGoals + firstLeg->_awayScore, awayGoals + firstLeg->_homeScore};
}

void Fixture::SetMatchStats(const MatchStats& home, const MatchStats& away)
{
    homeTeamStats = home;
    awayTeamStats = away;
}

const MatchStats* Fixture::GetTeamStats(bool homeTeam) const
{
    const std::optional<MatchStats>& stats = homeTeam ? homeTeamStats : awayTeamStats;
    return stats ? &*stats : nullptr;
}

Player* Fixture::GetStarPlayer() const
{
    if (!_homeTeam || !_awayTeam)
        return nullptr;
    const auto home = _homeTeam->Squad().GetLastMatchStarPlayer(*this);
    const auto away = _awayTeam->Squad().GetLastMatchStarPlayer(*this);
    if (!home.player || !away.player)
        return home.player ? home.player : away.player;

    // Points decide first, then the margin of the match, then the rounded ratings. If all three
    // are level the lead stays 0 and the away player is chosen.
    float homeLead = home.points - away.points;
    if (homeLead == 0)
        homeLead = HomeMargin(*this);
    if (homeLead == 0)
        homeLead = home.player->GetRoundedOverallRating() - away.player->GetRoundedOverallRating();
    return homeLead > 0 ? home.player : away.player;
}
