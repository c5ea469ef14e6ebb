#pragma once

#include "game/core/Country.h"

class League;

/// The order in which the tables go round after a match: the user's own league, the rest of his country from there,
/// and then every country from its top tier down.
class LeagueRota {
public:
    /// A tier that the country lacks starts at its lowest.
    LeagueRota(Country country, int tier);

    /// Null only when the start was in a country without leagues.
    League* Current() const;
    void GetNextLeague();

private:
    void SetNextCountry();

    Country currentCountry;
    int currentTier;
    int startTier;
    bool seenAllOurLeaguesOnce = false;
};
