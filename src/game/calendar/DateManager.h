#pragma once

#include "base/Date.h"
#include "base/Event.h"

#include <string_view>

/// The career's calendar. A season runs from 7 June to 6 June; its fixture weeks run from Tuesday to Monday and count
/// from the first Tuesday of July.
class DateManager {
public:
    static constexpr int startYear = 2022;
    static constexpr int startMonth = 6;
    static constexpr int startDay = 7;

    /// Raised whenever the date is set or moves on, before the new day's trailing jobs.
    static inline Event<> DateChanged;

    static Date GetGameStartDate();
    static Date GetDate() { return gameDate; }
    /// The day of the season: 1 on 7 June.
    static int GetDayIndex() { return dayIndex; }
    /// The week of the season: days 1 to 6 are week 0.
    static int GetWeek();
    static int GetFixtureWeek();
    static int GetFixtureWeek(Date date);

    /// The calendar year in which the date's season began.
    static int GetSeasonYear(Date date);
    /// The first Tuesday on or after 1 July.
    static Date GetFixtureWeekOne(int seasonYear);

    /// The coming 7 June; on that day itself, today (except on the career's first day).
    static Date GetEndOfSeasonDate();
    static int GetDaysUntilEndOfSeason();
    static int GetWeeksUntilEndOfSeason();
    /// 4 to 7 June, between two seasons.
    static bool IsOutOfSeason();
    /// Fridays, less those in June that would give a season a 53rd pay day.
    static bool IsWeeklyProcessDay();
    static bool IsWeeklyProcessDay(Date date);
    /// The day the books last closed: today on a processing day, else the one before it.
    static Date GetLastWeeklyProcessDay();

    static void SetDate(Date date);
    /// Takes a saved "M/d/yyyy" text. False, with the calendar unchanged, when it is no date.
    [[nodiscard]] static bool SetDate(std::string_view text);
    /// Ends the day: runs its diary entry, moves the date and gives everything that counts days its turn.
    static void AdvanceDate();
    static void HardReset();

private:
    static inline Date gameDate;
    static inline int dayIndex = 1;
    static inline Date fixtureWeekOne;
};
