/*
 * Tests how the calendar derives its figures from the current date: day of the season, fixture
 * week, season's end and weekly pay days. The date is shared state in DateManager, so each case
 * sets it and then asks. The last test covers the text form of SetDate, which must leave that
 * state alone when it refuses.
 */
#include "game/calendar/DateManager.h"
#include "text/Dates.h"

#include "support/WorldTest.h"

using DateManagerTest = GameTest;

TEST_F(DateManagerTest, CountsDaysAndWeeksFromTheSeasonsStart)
{
    // The day count starts again on 7 June, but the end of season moves on a year only on 8 June,
    // so on 7 June 2023 the day is 1 while the season's end is still that same date. The season
    // holding 29 February 2024 reaches day 366.
    const struct {
        Date date;
        int day, fixtureWeek;
        Date seasonEnd;
        bool outOfSeason;
    } cases[] = {
        {{2022, 6, 7}, 1, -3, {2023, 6, 7}, false},  {{2022, 6, 28}, 22, 0, {2023, 6, 7}, false},
        {{2022, 7, 1}, 25, 1, {2023, 6, 7}, false},  {{2022, 7, 11}, 35, 1, {2023, 6, 7}, false},
        {{2022, 7, 12}, 36, 2, {2023, 6, 7}, false}, {{2023, 6, 3}, 362, 48, {2023, 6, 7}, false},
        {{2023, 6, 6}, 365, 49, {2023, 6, 7}, true}, {{2023, 6, 7}, 1, -2, {2023, 6, 7}, true},
        {{2023, 6, 8}, 2, -2, {2024, 6, 7}, false},  {{2024, 6, 6}, 366, 49, {2024, 6, 7}, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.date.ToShortString());
        DateManager::SetDate(expected.date);
        EXPECT_EQ(DateManager::GetDayIndex(), expected.day);
        EXPECT_EQ(DateManager::GetFixtureWeek(), expected.fixtureWeek);
        EXPECT_EQ(DateManager::GetEndOfSeasonDate(), expected.seasonEnd);
        EXPECT_EQ(DateManager::IsOutOfSeason(), expected.outOfSeason);
    }
}

TEST_F(DateManagerTest, EverySeasonHasFiftyTwoPayDays)
{
    for (int year = 2022; year < 2052; ++year) {
        int payDays = 0;
        // A season is 52 weeks and one or two days, so a plain count of one weekday would find 53
        // in some years. The end date is left out, as it opens the next season.
        for (Date date(year, 6, 7); date < Date(year + 1, 6, 7); date = date.AddDays(1)) {
            DateManager::SetDate(date);
            payDays += DateManager::IsWeeklyProcessDay();
        }
        EXPECT_EQ(payDays, 52) << year;
    }
}

TEST_F(DateManagerTest, TheBooksLastClosedOnTheLatestPayDayUpToToday)
{
    // 7 June 2024 is no pay day, so the books closed a fortnight before it.
    for (const auto& [today, closed] :
         {std::pair(Date(2022, 8, 16), Date(2022, 8, 12)), std::pair(Date(2022, 8, 12), Date(2022, 8, 12)),
          std::pair(Date(2024, 6, 13), Date(2024, 5, 31))}) {
        // A pay day counts as its own latest one, as 12 August 2022 shows; 16 August looks back
        // four days to it.
        DateManager::SetDate(today);
        EXPECT_EQ(DateManager::GetLastWeeklyProcessDay(), closed) << Dates::Medium(today);
    }
}

TEST_F(DateManagerTest, ATextThatIsNoDateIsRefusedAndChangesNothing)
{
    // Texts are read month first: 8/13 is 13 August, and 13/8 is refused because there is no month
    // 13.
    ASSERT_TRUE(DateManager::SetDate("8/13/2022"));
    // Connected only after the valid date is set, since that change would itself trip the
    // listener.
    const Connection listener = DateManager::DateChanged.Connect([] { ADD_FAILURE(); });

    EXPECT_FALSE(DateManager::SetDate("13/8/2022"));
    EXPECT_EQ(Today(), Date(2022, 8, 13));
    EXPECT_THAT(logged, testing::ElementsAre("Not a valid date"));
}
