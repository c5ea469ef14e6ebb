/*
 * Holds the fixed rules of each league in one constant table and hands it out as a span. Searches
 * elsewhere return pointers into the rows, and the order within a country decides the slots of the
 * names that the user can change. Names repeat, as with Prem League in England and Russia, so a
 * league has to be told apart by its id.
 */
#include "game/competitions/CompetitionManager.h"

namespace {

using enum Country;
using enum League::PlayoffType;

// The last columns may be left out and then keep the defaults of Rules, which is why a league
// without play-offs has to spell out None to reach this one. It marks the lowest league or leagues
// of a country.
constexpr bool kBottom = true;
// Set for E_6 and E_7, which both feed E_5: the 4 clubs that go down from there are matched by one
// direct and one play-off place from each of the two.
constexpr bool kSplit = true;

// clang-format off
constexpr League::Rules kLeagues[] = {
    // id    name                short     country      tier clubs up down play-off
    {"A_1", "Primera Division", "PLge",   Argentina,   1,   28,   0, 3,   None, kBottom},
    {"B_1", "Liga A",           "LgA",    Brazil,      1,   20,   0, 4},
    {"B_2", "Liga B",           "LgB",    Brazil,      2,   20,   4, 2,   None, kBottom},
    {"E_1", "Prem League",      "Prem",   England,     1,   20,   0, 3},
    {"E_2", "Championship",     "Champ",  England,     2,   24,   2, 3,   Standard},
    {"E_3", "League One",       "Lge1",   England,     3,   24,   2, 4,   Standard},
    {"E_4", "League Two",       "Lge2",   England,     4,   24,   3, 2,   Standard},
    {"E_5", "National Lge",     "NLge",   England,     5,   24,   1, 4,   Standard},
    {"E_6", "National North",   "NLgeN",  England,     6,   24,   1, 2,   SixTeam, kBottom, kSplit},
    {"E_7", "National South",   "NLgeS",  England,     7,   24,   1, 2,   SixTeam, kBottom, kSplit},
    {"F_1", "Ligue 1",          "Lig1",   France,      1,   20,   0, 3},
    {"F_2", "Ligue 2",          "Lig2",   France,      2,   20,   2, 3,   Standard},
    {"F_3", "Ligue 3",          "Lig3",   France,      3,   18,   2, 4,   Standard, kBottom},
    {"G_1", "Liga 1",           "Lig1",   Germany,     1,   18,   0, 2,   OneDownOneUp},
    {"G_2", "Liga 2",           "Lig2",   Germany,     2,   18,   2, 2,   OneUpAndOneDown},
    {"G_3", "Liga 3",           "Lig3",   Germany,     3,   20,   2, 2,   OneUpAndOneDown, kBottom},
    {"I_1", "Lega A",           "LgA",    Italy,       1,   20,   0, 3},
    {"I_2", "Lega B",           "LgB",    Italy,       2,   20,   2, 3,   Standard, kBottom},
    {"M_1", "Liga MX",          "Liga",   Mexico,      1,   18,   0, 3},
    {"M_2", "Ascenso MX",       "Asce",   Mexico,      2,   16,   2, 2,   Standard, kBottom},
    {"N_1", "Eredivisie",       "Ered",   Netherlands, 1,   18,   0, 3},
    {"N_2", "Eerste Divisie",   "Eers",   Netherlands, 2,   18,   2, 3,   Standard, kBottom},
    {"P_1", "Primeira Liga",    "Prim",   Portugal,    1,   18,   0, 2},
    {"P_2", "Liga Pro",         "LPro",   Portugal,    2,   18,   1, 1,   Standard, kBottom},
    {"R_1", "Prem League",      "Prem",   Russia,      1,   16,   0, 2,   None, kBottom},
    {"SC1", "Scottish Prem",    "SPrem",  Scotland,    1,   12,   0, 1,   ThreeFromBelowOneFromThis},
    {"SC2", "Championship",     "SChamp", Scotland,    2,   10,   1, 1,
     ThreeFromBelowOneFromThisAndThreeFromThisOneFromAbove},
    {"SC3", "Lge One",          "SLge1",  Scotland,    3,   10,   1, 0,   ThreeFromThisOneFromAbove, kBottom},
    {"S_1", "Liga 1",           "Lg1",    Spain,       1,   20,   0, 3},
    {"S_2", "Liga 2",           "Lg2",    Spain,       2,   22,   2, 4,   Standard, kBottom},
    {"T_1", "Super lig",        "SLig",   Turkey,      1,   20,   0, 3},
    {"T_2", "Lig 1",            "Lig1",   Turkey,      2,   18,   2, 3,   Standard, kBottom},
    {"U_1", "Major League",     "MajL",   US,          1,   14,   0, 3},
    {"U_2", "League 1",         "Lge1",   US,          2,   14,   2, 2,   Standard, kBottom},
};
// clang-format on

} // namespace

// Numbers in neighbouring rows depend on each other: E_1 sends 3 clubs down, and E_2 sends 2 up
// directly and one through its play-off. Changing one side alone would alter the size of a league.
std::span<const League::Rules> CompetitionManager::LeagueRules()
{
    return kLeagues;
}
