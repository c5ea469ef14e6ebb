#pragma once

#include <vector>

class Player;
struct PlayerSearchRequest;

/// The players of one position whom a run of the clubs' searches looks through, and the rules by which it chooses.
class SearchPools {
public:
    /// A player with the figure that searches go by, kept beside him because most are turned down on it alone.
    struct Entry {
        float level;     ///< His rating; among young players, his potential.
        int listedValue; ///< Only a loan changes it while the searches run, and whoever is borrowed is withdrawn.
        Player* player;
    };
    using Pool = std::vector<Entry>;
    using ByPosition = std::vector<SearchPools>; ///< Indexed by PlayingPosition.

    /// Sorts the whole world into its positions.
    static ByPosition Gather();
    /// The same pools for players under 23, judged by potential.
    SearchPools YoungPlayers() const;

    /// The players from whom a search for this position draws its offer.
    std::vector<Player*> ChooseFor(const PlayerSearchRequest& search) const;
    /// The same for a search for a young player of any position.
    std::vector<Player*> ChooseProspectsFor(const PlayerSearchRequest& search) const;
    /// The players whom the search's club could borrow, best first.
    std::vector<Player*> LoanTargetsFor(const PlayerSearchRequest& search);
    /// No later search of this run can buy him.
    void Withdraw(const Player& player);

private:
    Pool freeAgents; ///< Best first.
    Pool listed;
    Pool contracted;
    Pool loanable; ///< Gathered by the first attempt at a loan.
};
