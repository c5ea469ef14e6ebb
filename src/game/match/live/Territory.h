#pragma once

#include <array>

/// Where the ball has spent the match. The home side defends the left third.
class Territory {
public:
    /// Whole percentages, which need not add up to 100.
    struct Thirds {
        int left = 0;
        int middle = 0;
        int right = 0;
        bool operator==(const Thirds&) const = default;
    };

    /// `row` is counted from the goal line of the side on the ball.
    void Sample(int teamOnBall, int row);
    Thirds GetThirdsPosessions() const;

private:
    std::array<int, 3> _counts{};
};
