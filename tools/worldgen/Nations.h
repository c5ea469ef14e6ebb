#pragma once

#include "game/core/Country.h"

#include <functional>
#include <string_view>
#include <vector>

struct Nation {
    Country country;
    std::string_view names; ///< Its file in data/names/.
    int exports;            ///< How many of its players go abroad, relative to the others.
};

const Nation& NationOf(Country country);

/// Deals foreign nationalities like cards, so that even the smallest footballing nation gets its share.
class NationDeck {
public:
    /// The next card that is acceptable; `fallback` when no nation is.
    Country Deal(const std::function<bool(Country)>& acceptable, Country fallback);

private:
    std::vector<Country> _cards;
};
