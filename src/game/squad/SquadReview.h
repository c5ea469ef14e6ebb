#pragma once

#include "game/core/PlayerTypes.h"
#include "game/match/Tactics.h"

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

private:
    void PickFirstString(FormationID formation);
    void PickReserves(FormationID formation);
    void PickSecondString(FormationID secondaryFormation);
    void SortOutTheRest(int squadRating);
    int Demand(PlayingPosition role) const;

    /// A player still to be placed, with what the picks compare, so that they need not visit his record.
    struct Candidate {
        Player* player;
        float overall;
        int overallHundredths;
        PlayingPosition position;
        PlayingPosition secondaryPosition;
    };
    using Pool = std::vector<Candidate>;
    static Candidate CandidateOf(Player& player);

    Pool pool;           ///< In the squad's order; a holder who loses his place goes to the back.
    float minimumRating; ///< For the first string and for playing out of position.
};
