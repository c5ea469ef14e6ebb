#pragma once

#include "game/core/PlayerTypes.h"

#include <array>
#include <vector>

class Player;

/// The youth academy of the user's club: two years of up to eight scholars, who belong to no roster.
/// They are saved with the world's players and known by their club ids.
class YouthManager {
public:
    using ScholarYear = std::array<Player*, 8>; ///< A slot may be empty.

    static inline ScholarYear firstYearScholars{};
    static inline ScholarYear secondYearScholars{};

    static void HardReset();
    /// Rebuilds both years from the world's players.
    static void Load();

    static void GenerateYouthAtNewClub();
    /// The second year leaves, the first moves up and a new one arrives.
    static void GenerateNewYouthAtStartOfSeason();
    static void GenerateNewYouth(int scholarYear);
    static void ReleaseAllYouth(int scholarYear, bool informAcademyMgr);
    /// Frees the slot of a scholar who joins a club or is let go.
    static void RemoveYouth(const Player& player);
    /// In July and August the manager signs the best second-year scholars for the positions he needs.
    static void CheckManagerYouthPromotions(int month);
    /// The user's own promotion of a scholar of either year, on a one-year contract.
    static void Promote(Player& scholar);
    /// From April to the season's end: the second-year scholars whom the academy manager believes in.
    static std::vector<Player*> GetProspects();

    static int GetNumYouthPlayers();
    /// The second year, then the first, without the empty slots.
    static std::vector<Player*> GetScholars();
    /// Draws a potential from the user's youth facilities and academy staff.
    static int GetYouthPlayerPotential();
    static PlayingPosition GetNextYouthPosition();
};
