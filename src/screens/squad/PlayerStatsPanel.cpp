/*
 * Runs two panels: a table of a league's leading players, and a search that opens a market with
 * the typed text. In the table, the country decides which tiers can be chosen, and country, tier
 * and statistic together decide the list. SetupOptions fills the three selectors once, and
 * listInitialised keeps the user's choice through later refreshes until it is cleared. The search
 * only checks the length of the text and leaves the finding to the market screen.
 */
#include "screens/squad/PlayerStatsPanel.h"

#include "base/Enums.h"
#include "base/Utf8.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/squad/PlayerLists.h"
#include "game/squad/dealings/PlayerReports.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "text/Localization.h"
#include "text/ScriptLocalization.h"
#include "ui/Emblems.h"

#include <algorithm>

namespace {

namespace T = ScriptLocalization;

constexpr int kFewestLetters = 3;

void SetPlayer(const PlayerLine& row, Player& player)
{
    const PlayerSeasonStats& season = player._seasonStats;
    // The cast keeps the fraction, so 5 goals in 2 matches give 2.5 and not 2. No matches give 0
    // instead of a division by zero.
    const double goalsPerGame =
        season._matchesPlayed > 0 ? static_cast<double>(season.Goals()) / season._matchesPlayed : 0;
    row.Link(player);
    row.Set("mine", IsMyClub(player.GetClub()));
    row.Put("played", season._matchesPlayed);
    row.Put("assists", season._assists);
    row.Put("shots", season._shots);
    row.Put("goals", GoalsText(player));
    row.Put("goalsPerGame", FormatNumber(goalsPerGame, "0.##"));
    row.Put("stars", season._starPlayer);
    // A player with no passing figure is shown with 0.
    row.Put("passing", FormatNumber(PlayerReports::PassSuccess(player).value_or(0), "0.##"));
    row.Put("fouls", season._fouls);
}

} // namespace

PlayerStatsPanel::PlayerStatsPanel() : BasePanel("squad/Statistics")
{
    // The tiers must be rebuilt before the list, which reads the selected tier.
    _countryDropdown.OnChanged([this](int) {
        CountryChanged();
        PopulateList();
    });
    _tierSelect.OnChanged([this](int) { PopulateList(); });
    _statSelect.OnChanged([this](int) { PopulateList(); });
    Listen(HomeScreen_Panel::OnReturnHome, [this] { listInitialised = false; });
    // Both flags are cleared, so that the next Refresh writes the options in the new language; the
    // statistic goes back to goals as well.
    Listen(Localization::LanguageChanged, [this] { listInitialised = statisticsOffered = false; });
}

void PlayerStatsPanel::Refresh()
{
    // Returns the old value and sets the flag at once, so the options are built on the first
    // Refresh after a reset and kept on the others.
    if (!std::exchange(listInitialised, true))
        SetupOptions();
    PopulateList();
}

void PlayerStatsPanel::OnBack()
{
    // Leaving by the back button forgets the country and tier, so the next visit starts from the
    // user's own league.
    listInitialised = false;
    BasePanel::OnBack();
}

void PlayerStatsPanel::SetupOptions()
{
    std::vector<std::string> countryOptions;
    activeCountries.clear();
    for (const League::Rules& league : CompetitionManager::LeagueRules()) {
        // A country has an entry for each of its leagues but is listed once. Both vectors grow
        // together, so that an option's index also finds its country.
        if (Contains(activeCountries, league.country))
            continue;
        activeCountries.push_back(league.country);
        countryOptions.push_back(CompetitionManager::GetCountryName(league.country));
    }
    const Club* club = MyClub();
    // If the club's country is not in the list, or there is no club, the first country is chosen.
    _countryDropdown.SetOptions(countryOptions, club ? std::max(IndexOf(activeCountries, club->GetCountry()), 0) : 0);
    // Must come after the country is selected and before the tier is, because it replaces the tier
    // options.
    CountryChanged();
    if (club)
        _tierSelect.SetSelected(
            Clamp(club->GetTier(false), 1, CompetitionManager::GetLeagueCountForCountry(SelectedCountry())) - 1);
    // The first time, goals are selected; after that the user's statistic is kept, even when the
    // country and tier start afresh.
    const int statistic =
        std::exchange(statisticsOffered, true) ? _statSelect.GetSelected() : Index(PlayerLists::StatType::Goals);
    // The labels must stand in the order of PlayerLists::StatType, because PopulateList casts the
    // selected index straight to it.
    _statSelect.SetOptions({T::Played(), T::Assists(), T::SHOTS(), T::Goals(), T::GoalsPerGame(), T::StarPlayer()},
                           statistic);
}

void PlayerStatsPanel::CountryChanged()
{
    const Country country = SelectedCountry();
    std::vector<std::string> tiers;
    for (int tier = 1; tier <= CompetitionManager::GetLeagueCountForCountry(country); ++tier)
        tiers.push_back(CompetitionManager::GetCompetitionName(CompetitionManager::GetLeagueID(country, tier)));
    _tierSelect.SetOptions(tiers);
    Flag(Find("flag")).SetCountry(country);
}

void PlayerStatsPanel::PopulateList()
{
    // Turns the option's index back into a tier that counts from 1.
    const int tier = _tierSelect.GetSelected() + 1;
    const std::string league = CompetitionManager::GetLeagueID(SelectedCountry(), tier);
    Root().Set("subtitle", CompetitionManager::GetCompetitionName(league));
    CompetitionBadge(Find("leagueBadge")).SetCompetition(league);

    const auto leaders = PlayerLists::LeagueLeaders(SelectedCountry(), tier,
                                                    static_cast<PlayerLists::StatType>(_statSelect.GetSelected()));
    // Before the first match every figure is nought, and a table of noughts ranked by name says nothing.
    const bool played =
        std::ranges::any_of(leaders, [](const Player* player) { return player->_seasonStats._matchesPlayed > 0; });
    Find("list").Set("emptyText", Localization::Text(played ? "Squad.Nobody" : "Squad.NoMatchesYet"));
    // Before any match is played no rows are shown, and the empty text set above takes their
    // place. The leaders are captured by value, so the row callback does not depend on this local
    // variable.
    _playerList.Show(played ? Count(leaders) : 0, [leaders](const PlayerLine& row, int place) {
        row.Put("place", place + 1);
        SetPlayer(row, *leaders.at(place));
    });
}

PlayerSearchPanel::PlayerSearchPanel() : BasePanel("squad/Search")
{
    // Each change of the text tests its length again and updates "ready".
    inputField.OnChanged([this](const std::string&) { Refresh(); });
    inputField.OnSubmit([this] { Submit(Screen::TransferMarket); });
    OnClick("findPlayer", [this] { Submit(Screen::TransferMarket); });
    OnClick("findStaff", [this] { Submit(Screen::StaffMarket); });
}

void PlayerSearchPanel::Refresh()
{
    Root().Set("ready", IsLongEnough());
}

bool PlayerSearchPanel::IsLongEnough() const
{
    // Counts letters and not bytes, so a short name with accents is not taken for a longer one.
    return Utf8::Length(inputField.GetText()) >= kFewestLetters;
}

void PlayerSearchPanel::Submit(Screen market) const
{
    // Tested here again, because submitting from the input field does not depend on the "ready"
    // state of the layout.
    if (IsLongEnough())
        Presenter::Current().Open({.screen = market, .text = inputField.GetText()});
}
