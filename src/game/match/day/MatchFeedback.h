#pragma once

#include "base/Random.h"

#include <string>
#include <vector>

class Club;
class Fixture;

/// The assistant manager's review of a match.
struct MatchFeedback {
    struct Point {
        std::string text;
        bool positive = false;
    };

    /// Everything that can be said of the club in a played fixture, which must have both its clubs.
    static MatchFeedback Review(const Fixture& fixture, const Club& club);

    /// At most `rows` points, drawn at random. The better the result, the more of the first are kept for praise.
    std::vector<Point> Choose(int rows, RandomSource& dice) const;

    std::vector<std::string> positives;
    std::vector<std::string> negatives;
    int positiveRows = 0;
};
