#pragma once

#include "game/competitions/Competition.h"

/// A super cup: one match before the season, played to a finish.
class WinnersCup : public Competition {
public:
    int GetCurrentRound() const { return _currentRound; }
    void ReportMatchResult(Fixture& fixture, bool skipChecks) override;
    bool GoToExtraTime(const Fixture& fixture) const override;

private:
    int _currentRound = 1;
};
