/*
 * Turns local wall-clock seconds into a calendar date and into the settings' text, and reads that
 * text back. Both directions count days from 1 January 1970, where `Time` has its zero.
 */
#include "platform/Clock.h"

#include "base/Format.h"

#include <ctime>

using namespace std::chrono;

namespace {

constexpr Date kEpoch(1970, 1, 1);

Date DayOf(Clock::Time time)
{
    // `floor` rounds down even below zero, so one second before the epoch gives day -1, 31
    // December 1969, and not day 0.
    return kEpoch.AddDays(static_cast<int>(floor<days>(time).time_since_epoch().count()));
}

} // namespace

Date Clock::Today() const
{
    return DayOf(Now());
}

std::string Clock::ToText(Time time)
{
    const hh_mm_ss face(time - floor<days>(time));
    return Utils::StringFormat("{0} {1}:{2:00}:{3:00} {4}", DayOf(time).ToShortString(), make12(face.hours()).count(),
                               face.minutes().count(), face.seconds().count(), is_am(face.hours()) ? "AM" : "PM");
}

std::optional<Clock::Time> Clock::FromText(const std::string& text)
{
    const std::optional<Date> day = Date::Parse(text);
    int hour = 0, minute = 0, second = 0;
    char half = 0;
    // The skipped date is not counted, so 4 stands for hour, minute, second and the letter before
    // M.
    if (!day || std::sscanf(text.c_str(), "%*s %2d:%2d:%2d %cM", &hour, &minute, &second, &half) != 4)
        return std::nullopt;
    return Time(days(*day - kEpoch) + make24(hours(hour), half == 'P') + minutes(minute) + seconds(second));
}

Clock::Time SystemClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return Time(seconds(now + local.tm_gmtoff));
}

FixedClock::FixedClock(Date day) : _now(days(day - kEpoch) + 12h) {}
