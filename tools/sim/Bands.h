#pragma once

#include <string>
#include <vector>

struct Report;

/// The figures of a run that left the bounds of a believable world.
struct OutOfBounds {
    /// A line for each figure that has no known cause, naming the season and the figure.
    std::vector<std::string> faults;
    /// The same for each figure that a rule of the game is known to carry out of its bounds, with that rule.
    std::vector<std::string> known;
};

/// Holds every season from `firstSeason` (counted from 1) on to the bounds that a believable world keeps to.
OutOfBounds CheckBounds(const Report& report, int firstSeason);
