#pragma once

#include "game/match/day/LineUp.h"

#include <optional>
#include <string>

class Club;
class Fixture;
class MatchEngine;

/// The user's changes to his side during a live match, and what his manager makes of being overruled. One object
/// serves the whole match. Moves wait for `Confirm`; tactics go into the squad at once, and are taken back on `Cancel`.
class MatchChanges {
public:
    enum class Verdict { NoChanges, Acceptable, CanAgree, NotHappy, Refused };

    struct Substitution {
        Player* off;
        Player* on;
        bool operator==(const Substitution&) const = default;
    };

    /// Not for a chairman, a director who has left the team to his manager, or an under-23 match.
    static bool AreAllowed(const Fixture& fixture);

    /// The club must be playing in the match.
    MatchChanges(MatchEngine& engine, Club& club);

    /// Starts from the side as it stands now.
    void Open();
    /// Undoes the pending moves.
    void Reset();
    /// False when the two cannot change places: a substitution needs a player on the pitch and a fresh one.
    bool SwitchMarkers(LineUpPlace from, LineUpPlace to);

    /// False, with nothing done, while there are more substitutions than the rules allow. Changes that the manager
    /// refuses are dropped. The style counts from the second half on.
    bool Confirm(std::optional<PlayStyle> style = {});
    void Cancel();

    MatchSquad& GetSquad() const { return _matchSquad; }
    const LineUp& GetLineUp() const { return _lineUp; }
    /// The net result of the pending moves.
    const std::vector<Substitution>& GetSubstitutions() const { return _substitutions; }
    /// Counts the pending ones, and may be below 0.
    int GetChangesRemaining() const;
    /// A point for each player moved to, from or on the pitch, and one more for each substitution.
    int GetCost() const;
    /// Whether a manager stands between the user and his side; not when the user is the manager.
    bool IsJudged() const;
    /// A manager who is not judged accepts everything.
    Verdict GetVerdict() const;
    std::string GetManagersThoughts() const;

private:
    struct Tactics {
        FormationID formation;
        Mentality mentality;
        DefensiveTactic defence;
        bool operator==(const Tactics&) const = default;
    };

    Tactics ReadTactics(bool withGamePlan) const;
    void PairUp(Player& leaving, Player& entering);
    void ApplyChanges(std::optional<PlayStyle> style);

    MatchEngine& _engine;
    Club& _club;
    MatchSquad& _matchSquad;

    LineUp _lineUp;
    std::vector<Substitution> _substitutions;
    /// What the previous confirmation cost; the manager has not forgotten it.
    int _madeChangesCost = 0;

    // As they were at the opening.
    Tactics _chosenTactics{};
    Tactics _tacticsInUse{};
    GamePlan _gamePlan{};
};
