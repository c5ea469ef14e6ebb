/*
 * The calls in each Fields serve both directions: they read a record or write one, depending on
 * the RecordIo. Their order and widths form the save layout, so moving or resizing one breaks
 * existing saves.
 */
#include "game/career/CareerEntries.h"

#include "base/RecordIo.h"

void TrophiesWon::Fields(RecordIo& io)
{
    io.Text(competitionID);
    io.I32(year);
}

void CupHolder::Fields(RecordIo& io)
{
    io.Text(cupID);
    io.I32(clubID);
}

// Both ints pass through 16-bit fields, which limits the player ids a save can hold.
void PlayerRetrainingTimer::Fields(RecordIo& io)
{
    io.I16(pID);
    io.I16(countdown);
    io.Enum(newPos, PlayingPosition::CF);
}

void LoanOffer::Fields(RecordIo& io)
{
    io.I32(playerID);
    io.I32(clubID);
    io.I32(daysRemaining);
    io.I32(expiryMonth);
    // Accepts -1 and 0 as well as the months 1 to 12; 13 or -2 fails the check.
    io.Require(expiryMonth >= -1 && expiryMonth <= 12, "loan offer's month");
    io.I32(baseWage);
    io.I32(increments);
    io.I32(maxOffer);
}

void LoanedPlayerMatchStats::Fields(RecordIo& io)
{
    io.I32(minutesPlayed);
    io.I32(goals);
    io.I32(assists);
    io.Bool(startPlayer);
    io.F32(rating);
}

void LoanedPlayerData::Fields(RecordIo& io)
{
    io.I32(playerID);
    io.List<int16_t>(matchStats);
}

void TopScorerInfo::Fields(RecordIo& io)
{
    io.I32(playerID);
    io.I32(leagueGoals);
    io.I32(totalGoals);
}

void MonthlyLeagueAwards::Fields(RecordIo& io)
{
    io.Text(competitionId);
    io.I32(managerOfTheMonthID);
    io.List<int16_t>(topScorers);
}

void PointsAdjustment::Fields(RecordIo& io)
{
    io.I16(clubID);
    io.I16(points);
}
