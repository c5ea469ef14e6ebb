/*
 * Builds the show's pages in the order in which they appear, giving each country one page but
 * splitting England into top leagues, other leagues and cups, with only the first of the three
 * opening the country.
 */
#include "game/calendar/awards/AwardsProgramme.h"

#include "base/Lists.h"
#include "game/competitions/Catalogue.h"

namespace {

constexpr int kLeaguesOnEnglandsFirstPage = 4;

void AddCountry(std::vector<AwardsPage>& pages, Country country)
{
    if (country != Country::England)
        return pages.push_back({country, true, Catalogue::CompetitionsOf(country)});
    const std::vector<std::string> leagues = Catalogue::LeaguesOf(country);
    // The smaller of the two counts keeps the fold inside the list. Six leagues split into four
    // and two; three leave the second page empty.
    const auto fold = leagues.begin() + std::min(kLeaguesOnEnglandsFirstPage, Count(leagues));
    pages.push_back({country, true, {leagues.begin(), fold}});
    pages.push_back({country, false, {fold, leagues.end()}});
    pages.push_back({country, false, Catalogue::CupsOf(country)});
}

} // namespace

std::vector<AwardsPage> AwardsProgramme()
{
    std::vector<AwardsPage> pages(1);
    Append(pages.front().competitions, Catalogue::kContinental);
    // The user's own country comes first, and has its page even when it has no league to show.
    const Country home = Catalogue::UsersCountry();
    AddCountry(pages, home);
    for (const Country country : Catalogue::CountriesFrom(home))
        if (country != home)
            AddCountry(pages, country);
    return pages;
}
