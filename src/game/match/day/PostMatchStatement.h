#pragma once

#include "game/core/MatchStats.h"
#include "game/squad/SquadController.h"

#include <string>

/// What one club says at the press conference after the match.
class PostMatchStatement {
public:
    /// Draws the statement of one side of a played fixture. The user's club may make the next day's headline with it.
    static PostMatchStatement Compose(const Fixture& fixture, bool homeTeam);

    /// A blank statement, for asking the rules below one by one. The fixture must have both clubs.
    PostMatchStatement(const Fixture& played, bool homeTeam);

    /// The run of play as this side saw it. Visitors go by the shots alone.
    float GetMatchPoints() const;
    /// On a final or a knockout tie; empty for any other match. The biggest results clear `showSecondaryStats`.
    std::string GetMatchSpecificText(bool& showSecondaryStats) const;
    /// Makes a scorer or the star of the match the speaker; empty when there is neither.
    std::string GetRandomWinningPlayerText();
    std::string GetMatchPointsText(int matchPoints) const;
    std::string GetMatchStatsText(SquadController::RatedPlayer best, SquadController::RatedPlayer worst) const;

    Club& club;
    Staff* manager = nullptr;
    Player* player = nullptr; ///< Set when he speaks in the manager's place.
    std::string displayText1; ///< On the result.
    std::string displayText2; ///< On one statistic; may be empty.

private:
    /// 1, 0 or -1: by the goals, by a shoot-out, and by the first of the two that is not level.
    int OnGoals() const;
    int OnPenalties() const;
    int Result() const { return OnGoals() != 0 ? OnGoals() : OnPenalties(); }
    /// By the two legs and their away goals; 0 when the first leg is lost to the records.
    int TieResult() const;
    int SecondLegResult() const { return OnPenalties() != 0 ? OnPenalties() : TieResult(); }

    std::string FirstLegText() const;
    std::string FinalText(int result, std::string_view final) const;
    std::string KnockoutText(bool& showSecondaryStats) const;
    void CheckMatchPointsForHeadline(const Player* bestPlayer, const Player* worstPlayer) const;

    const Fixture& _fixture;
    bool _atHome;
    const Club& _opponent;
    MatchStats _ours;
    MatchStats _theirs;
};
