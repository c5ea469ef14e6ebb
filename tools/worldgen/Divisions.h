#pragma once

#include "game/core/Country.h"

#include <span>

/// Its young players are handed out to other clubs whenever a transfer window closes.
constexpr int kYouthPoolClubID = 159;

/// The clubs of one league, of the pool below a country's leagues, or of a country without any.
struct Division {
    Country country;
    int tier;
    int clubs;
    float bestRating, worstRating;
    int mostFans, fewestFans; ///< In thousands.
    int foreigners;           ///< In a typical squad.
    int swapped = 0;          ///< How many clubs changed places with the division above last summer.
    int tierAbove = tier - 1;
};

/// A club that the rules or the honours roll know by its id.
struct KnownClub {
    enum class Standing { Champion, Established, Promoted };

    int id;
    Country country;
    int tier;
    Standing standing = Standing::Established;
};

std::span<const Division> Divisions();
std::span<const KnownClub> KnownClubs();
