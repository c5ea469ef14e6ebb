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
    return today.Year() - birthDate.Year() - (today.DayOfYear() < birthDate.DayOfYear());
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
