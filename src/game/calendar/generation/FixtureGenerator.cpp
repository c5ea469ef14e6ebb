/*
 * Runs the generation of a season and supplies its calendar arithmetic. Reset must come first,
 * since every date counts from weekOne; international weeks and cups then take their slots before
 * AddLeagueFixtures looks for free ones. Both start dates are static and shared by all generators,
 * while the taken slots belong to one generator.
 */
#include "game/calendar/generation/FixtureGenerator.h"

#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/calendar/Months.h"

namespace {

/// The first and second divisions rest in these fixture weeks, while their players are with their countries.
constexpr int kInternationalWeeks[] = {9, 14, 20, 38};
constexpr std::string_view kLeaguesWithInternationals[] = {
    "A_1", "B_1", "E_1", "F_1", "G_1", "I_1", "M_1", "N_1", "P_1", "R_1", "SC1", "S_1", "T_1",
    "U_1", "B_2", "E_2", "F_2", "G_2", "I_2", "M_2", "N_2", "P_2", "SC2", "S_2", "T_2", "U_2",
};

} // namespace

std::vector<FixtureGenerator::Fixtures> FixtureGenerator::GenerateFixtures()
{
    Reset();
    BlockInternationalWeeks();
    std::vector<Fixtures> season;
    season.push_back(GenerateFriendlies());
    season.push_back(GenerateWinnersCups());
    season.push_back(GenerateCopaLiberatoresFixtures());
    season.push_back(GenerateChampionsLeagueFixtures());
    season.push_back(GenerateEuropaFixtures());
    season.push_back(GenerateCupFixtures());
    AddLeagueFixtures(season);
    return season;
}

void FixtureGenerator::Reset()
{
    // Uses the calendar year as it stands, so the game date must lie in the year in which the
    // season begins.
    StartSeasonOf(DateManager::GetDate().Year());
    _taken.clear();
}

void FixtureGenerator::UpdateStartDates()
{
    StartSeasonOf(DateManager::GetSeasonYear(DateManager::GetDate()));
}

void FixtureGenerator::StartSeasonOf(int year)
{
    dayOne = Date(year, July, 1);
    weekOne = DateManager::GetFixtureWeekOne(year);
}

Date FixtureGenerator::GetGameDateFromTargetDate(const TargetDate& date)
{
    // Week 4 and Saturday give weekOne plus 21 days, a Tuesday, and from there the Saturday four
    // days on.
    return weekOne.AddDays(7 * (date.targetWeek - 1)).OnOrAfter(date.targetDay);
}

int FixtureGenerator::WeekIndex(Date date)
{
    return (date - weekOne) / 7;
}

int FixtureGenerator::SlotOf(Date date)
{
    const bool midweek = IsOneOf(date.Weekday(), DayOfWeek::Tuesday, DayOfWeek::Wednesday, DayOfWeek::Thursday);
    // Friday to Monday count as weekend. The Saturday of week 9 has week index 8 and so slot 17,
    // its Tuesday slot 16.
    return 2 * WeekIndex(date) + (midweek ? 0 : 1);
}

bool FixtureGenerator::IsDateOccupied(Date date, std::string_view league) const
{
    return _taken.contains({SlotOf(date), std::string(league)});
}

void FixtureGenerator::BlockInternationalWeeks()
{
    for (const int week : kInternationalWeeks) {
        // One day from each half of the week blocks both slots.
        for (const DayOfWeek day : {DayOfWeek::Tuesday, DayOfWeek::Saturday})
            AddOccupiedDate(GetGameDateFromTargetDate({week, day}), kLeaguesWithInternationals);
    }
}

Fixture FixtureGenerator::MakeFixture(std::string_view compID, FixtureType type, Date date, int round, Club* home,
                                      Club* away)
{
    Fixture fixture;
    fixture._compID = compID;
    fixture._fixtureType = type;
    fixture._matchDate = date;
    fixture._round = round;
    FixtureManager::SetClubs(fixture, home, away);
    return fixture;
}
