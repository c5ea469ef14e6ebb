/*
 * Counts results into a record, starts and copies records, sums them and passes them through a
 * RecordIo. Two tables of member pointers let loops treat groups of fields alike: one names the
 * fields that can be added up, the other those that Reset marks as unknown. Bests such as record
 * wins and fees are carried and stored here but worked out elsewhere. A new field may therefore
 * need a place in a table as well as in Fields.
 */
#include "game/career/ClubRecord.h"

#include "base/RecordIo.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"

namespace {

using R = ClubRecord;

// AddToRecord sums exactly these. Bests, names, dates and the club id are left out, since adding
// two of them would mean nothing. A new counter that belongs in a career sum must be listed here.
constexpr int R::*kTotals[] = {&R::_played,          &R::_won,
                               &R::_drawn,           &R::_lost,
                               &R::_goalsFor,        &R::_goalsAgainst,
                               &R::_leaguePlayed,    &R::_points,
                               &R::leagueTitles,     &R::cupWins,
                               &R::promotions,       &R::relegations,
                               &R::transfersInValue, &R::transfersOutValue};

constexpr int R::*kUnknownUntilSet[] = {&R::highestAttendanceSeason,    &R::highestAttendanceOpponent,
                                        &R::recordWinOpponent,          &R::recordWinSeason,
                                        &R::recordLossOpponent,         &R::recordLossSeason,
                                        &R::leadingScorerAvatar,        &R::leadingScorerSeason,
                                        &R::mostGoalsScoredSeason,      &R::leastGoalsConceededSeason,
                                        &R::mostPlayedGamesAvatar,      &R::longestManagerAvatar,
                                        &R::recordSigningAvatar,        &R::recordSaleAvatar,
                                        &R::longestwinningStreakSeason, &R::longestUnbeatenStreakSeason,
                                        &R::mostSuccessfulManagerAvatar};

// An absent date is passed on as empty text, so no separate flag says whether there is one. The
// member is replaced only when reading; writing leaves it alone.
void OptionalDate(RecordIo& io, std::optional<Date>& date)
{
    std::string text = date ? date->ToShortString() : std::string();
    io.Text(text);
    if (io.IsReading())
        date = Date::Parse(text);
}

} // namespace

void ClubRecord::AddResult(int result, bool leagueGame, int goalsFor, int goalsAgainst)
{
    ++_played;
    // The conditional yields the member itself, not a copy, so the increment lands in the chosen
    // counter.
    ++(result == 1 ? _won : result == 0 ? _drawn : _lost);
    _goalsFor += goalsFor;
    _goalsAgainst += goalsAgainst;
    if (leagueGame) {
        ++_leaguePlayed;
        // Points come from league games alone, while the counts above take in every game passed
        // here.
        _points += result == 1 ? LeagueInfo::kPointsForWin : result == 0 ? LeagueInfo::kPointsForDraw : 0;
    }
}

void ClubRecord::Reset()
{
    *this = {};
    // Must follow the wipe above, which puts most of these back to 0, a value that could be taken
    // for a real id or seed.
    for (const auto field : kUnknownUntilSet)
        this->*field = -1;
    _startDate = Today();
    // ClearCurrentClubRecords takes -1 to mean that there is no spell to file away.
    _clubID = MyClub() ? MyClub()->_clubID : -1;
}

void ClubRecord::SetFromRecord(const ClubRecord& oldRecord)
{
    // Set aside first, because the assignment overwrites the whole record.
    const std::optional<Date> endDate = _endDate;
    *this = oldRecord;
    _endDate = endDate;
}

void ClubRecord::AddToRecord(const ClubRecord& oldRecord)
{
    for (const auto total : kTotals)
        this->*total = ClampToInt(int64_t{this->*total} + oldRecord.*total);
}

void ClubRecord::Fields(RecordIo& io)
{
    // One list serves both reading and writing, so its order is the stored layout. Moving, adding
    // or removing a line shifts whatever follows it in data already written.
    io.I32(_played);
    io.I32(_won);
    io.I32(_drawn);
    io.I32(_lost);
    io.I32(_goalsFor);
    io.I32(_goalsAgainst);
    io.I32(_leaguePlayed);
    io.I32(_points);
    io.I32(_clubID);
    OptionalDate(io, _startDate);
    OptionalDate(io, _endDate);
    io.I32(leagueTitles);
    io.I32(cupWins);
    io.I32(promotions);
    io.I32(relegations);
    io.I32(transfersInValue);
    io.I32(transfersOutValue);
    io.I32(highestAttendanceAmount);
    io.I32(highestAttendanceSeason);
    io.I32(highestAttendanceOpponent);
    io.I32(recordWinOpponent);
    io.I32(recordWinHomeScore);
    io.I32(recordWinAwayScore);
    io.I32(recordWinSeason);
    io.I32(recordLossOpponent);
    io.I32(recordLossHomeScore);
    io.I32(recordLossAwayScore);
    io.I32(recordLossSeason);
    io.I32(leadingScorerAvatar);
    io.Text(leadingScorerName);
    io.I32(leadingScorerGoals);
    io.I32(leadingScorerSeason);
    io.I32(mostGoalsScoredAmount);
    io.I32(mostGoalsScoredSeason);
    io.I32(leastGoalsConceededAmount);
    io.I32(leastGoalsConceededSeason);
    io.I32(mostPlayedGamesAvatar);
    io.Text(mostPlayedGamesName);
    io.I32(mostPlayedGamesAmount);
    io.I32(longestManagerAvatar);
    io.Text(longestManagerName);
    io.I32(longestManagerGames);
    io.I32(recordSigningAvatar);
    io.Text(recordSigningName);
    io.I32(recordSigningFee);
    io.I32(recordSaleAvatar);
    io.Text(recordSaleName);
    io.I32(recordSaleFee);
    io.I32(longestwinningStreak);
    io.I32(longestwinningStreakSeason);
    io.I32(longestUnbeatenStreak);
    io.I32(longestUnbeatenStreakSeason);
    io.I32(mostSuccessfulManagerAvatar);
    io.Text(mostSuccessfulManagerName);
    io.F32(mostSuccessfulManagerPtsPerGame);
}
