#pragma once

#include "base/Date.h"

#include <optional>
#include <string>

class RecordIo;

// Results, honours and bests of the user's spell at one club, or of one manager's time under him.
// Seasons are calendar years, opponents are club ids and avatars are portrait seeds.
struct ClubRecord {
    int _played = 0;
    int _won = 0;
    int _drawn = 0;
    int _lost = 0;
    int _goalsFor = 0;
    int _goalsAgainst = 0;
    int _leaguePlayed = 0;
    int _points = 0;
    int _clubID = -1;
    std::optional<Date> _startDate;
    std::optional<Date> _endDate; // Absent while the spell lasts.
    int leagueTitles = 0;
    int cupWins = 0;
    int promotions = 0;
    int relegations = 0;
    int transfersInValue = 0;
    int transfersOutValue = 0;

    int highestAttendanceAmount = 0;
    int highestAttendanceSeason = 0;
    int highestAttendanceOpponent = 0;
    int recordWinOpponent = 0;
    int recordWinHomeScore = 0;
    int recordWinAwayScore = 0;
    int recordWinSeason = 0;
    int recordLossOpponent = 0;
    int recordLossHomeScore = 0;
    int recordLossAwayScore = 0;
    int recordLossSeason = 0;
    int leadingScorerAvatar = 0;
    std::string leadingScorerName;
    int leadingScorerGoals = 0;
    int leadingScorerSeason = 0;
    int mostGoalsScoredAmount = 0;
    int mostGoalsScoredSeason = 0;
    int leastGoalsConceededAmount = 0;
    int leastGoalsConceededSeason = -1; // -1 until a season has been completed.
    int mostPlayedGamesAvatar = 0;
    std::string mostPlayedGamesName;
    int mostPlayedGamesAmount = 0;
    int longestManagerAvatar = 0;
    std::string longestManagerName;
    int longestManagerGames = 0;
    int recordSigningAvatar = 0;
    std::string recordSigningName;
    int recordSigningFee = 0;
    int recordSaleAvatar = 0;
    std::string recordSaleName;
    int recordSaleFee = 0;
    int longestwinningStreak = 0;
    int longestwinningStreakSeason = 0;
    int longestUnbeatenStreak = 0;
    int longestUnbeatenStreakSeason = 0;
    int mostSuccessfulManagerAvatar = 0;
    std::string mostSuccessfulManagerName;
    float mostSuccessfulManagerPtsPerGame = 0;

    // `result` is 1 for a win, 0 for a draw and anything else for a defeat.
    void AddResult(int result, bool leagueGame, int goalsFor, int goalsAgainst);
    // Starts afresh today at the user's club, with -1 for every season, opponent and avatar.
    void Reset();
    // Copies everything but the end date.
    void SetFromRecord(const ClubRecord& oldRecord);
    // Adds the other record's results, honours and transfer totals, to sum up a career.
    void AddToRecord(const ClubRecord& oldRecord);

    void Fields(RecordIo& io);
    bool operator==(const ClubRecord&) const = default;
};
