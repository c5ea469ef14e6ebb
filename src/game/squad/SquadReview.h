#pragma once

#include "game/core/PlayerTypes.h"
#include "game/match/Tactics.h"

#include <algorithm>
#include <array>
#include <vector>

class Club;
class Player;

/// The first half of a club's transfer planning: it measures the players against the manager's two formations and
/// gives each his squad status. Early in a window the club is choosy about who counts as first choice.
class SquadReview {
public:
    struct Place {
        PlayingPosition role;
        Player* player = nullptr;
    };

    std::vector<Place> firstString;
    std::vector<Place> reserves;
    std::vector<PlayingPosition> secondFormationNeeds; ///< What only the secondary formation still lacks.
    std::vector<Player*> surplus;                      ///< The weakest first.
    std::vector<Player*> prospects;                    ///< The least promising first.

    SquadReview(Club& club, bool earlyInWindow);

    static int Vacancies(const std::vector<Place>& places);
    /// The roles with an empty place, those with the greatest share of their places empty first.
    std::vector<PlayingPosition> Shortages() const;

    /// A player still to be placed, with what the picks compare, so that they need not visit his record.
    struct Candidate {
        Player* player;
        float overall;
        int overallHundredths;
        PlayingPosition position;
        PlayingPosition secondaryPosition;
        bool placed = false;
        int nextOfPosition = -1; ///< The next candidate of his position, -1 for none.
        int nextOfSecondary = -1;
    };
    /// The players still to be placed, in the squad's order, a holder who loses his place going to the back. Those of
    /// each position, and of each secondary position, are linked in that order, so that a pick for a role looks only
    /// at those who could fill it.
    class Pool {
    public:
        static constexpr std::size_t kTallies = std::size(kPlayingPositions) + 1; ///< And one for anything else.

        void Reserve(std::size_t players) { candidates.reserve(players); }
        void Add(Player& player);
        /// The first candidate left of the position, or of the secondary position; -1 for none.
        int FirstOf(PlayingPosition position) const
        {
            return Next(firstOfPosition[Tally(position)], &Candidate::nextOfPosition);
        }
        int FirstOfSecondary(PlayingPosition position) const
        {
            return Next(firstOfSecondary[Tally(position)], &Candidate::nextOfSecondary);
        }
        /// The next candidate left after `at` along the same link.
        int After(int at, int Candidate::*link) const { return Next(candidates.data()[at].*link, link); }
        const Candidate& operator[](int at) const { return candidates.data()[at]; }
        Player* Take(int at);
        const std::vector<Candidate>& All() const { return candidates; } ///< The placed included.

    private:
        static std::size_t Tally(PlayingPosition position)
        {
            return std::min(static_cast<std::size_t>(position), kTallies - 1);
        }
        int Next(int at, int Candidate::*link) const
        {
            // Within the pool by the links' making, so unchecked.
            const Candidate* const all = candidates.data();
            while (at >= 0 && all[at].placed)
                at = all[at].*link;
            return at;
        }

        std::vector<Candidate> candidates;
        std::array<int, kTallies> firstOfPosition = Empty(), lastOfPosition = Empty();
        std::array<int, kTallies> firstOfSecondary = Empty(), lastOfSecondary = Empty();
        static constexpr std::array<int, kTallies> Empty()
        {
            std::array<int, kTallies> none{};
            none.fill(-1);
            return none;
        }
    };

private:
    void PickFirstString(FormationID formation);
    void PickReserves(FormationID formation);
    void PickSecondString(FormationID secondaryFormation);
    void SortOutTheRest(int squadRating);
    int Demand(PlayingPosition role) const;

    Pool pool;
    float minimumRating; ///< For the first string and for playing out of position.
};
