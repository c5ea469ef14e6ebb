#pragma once

#include "game/competitions/Competition.h"

/// Friendlies and under-23 matches: nothing is at stake and a draw stands.
class Friendly : public Competition {
public:
    void Initialise() { _currentRound = 1; }
    int GetCurrentRound() const { return _currentRound; }
    void ReportMatchResult(Fixture& fixture, bool skipChecks) override;

private:
    int _currentRound = 0;
};
