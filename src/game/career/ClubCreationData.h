#pragma once

#include "game/clubs/Club.h"

#include <array>

/// The user's plans for a club of his own. The world's clubs never grow in number: it takes the place of the weakest
/// in its country's bottom league.
struct ClubCreationData {
    /// The countries that have leagues, in the order in which they are offered.
    static constexpr std::array kCountries = {
        Country::England,  Country::France,      Country::Germany, Country::Italy,  Country::Spain,
        Country::Portugal, Country::Netherlands, Country::Turkey,  Country::Russia, Country::Scotland,
        Country::Brazil,   Country::Argentina,   Country::Mexico,  Country::US};

    Country country = Country::England;
    int region = 1; ///< 1 or 2: England's bottom tier has two leagues.
    std::string clubName;
    std::string groundName;
    Kit kit{1, "FF0000", "FFFFFF", "FFFFFF"};

    /// The club that would make way, or -1.
    static int GetCustomClubID(Country country, int region);

    /// Rewrites that club for good. Null when there is none.
    Club* Create() const;
    /// Creates the club and makes the user its director.
    void RunClub(int badge) const;
};
