// Ages and names.

#include "game/core/Utils.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Utf8.h"
#include "game/core/World.h"

namespace {
constexpr int kStandInAge = 30;
} // namespace

namespace {

/// Nearly every age is asked for on the game's date, so its conversion is kept until the date moves.
Date::YearDay YearDayOfToday(Date today)
{
    thread_local Date day;
    thread_local Date::YearDay yearDay = day.ToYearDay();
    if (today != day) {
        day = today;
        yearDay = today.ToYearDay();
    }
    return yearDay;
}

} // namespace

int Utils::GetYearsBetween(Date birthDate, Date today)
{
    const Date::YearDay birth = birthDate.ToYearDay(), now = YearDayOfToday(today);
    return now.year - birth.year - (now.dayOfYear < birth.dayOfYear);
}

Utils::YearsSpan Utils::GetYearsSpanBetween(Date birthDate, Date today)
{
    const Date::YearDay birth = birthDate.ToYearDay(), now = YearDayOfToday(today);
    // The count moves on at the birth's day of the year; in a year that has no such day (the 366th) it moves on at
    // the next 1 January, which is where that day would run on to.
    const auto birthdayIn = [&](int year) { return Date(year, 1, 1).AddDays(birth.dayOfYear - 1); };
    if (now.dayOfYear < birth.dayOfYear)
        return {now.year - birth.year - 1, birthdayIn(now.year - 1), birthdayIn(now.year)};
    return {now.year - birth.year, birthdayIn(now.year), birthdayIn(now.year + 1)};
}

int Utils::GetAge(Date birthDate)
{
    if (!birthDate.IsSet()) {
        Log::Warning("Invalid Date of Birth");
        return kStandInAge;
    }
    return GetYearsBetween(birthDate, Today()) - (Today().DayOfYear() == birthDate.DayOfYear());
}

char Utils::GetRandomLetter()
{
    return static_cast<char>(Random::Range('A', 'Z' + 1));
}

std::string Utils::WithRandomInitial(const std::string& name)
{
    return GetRandomLetter() + Utf8::Substring(name, 1);
}
