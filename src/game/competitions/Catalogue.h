#pragma once

#include "game/competitions/Competition.h"

#include <vector>

/// Countries and competition ids in the orders in which the player is offered them.
namespace Catalogue {

constexpr const char* kContinental[] = {CompID::kChampionsLeague, CompID::kEuropaLeague, CompID::kCopa};

/// That of the user's club, or else the one that he prefers.
Country UsersCountry();
/// The countries with leagues, in the order of the table of leagues.
std::vector<Country> Countries();
/// The same in the order of their numbers, but with this one first.
std::vector<Country> CountriesFrom(Country first);

std::vector<std::string> LeaguesOf(Country country);
std::vector<std::string> CupsOf(Country country);
/// Leagues, then cups.
std::vector<std::string> CompetitionsOf(Country country);
/// The same, then the continental cups of its part of the world.
std::vector<std::string> TrophiesOf(Country country);
/// The club's league, and the cups in which it has a fixture.
std::vector<std::string> CompetitionsOf(const Club& club);

} // namespace Catalogue
