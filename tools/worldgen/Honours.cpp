/*
 * Fills each list of the honours roll from a row of the tables: first winners that no longer
 * exist, then drawn winners, then the three latest, which are fixed by hand. Drawn winners come
 * from the clubs that are in the right country or region and tier today, with the strong ones
 * favoured in the top tier. A row's place in its table decides which list it fills, so rows must
 * not be reordered.
 */
#include "worldgen/Honours.h"

#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/core/Utils.h"

namespace {

using enum Country;
using Winners = CompetitionHistoryManager::Winners;

constexpr int kDefunctClub = -1;
constexpr int kLatestSeasons = 3;
constexpr int kMostContenders = 24;

// `seasons` and `defunctWinners` are totals that include `latest`. There the most recent winner
// stands last, and -1 marks a defunct club.
struct History {
    Country from; ///< A country, or the region of a continental cup.
    int tier;
    int seasons;
    int defunctWinners;
    int latest[kLatestSeasons];
};

// Both tables are in the order of the roll's own lists.
constexpr History kLeagues[CompetitionHistoryManager::kLeagueLists] = {
    {Argentina, 1, 5, 1, {169, -1, 119}},  // A_1
    {Brazil, 1, 52, 1, {-1, 182, 66}},     // B_1
    {Brazil, 2, 8, 1, {-1, 755, 743}},     // B_2
    {Mexico, 1, 25, 0, {497, 260, 401}},   // M_1
    {Mexico, 2, 7, 2, {802, -1, 801}},     // M_2
    {US, 1, 0, 0, {}},                     // U_1
    {US, 2, 0, 0, {}},                     // U_2
    {Russia, 1, 30, 1, {270, 270, 270}},   // R_1
    {Turkey, 1, 64, 0, {282, 73, 266}},    // T_1
    {Turkey, 2, 8, 0, {791, 676, 372}},    // T_2
    {England, 1, 30, 0, {36, 90, 90}},     // E_1
    {England, 2, 30, 0, {68, 217, 30}},    // E_2
    {England, 3, 30, 0, {128, 428, 191}},  // E_3
    {England, 4, 30, 1, {206, 418, 627}},  // E_4
    {England, 5, 20, 0, {651, 500, 205}},  // E_5
    {England, 6, 18, 1, {665, -1, 776}},   // E_6
    {England, 7, 18, 1, {565, -1, 701}},   // E_7
    {France, 1, 75, 0, {3, 20, 3}},        // F_1
    {France, 2, 29, 0, {10, 16, 6}},       // F_2
    {France, 3, 13, 0, {345, 18, 100}},    // F_3
    {Germany, 1, 0, 0, {}},                // G_1
    {Germany, 2, 0, 0, {}},                // G_2
    {Germany, 3, 0, 0, {}},                // G_3
    {Italy, 1, 77, 0, {12, 14, 4}},        // I_1
    {Italy, 2, 35, 0, {570, 158, 63}},     // I_2
    {Netherlands, 1, 66, 2, {-1, 81, 81}}, // N_1
    {Netherlands, 2, 0, 0, {}},            // N_2
    {Portugal, 1, 23, 0, {64, 82, 64}},    // P_1
    {Portugal, 2, 6, 1, {-1, 126, 446}},   // P_2
    {Scotland, 1, 24, 0, {179, 52, 179}},  // SC1
    {Scotland, 2, 9, 0, {185, 203, 331}},  // SC2
    {Scotland, 3, 9, 0, {210, 277, 872}},  // SC3
    {Spain, 1, 81, 0, {24, 141, 24}},      // S_1
    {Spain, 2, 13, 0, {596, 84, 180}},     // S_2
};

// The tier limits who can be drawn: the England row with tier 5 draws from today's tier 5 clubs
// alone. The latest winners are not checked against it, so 46, now in tier 2, may stand in a tier
// 3 row.
constexpr History kCups[CompetitionHistoryManager::kCupLists] = {
    {EuropeEU, 1, 68, 0, {39, 31, 24}},      // UEFA_1
    {EuropeEU, 1, 51, 0, {44, 117, 76}},     // UEFA_2
    {SouthAmerica, 1, 17, 2, {182, 66, 66}}, // COPA_1
    {Argentina, 1, 11, 2, {-1, -1, 169}},    // A_1C
    {Brazil, 1, 34, 3, {-1, 66, 201}},       // B_1C
    {Mexico, 1, 16, 1, {-1, 293, 293}},      // M_1C
    {US, 1, 0, 0, {}},                       // U_1C
    {Russia, 1, 30, 0, {270, 231, 172}},     // R_1C
    {Turkey, 1, 23, 0, {266, 73, 458}},      // T_1C
    {England, 1, 129, 0, {26, 129, 36}},     // E_1C
    {England, 1, 62, 0, {90, 90, 36}},       // E_C2
    {England, 3, 39, 0, {751, 46, 251}},     // E_C3
    {England, 5, 16, 0, {624, 884, 668}},    // E_C4
    {France, 1, 22, 0, {3, 3, 8}},           // F_1C
    {Germany, 1, 0, 0, {}},                  // G_1C
    {Italy, 1, 64, 0, {163, 12, 14}},        // I_1C
    {Netherlands, 1, 68, 3, {-1, 81, 47}},   // N_1C
    {Portugal, 1, 21, 0, {64, 116, 64}},     // P_1C
    {Scotland, 1, 77, 0, {179, 330, 52}},    // SC1C
    {Spain, 1, 84, 1, {-1, 38, 45}},         // S_1C
};

// The pointers lead into `clubs`, so they hold only while that vector is left unchanged.
std::vector<const PlannedClub*> Contenders(const History& history, const std::vector<PlannedClub>& clubs)
{
    std::vector<const PlannedClub*> contenders;
    for (const PlannedClub& club : clubs) {
        const Country country = club.record->_countryID;
        if (IsOneOf(history.from, country, Utils::GetRegionFromCountry(country)) && club.record->_tier == history.tier)
            contenders.push_back(&club);
    }
    SortByDescending(contenders, &PlannedClub::rating);
    // Sorting first means that the cut keeps the strongest. Without the minimum, a short list
    // would be padded with null pointers.
    contenders.resize(std::min(Count(contenders), kMostContenders));
    return contenders;
}

Winners PastWinners(const History& history, const std::vector<PlannedClub>& clubs)
{
    // Without this return, a row with an empty `latest` would add three winners with the id 0.
    if (history.seasons == 0)
        return {};
    const std::vector<const PlannedClub*> contenders = Contenders(history, clubs);
    // Defunct clubs among the latest are subtracted so that they are not counted twice. Brazil's
    // cup has 3, one of them in `latest`, so two go in front.
    Winners winners(history.defunctWinners - std::ranges::count(history.latest, kDefunctClub), kDefunctClub);
    // For the same cup of 34 seasons the loop draws 29 winners, up to 31 in all, and the latest
    // three complete it.
    while (Count(winners) < history.seasons - kLatestSeasons) {
        // Whoever wins a lower league leaves it, so only the top tier has dynasties.
        const float place = std::pow(Random::Value(), history.tier == 1 ? 3.0f : 1.0f) * (Count(contenders) - 1);
        // With 24 contenders a draw of 0.5 gives place 0.125 * 23, rounded to 3, in the top tier,
        // but about the middle of the list in a lower one. Place 0 is the strongest club.
        winners.push_back(contenders[RoundToInt(place)]->record->_clubID);
    }
    Append(winners, history.latest);
    return winners;
}

} // namespace

// A table with too many rows does not compile, but a missing row at the end is filled with zeros
// and quietly leaves its list empty.
CompetitionHistoryManager MakeHonoursRoll(const std::vector<PlannedClub>& clubs)
{
    CompetitionHistoryManager roll;
    for (int i = 0; i < Count(kLeagues); ++i)
        roll.leagueWinners[i] = PastWinners(kLeagues[i], clubs);
    for (int i = 0; i < Count(kCups); ++i)
        roll.cupWinners[i] = PastWinners(kCups[i], clubs);
    return roll;
}
