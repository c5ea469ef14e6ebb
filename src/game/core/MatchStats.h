#pragma once

#include <string>

/// One team's figures for one match. Not saved.
struct MatchStats {
    int _goals = 0;
    int _shotsOnTarget = 0;
    int _shotsOffTarget = 0;
    int _successfulPasses = 0;
    int _failedPasses = 0;
    int _foulsMade = 0;
    int _yellowCards = 0;
    int _redCards = 0;
    int _corners = 0;
    int _attemptedChallenges = 0;
    int _successfulChallenges = 0;
    float _possession = 0;
    float _conceeded = 0;
    int _subsMade = 0;
    int _matchesPlayed = 0;

    /// Starts the next match: everything returns to 0 and one more match is counted.
    void Clear();
    /// A whole percentage; 0 before the first pass.
    float GetPassAccuracy() const;
    /// A fraction; 0 before the first shot.
    float GetShotAccuracy() const;
    std::string GetSpreadsheetOutput() const;
};
