/*
 * Moves a country and tier through the leagues, one step per GetNextLeague, and Current looks up
 * the league there.
 */
#include "game/match/day/LeagueRota.h"

#include "base/Enums.h"
#include "game/competitions/CompetitionManager.h"

LeagueRota::LeagueRota(Country country, int tier)
    : currentCountry(country),
      currentTier(std::max(std::min(tier, CompetitionManager::GetLeagueCountForCountry(country)), 1)),
      startTier(currentTier)
{}

League* LeagueRota::Current() const
{
    return CompetitionManager::GetLeague(currentCountry, currentTier);
}

void LeagueRota::GetNextLeague()
{
    if (++currentTier > CompetitionManager::GetLeagueCountForCountry(currentCountry))
        currentTier = 1;
    // Begun at tier 3 of 4, the tiers run 3, 4, 1, 2, and the return to 3 changes country.
    if (currentTier == (seenAllOurLeaguesOnce ? 1 : startTier)) {
        seenAllOurLeaguesOnce = true;
        currentTier = 1;
        SetNextCountry();
    }
}

void LeagueRota::SetNextCountry()
{
    // The last try is the starting country itself, so the loop ends even without leagues.
    for (int tried = 0; tried < Index(Country::Max); ++tried) {
        currentCountry = static_cast<Country>((Index(currentCountry) + 1) % Index(Country::Max));
        if (CompetitionManager::GetLeagueCountForCountry(currentCountry) > 0)
            return;
    }
}
