#pragma once

#include <string>
#include <vector>

struct Report;

/// The bounds that a believable world keeps to, season after season. Gives a line for each figure out of its bounds in
/// every season from `firstSeason` (counted from 1) on, naming the season and the figure.
std::vector<std::string> OutOfBounds(const Report& report, int firstSeason);
