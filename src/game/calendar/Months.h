#pragma once

/// Month numbers, so that the calendar's dated rules read as dates.
enum MonthNumber {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
};
