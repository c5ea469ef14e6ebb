#pragma once

#include "game/clubs/RecentForm.h"
#include "game/messages/generators/ClubSituation.h"

class Fixture;

// The user's club at the final whistle of one of its matches.
struct PostMatch : ClubSituation {
    PostMatch(Club& usersClub, Fixture& todaysFixture, Club& otherSide, int matchResult);

    Fixture& fixture;
    Club& opponent;
    const int result;
    const RecentForm form; // The whole season, this match first.
    // League positions, or in a cup 100 less each side's rating: the smaller, the better.
    const int ourRank;
    const int theirRank;

    bool Won() const { return result == 1; }
    bool Lost() const { return result == -1; }
    bool AtHome() const;
    bool IsLeagueMatch() const;
    int Margin() const;
    // From late October, the papers take stock every six weeks until the end of March.
    bool IsVerdictWeek() const;

    // MatchRecords.cpp
    void UnlockAchievements() const;
    void UpdateRecords() const;

    // MatchHeadlines.cpp
    void ReportWinningRun() const;
    void ReportPraise() const;
    void ReportWinlessRun() const;
    void ReportUnbeatenRun() const;
    void ReportInjuryCrisis() const;
    void ReportBoringFootball() const;
    void ReportBlame() const;
    void ReportLackOfEffort() const;
    void ReportPoorStyle() const;
};
