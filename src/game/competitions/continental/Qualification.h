#pragma once

#include "game/core/Country.h"

#include <span>
#include <vector>

class Club;

/// Who has earned a continental place. "Rank" is a club's place last season; in countries without a league it never
/// changes.
namespace Qualification {

using Clubs = std::vector<Club*>;

/// The place that one club takes in a country's top league.
struct LeaguePlace {
    Country country;
    int rank;
};

/// How many clubs a country sends.
struct Quota {
    Country country;
    int places;
};

/// The holders of the two European cups; null if the career record names no club.
Club* ChampionsLeagueHolder();
Club* EuropaLeagueHolder();
bool IsEuropeanHolder(const Club* club);
bool HasEuropeanHolder(Country country);
/// The holder of the country's main cup; may be null.
Club* CupHolder(Country country);

bool WasTopTier(const Club* club);
/// Whether the club finished in its country's top league at `rank` or better.
bool FinishedWithin(const Club* club, int rank);
/// Where a league place ends up when the European holders, who do not need it, hand it down the table.
int PassOverHolders(Country country, int rank);
Club* ClubOfRank(Country country, int rank);

bool HasLeague(Country country);
/// Last season's clubs of the top league that are still in it, best first. For a country without a league, all its
/// clubs in the world's order.
Clubs InOrderOfMerit(Country country);
/// The first `places` of the candidates that are not among `taken`.
Clubs FirstFree(const Clubs& candidates, int places, const Clubs& taken);
/// The clubs of these countries, in the world's order.
Clubs ClubsOf(std::span<const Country> countries);
/// Adds spare clubs, picked at random, until there are `size`. False, adding none, when there are too few.
bool TopUp(Clubs& clubs, std::size_t size, Clubs spares);

} // namespace Qualification
