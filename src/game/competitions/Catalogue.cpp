/*
 * Builds the lists of countries and competition ids from CompetitionManager's registry and tables.
 * The lists for a country build on one another, from leagues and cups up to trophies, so a change
 * of order in one shows in those above it. Each call makes a new list and nothing is cached.
 */
#include "game/competitions/Catalogue.h"

#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"

Country Catalogue::UsersCountry()
{
    return MyClub() ? MyClub()->GetCountry() : User()._prefCountry;
}

std::vector<Country> Catalogue::Countries()
{
    std::vector<Country> countries;
    for (const League* league : CompetitionManager::Leagues) {
        if (!Contains(countries, league->_country))
            countries.push_back(league->_country);
    }
    return countries;
}

std::vector<Country> Catalogue::CountriesFrom(Country first)
{
    std::vector<Country> countries = Countries();
    // False sorts before true, so the chosen country leads and the others follow by number. If it
    // has no leagues it is not added, and the list is simply in order of number.
    SortBy(countries, [first](Country country) { return std::pair(country != first, country); });
    return countries;
}

std::vector<std::string> Catalogue::LeaguesOf(Country country)
{
    std::vector<std::string> ids;
    // GetLeagueID throws for a tier that does not exist, so a country's tiers must run from 1
    // without gaps.
    for (int tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(country); ++tier)
        ids.push_back(CompetitionManager::GetLeagueID(country, tier));
    return ids;
}

std::vector<std::string> Catalogue::CupsOf(Country country)
{
    std::vector<std::string> ids;
    // Unlike GetLeagueID, GetCupID does not throw for a tier without a cup but returns an empty
    // id.
    for (int tier = 1; tier <= CompetitionManager::GetCupCountForCountry(country); ++tier)
        ids.push_back(CompetitionManager::GetCupID(country, tier));
    std::erase(ids, "");
    return ids;
}

std::vector<std::string> Catalogue::CompetitionsOf(Country country)
{
    std::vector<std::string> ids = LeaguesOf(country);
    Append(ids, CupsOf(country));
    return ids;
}

std::vector<std::string> Catalogue::TrophiesOf(Country country)
{
    std::vector<std::string> ids = CompetitionsOf(country);
    if (IsOneOf(Utils::GetRegionFromCountry(country), Country::SouthAmerica, Country::NorthAmerica))
        ids.push_back(CompID::kCopa);
    else
        ids.insert(ids.end(), {CompID::kChampionsLeague, CompID::kEuropaLeague});
    return ids;
}

std::vector<std::string> Catalogue::CompetitionsOf(const Club& club)
{
    std::vector<std::string> ids = CupsOf(club.GetCountry());
    Append(ids, kContinental);
    std::erase_if(ids, [&](const std::string& id) {
        return FixtureManager::GetAllFixturesForClubInCompetition(club._clubID, id).empty();
    });
    // The league goes in after the filter, so it leads the list even before it has any fixtures.
    if (const League* league = club.GetCurrentLeague())
        ids.insert(ids.begin(), league->_compID);
    return ids;
}
