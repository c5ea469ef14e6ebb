/*
 * Two constant tables lay out the world: one row per division, with its size and its ranges of
 * rating and fans, and one row per club that has to be known by its id. Both hold plain
 * aggregates, so a row may stop early and take the struct's defaults: `swapped` becomes 0,
 * `tierAbove` the tier less one, and a club's standing Established. England's tier 7 is the one
 * row that fills in `tierAbove`: its 5 replaces the default 6, so tiers 6 and 7 both lie directly
 * below tier 5. The two functions hand the tables out as read-only spans.
 */
#include "worldgen/Divisions.h"

namespace {

using enum Country;
using enum KnownClub::Standing;

// clang-format off
constexpr Division kDivisions[] = {
    // country     tier clubs  rating    fans (000s)  foreigners, swapped
    {England,        1, 20,   86, 74,   3400,  800,  11},
    {England,        2, 24,   72, 66,   1100,  450,   6, 3},
    {England,        3, 24,   65, 61,    600,  200,   3, 3},
    {England,        4, 24,   60, 57,    300,  120,   2, 4},
    {England,        5, 24,   57, 53,    170,   80,   1, 2},
    {England,        6, 24,   53, 49,     95,   58,   1, 2},
    {England,        7, 24,   53, 49,     95,   58,   1, 2, 5},
    {England,        8,  8,   49, 47,     58,   52,   0},
    {Spain,          1, 20,   86, 73,   3600,  600,   7},
    {Spain,          2, 22,   71, 65,    800,  220,   3, 3},
    {Spain,          3,  6,   64, 62,    220,  160,   1},
    {Italy,          1, 20,   84, 71,   2800,  500,  11},
    {Italy,          2, 20,   70, 63,    650,  180,   4, 3},
    {Italy,          3,  6,   62, 60,    180,  130,   1},
    {Germany,        1, 18,   84, 72,   3200,  700,   9},
    {Germany,        2, 18,   70, 65,   1000,  300,   5, 2},
    {Germany,        3, 20,   64, 58,    450,  130,   2, 2},
    {Germany,        4,  9,   58, 55,    140,   90,   1},
    {France,         1, 20,   83, 70,   2600,  420,   8},
    {France,         2, 20,   68, 63,    550,  190,   4, 3},
    {France,         3, 18,   62, 57,    220,  100,   2, 3},
    {France,         4,  8,   57, 54,    110,   70,   1},
    {Portugal,       1, 18,   79, 66,   1900,  170,  10},
    {Portugal,       2, 18,   66, 61,    220,   90,   6, 2},
    {Portugal,       3,  3,   61, 59,     95,   75,   2},
    {Netherlands,    1, 18,   78, 66,   1800,  250,   8},
    {Netherlands,    2, 18,   66, 61,    320,  120,   3, 3},
    {Netherlands,    3,  5,   61, 59,    130,   95,   1},
    {Turkey,         1, 20,   76, 66,   1700,  250,  10},
    {Turkey,         2, 18,   66, 60,    350,  120,   5, 3},
    {Turkey,         3,  7,   59, 57,    130,   90,   1},
    {Russia,         1, 16,   76, 64,   1400,  200,   6},
    {Russia,         2,  9,   63, 59,    200,  120,   1},
    {Scotland,       1, 12,   75, 61,   1900,  150,   8},
    {Scotland,       2, 10,   60, 55,    180,   80,   3, 1},
    {Scotland,       3, 10,   55, 50,     90,   58,   1, 1},
    {Brazil,         1, 20,   77, 69,   1700,  450,   3},
    {Brazil,         2, 20,   69, 64,    600,  170,   1, 4},
    {Brazil,         3,  5,   64, 62,    180,  130,   0},
    {Argentina,      1, 28,   77, 67,   1900,  280,   3},
    {Argentina,      2,  6,   67, 64,    330,  240,   1},
    {Mexico,         1, 18,   75, 68,   1500,  450,   7},
    {Mexico,         2, 16,   67, 62,    380,  140,   3, 3},
    {Mexico,         3,  4,   62, 60,    140,  110,   1},
    {US,             1, 14,   73, 67,   1300,  600,   8},
    {US,             2, 14,   68, 64,    800,  400,   7},
    {US,             3,  5,   64, 62,    400,  300,   3},

    // Countries without a league, whose clubs play in the continental cups and in friendlies.
    {Belgium,        1,  4,   74, 70,    950,  600,  11},
    {Austria,        1,  4,   73, 67,    750,  350,   8},
    {Ukraine,        1,  2,   74, 72,    950,  800,   5},
    {Denmark,        1,  2,   71, 69,    750,  500,   8},
    {Croatia,        1,  2,   73, 69,    700,  550,   5},
    {Serbia,         1,  2,   72, 70,    750,  600,   5},
    {Czech_Republic, 1,  2,   73, 71,    650,  550,   5},
    {Switzerland,    1,  2,   72, 70,    850,  700,   9},
    {Cyprus,         1,  1,   68, 68,    350,  350,  11},
    {Greece,         1,  1,   74, 74,    950,  950,  11},
    {Norway,         1,  1,   69, 69,    400,  400,   4},
    {Poland,         1,  2,   69, 68,    700,  600,   6},
    {Sweden,         1,  2,   69, 68,    650,  550,   5},
    {Romania,        1,  2,   68, 67,    450,  380,   5},
    {Finland,        1,  2,   64, 61,    220,  140,   4},
    {ROI,            1,  2,   62, 60,    200,  130,   2},
    {Wales,          1,  2,   58, 55,     90,   65,   2},
    {Colombia,       1,  3,   71, 69,    900,  650,   2},
    {Uruguay,        1,  2,   71, 70,    900,  850,   2},
    {Chile,          1,  2,   70, 69,    850,  650,   4},
    {Ecuador,        1,  2,   70, 69,    700,  600,   4},
    {Paraguay,       1,  2,   70, 69,    600,  550,   4},
    {Peru,           1,  2,   68, 67,    650,  550,   3},
    {Bolivia,        1,  2,   66, 65,    450,  380,   4},
    {Venezuela,      1,  2,   65, 64,    320,  260,   3},
    {Japan,          1,  1,   70, 70,    900,  900,   3},
    {SouthKorea,     1,  1,   69, 69,    600,  600,   3},
    {China,          1,  1,   66, 66,    800,  800,   3},
};

// The tier is the one a club plays in now, not the one it last won. Club 30 stands in tier 1 as
// Promoted and is the latest winner of England's tier 2 in the honours tables; 776 and 701 came up
// to tier 5 as the winners of tiers 6 and 7. A country's Champion is likewise the last id in the
// honours of its top league, if that league has any past seasons. Apart from -1, the ids named in
// the honours tables all have a row here, so keep the tables in step.
constexpr KnownClub kKnownClubs[] = {
    {119, Argentina, 1, Champion}, {169, Argentina, 1}, {480, Argentina, 1},
    {66, Brazil, 1, Champion}, {201, Brazil, 1}, {182, Brazil, 1}, {755, Brazil, 1}, {743, Brazil, 1, Promoted},
    {401, Mexico, 1, Champion}, {293, Mexico, 1}, {260, Mexico, 1}, {497, Mexico, 1}, {802, Mexico, 2},
    {801, Mexico, 1, Promoted},
    {810, US, 1},
    {270, Russia, 1, Champion}, {172, Russia, 1}, {231, Russia, 1},
    {266, Turkey, 1, Champion}, {73, Turkey, 1}, {282, Turkey, 1}, {458, Turkey, 1}, {455, Turkey, 1},
    {676, Turkey, 1}, {791, Turkey, 1}, {372, Turkey, 1, Promoted},
    {90, England, 1, Champion}, {36, England, 1}, {31, England, 1}, {26, England, 1}, {129, England, 1},
    {68, England, 1}, {217, England, 2}, {128, England, 2}, {428, England, 2}, {46, England, 2}, {251, England, 3},
    {751, England, 3}, {206, England, 3}, {418, England, 3}, {651, England, 4}, {500, England, 4}, {668, England, 5},
    {665, England, 5}, {565, England, 5}, {624, England, 5}, {884, England, 6},
    {30, England, 1, Promoted}, {191, England, 2, Promoted}, {627, England, 3, Promoted}, {205, England, 4, Promoted},
    {776, England, 5, Promoted}, {701, England, 5, Promoted},
    {3, France, 1, Champion}, {20, France, 1}, {8, France, 1}, {10, France, 1}, {16, France, 1}, {18, France, 2},
    {345, France, 2}, {6, France, 1, Promoted}, {100, France, 2, Promoted},
    {39, Germany, 1, Champion}, {781, Germany, 1}, {76, Germany, 1},
    {4, Italy, 1, Champion}, {14, Italy, 1}, {12, Italy, 1}, {163, Italy, 1}, {158, Italy, 1}, {570, Italy, 2},
    {63, Italy, 1, Promoted},
    {81, Netherlands, 1, Champion}, {47, Netherlands, 1},
    {64, Portugal, 1, Champion}, {82, Portugal, 1}, {116, Portugal, 1}, {126, Portugal, 1},
    {446, Portugal, 1, Promoted},
    {179, Scotland, 1, Champion}, {52, Scotland, 1}, {203, Scotland, 1}, {185, Scotland, 1}, {330, Scotland, 1},
    {210, Scotland, 2}, {277, Scotland, 2}, {331, Scotland, 1, Promoted}, {872, Scotland, 2, Promoted},
    {24, Spain, 1, Champion}, {38, Spain, 1}, {141, Spain, 1}, {44, Spain, 1}, {45, Spain, 1}, {117, Spain, 1},
    {84, Spain, 1}, {596, Spain, 2}, {180, Spain, 1, Promoted},
};
// clang-format on

} // namespace

// In each row the best rating is no lower than the worst, and the most fans no fewer than the
// fewest. A division of one club has equal ends, as Cyprus with 68 and 68. Tier 1 rows swap no
// clubs, which fits their `tierAbove` of 0, a tier that no row has.
std::span<const Division> Divisions()
{
    // The array has static storage, so the span stays valid for the whole run and copies no rows.
    // Its length comes from the array, so a new row needs no count changed.
    return kDivisions;
}

// No id occurs twice. Rows are grouped by country but not sorted by tier, because the Promoted
// clubs end their group: England's 884 of tier 6 is followed by 30 of tier 1. A search for the
// clubs of one tier therefore has to go through the whole table. The youth pool, club 159, has no
// row.
std::span<const KnownClub> KnownClubs()
{
    return kKnownClubs;
}
