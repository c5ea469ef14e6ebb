#pragma once

#include "game/core/Country.h"

#include <string>
#include <vector>

/// One step of the end-of-season show.
struct AwardsPage {
    Country country = Country::Max; ///< `Max` for the opening, with the continental cups.
    bool opensCountry = true;
    std::vector<std::string> competitions;
};

/// The opening, then the user's country, then every other that has leagues.
std::vector<AwardsPage> AwardsProgramme();
