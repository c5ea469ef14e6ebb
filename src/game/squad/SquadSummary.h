#pragma once

#include <array>
#include <cstdint>
#include <vector>

class Club;
class Player;

/// Some of a club's players and the figures about them. Those out on loan count in the totals and the averages.
struct SquadSummary {
    enum class SquadList { FirstTeam, All, U23 };

    SquadSummary(const Club& club, SquadList list);

    std::vector<Player*> players;   ///< Best first.
    std::vector<Player*> loanedOut; ///< Best first.

    std::array<int, 4> roleCounts{}; ///< By `PlayerRole`.
    int64_t value = 0, wages = 0, averageWage = 0;
    int averageAge = 0;
    float morale = 0, fitness = 0, sharpness = 0; ///< Averages.
    int bestEleven = 0, depth = 0;                ///< Average ratings, the second of the reserves.
    int injured = 0, suspended = 0, available = 0;
    int injuredAndSuspended = 0; ///< Counted in both of the two before, so the absences add up to more players.

    int Total() const { return static_cast<int>(players.size() + loanedOut.size()); }
    bool LacksDepth() const { return static_cast<float>(bestEleven) * 0.92f > static_cast<float>(depth); }
    bool IsShortOfPlayers() const { return available < 20; }

    /// These wrap around, and give null for somebody who is not among `players`.
    Player* GetNextPlayer(const Player& current) const { return Neighbour(current, 1); }
    Player* GetPreviousPlayer(const Player& current) const { return Neighbour(current, -1); }

private:
    void AddUp();
    void RateSelection();
    Player* Neighbour(const Player& current, int step) const;
};
