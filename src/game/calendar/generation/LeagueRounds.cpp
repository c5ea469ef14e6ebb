/*
 * Gives each league its round robin and its play-off placeholders. GenerateMatchSeeds supplies the
 * pairings as numbers, FindLeagueDates a sorted date for each round, and AddLeagueRounds joins the
 * two with a shuffled list of clubs. The search for dates reads the slots taken by the other
 * competitions, so those must be generated first.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "game/calendar/generation/FixtureGenerator.h"
#include "game/competitions/CompetitionManager.h"

namespace {

// 32 days on is 2 August, and the first Saturday from there lies in fixture week 5.
constexpr int kDaysToOpeningWeekend = 32; // From 1 July.
constexpr int kFirstUnsplitEnglishTier = 3;

/// The search goes through the season three times: Saturdays, then every other Tuesday, then the Tuesdays between.
constexpr int kPassesBeforeFallback = 3;
/// A league that is still short of dates plays on these weeks' Thursdays, whatever else is on.
constexpr int kFallbackWeeks[] = {12, 19, 28, 37, 14, 24, 33, 16, 42};

} // namespace

void FixtureGenerator::AddLeagueFixtures(std::vector<Fixtures>& parts) const
{
    for (const League* league : CompetitionManager::Leagues) {
        // This reference holds only until the next emplace_back, which may move the parts.
        Fixtures& fixtures = parts.emplace_back();
        AddLeagueRounds(*league, fixtures);
        for (const TargetDate& date : league->GetPlayoffDates()) {
            fixtures.push_back(
                MakeFixture(league->_playoffID, FixtureType::Playoffs, GetGameDateFromTargetDate(date), date.round));
        }
    }
}

void FixtureGenerator::AddLeagueRounds(const League& league, Fixtures& fixtures) const
{
    std::vector<Club*> seeds = league.GetLeagueTable();
    // Seeds are positions in this list, so the shuffle is what varies the programme; the pattern
    // of pairings is fixed.
    Random::source.Shuffle(seeds);
    const int clubs = Count(seeds);
    const std::vector<SeededRound> rounds = GenerateMatchSeeds(clubs, league._country == Country::Scotland ? 4 : 2);
    const auto [dates, usedFallback] = FindLeagueDates(league, rounds.size());
    const bool neverSplit = league._country == Country::England && league._tier >= kFirstUnsplitEnglishTier;

    for (int round = 1; round <= Count(rounds); ++round) {
        const Date date = dates[round - 1];
        // Once a fallback Thursday has been used, any round in one of those weeks stays on one
        // day, even a Saturday round.
        const bool onOneDay =
            neverSplit || round == Count(rounds) || (usedFallback && Contains(kFallbackWeeks, WeekIndex(date) + 1));
        int position = 0;
        for (const auto& [home, away] : rounds[round - 1]) {
            // Of ten matches, the first, third, fifth, seventh and ninth are played a day later.
            // The bye's pair is counted too, though it yields no fixture.
            const bool dayLater = position++ % 2 == 0 && !onOneDay;
            if (home < clubs && away < clubs) {
                fixtures.push_back(MakeFixture(league._compID, FixtureType::League, date.AddDays(dayLater ? 1 : 0),
                                               round, seeds[home], seeds[away]));
            }
        }
    }
}

FixtureGenerator::LeagueDates FixtureGenerator::FindLeagueDates(const League& league, std::size_t rounds) const
{
    const Date opening = dayOne.AddDays(kDaysToOpeningWeekend).OnOrAfter(DayOfWeek::Saturday);
    const Date firstMidweek = opening.OnOrAfter(DayOfWeek::Tuesday);
    LeagueDates found{.dates = {opening}};
    const auto take = [&](Date free) {
        const bool needed = found.dates.size() < rounds;
        if (needed)
            found.dates.push_back(free);
        return needed;
    };

    Date date = opening;
    int passes = 0;
    while (found.dates.size() < rounds) {
        const bool weekend = date.Weekday() == DayOfWeek::Saturday;
        date = date.AddDays(weekend ? 7 : 14);
        if (WeekIndex(date) >= GetLeagueDuration(league._tier)) {
            // For tier 1 the Saturdays run up to week 45. The Tuesdays then start in week 9 and
            // take the odd weeks, and the last pass takes the even ones from week 6.
            date = firstMidweek.AddDays(weekend ? 21 : 0);
            ++passes;
        }
        if (IsDateOccupied(date, league._compID))
            continue;
        if (passes >= kPassesBeforeFallback) {
            // Neither run of Tuesdays reaches week 7, so it is used up first, without a look at
            // the slots.
            take(firstMidweek.AddDays(7));
            for (const int week : kFallbackWeeks)
                found.usedFallback |= take(GetGameDateFromTargetDate({week, DayOfWeek::Thursday}));
        }
        take(date);
    }
    // The passes find dates out of order, but round n plays on the nth date.
    std::ranges::sort(found.dates);
    return found;
}

int FixtureGenerator::GetLeagueDuration(int tier)
{
    if (tier == 1)
        return 45;
    return tier >= 2 && tier <= 4 ? 44 : 43;
}

std::vector<FixtureGenerator::SeededRound> FixtureGenerator::GenerateMatchSeeds(int teams, int timesToPlayEachother)
{
    // The circle method: the last seed stands still while the others move round it.
    const int pairs = (teams + 1) / 2;
    // An odd number is rounded up: 19 and 20 teams both give 10 pairs and 19 rounds, and with 19
    // teams seed 19 is the bye.
    const int cycle = 2 * pairs - 1;
    std::vector<SeededRound> rounds;
    for (int position = 0; position < cycle; ++position) {
        const bool odd = position % 2 == 1;
        // For 20 teams the turns run 0, 10, 1, 11 and so on up to 9. These half-circle steps
        // switch most seeds between home and away; turns in plain order would keep them at one
        // venue for long runs.
        const int turn = position / 2 + (odd ? pairs : 0);
        SeededRound& round = rounds.emplace_back();
        round.push_back(odd ? std::pair(cycle, turn) : std::pair(turn, cycle));
        // Adding the cycle keeps the remainder from going negative: turn 0 and pair 1 give seed 18
        // of 19.
        for (int pair = 1; pair < pairs; ++pair)
            round.emplace_back((turn + pair) % cycle, (cycle + turn - pair) % cycle);
    }
    // Each further cycle reverses the one before, so a third has the venues of the first again.
    for (int position = cycle; position < cycle * timesToPlayEachother; ++position) {
        SeededRound reversed = rounds[position - cycle];
        for (auto& [home, away] : reversed)
            std::swap(home, away);
        rounds.push_back(std::move(reversed));
    }
    return rounds;
}
