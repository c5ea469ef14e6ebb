// A season as its tables, lists and awards show it.

#include "game/calendar/GameController.h"
#include "game/calendar/awards/SeasonAwards.h"
#include "game/clubs/Club.h"
#include "game/competitions/Catalogue.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/messages/mail/Mail.h"
#include "game/messages/mail/MailManager.h"
#include "screens/career/ClubOverviewPanel.h"
#include "screens/season/CompetitionDisplay_Panel.h"
#include "screens/season/FixturesResultsDisplay_Panel.h"
#include "screens/season/MonthlyAwardsPanel.h"
#include "screens/season/SeasonAwardsPanel.h"
#include "text/Localization.h"
#include "tour/Tour.h"

namespace {

// One journey goes through a season from its first day to the next summer, and helpers look at the
// tables, fixtures and awards on the way. The calendar only runs forward, so their order matters:
// ViewAwards itself moves the date on to 31 October. Each competition is opened at four points, so
// that its page is seen with different states of the season behind it. Indices into the pickers
// depend on the order in which the catalogue lists countries and competitions.
constexpr int kFirstContinentalEntry = 14;
// An index into the competitions of the country on view. The fixtures page adds one to it, as its
// pickers have an extra entry in front.
constexpr int kEnglandsMainCup = 7;

/// Without the taps, which would take minutes.
void OpenEveryCompetition(Tour& tour)
{
    tour.OpenTab("Tables.Tab");
    const Node page = tour.Expect<CompetitionDisplay_Panel>().Root();
    // Setting the index alone does not tell the page, so the picker's own handler is called after
    // it, as a tap would do.
    const auto choose = [&](const char* picker, int index) {
        page.Find(picker).Set("selected", index);
        page.Find(picker).Call("chosen");
    };
    // This mirrors the country picker, one list of competitions for each entry. Its order must
    // match the page's: the countries first, starting from the user's, then the continental cups.
    std::vector<std::vector<std::string>> entries;
    for (const Country country : Catalogue::CountriesFrom(Catalogue::UsersCountry()))
        entries.push_back(Catalogue::CompetitionsOf(country));
    // A continental cup fills both places of its competition picker with one id, so either choice
    // must show the same name.
    for (const char* id : Catalogue::kContinental)
        entries.push_back({id, id});
    for (int entry = 0; entry < Count(entries); ++entry) {
        // The country comes first, because it decides what the index in the second picker means.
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

/// The table opens on the user's club, with its row and the clubs either side of it wholly in view rather than under
/// the legend or the header.
void RequireOurRowInView(Tour& tour)
{
    const Node table = tour.Find("table");
    const int rows = table.GetInt("rowCount");
    const int ours = table.GetInt("wantedIndex");
    // With no rows the height below would be a division by zero, and without a row of the user's
    // there is nothing to look for. Both cases pass unchecked.
    if (rows == 0 || ours < 0 || ours >= rows)
        return;
    const float rowHeight = table.GetFloat("contentHeight") / static_cast<float>(rows);
    // The content need not start at 0, so its origin is taken off to get the distance scrolled.
    const float scrolled = table.GetFloat("contentY") - table.GetFloat("originY");
    // The span runs from the row above to the row below, cut off at the table's ends. With 20 rows
    // of 40, ours at 9 and 200 scrolled, top is 8 * 40 - 200 = 120 and bottom 11 * 40 - 200 = 240.
    // For row 0 the span starts at row 0 itself.
    const float top = static_cast<float>(std::max(0, ours - 1)) * rowHeight - scrolled;
    const float bottom = static_cast<float>(std::min(rows, ours + 2)) * rowHeight - scrolled;
    // Half a unit is allowed either way for rounding in the layout.
    tour.Require(top >= -0.5f && bottom <= table.Size().y + 0.5f,
                 "the user's row opens in full view among its neighbours");
}

void BrowseTables(Tour& tour, const std::string& when)
{
    tour.OpenTab("Tables.Tab");
    // This has to come before any scrolling, since it tests where the table opens.
    RequireOurRowInView(tour);
    tour.Picture("league-" + when);
    tour.ScrollToEnd("table");
    tour.Picture("league-" + when + "-end");
    tour.Choose("competition", kEnglandsMainCup);
    tour.Picture("cup-" + when);
    // The continental entries follow the countries, so with countries at 0 to 13 the first is 14.
    // A country more or less in the catalogue moves it.
    tour.Choose("country", kFirstContinentalEntry);
    tour.Picture("continental-" + when);
}

void BrowseFixtures(Tour& tour)
{
    tour.OpenTab("Fixtures.Tab");
    tour.Expect<FixturesResultsDisplay_Panel>();
    // The entry in front of the countries shifts each by one: a country at position 0 in the
    // catalogue is chosen with 1.
    tour.Choose("country", 1 + IndexOf(Catalogue::Countries(), Country::England));
    tour.Choose("competition", kEnglandsMainCup + 1);
    tour.Picture("fixtures-cup");
    tour.Choose("month", 1);
    tour.Require(tour.Sees(Words("Fixtures.None")), "the cup does not play in July");
}

/// A league's card is made as it nears the view, and every card in view is made. The page keeps its length meanwhile.
void ScrollThroughTheAwards(Tour& tour)
{
    const Node leagues = tour.Find("leagues");
    // The cards lie somewhere inside a scrolling node, so the search climbs until a parent has a
    // contentY. There must be one above them.
    Node scroll = leagues.Parent();
    while (!scroll.Has("contentY"))
        scroll = scroll.Parent();
    const float length = scroll.GetFloat("contentHeight");
    const auto look = [&](bool opening) {
        tour.Require(scroll.GetFloat("contentHeight") == length, "the awards keep their length as cards are made");
        const float top = scroll.GetFloat("contentY"), bottom = top + scroll.Size().y;
        for (const Node& card : Filter(leagues.Children(), &Node::IsVisible)) {
            // A card's place is relative to the list and the list's to the page, so the two are
            // added. With the list at 100, a card at 600 that is 300 high spans 700 to 1000, and a
            // view from 0 to 800 touches it, so it must be made.
            const float from = leagues.Position().y + card.Position().y, to = from + card.Size().y;
            const bool made = static_cast<bool>(card.GetNode("body"));
            if (from < bottom && to > top)
                tour.Require(made, "a league's card in view is made");
            // Asked only on opening. With the view ending at 800 and 400 ahead, a card starting
            // beyond 1200 must still wait; one between the two may be made or not.
            if (opening && from > bottom + scroll.GetFloat("ahead"))
                tour.Require(!made, "a league's card well below the view waits");
        }
    };
    look(true);
    tour.Picture("awards-monthly");
    // The check runs during the scroll as well, so a card that is made too late is caught on the
    // way and not just where the scroll ends.
    tour.ScrollTo("leagues", 0.5f, [&] { look(false); });
    tour.Picture("awards-monthly-middle");
    tour.ScrollTo("leagues", 1, [&] { look(false); });
    tour.Picture("awards-monthly-end");
}

void ViewAwards(Tour& tour)
{
    tour.OpenTab("Awards.Tab");
    tour.Expect<MonthlyAwardsPanel>();
    ScrollThroughTheAwards(tour);
    // The week's team as the game picks it on a Monday, from the league's last round.
    tour.SkipTo({2022, 10, 31});
    tour.Require(Today().Weekday() == DayOfWeek::Monday, "the week's team is picked on a Monday");
    // Older mails of this kind are cleared before the team is picked, so the one fetched
    // afterwards comes from this call.
    MailManager::ClearMailOfType(MailType::TeamOfTheWeek);
    GameController::CalculateTeamOfTheWeek(MyClub());
    const std::shared_ptr<Mail> mail = MailManager::GetMail(MailType::TeamOfTheWeek);
    tour.Require(mail != nullptr, "the league's last round gives a team of the week");
    Presenter::Current().Open({.screen = Screen::TeamOfTheWeek,
                               .value = mail->_value1,
                               .value2 = mail->_value2,
                               .text = mail->_fixedString1.value_or(""),
                               .mail = mail});
    tour.Settle();
    tour.Picture("team-of-the-week");
}

void WatchTheSeasonAwards(Tour& tour)
{
    tour.OpenTab("Area.Home");
    SeasonAwards::SetAwardsPending();
    TickerTapeList::ShowNextMessage();
    tour.Expect<SeasonAwardsPanel>();
    // The number of pages is not fixed: the loop goes on until a tap on next closes the panel.
    // Pictures are taken of pages 0 and 1 alone.
    for (int page = 0; tour.Showing<SeasonAwardsPanel>(); ++page) {
        // The button stays off while the presenter is busy, so each page has to be waited for
        // before it can be left.
        tour.WaitUntil([&] { return tour.Find("next").IsEnabled(); }, "the presenter to finish");
        if (page < 2)
            tour.Picture("season-awards-" + std::to_string(page));
        tour.Tap("next");
    }
    tour.Require(!SeasonAwards::inAwards, "the show lets the game go on");
}

const Journey kOneSeason([](Tour& tour) {
    tour.StartCareer(UserRole::Chairman);
    // The first round comes before a match has been played, so the pages must also open on a
    // season that has only begun.
    OpenEveryCompetition(tour);

    tour.SkipTo({2022, 10, 28});
    BrowseTables(tour, "autumn");
    // BrowseTables leaves the page on the continental entry, so this row belongs to a group, and
    // going back must return there and not to the user's league.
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
    // The days run until 9 June at the earliest, past the awards, and the competitions are then
    // opened a last time.
    tour.AdvanceUntil([] { return Today() > Date(2023, 6, 8); });
    OpenEveryCompetition(tour);
});

} // namespace
