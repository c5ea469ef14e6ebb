/*
 * Works out accuracies from the raw counts and writes a match's figures as one comma-separated
 * line, with no heading and no line end.
 */
#include "game/core/MatchStats.h"

#include <fmt/format.h>

namespace {

float Ratio(int part, int whole)
{
    return whole > 0 ? static_cast<float>(part) / whole : 0;
}

} // namespace

// The old count is read before the assignment overwrites it; every field not named takes its
// default.
void MatchStats::Clear()
{
    *this = {._matchesPlayed = _matchesPlayed + 1};
}

float MatchStats::GetPassAccuracy() const
{
    const int passes = _successfulPasses + _failedPasses;
    // Divided as integers, so the fraction is dropped: 7 good passes and 2 failed give 700 / 9 =
    // 77.
    return passes > 0 ? 100 * _successfulPasses / passes : 0;
}

float MatchStats::GetShotAccuracy() const
{
    return Ratio(_shotsOnTarget, _shotsOnTarget + _shotsOffTarget);
}

std::string MatchStats::GetSpreadsheetOutput() const
{
    const int shots = _shotsOnTarget + _shotsOffTarget;
    return fmt::format("{},{},{:g},{},{},{},{:g},{:g},{:g},{:g}", _matchesPlayed, _goals, _conceeded, shots,
                       _shotsOnTarget, _shotsOffTarget, GetPassAccuracy(), Ratio(shots, _matchesPlayed),
                       Ratio(_shotsOnTarget, _matchesPlayed), GetShotAccuracy());
}
