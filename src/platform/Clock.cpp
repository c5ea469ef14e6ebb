#include "platform/Clock.h"

#include <ctime>

using namespace std::chrono;

namespace {
constexpr Date kEpoch(1970, 1, 1);
}

Date Clock::Today() const
{
    return kEpoch.AddDays(static_cast<int>(floor<days>(Now()).time_since_epoch().count()));
}

Clock::Time SystemClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return Time(seconds(now + local.tm_gmtoff));
}

FixedClock::FixedClock(Date day) : _now(days(day - kEpoch) + 12h) {}
