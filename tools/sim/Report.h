#pragma once

#include <map>
#include <string>
#include <vector>

struct LeagueReport {
    int matches = 0;
    int goals = 0;
    int home_wins = 0;
    int draws = 0;
    int top_points = 0;
    int bottom_points = 0;
};

struct SeasonReport {
    /// Counts the players and reads the tables, as they stand when the season's last match has been played.
    void Survey();

    double cpu_s = 0; ///< With the saves that the game makes by itself, which the days leave out.
    double median_day_ms = 0;
    double slowest_day_ms = 0; ///< Leaving out the day that prepares the season.
    int players = 0;           ///< At a club or looking for one.
    double mean_rating = 0;
    int transfers = 0; ///< Free agents' signings included.
    int loans = 0;
    int manager_changes = 0;
    std::map<std::string, LeagueReport> leagues;
};

/// What a run measured, under the names of its JSON file. All times are processor times.
struct Report {
    void Write(const std::string& path) const;

    double save_ms = 0;
    double load_ms = 0;
    double peak_rss_mb = 0;
    std::vector<SeasonReport> seasons;
};
