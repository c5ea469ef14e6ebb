#pragma once

#include "game/core/Country.h"

/// Why national squads gather: one of the season's four breaks, or a summer tournament.
enum class InternationalType { Friendly, WorldCup, EuroChamps, AfricanCupOfNations, CopaAmerica };

/// Whether the nation belongs to the part of the world that plays.
constexpr bool Concerns(InternationalType type, Country nation)
{
    const auto between = [nation](Country first, Country end) { return nation >= first && nation < end; };
    switch (type) {
    case InternationalType::EuroChamps: return between(Country::EuropeNonEU, Country::Africa);
    case InternationalType::AfricanCupOfNations:
        return between(Country::Africa, Country::Asia) || between(Country::ACP, Country::Other);
    case InternationalType::CopaAmerica: return between(Country::SouthAmerica, Country::EuropeNonEU);
    default: return true;
    }
}
