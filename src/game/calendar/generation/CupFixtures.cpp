/*
 * Holds the match calendars of the cups and friendlies and turns those of the cups into fixtures.
 * Super cups get both clubs at once, continental competitions only clubless placeholders, and
 * domestic cups clubs for the first round. Table rows become dates through
 * GetGameDateFromTargetDate, so weekOne must be set beforehand. The continental and domestic cups
 * also mark slots in _taken, which FindLeagueDates later avoids. The cups do not consult those
 * slots themselves, so two competitions may share a day.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/generation/FixtureGenerator.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"

#include <stdexcept>

namespace {

using enum DayOfWeek;

// clang-format off
// Fixture week, weekday, matches, round.
constexpr TargetDate kChampionsLeagueDates[] = {
    {2, Tuesday, 6, 1}, {3, Tuesday, 6, 1},
    {4, Tuesday, 6, 2}, {5, Tuesday, 6, 2},
    {11, Tuesday, 16, 3}, {13, Tuesday, 16, 3}, {16, Tuesday, 16, 3},
    {18, Tuesday, 16, 3}, {21, Tuesday, 16, 3}, {23, Tuesday, 16, 3},
    {33, Tuesday, 8, 4}, {36, Tuesday, 8, 4},
    {40, Tuesday, 4, 5}, {41, Tuesday, 4, 5},
    {43, Wednesday, 2, 6}, {44, Wednesday, 2, 6},
    {47, Saturday, 1, 7},
};
// A round may take several rows, one for each match day: the six rows of round 2 make 96 matches,
// 16 at a time.
constexpr TargetDate kEuropaLeagueDates[] = {
    {3, Tuesday, 10, 1}, {5, Tuesday, 10, 1},
    {11, Thursday, 16, 2}, {13, Thursday, 16, 2}, {16, Thursday, 16, 2},
    {18, Thursday, 16, 2}, {21, Thursday, 16, 2}, {23, Thursday, 16, 2},
    {33, Thursday, 8, 3}, {34, Thursday, 8, 3},
    {36, Thursday, 8, 4}, {37, Thursday, 8, 4},
    {40, Thursday, 4, 5}, {41, Thursday, 4, 5},
    {43, Thursday, 2, 6}, {44, Thursday, 2, 6},
    {47, Thursday, 1, 7},
};
// Each row shares its day with a Champions League row, which is no conflict for the leagues,
// because the two competitions reserve slots for different ones.
constexpr TargetDate kCopaDates[] = {
    {11, Tuesday, 16, 1}, {13, Tuesday, 16, 1}, {16, Tuesday, 16, 1},
    {18, Tuesday, 16, 1}, {21, Tuesday, 16, 1}, {23, Tuesday, 16, 1},
    {33, Tuesday, 8, 2}, {36, Tuesday, 8, 2},
    {40, Tuesday, 4, 3}, {41, Tuesday, 4, 3},
    {43, Wednesday, 2, 4}, {44, Wednesday, 2, 4},
    {47, Saturday, 1, 5},
};
// clang-format on
constexpr TargetDate kFriendlyDates[] = {{1, Saturday, 1, 1}, {2, Saturday, 1, 2}, {3, Saturday, 1, 3}};
// A week after the last friendly round and a week before the leagues open on the Saturday of week
// 5, so no slot has to be reserved for it.
constexpr TargetDate kSuperCupDate = {4, Saturday, 1, 1};

// Only these leagues keep the Copa's days free; lower divisions may play on them.
constexpr std::string_view kAmericanTopFlights[] = {"B_1", "A_1", "M_1", "U_1"};
constexpr std::string_view kEuropeanTopFlights[] = {"E_1", "F_1", "G_1", "I_1", "N_1",
                                                    "P_1", "R_1", "SC1", "S_1", "T_1"};

struct SuperCup {
    Country country;
    std::string_view cupID; ///< Its holder meets the champion.
    std::string_view id;
};

constexpr SuperCup kSuperCups[] = {
    {Country::Argentina, "A_1C", "AS"},   {Country::Brazil, "B_1C", "BS"},   {Country::England, "E_1C", "ES"},
    {Country::France, "F_1C", "FS"},      {Country::Germany, "G_1C", "GS"},  {Country::Italy, "I_1C", "IS"},
    {Country::Netherlands, "N_1C", "NS"}, {Country::Portugal, "P_1C", "PS"}, {Country::Russia, "R_1C", "RS"},
    {Country::Spain, "S_1C", "SS"},       {Country::Turkey, "T_1C", "TS"},
};

// A replay has no date of its own in the cup's table. Counted from a Saturday tie it falls on
// Tuesday, in the midweek slot of the next fixture week.
constexpr int kDaysToReplay = 3;

std::vector<Club*> ClubsOfTier(Country country, int tier)
{
    return Filter(AllClubs(),
                  [=](const Club* club) { return club->GetCountry() == country && club->GetTier(false) == tier; });
}

// Searches the clubs that are in tier 1 now, by the rank stored from last season. The caller has
// to cope with null.
Club* TopFlightFinisher(Country country, int rank)
{
    return FirstWhere(ClubsOfTier(country, 1), [=](const Club* club) { return club->_lastSeasonRank == rank; });
}

// Collects the first-round field entry by entry, each entry asking for a number of clubs from one
// country and tier. The list may come out shorter than the round needs, which
// GenerateFixturesForCup checks.
std::vector<Club*> DrawEntrants(const CupData::Round& round)
{
    std::vector<Club*> entrants;
    for (const CupData::Participants& entry : round._addParticipants) {
        std::vector<Club*> clubs = ClubsOfTier(entry._country, entry._tier);
        // Rank 1 is the champion, so the sort decides whom the cut below keeps: of clubs ranked 1
        // to 20 and a count of 4, Top keeps 1 to 4 and Bottom 20 to 17.
        if (entry._rankPref == CupData::RankPref::Top)
            SortBy(clubs, &Club::_lastSeasonRank);
        else if (entry._rankPref == CupData::RankPref::Bottom)
            SortByDescending(clubs, &Club::_lastSeasonRank);
        else
            Random::source.Shuffle(clubs);
        // Resizing past the clubs found would pad the list with null pointers, hence the minimum.
        clubs.resize(std::min(Count(clubs), entry._count));
        Append(entrants, clubs);
    }
    // Neighbours in this list become opponents; without this shuffle the clubs of one entry would
    // mostly meet each other.
    Random::source.Shuffle(entrants);
    return entrants;
}

} // namespace

std::span<const TargetDate> FixtureGenerator::GetTargetDates(std::string_view competitionID)
{
    if (competitionID == CompID::kChampionsLeague)
        return kChampionsLeagueDates;
    if (competitionID == CompID::kEuropaLeague)
        return kEuropaLeagueDates;
    if (competitionID == CompID::kCopa)
        return kCopaDates;
    if (competitionID == CompID::kFriendly)
        return kFriendlyDates;
    return {};
}

FixtureGenerator::Fixtures FixtureGenerator::GenerateWinnersCups()
{
    const Date date = GetGameDateFromTargetDate(kSuperCupDate);
    Fixtures fixtures;
    for (const SuperCup& superCup : kSuperCups) {
        Club* holder = FindClub(User().GetDomCupWinner(superCup.cupID));
        Club* champion = TopFlightFinisher(superCup.country, 1);
        // A club that won both titles cannot meet itself, so the runner-up steps in. Two failed
        // lookups also compare equal, and the check on the holder then drops this super cup.
        Club* opponent = champion == holder ? TopFlightFinisher(superCup.country, 2) : champion;
        if (holder && opponent)
            fixtures.push_back(
                MakeFixture(superCup.id, FixtureType::WinnersCup, date, kSuperCupDate.round, holder, opponent));
    }
    return fixtures;
}

FixtureGenerator::Fixtures FixtureGenerator::GenerateCopaLiberatoresFixtures()
{
    return GenerateContinentalFixtures(CompID::kCopa, FixtureType::Copa, kAmericanTopFlights);
}

FixtureGenerator::Fixtures FixtureGenerator::GenerateChampionsLeagueFixtures()
{
    return GenerateContinentalFixtures(CompID::kChampionsLeague, FixtureType::Champs, kEuropeanTopFlights);
}

FixtureGenerator::Fixtures FixtureGenerator::GenerateEuropaFixtures()
{
    return GenerateContinentalFixtures(CompID::kEuropaLeague, FixtureType::Euro, kEuropeanTopFlights);
}

FixtureGenerator::Fixtures
FixtureGenerator::GenerateContinentalFixtures(std::string_view compID, FixtureType type,
                                              std::span<const std::string_view> leaguesKeptFree)
{
    Fixtures fixtures;
    for (const TargetDate& matchDay : GetTargetDates(compID)) {
        const Date date = GetGameDateFromTargetDate(matchDay);
        fixtures.insert(fixtures.end(), matchDay.matchCount, MakeFixture(compID, type, date, matchDay.round));
        AddOccupiedDate(date, leaguesKeptFree);
    }
    return fixtures;
}

FixtureGenerator::Fixtures FixtureGenerator::GenerateCupFixtures()
{
    CompetitionManager::ResetCups();
    Fixtures fixtures;
    for (const CupData* cup : CompetitionManager::Cups)
        Append(fixtures, GenerateFixturesForCup(*cup));
    return fixtures;
}

FixtureGenerator::Fixtures FixtureGenerator::GenerateFixturesForCup(const CupData& cup)
{
    Fixtures fixtures;
    for (int index = 1; index <= cup.GetRoundCount(); ++index) {
        const CupData::Round& round = *cup.GetRound(index);
        const bool twoLegs = round._roundType == CupData::RoundType::TwoLeg;
        const Date first = GetGameDateFromTargetDate(round._targetDates.front());
        // A two-legged round must list two target dates, as the second is read without a check.
        const Date second = twoLegs ? GetGameDateFromTargetDate(round._targetDates[1]) : first.AddDays(kDaysToReplay);
        AddOccupiedDate(first, round._participatingLeagues);
        // The day of a possible replay is reserved although no fixture is made for it; otherwise a
        // league round could settle there before the tie is played.
        if (round._roundType != CupData::RoundType::OneLeg)
            AddOccupiedDate(second, round._participatingLeagues);

        const int places = 2 * round._targetDates.front().matchCount;
        // A round of 32 matches has 64 places. Later rounds get exactly that many null clubs, so
        // only the first can fall short.
        const std::vector<Club*> clubs = index == 1 ? DrawEntrants(round) : std::vector<Club*>(places);
        if (Count(clubs) < places)
            throw std::runtime_error("Too few clubs for the first round of " + cup._compID);
        // Entrants beyond the places are left out, at random because the list was shuffled.
        for (int place = 0; place < places; place += 2) {
            Club* home = clubs[place];
            Club* away = clubs[place + 1];
            fixtures.push_back(MakeFixture(cup._compID, FixtureType::DomCup, first, index, home, away));
            if (twoLegs)
                fixtures.push_back(MakeFixture(cup._compID, FixtureType::DomCup, second, index, away, home));
        }
    }
    return fixtures;
}
