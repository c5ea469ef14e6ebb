#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A day of the Gregorian calendar, kept as a day number. The default is 1 January of year 1, which stands for "no
/// date".
class Date {
public:
    constexpr Date() = default;

    /// A day past the end of its month runs on into the next.
    constexpr Date(int year, int month, int day) : _days(DaysFromCivil(year, month, day)) {}

    static constexpr Date FromDayNumber(int days)
    {
        Date date;
        date._days = days;
        return date;
    }

    /// Reads "M/d/yyyy", "yyyy-MM-dd" (either may be followed by a time, which is dropped) and the long form.
    static std::optional<Date> Parse(std::string_view text);

    static constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }
    static constexpr int DaysInMonth(int year, int month)
    {
        constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
    }

    constexpr int DayNumber() const { return _days; }
    constexpr bool IsSet() const { return _days != 0; }
    constexpr int Year() const { return ToCivil().year; }
    constexpr int Month() const { return ToCivil().month; }
    constexpr int Day() const { return ToCivil().day; }
    constexpr int DayOfYear() const { return *this - Date(Year(), 1, 1) + 1; }
    struct YearDay {
        int year, dayOfYear;
    };
    /// The year and the day of the year, from one conversion.
    constexpr YearDay ToYearDay() const
    {
        const int year = Year();
        return {year, *this - Date(year, 1, 1) + 1};
    }
    constexpr DayOfWeek Weekday() const { return static_cast<DayOfWeek>((_days % 7 + 8) % 7); }
    constexpr bool Is(int month, int day) const { return Month() == month && Day() == day; }
    /// Whether it lies in that stretch of a month, both days included.
    constexpr bool IsBetween(int month, int firstDay, int lastDay) const
    {
        return Month() == month && Day() >= firstDay && Day() <= lastDay;
    }

    [[nodiscard]] constexpr Date AddDays(int days) const { return FromDayNumber(_days + days); }
    /// Keeps the day of the month, or takes the last day of a shorter month.
    [[nodiscard]] Date AddMonths(int months) const;
    [[nodiscard]] Date AddYears(int years) const { return AddMonths(years * 12); }
    [[nodiscard]] constexpr Date EndOfMonth() const { return {Year(), Month(), DaysInMonth(Year(), Month())}; }
    /// This day if it is that weekday, or else the next one that is.
    [[nodiscard]] constexpr Date OnOrAfter(DayOfWeek weekday) const
    {
        return AddDays((static_cast<int>(weekday) - static_cast<int>(Weekday()) + 7) % 7);
    }

    /// Fills d, dd, ddd, dddd, M, MM, MMM, MMMM, yy and yyyy in the pattern, with English names.
    std::string Format(std::string_view pattern) const;
    /// "M/d/yyyy", the form that records store.
    std::string ToShortString() const;
    std::string ToLongString() const { return Format("dddd, MMMM d, yyyy"); }
    std::string ToIsoString() const { return Format("yyyy-MM-dd") + "T00:00:00"; }

    constexpr auto operator<=>(const Date&) const = default;
    /// Whole days from `earlier` to this date.
    constexpr int operator-(Date earlier) const { return _days - earlier._days; }

    struct Civil {
        int year, month, day;
    };

    /// The year, the month and the day at once.
    constexpr Civil ToCivil() const
    {
        // No step is negative, and in unsigned arithmetic each division by a constant is a multiplication.
        const unsigned days = static_cast<unsigned>(_days < 0 ? 0 : _days) + kMarchToJanuary;
        const unsigned dayOfEra = days % kDaysPerEra;
        const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
        const unsigned dayOfYear = dayOfEra - (yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100);
        const unsigned fromMarch = (5 * dayOfYear + 2) / 153;
        const unsigned month = fromMarch < 10 ? fromMarch + 3 : fromMarch - 9;
        const unsigned year = days / kDaysPerEra * 400 + yearOfEra + (month <= 2 ? 1 : 0);
        return {static_cast<int>(year), static_cast<int>(month),
                static_cast<int>(dayOfYear - (153 * fromMarch + 2) / 5 + 1)};
    }

private:
    // The arithmetic counts years from 1 March, which puts the leap day last.
    static constexpr int kDaysPerEra = 146'097;
    static constexpr int kMarchToJanuary = 306;

    static constexpr int DaysFromCivil(int year, int month, int day)
    {
        const int y = month <= 2 ? year - 1 : year;
        const int dayOfYear = (153 * (month <= 2 ? month + 9 : month - 3) + 2) / 5 + day - 1;
        return y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - kMarchToJanuary;
    }

    int _days = 0;
};
