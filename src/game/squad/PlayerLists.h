#pragma once

#include "game/core/Country.h"
#include "game/core/PlayerTypes.h"

#include <vector>

class Club;
class Player;

/// Who is in the lists of players that the user can browse, and in which order.
namespace PlayerLists {

/// The countries with a national squad, which are also those that a scout can be sent to.
constexpr Country kNations[] = {Country::England, Country::France,   Country::Germany,     Country::Italy,
                                Country::Spain,   Country::Portugal, Country::Netherlands, Country::Turkey,
                                Country::Russia,  Country::Scotland, Country::Brazil,      Country::Argentina,
                                Country::Mexico,  Country::US};

/// The seniors who are called up at the moment, from the goal forwards.
std::vector<Player*> NationalSquad(Country nation);

/// One line of a club's team, by the name of the position and then best first.
std::vector<Player*> InRole(const Club& club, PlayerRole role);

enum class StatType { Played, Assists, Shots, Goals, GoalsPerGame, StarPlayer };

/// The top twenty of a division. Only league goals count towards a place.
std::vector<Player*> LeagueLeaders(Country country, int tier, StatType stat);

} // namespace PlayerLists
