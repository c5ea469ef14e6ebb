/*
 * Picks a league, cuts a window of rows out of its table and fills them from the clubs' league
 * figures. The layout says how many rows there is room for, and the place of the user's club says
 * where the window begins.
 */
#include "screens/hub/LeagueSnapshotPanel.h"

#include "base/GoalDifference.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"
#include "screens/season/LeagueTable_Display.h"
#include "text/Localization.h"

namespace {

const League* LeagueToShow(Country country, int tier)
{
    // Either value being unset replaces both, so a country given without a tier is not used.
    if (country == Country::Max || tier < 1) {
        country = MyClub() ? MyClub()->GetCountry() : User()._prefCountry;
        tier = MyClub() ? MyClub()->GetTier(false) : 1;
    }
    const int tiers = CompetitionManager::GetLeagueCountForCountry(country);
    // A tier beyond the country's last falls back to the first: with 4 leagues, tier 5 shows tier
    // 1.
    return tiers == 0 ? nullptr : CompetitionManager::GetLeague(country, tier > tiers ? 1 : tier);
}

} // namespace

int LeagueSnapshotPanel::FirstRowShown(int rows, int clubs, int mine)
{
    if (mine < 0)
        return 0;
    // Half of the other rows, rounded down, go above the club. With 5 rows and 20 clubs, index 9
    // starts the window at 7, index 0 at 0, and index 19 is held back to 15. The inner max keeps
    // the upper bound from dropping below 0, which clamp does not allow.
    return std::clamp(mine - (rows - 1) / 2, 0, std::max(0, clubs - rows));
}

void LeagueSnapshotPanel::RefreshPanel(Country country, int tier)
{
    // Set before the early return, so that a change in the room for rows repeats the refresh with
    // the same country and tier even if there was no league to show.
    On("placesChanged", [=, this] { RefreshPanel(country, tier); });
    const League* league = HasUser() ? LeagueToShow(country, tier) : nullptr;
    if (!league)
        return;
    _league.SetText(CompetitionManager::GetCompetitionName(league->_compID));
    const std::vector<Club*> table = league->GetLeagueTable();
    const int rows = std::min(GetInt("places"), Count(table));
    const int mine = IndexOf(table, MyClub());
    const int first = FirstRowShown(rows, Count(table), mine);
    // Until a league game is played the order is only that of the names: no club has a place or a zone yet.
    const bool started = std::ranges::any_of(table, [](const Club* club) { return club->GetLeagueInfo().played > 0; });
    Set("started", started);
    // A window of the table must not pass for the whole league. Without a club of ours in it, the window is the top.
    const char* part = mine < 0 ? "Hub.TableNotStartedFirst" : "Hub.TableNotStartedPart";
    _note.SetText(rows < Count(table) ? Localization::Format(part, rows, Count(table))
                                      : Localization::Text("Hub.TableNotStarted"));
    _rows.Show(rows, [&](const Row& row, int i) {
        const int index = first + i;
        const Club& club = *table[index];
        const LeagueInfo& line = club.GetLeagueInfo();
        row.Set("mine", IsMyClub(&club));
        row.SetTone(started ? LeagueEntry::ToneOf(*league, index + 1) : Tone::Normal);
        row.place.SetText(started ? std::to_string(index + 1) : "–");
        row.badge.SetBadge(&club);
        row.name.SetText(club._clubName);
        row.played.SetText(line.played);
        row.difference.SetText(FormatGoalDifference(line.goalDiff));
        row.points.SetText(line.points);
    });
}
