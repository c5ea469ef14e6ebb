/*
 * Checks `Date` in three ways: its calendar against a plain count of days, its month and year
 * steps where months differ in length, and its parser against texts it must read or refuse.
 */
#include "base/Date.h"

#include <gtest/gtest.h>

TEST(Date, EveryDayOfFourCenturiesFollowsTheOneBefore)
{
    // Never set again in the loops, so one wrong step would put all later days out. The range
    // holds 2000, a leap year, and 1900, 2100 and 2200, which are not.
    Date date(1900, 1, 1);
    for (int year = 1900; year < 2300; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= Date::DaysInMonth(year, month); ++day, date = date.AddDays(1))
                ASSERT_TRUE(date == Date(year, month, day) && date.Year() == year && date.Is(month, day));
        }
    }
    EXPECT_EQ(Date(2022, 6, 7).Weekday(), DayOfWeek::Tuesday);
    EXPECT_EQ(Date(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(Date().ToShortString(), "1/1/0001");
}

TEST(Date, AddingMonthsStopsAtTheEndOfAShorterMonth)
{
    // A day that the target month lacks becomes its last one: January 31 plus a month is February
    // 28.
    EXPECT_EQ(Date(2023, 1, 31).AddMonths(1), Date(2023, 2, 28));
    EXPECT_EQ(Date(2024, 2, 29).AddYears(1), Date(2025, 2, 28));
    // Two months back from January crosses into the year before.
    EXPECT_EQ(Date(2023, 1, 15).AddMonths(-2), Date(2022, 11, 15));
}

TEST(Date, ReadsEveryFormThatItWritesAndNothingImpossible)
{
    const Date date(2022, 6, 7);
    EXPECT_EQ(date.Format("ddd dd MMM yy"), "Tue 07 Jun 22");
    EXPECT_EQ(date.ToLongString(), "Tuesday, June 7, 2022");
    // The last text has a time of midnight, which the parser must accept though none of the three
    // writers called here gives it.
    for (const std::string& text :
         {date.ToShortString(), date.ToLongString(), date.ToIsoString(), std::string("06/07/2022 12:00:00 AM")})
        EXPECT_EQ(Date::Parse(text), date) << text;
    // Among these are days their month lacks, a year too large for an int, a misspelt month, empty
    // fields, the year 0 and text left over after a full date. Each must give no date rather than
    // a corrected one.
    for (const char* text :
         {"", "6/7", "13/1/2022", "2/29/2023", "6/7/99999999999", "Tuesday, Juno 7, 2022", "x", "0/7/2022", "6/0/2022",
          "6/31/2022", "6/7/0000", "6/7/2022x", "6//2022", "/6/7/2022", "6/7/-202"})
        EXPECT_FALSE(Date::Parse(text)) << text;
    // The short form with or without its zeros, and with a year of other lengths.
    for (const auto& [text, day] :
         std::initializer_list<std::pair<const char*, Date>>{{"06/07/2022", date},
                                                             {"6/07/2022", date},
                                                             {"06/7/2022", date},
                                                             {"2/29/2024", Date(2024, 2, 29)},
                                                             {"12/31/9999", Date(9999, 12, 31)},
                                                             {"1/1/0001", Date(1, 1, 1)},
                                                             {"6/7/202", Date(202, 6, 7)},
                                                             {"6/7/02022", date},
                                                             {"006/7/2022", date}})
        EXPECT_EQ(Date::Parse(text), day) << text;
}
