#pragma once

/// One club's line in a league or group table.
struct LeagueInfo {
    static constexpr int kPointsForWin = 3;
    static constexpr int kPointsForDraw = 1;

    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int goalDiff = 0;
    int points = 0;

    constexpr void AddResult(int scored, int conceded)
    {
        ++played;
        goalsFor += scored;
        goalsAgainst += conceded;
        goalDiff = goalsFor - goalsAgainst;
        if (scored > conceded) {
            ++won;
            points += kPointsForWin;
        } else if (scored == conceded) {
            ++drawn;
            points += kPointsForDraw;
        } else {
            ++lost;
        }
    }

    /// Points given or taken away off the pitch, such as the deduction for going into administration.
    constexpr int PointsAdjustment() const { return points - won * kPointsForWin - drawn * kPointsForDraw; }

    /// Table order: points, then goal difference, then goals scored.
    constexpr bool IsAbove(const LeagueInfo& other) const
    {
        if (points != other.points)
            return points > other.points;
        if (goalDiff != other.goalDiff)
            return goalDiff > other.goalDiff;
        return goalsFor > other.goalsFor;
    }

    constexpr bool operator==(const LeagueInfo&) const = default;
};
