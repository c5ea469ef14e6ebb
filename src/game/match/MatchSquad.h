#pragma once

#include "game/core/MatchStats.h"
#include "game/core/PlayerTypes.h"
#include "game/match/PitchCoord.h"
#include "game/match/Tactics.h"

#include <array>
#include <utility>
#include <vector>

class Player;
class Staff;

/// One side of one match: its staff, its tactics, the eleven on the pitch, the bench and its statistics.
class MatchSquad {
public:
    static constexpr int kSlots = 11;

    // The chosen tactics, or with `withGamePlan` what the game plan makes of them.

    FormationID GetFormation(bool withGamePlan) const;
    PlayStyle GetPlayStyle(bool withGamePlan) const;
    DefensiveTactic GetDefensiveTactic(bool withGamePlan) const;
    Mentality GetMentality(bool withGamePlan) const;

    /// Back to the manager's favourite.
    void ResetFormation();
    /// The user's own choice of formation, which puts the game plan back to normal.
    void SetFormationAndUpdateGamePlan(FormationID newFormation, bool preMatch);
    /// Lets the chosen tactics stand unaltered until the next kick-off.
    void CancelGamePlan() { ignoreGamePlan = true; }
    void PrepareGamePlan(int ourRating, int oppRating, bool atHome);
    /// Times are in minutes.
    void UpdateGamePlan(int ourRating, int oppRating, bool atHome, int ourGoals, int oppGoals, int matchTime,
                        int minutesRemaining);

    /// Tells each player on the pitch where he stands, which sets his role and his rating there.
    void UpdateActivePlayers();
    /// After a sending-off: fills the formation from the back, so that a side short of players is short of forwards.
    void CloseRanks();
    /// The role the man in a slot was given: the slot's in the chosen formation, or, where the re-forming after a
    /// sending-off has moved him since, the one he had before it.
    PlayingPosition GivenRole(int slot) const;
    /// Occupied slots.
    int PlayersOnPitch() const;
    /// The reserve who rates best on a cell, leaving out those already taken off; may be null.
    Player* GetBestSub(PitchCoord pos) const;
    /// The same for the position of a cell, with his rating there, without modifiers and with his positional one.
    std::pair<Player*, float> GetBestSub(PlayingPosition pitchPosition) const;
    /// Swaps the player in a slot with a reserve; does nothing unless `sub` is on the bench.
    void SubstitutePlayer(int index, Player& sub);

    // Strengths. An empty slot drags a line's rating down.

    float GetAttackRating(bool withMods, bool useMentality) const;
    float GetMidRating(bool withMods, bool useMentality) const;
    float GetDefensiveRating(bool withMods, bool useDefTactic) const;
    /// What the staff get out of these players: 0.94 to 1.03.
    float GetStaffMod();
    /// How well staff and players suit the manager's play style.
    float GetStyleRating() const;
    int GetFitnessRating() const;

    Staff* manager = nullptr;
    Staff* assManager = nullptr;
    Staff* coach = nullptr;
    FormationID formation{};
    PlayStyle playStyle{};
    DefensiveTactic defenseTactic{};
    Mentality mentality{};
    /// In formation order, the goalkeeper first; null where a player was sent off.
    std::array<Player*, kSlots> activePlayers{};
    /// The bench, joined by those taken off.
    std::vector<Player*> reserves;
    /// The slots whose man the engine put there itself in this match, by an automatic substitution or by closing the
    /// ranks after a sending-off, and the dugout has not changed since.
    std::array<bool, kSlots> placedByTheEngine{};
    /// The line-up has been picked.
    bool initialised = false;
    /// The staff modifier before it is clamped; 0 has it worked out at its next use.
    float staffMod = 0;
    GamePlan gamePlan = GamePlan::Normal;
    bool ignoreGamePlan = false;
    /// The user changed the formation before kick-off, so the manager holds his own changes back until late on.
    bool planAlteredPreMatch = false;
    int injuries = 0;
    MatchStats stats;
    /// The men the re-forming moved out of the role they were given, while they stay in the slot it put them in.
    struct Reformed {
        const Player* player = nullptr;
        int slot = 0;
        PlayingPosition given{};
    };
    std::vector<Reformed> reformed;

private:
    float WorkOutStaffMod() const;
};
