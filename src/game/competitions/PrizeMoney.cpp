/*
 * Looks up prize money in two constant tables and returns the amount, leaving the payment to the
 * caller. Domestic cups are read backwards from the final, so cups of different lengths share one
 * scale for each tier. Continental cups are read by competition, round number and result. Whatever
 * has no entry is worth 0.
 */
#include "game/competitions/CompetitionManager.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using namespace CompID;
using namespace ResultCode;

/// Both by rounds to go to the final. The last win counts for every earlier round.
struct CupPrizes {
    // Index 0 is the final itself, so a first-tier cup is worth 1,800,000 to its winner and
    // 900,000 to a winning semi-finalist.
    std::array<int, 8> win;
    std::array<int, 2> defeat;
};

// clang-format off
/// By the cup's tier.
constexpr CupPrizes kCupPrizes[] = {
    {{1'800'000, 900'000, 360'000, 180'000, 90'000, 67'500, 27'000, 18'000}, {900'000, 450'000}},
    {{  100'000,  25'000,  15'000,  10'000,  7'000,  5'000,  5'000,  5'000}, { 50'000,       0}},
    {{   50'000,  16'000,   8'000,   7'000,  6'000,  5'000,  5'000,  5'000}, { 25'000,       0}},
    {{   25'000,  10'000,   5'000,   3'000,  1'000,  1'000,  1'000,  1'000}, { 12'500,       0}},
};

struct ContinentalPrize {
    std::string_view compID;
    int round;
    // Empty fits any result, so such a row must stand below the specific rows of its round: in
    // round 1 the Copa pays 1,050,000 for going through from the group and 1,000,000 for
    // everything else.
    std::optional<int> result;
    int amount;
};

constexpr std::nullopt_t kAnyResult = std::nullopt;

/// The first row that fits is paid.
constexpr ContinentalPrize kContinentalPrizes[] = {
    {kChampionsLeague, 1, kWin,                 380'000},
    {kChampionsLeague, 2, kWin,              15'250'000},
    {kChampionsLeague, 2, kDefeat,              480'000},
    {kChampionsLeague, 3, kDraw,                900'000},
    {kChampionsLeague, 3, kWin,               2'700'000},
    {kChampionsLeague, 3, kThroughFromGroup,  9'500'000},
    {kChampionsLeague, 4, kWin,              10'500'000},
    {kChampionsLeague, 5, kWin,              12'000'000},
    {kChampionsLeague, 7, kWin,              19'000'000},
    {kChampionsLeague, 7, kDefeat,           15'000'000},

    {kEuropaLeague,    0, kAnyResult,         2'920'000},
    {kEuropaLeague,    1, kDraw,                190'000},
    {kEuropaLeague,    1, kWin,                 570'000},
    {kEuropaLeague,    1, kThroughFromGroup,    500'000},
    {kEuropaLeague,    1, kGroupWinner,       1'000'000},
    {kEuropaLeague,    1, kGroupRunnerUp,       500'000},
    {kEuropaLeague,    2, kWin,               1'100'000},
    {kEuropaLeague,    3, kWin,               1'500'000},
    {kEuropaLeague,    4, kWin,               2'400'000},
    {kEuropaLeague,    6, kWin,               8'500'000},
    {kEuropaLeague,    6, kDefeat,            4'500'000},

    {kCopa,            0, kAnyResult,         3'000'000},
    {kCopa,            1, kThroughFromGroup,  1'050'000},
    {kCopa,            1, kAnyResult,         1'000'000},
    {kCopa,            2, kWin,               1'200'000},
    {kCopa,            3, kWin,               1'750'000},
    {kCopa,            5, kWin,              12'000'000},
    {kCopa,            5, kDefeat,            6'000'000},
};
// clang-format on

} // namespace

int CompetitionManager::GetDomesticCupAwardMoney(int cupTier, int round, int totalRounds, int result)
{
    const int lowestTier = std::ssize(kCupPrizes);
    // A tier outside the table, such as 0 or 5, is paid like the last row.
    const CupPrizes& prizes = kCupPrizes[(cupTier >= 1 && cupTier <= lowestTier ? cupTier : lowestTier) - 1];
    // Must come before the subtraction: a negative difference would become a huge unsigned number,
    // and a win would then earn the smallest prize instead of nothing.
    if (round > totalRounds)
        return 0;
    const std::size_t roundsToGo = totalRounds - round;
    // A win in round 1 of 10 has nine rounds to go, which is cut to index 7: 18,000 in the first
    // tier.
    if (result == kWin)
        return prizes.win[std::min(roundsToGo, prizes.win.size() - 1)];
    // Losing pays in the final and the semi-final at most; below the first tier the semi-final
    // entry is 0.
    if (result == kDefeat && roundsToGo < prizes.defeat.size())
        return prizes.defeat[roundsToGo];
    return 0;
}

int CompetitionManager::GetInternationalCupAwardMoney(std::string_view compID, int round, int result)
{
    // An empty result falls back to the one asked about and so equals it.
    for (const ContinentalPrize& prize : kContinentalPrizes)
        if (prize.compID == compID && prize.round == round && prize.result.value_or(result) == result)
            return prize.amount;
    return 0;
}
