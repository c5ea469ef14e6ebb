#pragma once

// The entries of the career record's small lists.

#include "game/core/PlayerTypes.h"

#include <string>
#include <vector>

class RecordIo;

struct TrophiesWon {
    std::string competitionID;
    int year = 0;

    void Fields(RecordIo& io);
};

struct CupHolder {
    std::string cupID;
    int clubID = -1;

    void Fields(RecordIo& io);
};

struct PlayerRetrainingTimer {
    int pID = 0;
    int countdown = 0; // Days left.
    PlayingPosition newPos{};

    void Fields(RecordIo& io);
};

// Another club's offer to borrow one of the user's players.
struct LoanOffer {
    int playerID = 0;
    int clubID = 0;
    int daysRemaining = 0;
    int expiryMonth = 0; // The month in which the loan would end.
    int baseWage = 0;    // The opening fee, which haggling raises by `increments` up to `maxOffer`.
    int increments = 0;
    int maxOffer = 0;

    void Fields(RecordIo& io);
};

struct LoanedPlayerMatchStats {
    int minutesPlayed = 0;
    int goals = 0;
    int assists = 0;
    bool startPlayer = false;
    float rating = 0;

    void Fields(RecordIo& io);
};

// A player of the user's club who is out on loan, and his matches there, oldest first.
struct LoanedPlayerData {
    int playerID = 0;
    std::vector<LoanedPlayerMatchStats> matchStats;

    void Fields(RecordIo& io);
};

struct TopScorerInfo {
    int playerID = 0;
    int leagueGoals = 0;
    int totalGoals = 0;

    void Fields(RecordIo& io);
};

struct MonthlyLeagueAwards {
    std::string competitionId;
    int managerOfTheMonthID = -1;
    std::vector<TopScorerInfo> topScorers;

    void Fields(RecordIo& io);
};

// League points that a club's results do not account for, such as the deduction for going into administration.
struct PointsAdjustment {
    int clubID = 0;
    int points = 0;

    void Fields(RecordIo& io);
};
