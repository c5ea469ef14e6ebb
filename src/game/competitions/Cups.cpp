/*
 * Holds the domestic cups and their rounds as constant tables and turns the rows into the rounds
 * of a CupData. AddRoundsFromTable picks the rows with the cup's id, in table order, and AddRound
 * translates each one, leaving out unused array slots. A row can inherit its leagues from the
 * round added before it, so the rows have to be applied in order. Cups of tier 1 then get three
 * common closing rounds, whereas the others list their own rounds right up to the final.
 */
#include "game/competitions/Cups.h"

#include <utility>

namespace {

using enum Country;
using enum DayOfWeek;

// clang-format off
constexpr CupRules kCups[] = {
    {"A_1C", "Copa Argentina",    "Copa",    Argentina,   1, {"A_2", "A_1"}},
    {"B_1C", "Copa Do Brazil",    "Copa",    Brazil,      1, {"B_2", "B_1"}},
    {"E_1C", "FA Cup",            "FAC",     England,     1, {"E_7", "E_6", "E_5", "E_4", "E_3", "E_2", "E_1"}},
    {"E_C2", "League Cup",        "LgeCup",  England,     2, {"E_4", "E_3", "E_2", "E_1"}},
    {"E_C3", "League Trophy",     "LgeT",    England,     3, {"E_4", "E_3"}},
    {"E_C4", "Non League Trophy", "NLT",     England,     4, {"E_7", "E_6", "E_5"}},
    {"F_1C", "Coupe De Fra",      "Coupe",   France,      1, {"F_3", "F_2", "F_1"}},
    {"G_1C", "German Cup",        "GCup",    Germany,     1, {"G_3", "G_2", "G_1"}},
    {"I_1C", "Coppa Italia",      "Coppa",   Italy,       1, {"I_3", "I_2", "I_1"}},
    {"M_1C", "Copa MX",           "Copa MX", Mexico,      1, {"M_2", "M_1"}},
    {"N_1C", "Dutch Cup",         "DCup",    Netherlands, 1, {"N_2", "N_1"}},
    {"P_1C", "Taca de Portugal",  "Taca",    Portugal,    1, {"P_2", "P_1"}},
    {"R_1C", "Russian Cup",       "RCup",    Russia,      1, {"R_2", "R_1"}},
    {"SC1C", "Scottish Cup",      "SCup",    Scotland,    1, {"SC3", "SC2", "SC1"}},
    {"S_1C", "Copa Del Rey",      "Copa",    Spain,       1, {"S_3", "S_2", "S_1"}},
    {"T_1C", "Turkish Cup",       "Cup",     Turkey,      1, {"T_2", "T_1"}},
    {"U_1C", "National Cup",      "Cup",     US,          1, {"U_2", "U_1"}},
};

// An id that CompetitionManager::IsWinnersCup accepts needs a row here, or its full name comes out
// empty while its short name is still SCup.
constexpr std::pair<std::string_view, std::string_view> kSuperCups[] = {
    {"AS", "Supercopa Argentina"},
    {"BS", "Supercopa do Brasil"},
    {"ES", "Community Shield"},
    {"FS", "Trophée des Championes"},
    {"GS", "DFL Supercup"},
    {"IS", "Supercoppa Italiana"},
    {"NS", "Taldrin Shield"},
    {"PS", "Supertaça Brannick"},
    {"RS", "Russian Supercup"},
    {"SS", "Supercope de Espana"},
    {"TS", "Turkish Super Cup"},
};
// clang-format on

struct Entrants {
    // Zero marks an unused slot, which AddRound skips.
    int count = 0;
    // May lie below the country's lowest league in the league table: Brazil's first cup round
    // takes four clubs of tier 3, though its leagues stop at tier 2.
    int tier = 0;
    CupData::RankPref rankPref{};
};

// Top and Bottom can share out one tier between two rounds. The League Cup takes Bottom(12, 1) in
// round 2 and Top(8, 1) in round 3, together the 20 clubs of E_1, so no club enters twice.
constexpr Entrants Top(int count, int tier)
{
    return {count, tier, CupData::RankPref::Top};
}

constexpr Entrants Bottom(int count, int tier)
{
    return {count, tier, CupData::RankPref::Bottom};
}

struct MatchDay {
    // Real weeks are above 0, because 0 means that there is no such leg.
    int week = 0;
    DayOfWeek day{};
};

// The rows keep a balance: twice the matches equals the winners of the round before plus the new
// entrants. In the FA Cup, 8 + 8 clubs play 8 matches; the 8 winners and 24 + 16 + 16 newcomers
// fill 32 matches; those 32 winners and 24 + 24 newcomers fill 40. Changing one number means
// reworking the rounds after it. The last row of a main cup has 8 matches, so that its winners
// exactly fill the shared quarter finals.
struct RoundRow {
    std::string_view cup;
    std::string_view name;
    CupData::RoundType type;
    int matches;
    std::array<MatchDay, 2> legs;
    /// Left out: the same as in the round before.
    std::array<std::string_view, 5> leaguesKeptFree{};
    // Clubs that join in this round on top of the winners of the one before; left out when nobody
    // new comes in.
    std::array<Entrants, 4> entrants{};
};

constexpr auto kOneLeg = CupData::RoundType::OneLeg;
constexpr auto kTwoLeg = CupData::RoundType::TwoLeg;
constexpr auto kReplay = CupData::RoundType::ReplayOnDraw;

constexpr std::array<MatchDay, 2> Week(int week, DayOfWeek day = Saturday)
{
    // The second leg stays at week 0 and is dropped by AddRound, so the round gets a single date.
    return {MatchDay{week, day}};
}

constexpr std::array<MatchDay, 2> Weeks(MatchDay first, MatchDay second)
{
    return {first, second};
}

// clang-format off
constexpr RoundRow kRounds[] = {
    {"A_1C", "Round 1", kReplay, 16, Week(22), {"A_1"}, {Top(28, 1), Top(4, 2)}},
    {"A_1C", "Round 2", kReplay,  8, Week(30)},

    {"B_1C", "Round 1", kReplay, 12, Week(27), {"B_2"}, {Top(4, 3), Top(20, 2)}},
    {"B_1C", "Round 2", kReplay, 16, Week(30), {"B_2", "B_1"}, {Top(20, 1)}},
    {"B_1C", "Round 3", kReplay,  8, Week(33)},

    {"E_1C", "Qualifying Round 1", kReplay,  8, Week(10), {"E_7", "E_6"}, {Bottom(8, 6), Bottom(8, 7)}},
    {"E_1C", "Qualifying Round 2", kReplay, 32, Week(14), {"E_7", "E_6", "E_5"}, {Top(24, 5), Top(16, 6), Top(16, 7)}},
    {"E_1C", "Round 1", kReplay, 40, Week(18), {"E_7", "E_6", "E_5", "E_4", "E_3"}, {Top(24, 3), Top(24, 4)}},
    {"E_1C", "Round 2", kReplay, 20, Week(22)},
    {"E_1C", "Round 3", kReplay, 32, Week(27), {"E_5", "E_4", "E_3", "E_2", "E_1"}, {Top(24, 2), Top(20, 1)}},
    {"E_1C", "Round 4", kReplay, 16, Week(30)},
    {"E_1C", "Round 5", kReplay,  8, Week(33)},

    {"E_C2", "Round 1", kOneLeg, 36, Week(6, Tuesday), {"E_4", "E_3", "E_2"}, {Top(24, 4), Top(24, 3), Top(24, 2)}},
    {"E_C2", "Round 2", kOneLeg, 24, Week(8, Tuesday), {"E_4", "E_3", "E_2", "E_1"}, {Bottom(12, 1)}},
    {"E_C2", "Round 3", kOneLeg, 16, Week(12, Tuesday), {}, {Top(8, 1)}},
    {"E_C2", "Round 4", kOneLeg,  8, Week(17, Tuesday)},
    {"E_C2", "Quarter Final", kOneLeg, 4, Week(22, Tuesday)},
    {"E_C2", "Semi Final",    kTwoLeg, 2, Weeks({27, Tuesday}, {30, Wednesday})},
    {"E_C2", "Final",         kOneLeg, 1, Week(34, Sunday)},

    {"E_C3", "Round 1", kOneLeg, 16, Week(9, Tuesday), {"E_4", "E_3"}, {Bottom(8, 3), Top(24, 4)}},
    {"E_C3", "Round 2", kOneLeg, 16, Week(14, Tuesday), {}, {Top(16, 3)}},
    {"E_C3", "Round 3", kOneLeg,  8, Week(20, Tuesday)},
    {"E_C3", "Quarter Final", kOneLeg, 4, Week(24, Tuesday)},
    {"E_C3", "Semi Final",    kTwoLeg, 2, Weeks({29, Tuesday}, {31, Thursday})},
    {"E_C3", "Final",         kOneLeg, 1, Week(39, Sunday)},

    {"E_C4", "Qualifying Round 1", kOneLeg, 16, Week(6, Tuesday), {"E_7", "E_6"}, {Bottom(16, 7), Bottom(16, 6)}},
    {"E_C4", "Qualifying Round 2", kOneLeg, 16, Week(8, Tuesday), {}, {Top(8, 7), Top(8, 6)}},
    {"E_C4", "Qualifying Round 3", kOneLeg,  8, Week(12, Tuesday), {"E_7", "E_6", "E_5"}},
    {"E_C4", "Round 1", kOneLeg, 16, Week(16, Tuesday), {}, {Top(24, 5)}},
    {"E_C4", "Round 2", kOneLeg,  8, Week(32, Tuesday)},
    {"E_C4", "Quarter Final", kOneLeg, 4, Week(35, Tuesday)},
    {"E_C4", "Semi Final",    kTwoLeg, 2, Weeks({36, Tuesday}, {40, Tuesday})},
    {"E_C4", "Final",         kOneLeg, 1, Week(46, Monday)},

    {"F_1C", "Round 1", kReplay, 32, Week(27), {"F_3", "F_2", "F_1"}, {Top(6, 4), Top(18, 3), Top(20, 2), Top(20, 1)}},
    {"F_1C", "Round 2", kReplay, 16, Week(30)},
    {"F_1C", "Round 3", kReplay,  8, Week(33)},

    {"G_1C", "Round 1", kReplay, 32, Week(27), {"G_3", "G_2", "G_1"}, {Top(8, 4), Top(20, 3), Top(18, 2), Top(18, 1)}},
    {"G_1C", "Round 2", kReplay, 16, Week(30)},
    {"G_1C", "Round 3", kReplay,  8, Week(33)},

    {"I_1C", "Round 1", kReplay, 12, Week(27), {"I_2"}, {Top(4, 3), Top(20, 2)}},
    {"I_1C", "Round 2", kReplay, 16, Week(30), {"I_2", "I_1"}, {Top(20, 1)}},
    {"I_1C", "Round 3", kReplay,  8, Week(33)},

    {"M_1C", "Round 1", kReplay,  4, Week(27), {"M_2"}, {Top(2, 3), Bottom(6, 2)}},
    {"M_1C", "Round 2", kReplay, 16, Week(30), {"M_2", "M_1"}, {Top(10, 2), Top(18, 1)}},
    {"M_1C", "Round 3", kReplay,  8, Week(33)},

    {"N_1C", "Round 1", kReplay,  6, Week(27), {"N_2"}, {Top(2, 3), Bottom(10, 2)}},
    {"N_1C", "Round 2", kReplay, 16, Week(30), {"N_2", "N_1"}, {Top(8, 2), Top(18, 1)}},
    {"N_1C", "Round 3", kReplay,  8, Week(33)},

    {"P_1C", "Round 1", kReplay, 16, Week(30), {"P_2", "P_1"}, {Top(14, 2), Top(18, 1)}},
    {"P_1C", "Round 2", kReplay,  8, Week(33)},

    {"R_1C", "Round 1", kReplay,  8, Week(30), {"R_1"}, {Bottom(8, 1), Top(8, 2)}},
    {"R_1C", "Round 2", kReplay,  8, Week(33), {}, {Top(8, 1)}},

    {"SC1C", "Round 1", kReplay, 16, Week(30), {"SC3", "SC2", "SC1"}, {Top(10, 3), Top(10, 2), Top(12, 1)}},
    {"SC1C", "Round 2", kReplay,  8, Week(33)},

    {"S_1C", "Round 1", kReplay, 12, Week(27), {"S_2"}, {Top(22, 2), Top(2, 3)}},
    {"S_1C", "Round 2", kReplay, 16, Week(30), {"S_2", "S_1"}, {Top(20, 1)}},
    {"S_1C", "Round 3", kReplay,  8, Week(33)},

    {"T_1C", "Round 1", kReplay, 10, Week(27), {"T_2"}, {Top(6, 3), Bottom(14, 2)}},
    {"T_1C", "Round 2", kReplay, 16, Week(30), {"T_2", "T_1"}, {Top(4, 2), Top(18, 1)}},
    {"T_1C", "Round 3", kReplay,  8, Week(33)},

    {"U_1C", "Round 1", kReplay, 16, Week(30), {"U_2", "U_1"}, {Top(14, 2), Top(14, 1), Top(4, 3)}},
    {"U_1C", "Round 2", kReplay,  8, Week(33)},
};

/// Every country's main cup ends with these.
constexpr RoundRow kClosingRounds[] = {
    {"", "Quarter Final", kReplay, 4, Week(36)},
    {"", "Semi Final",    kOneLeg, 2, Week(42)},
    {"", "Final",         kOneLeg, 1, Week(46)},
};
// clang-format on

void AddRound(CupData& cup, const RoundRow& row)
{
    std::vector<std::string> leagues;
    for (std::string_view league : row.leaguesKeptFree)
        if (!league.empty())
            leagues.emplace_back(league);
    // Rounds count from 1, so GetRoundCount() is the number of the newest one. Round 3 of the
    // League Cup is written with {} and takes over the four leagues of round 2. A cup's first row
    // has to name its leagues, as there is no earlier round to copy from.
    if (leagues.empty())
        leagues = cup.GetRound(cup.GetRoundCount())->_participatingLeagues;

    std::vector<TargetDate> dates;
    // Each leg gets the full number of matches: the League Cup semi final, with 2 matches, becomes
    // two dates of 2 matches each, in weeks 27 and 30.
    for (const MatchDay& leg : row.legs)
        if (leg.week > 0)
            dates.push_back({leg.week, leg.day, row.matches});

    std::vector<CupData::Participants> participants;
    for (const Entrants& entrants : row.entrants)
        if (entrants.count > 0)
            participants.push_back({entrants.tier, cup._country, entrants.count, entrants.rankPref});

    // Round numbers follow from the order of the rows. The FA Cup has 7 of its own, so the shared
    // final becomes its round 10.
    cup.AddRound(cup.GetRoundCount() + 1, row.name, row.type, std::move(leagues), std::move(dates),
                 std::move(participants));
}

} // namespace

// The table lives as long as the program, so views into it stay valid. The order of its rows
// counts too, as RenamableIDs numbers a country's cups by it.
std::span<const CupRules> AllCupRules()
{
    return kCups;
}

// Expects _compID, _tier and _country to be set and no rounds to be there yet, because new rounds
// are numbered on from the existing ones.
void AddRoundsFromTable(CupData& cup)
{
    for (const RoundRow& row : kRounds)
        if (row.cup == cup._compID)
            AddRound(cup, row);
    // Has to come after the cup's own rows, both for the numbering and because the quarter final
    // copies its leagues from the last of them. A new main cup therefore needs at least one row in
    // kRounds. The lesser cups end on dates of their own, such as week 34 for the League Cup final
    // against week 46 here.
    if (cup._tier == 1)
        for (const RoundRow& row : kClosingRounds)
            AddRound(cup, row);
}

std::string_view SuperCupName(std::string_view compID)
{
    for (const auto& [id, name] : kSuperCups)
        if (id == compID)
            return name;
    return {};
}
