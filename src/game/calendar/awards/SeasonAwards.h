#pragma once

class League;
class Player;
class Staff;

/// The honours handed out at the end of a season, and the state of the show that presents them.
class SeasonAwards {
public:
    /// Each is null when nobody qualifies.
    struct Winners {
        Staff* bestManager = nullptr;
        Player* topScorer = nullptr;
        Player* bestPlayer = nullptr;
        Player* bestYoungPlayer = nullptr;
    };

    /// The show waits for its turn among the pop-ups.
    static inline bool awardsPending = false;
    /// The show is running.
    static inline bool inAwards = false;

    static void SetAwardsPending() { awardsPending = true; }
    static bool AreAwardsPending() { return awardsPending; }
    static void HardReset() { awardsPending = inAwards = false; }

    /// Also unlocks the user's achievements for the winners at the user's club.
    static Winners GetBestOfLeagueWinners(League& league);
    /// The world's player of the year: of the ten best in the top divisions, the one most often the star of a match.
    static Player* GetPlayerOfTheYear();
};
