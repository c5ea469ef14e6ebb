#pragma once

#include <array>

/// The score of a match that is not played, home side first, from the two clubs' ratings. The favourite scores up to
/// three. The underdog scores up to one, or on a good day, which is the rarer the wider the gap, up to two.
std::array<int, 2> DrawStatisticalScore(int homeClubRating, int awayClubRating);

/// One more goal for a drawn score that must have a winner, to the home side or the away side by an even draw.
void AddDecidingGoal(std::array<int, 2>& goals);
