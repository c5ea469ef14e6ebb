#pragma once

#include "game/squad/market/MarketFilters.h"

#include <vector>

enum class FilterChoice { Position, Age, Availability, Interest, Style, Region, Order, ShortlistedBy };

/// The options by which the user narrows a list of players, and what each of them asks of the filter.
namespace FilterChoices {

std::vector<std::string> Texts(FilterChoice choice);
/// `option` is a place in `Texts`.
void Apply(FilterChoice choice, int option, PlayerFilter& filter);

} // namespace FilterChoices
