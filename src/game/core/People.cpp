// Ages and names.

#include "game/core/Utils.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Utf8.h"
#include "game/core/World.h"

namespace {
constexpr int kStandInAge = 30;
}

int Utils::GetYearsBetween(Date birthDate, Date today)
{
    // Each year and day of the year worked out once: every player's age is asked afresh each day.
    const int year = today.Year(), birthYear = birthDate.Year();
    const int dayOfYear = today - Date(year, 1, 1), birthDayOfYear = birthDate - Date(birthYear, 1, 1);
    return year - birthYear - (dayOfYear < birthDayOfYear);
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
