/*
 * Arranges three rounds of friendlies before the leagues open. For each friendly date,
 * GenerateFriendlies picks the draws of that round, has Fill turn both pots into club lists and
 * pairs them in GenerateFixturesForFriendlyPots. The guest lists are rebuilt for each round and
 * shared by its draws, so a guest can return in the next round but cannot appear twice in one.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/generation/FixtureGenerator.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Utils.h"
#include "game/core/World.h"

#include <map>

namespace {

/// Part of a pot: a whole league, or some of a region's clubs from outside the leagues to make up the numbers.
struct Share {
    // Left implicit so that a bare id in the table becomes a share. The view needs text that
    // outlives it, which string literals do.
    Share(const char* id) : leagueID(id) {}
    // An entry such as {8, kEU} arrives here and asks for eight guests from that region.
    Share(int clubs, Country from) : guests(clubs), region(from) {}

    std::string_view leagueID;
    int guests = 0;
    Country region{};
};

using Pot = std::vector<Share>;

// The round is matched against the round of a friendly date, not against its fixture week.
struct Draw {
    int round;
    Pot pot1;
    Pot pot2;
};

constexpr Country kEU = Country::EuropeEU;
constexpr Country kNonEU = Country::EuropeNonEU;
constexpr Country kSouthAmerica = Country::SouthAmerica;
constexpr Country kAsia = Country::Asia;

// clang-format off
/// Leagues of a like level meet. The two pots of a draw are of one size, and each round holds every league once.
const Draw kDraws[] = {
    {1, {"E_1", "E_3", "E_5", "E_7", "SC2"},
        {"E_2", "E_4", "E_6", "SC1", "SC3", {8, kEU}}},
    {1, {"G_1", "F_3", "N_1", "P_1", "I_1", "I_2", "S_2"},
        {"F_1", "F_2", "G_2", "G_3", "N_2", "P_2", "S_1"}},
    {1, {"A_1", "M_1", "B_1"},
        {{2, kEU}, "U_2", "M_2", "B_2", "U_1"}},
    {1, Pot{Share("T_1"), Share("R_1")},
        {{11, kEU}, {2, kNonEU}, "T_2", {2, kNonEU}, {3, kEU}}},

    {2, {"E_1", "E_3", "E_5", "E_7", "SC2"},
        {"E_2", "E_4", "E_6", "SC1", "SC3", {8, kEU}}},
    {2, {"G_1", "G_2", "F_3", "I_1", "I_2", "S_2", "S_1", {7, kEU}, {3, kSouthAmerica}},
        {"P_1", "F_1", "F_2", "G_3", "N_1", "N_2", "P_2", "U_2"}},
    {2, {"B_1", "M_2", "U_1", {3, kAsia}, {13, kSouthAmerica}},
        {"A_1", "M_1", "B_2"}},
    {2, Pot{Share("T_1"), Share("R_1")},
        {{12, kEU}, "T_2", {2, kNonEU}, {4, kEU}}},

    {3, {"E_1", "G_1", "S_1", "P_1", "SC1", {6, kEU}},
        {"F_1", "I_1", "T_1", "R_1", "N_1"}},
    {3, {"G_2", "S_2", "I_2", "G_3", {4, kSouthAmerica}, {8, kEU}},
        {"F_2", "T_2", "F_3", "P_2", "N_2"}},
    {3, {"A_1", "M_1", "B_1"},
        {{2, kAsia}, "U_2", "M_2", "B_2", "U_1"}},
    {3, {"E_6", "E_5", "E_3", "SC3"},
        {"E_7", "E_4", "E_2", "SC2"}},
};
// clang-format on

/// By region, the clubs from outside the leagues that have no friendly in this round yet.
using Guests = std::map<Country, std::vector<Club*>>;

// Removes each guest it picks from the map, so both pots of a draw, and all draws of a round, must
// be filled from the same map. With a copy, a club could be drawn twice or even meet itself.
std::vector<Club*> Fill(const Pot& pot, Guests& guests)
{
    std::vector<Club*> clubs;
    for (const Share& share : pot) {
        if (const League* league = CompetitionManager::GetLeagueByID(share.leagueID))
            Append(clubs, league->GetLeagueTable());
        std::vector<Club*>& available = guests[share.region];
        // A region that runs dry simply supplies fewer clubs; the pots may then differ in length,
        // which the pairing tolerates.
        for (int guest = 0; guest < share.guests && !available.empty(); ++guest) {
            clubs.push_back(Random::Pick(available));
            Remove(available, clubs.back());
        }
    }
    return clubs;
}

} // namespace

FixtureGenerator::Fixtures FixtureGenerator::GenerateFriendlies()
{
    std::vector<std::string_view> allLeagues;
    for (const League* league : CompetitionManager::Leagues)
        allLeagues.push_back(league->_compID);

    Fixtures fixtures;
    for (const TargetDate& date : GetTargetDates(CompID::kFriendly)) {
        Guests guests;
        for (const Country region : {kEU, kNonEU, kSouthAmerica, kAsia})
            guests[region] = GetDummyClubsForRegion(region);
        for (const Draw& draw : kDraws) {
            if (draw.round != date.round)
                continue;
            std::vector<Club*> pot1 = Fill(draw.pot1, guests);
            std::vector<Club*> pot2 = Fill(draw.pot2, guests);
            Append(fixtures, GenerateFixturesForFriendlyPots(date, std::move(pot1), std::move(pot2)));
        }
        // One mark covers the matches on Saturday, Sunday and Monday, since all three days belong
        // to the same weekend slot.
        AddOccupiedDate(GetGameDateFromTargetDate(date), allLeagues);
    }
    return fixtures;
}

FixtureGenerator::Fixtures FixtureGenerator::GenerateFixturesForFriendlyPots(const TargetDate& date,
                                                                             std::vector<Club*> pot1,
                                                                             std::vector<Club*> pot2)
{
    const Date gameDate = GetGameDateFromTargetDate(date);
    // The shuffles settle the pairs and also who goes without a match when the pots are uneven:
    // with 20 clubs against 18, two random clubs of the larger pot are left over.
    Random::source.Shuffle(pot1);
    Random::source.Shuffle(pot2);

    Fixtures fixtures;
    // The pots alone decide how many ties there are; the match count of the target date is not
    // used.
    for (int tie = 0; tie < std::min(Count(pot1), Count(pot2)); ++tie) {
        const bool pot1Hosts = Random::Range(0, 100) > 50;
        Club* home = pot1Hosts ? pot1[tie] : pot2[tie];
        Club* away = pot1Hosts ? pot2[tie] : pot1[tie];
        const bool topFlight = home->GetTier(false) == 1 || away->GetTier(false) == 1;
        // Ties 0, 1 and 2 fall on Saturday, Sunday and Monday, and tie 3 on Saturday again. One
        // tier 1 club is enough to keep a tie on the Saturday.
        const Date day = topFlight ? gameDate : gameDate.AddDays(tie % friendliesSpreadOverDays);
        fixtures.push_back(MakeFixture(CompID::kFriendly, FixtureType::Friendly, day, date.round, home, away));
    }
    return fixtures;
}

std::vector<Club*> FixtureGenerator::GetDummyClubsForRegion(Country region)
{
    // The test looks at the present league, so the clubs must have been placed in their leagues
    // before friendlies are generated.
    return Filter(AllClubs(), [region](const Club* club) {
        return !club->GetCurrentLeague() && Utils::GetRegionFromCountry(club->GetCountry()) == region;
    });
}
