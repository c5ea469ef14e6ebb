/*
 * Lets the user narrow the season's fixtures with three pickers that feed one list. A choice of
 * country rebuilds the competitions and then the list, while a choice of competition or month
 * rebuilds the list alone. Refresh must fill the months and countries before it calls
 * CountryChanged, because the query reads the selection of all three pickers.
 */
#include "screens/season/FixturesResultsDisplay_Panel.h"

#include "game/calendar/DateManager.h"
#include "game/calendar/Months.h"
#include "game/competitions/Catalogue.h"
#include "game/core/World.h"
#include "text/Dates.h"
#include "text/ScriptLocalization.h"

namespace {

constexpr int kAnyMonth = 0;
// The picker's selected index is used directly as an index here, so Refresh builds its options
// from this same array: option 0 is any month, option 1 July.
constexpr int kMonths[] = {kAnyMonth, July,     August, September, October, November, December,
                           January,   February, March,  April,     May,     June};

} // namespace

FixturesResultsDisplay_Panel::FixturesResultsDisplay_Panel() : BasePanel("season/Fixtures")
{
    _country.OnChanged([this](int) { CountryChanged(0); });
    _competition.OnChanged([this](int) { UpdateFixturesResultsDisplay(); });
    _month.OnChanged([this](int) { UpdateFixturesResultsDisplay(); });
    // A change of date redraws the list only while this panel is the current one.
    Listen(DateManager::DateChanged, [this] {
        if (IsCurrent())
            UpdateFixturesResultsDisplay();
    });
    // The next season's fixtures replace those that the rows would show.
    Listen(DismissComplete, [this] { _fixtures.ClearList(); });
}

void FixturesResultsDisplay_Panel::Refresh()
{
    std::vector<std::string> months;
    for (const int month : kMonths)
        months.push_back(month == kAnyMonth ? Localization::Text("Fixtures.AnyMonth")
                                            : Dates::MonthName({Today().Year(), month, 1}));
    _month.SetOptions(months);
    _country.SetCountries(Catalogue::Countries(), {.myClub = MyClub() != nullptr, .continental = true}, {});
    // With a club the first competition offered is chosen; without one, the second.
    CountryChanged(MyClub() ? 0 : 1);
}

void FixturesResultsDisplay_Panel::CountryChanged(int competitionIndex)
{
    const CountryDropDown::Entry entry = _country.Chosen();
    std::vector<std::string> ids = {entry.continentalID};
    // Country::Max marks an entry that is no country. Such an entry keeps its continental ID as
    // the first choice, and the user's own entry adds the club's competitions after it.
    if (entry.country != Country::Max)
        ids = Catalogue::CompetitionsOf(entry.country);
    else if (entry.IsUsersClub() && MyClub())
        Append(ids, Catalogue::CompetitionsOf(*MyClub()));
    _competition.SetCompetitions(ids, competitionIndex);
    // A continental entry is itself the competition, which leaves nothing to pick.
    _competition.SetVisible(entry.continentalID.empty());
    UpdateFixturesResultsDisplay();
}

void FixturesResultsDisplay_Panel::UpdateFixturesResultsDisplay()
{
    const std::string id = _competition.Chosen();
    _fixtures.OnChangeLeague(
        {.compID = id, .month = kMonths[_month.GetSelected()], .yourClubOnly = _country.Chosen().IsUsersClub()});
    Root().Set("subtitle", CompetitionDropDown::NameOf(id));
}
