// A season as its tables, lists and awards show it.

#include "game/calendar/awards/MonthlyAwards.h"
#include "game/calendar/awards/SeasonAwards.h"
#include "game/clubs/Club.h"
#include "game/competitions/Catalogue.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "screens/career/ClubOverviewPanel.h"
#include "screens/season/CompetitionDisplay_Panel.h"
#include "screens/season/FixturesResultsDisplay_Panel.h"
#include "screens/season/MonthlyAwardsPanel.h"
#include "screens/season/SeasonAwardsPanel.h"
#include "text/Localization.h"
#include "tour/Tour.h"

namespace {

constexpr int kFirstContinentalEntry = 14;
constexpr int kEnglandsMainCup = 7;

/// Without the taps, which would take minutes.
void OpenEveryCompetition(Tour& tour)
{
    tour.OpenTab("Tables.Tab");
    const Node page = tour.Expect<CompetitionDisplay_Panel>().Root();
    const auto choose = [&](const char* picker, int index) {
        page.Find(picker).Set("selected", index);
        page.Find(picker).Call("chosen");
    };
    std::vector<std::vector<std::string>> entries;
    for (const Country country : Catalogue::CountriesFrom(Catalogue::UsersCountry()))
        entries.push_back(Catalogue::CompetitionsOf(country));
    for (const char* id : Catalogue::kContinental)
        entries.push_back({id, id});
    for (int entry = 0; entry < Count(entries); ++entry) {
        choose("country", entry);
        for (int index = 0; index < Count(entries[entry]); ++index) {
            choose("competition", index);
            const std::string& id = entries[entry][index];
            tour.Require(page.GetText("competitionName") == CompetitionManager::GetCompetitionName(id),
                         id + " is shown");
        }
    }
    tour.OpenTab("Area.Home");
}

void BrowseTables(Tour& tour, const std::string& when)
{
    tour.OpenTab("Tables.Tab");
    tour.Picture("league-" + when);
    tour.ScrollToEnd("table");
    tour.Picture("league-" + when + "-end");
    tour.Choose("competition", kEnglandsMainCup);
    tour.Picture("cup-" + when);
    tour.Choose("country", kFirstContinentalEntry);
    tour.Picture("continental-" + when);
}

void BrowseFixtures(Tour& tour)
{
    tour.OpenTab("Fixtures.Tab");
    tour.Expect<FixturesResultsDisplay_Panel>();
    tour.Choose("country", 1 + IndexOf(Catalogue::Countries(), Country::England));
    tour.Choose("competition", kEnglandsMainCup + 1);
    tour.Picture("fixtures-cup");
    tour.Choose("month", 1);
    tour.Require(tour.Sees(Words("Fixtures.None")), "the cup does not play in July");
}

void ViewAwards(Tour& tour)
{
    tour.OpenTab("Awards.Tab");
    tour.Expect<MonthlyAwardsPanel>();
    tour.Picture("awards-monthly");
    tour.ScrollToEnd("leagues");
    tour.Picture("awards-monthly-end");
    const std::vector<Player*> players = MyClub()->GetCurrentLeague()->GetLeaguePlayers();
    const std::string team = MonthlyAwards::GetPlayersStringFromPlayerList(
        {players.begin(), players.begin() + 11}, {players.begin() + 40, players.begin() + 47});
    Presenter::Current().Open(
        {.screen = Screen::TeamOfTheWeek, .value = 1, .value2 = MyClub()->GetManager()->_staffID, .text = team});
    tour.Settle();
    tour.Picture("team-of-the-week");
}

void WatchTheSeasonAwards(Tour& tour)
{
    tour.OpenTab("Area.Home");
    SeasonAwards::SetAwardsPending();
    TickerTapeList::ShowNextMessage();
    tour.Expect<SeasonAwardsPanel>();
    for (int page = 0; tour.Showing<SeasonAwardsPanel>(); ++page) {
        tour.WaitUntil([&] { return tour.Find("next").IsEnabled(); }, "the presenter to finish");
        if (page < 2)
            tour.Picture("season-awards-" + std::to_string(page));
        tour.Tap("next");
    }
    tour.Require(!SeasonAwards::inAwards, "the show lets the game go on");
}

const Journey kOneSeason([](Tour& tour) {
    tour.StartCareer(UserRole::Chairman);
    OpenEveryCompetition(tour);

    tour.SkipTo({2022, 10, 28});
    BrowseTables(tour, "autumn");
    tour.Tap(tour.Row("clubs", 0));
    tour.Expect<ClubOverviewPanel>();
    tour.Back();
    tour.Require(tour.Sees(Localization::Format("Tables.Group", "A")), "the way back leads to the groups");
    OpenEveryCompetition(tour);
    BrowseFixtures(tour);
    ViewAwards(tour);

    tour.SkipTo({2023, 6, 1});
    BrowseTables(tour, "summer");
    OpenEveryCompetition(tour);
    WatchTheSeasonAwards(tour);
    tour.AdvanceUntil([] { return Today() > Date(2023, 6, 8); });
    OpenEveryCompetition(tour);
});

} // namespace
