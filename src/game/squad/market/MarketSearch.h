#pragma once

#include "game/squad/market/MarketFilters.h"

#include <string_view>
#include <vector>

class Player;
class Staff;

/// The lists that the user's searches of the two markets show: by rating, the best first unless a filter says
/// otherwise.
namespace MarketSearch {

std::vector<Player*> Players(const PlayerFilter& filter);
std::vector<Staff*> StaffMembers(const StaffFilter& filter);

// Part of a name, in any case. The user's own people are found too; the retired are not.
std::vector<Player*> PlayersNamed(std::string_view text);
std::vector<Staff*> StaffNamed(std::string_view text);

std::vector<Player*> GetShortlistedPlayers();
/// The shortlisted players who pass the filter.
std::vector<Player*> GetRefinedPlayerList(const PlayerFilter& filter);
/// Takes just those off the shortlist.
void RemoveFilteredPlayers(const PlayerFilter& filter);

} // namespace MarketSearch
