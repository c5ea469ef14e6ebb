/*
 * Keeps the current round of these competitions at that of the last match reported, and sends a
 * level super cup match into extra time.
 */
#include "game/competitions/Friendly.h"
#include "game/competitions/Knockout.h"
#include "game/competitions/WinnersCup.h"
#include "game/core/Fixture.h"

void Friendly::ReportMatchResult(Fixture& fixture, bool /*skipChecks*/)
{
    _currentRound = fixture._round;
}

void WinnersCup::ReportMatchResult(Fixture& fixture, bool /*skipChecks*/)
{
    _currentRound = fixture._round;
}

bool WinnersCup::GoToExtraTime(const Fixture& fixture) const
{
    return Knockout::IsLevel(fixture);
}
