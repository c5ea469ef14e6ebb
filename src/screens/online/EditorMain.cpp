/*
 * Lists the competitions that can be renamed and leads to the editors for clubs and name packs.
 * The list holds only competition ids; each row looks up its name, badge and flag from its id when
 * it is filled. A rename made elsewhere comes back as an event that refills the rows.
 */
#include "screens/online/EditorMain.h"

#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/World.h"
#include "screens/career/TextEntryPopUp.h"
#include "screens/online/EditorExport.h"
#include "ui/PanelManager.h"

namespace {

/// The user's own country comes first, and the continents last.
std::vector<std::string> EditableCompetitions()
{
    std::vector<Country> countries;
    for (const League::Rules& league : CompetitionManager::LeagueRules()) {
        // A country with several leagues has several rules but must be listed once. One without a
        // league is not listed, even if it has cups.
        if (!Contains(countries, league.country))
            countries.push_back(league.country);
    }
    std::ranges::sort(countries);
    // Stable, so the sorted order of the others survives: with A, B, C, D and a club in C the
    // result is C, A, B, D. Without a club nothing moves.
    std::ranges::stable_partition(countries,
                                  [](Country country) { return MyClub() && MyClub()->_countryID == country; });

    std::vector<std::string> ids;
    for (const Country country : countries) {
        // Tiers and cups count from 1: two leagues and one cup give tier 1, tier 2, then cup 1.
        for (int tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(country); ++tier)
            ids.push_back(CompetitionManager::GetLeagueID(country, tier));
        for (int cup = 1; cup <= CompetitionManager::GetCupCountForCountry(country); ++cup)
            ids.push_back(CompetitionManager::GetCupID(country, cup));
    }
    // The loop goes by country, so these ids have to be added by hand.
    ids.insert(ids.end(), {"UEFA_1", "UEFA_2", "COPA_1"});
    return ids;
}

void OnGoToLeague(const League* league)
{
    // The editor is opened by way of the league's first club, so a league without teams opens
    // nothing.
    if (league && !league->_teams.empty())
        Presenter::Current().Open({.screen = Screen::CompetitionEditor, .club = league->_teams.front()});
}

} // namespace

void CompetitionEntry::SetEntryInfo(const std::string& compID) const
{
    const League* league = CompetitionManager::GetLeagueByID(compID);
    const CupData* cup = CompetitionManager::GetCupByID(compID);
    name.SetText(CompetitionManager::GetCompetitionName(compID));
    badge.SetCompetition(compID);
    // An id that is neither a league nor a cup has no country, and its flag stays hidden.
    flag.SetVisible(false);
    if (league || cup)
        flag.SetCountry(league ? league->_country : cup->_country);
    goToTeams.SetVisible(league != nullptr);
    // Keeps the id and looks the league up at the tap, so no pointer to it is held meanwhile.
    goToTeams.OnClick([compID] { OnGoToLeague(CompetitionManager::GetLeagueByID(compID)); });
    rename.OnClick([compID] { Presenter::Current().Open({.screen = Screen::NameEditor, .text = compID}); });
}

EditorMain::EditorMain() : BasePanel("online/Editor")
{
    OnClick("editTeams", [] { Presenter::Current().Open({.screen = Screen::CompetitionEditor}); });
    OnClick("export", [] { Panel<EditorExport>().BringIn(); });
    OnClick("import", [] { Presenter::Current().Open({.screen = Screen::NamePackImport}); });
    Listen(TextEntryPopUp::OnCompetitionNameChanged, [this] { competitionDisplay.Refill(); });
}

void EditorMain::UpdateLeagueDisplay()
{
    competitionDisplay.SetListData(EditableCompetitions(),
                                   [](CompetitionEntry& row, const std::string& id) { row.SetEntryInfo(id); });
}
