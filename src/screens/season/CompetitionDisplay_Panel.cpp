/*
 * Shows one competition at a time, chosen by two linked drop-downs: the first holds countries and
 * continental cups, the second the competitions of that country or the stages of that cup. A
 * change in the first refills the second, and UpdateDisplay then reads both and switches to the
 * table, the groups or the bracket. Changes to league data or team names only set a flag, which
 * ActivePanelUpdate turns into a redraw, so several in a row cost one.
 */
#include "screens/season/CompetitionDisplay_Panel.h"

#include "game/clubs/Club.h"
#include "game/competitions/Catalogue.h"
#include "game/competitions/CompetitionManager.h"
#include "game/competitions/Standings.h"
#include "game/competitions/continental/ContinentalCup.h"
#include "game/core/World.h"
#include "screens/career/TextEntryPopUp.h"
#include "screens/messages/ShareButtons.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

// Positions in the stage list that CountryChanged gives the second drop-down. The names there must
// keep this order, because UpdateDisplay tells the stages apart by position alone.
constexpr int kGroupStage = 0;
constexpr int kFinals = 1;

// The cast is unchecked, so the id must be that of a continental cup. Callers pass a
// continentalID, or an id they have found to be one.
const ContinentalCup& ContinentalCupOf(const std::string& id)
{
    return static_cast<const ContinentalCup&>(CompetitionManager::GetCompetition(id));
}

} // namespace

CompetitionDisplay_Panel::CompetitionDisplay_Panel(bool editor) : BasePanel("season/Competitions"), _editor(editor)
{
    // The second drop-down must be refilled before the display is updated, or UpdateDisplay would
    // read a choice from the former country's list.
    _country.OnChanged([this](int) {
        CountryChanged(1);
        UpdateDisplay();
    });
    _competition.OnChanged([this](int) { UpdateDisplay(); });
    OnClick("rules", [this] { OpenRules(false); });
    OnClick("history", [this] { OpenRules(true); });
    Listen(Club::LeagueInfoUpdated, [this] { _updateDue = true; });
    Listen(TextEntryPopUp::OnTeamNameChanged, [this] { _updateDue = true; });
}

// With neither a club in the request nor one of the user's, nothing is chosen here, and Refresh
// falls back on the user's country.
void CompetitionDisplay_Panel::Prepare(const ScreenRequest& request)
{
    if (const Club* club = request.club ? request.club : MyClub())
        ChooseCountry(club->GetCountry(), club->GetTier(false));
}

void CompetitionDisplay_Panel::Refresh()
{
    // True only while no choice has been made yet. Later refreshes leave the drop-downs as the
    // player set them.
    if (!_initialised)
        ChooseCountry(Catalogue::UsersCountry(), 1);
    Root().Set("title", Localization::Text(_editor ? "Tables.EditClubs" : "Tables.Tab"));
    const ShareButtons share = Find("share");
    share.SetVisible(!_editor);
    share.EnableShareButtons("");
    Text(share.Find("caption")).SetText(Localization::Text("Tables.Share"));
    UpdateDisplay();
}

void CompetitionDisplay_Panel::ActivePanelUpdate()
{
    if (_updateDue)
        UpdateDisplay();
}

void CompetitionDisplay_Panel::ChooseCountry(Country country, int tier)
{
    _initialised = true;
    _country.SetCountries(Catalogue::CountriesFrom(MyClub() ? MyClub()->GetCountry() : Country::Max),
                          {.continental = !_editor}, {country});
    // A tier the country has no league for falls back to the first, so tier 5 in a country with
    // four leagues opens tier 1.
    CountryChanged(tier <= CompetitionManager::GetLeagueCountForCountry(country) ? tier : 1);
}

// Tiers count from 1 and list positions from 0, so tier 2 selects position 1. This relies on the
// leagues standing first in the country's list, in order of tier. For a continental cup the tier
// is ignored, and its current round decides which stage opens.
void CompetitionDisplay_Panel::CountryChanged(int tier)
{
    const CountryDropDown::Entry entry = _country.Chosen();
    if (entry.continentalID.empty())
        return _competition.SetCompetitions(Catalogue::CompetitionsOf(entry.country), tier - 1);
    const ContinentalCup& cup = ContinentalCupOf(entry.continentalID);
    _competition.SetStages({ScriptLocalization::GroupStage(), ScriptLocalization::Finals()},
                           Standings::OpensOnTheFinals(entry.continentalID, cup.GetCurrentRound()) ? kFinals
                                                                                                   : kGroupStage);
}

std::string CompetitionDisplay_Panel::ChosenCompetition() const
{
    // While a continental cup is chosen the second drop-down holds stages and has no id to give,
    // so the id comes from the first.
    const std::string continental = _country.Chosen().continentalID;
    return continental.empty() ? _competition.Chosen() : continental;
}

void CompetitionDisplay_Panel::UpdateDisplay()
{
    // Any redraw also settles a pending one, whoever asked for it.
    _updateDue = false;
    const std::string id = ChosenCompetition();
    const bool isContinental = !_country.Chosen().continentalID.empty();
    const bool hasRules = !_editor && Presenter::Current().Has(Screen::TransferRules);
    // The rules need a club of the user's and a domestic competition, whereas past winners can
    // also be opened for a continental cup.
    Find("rules").SetVisible(hasRules && !isContinental && MyClub());
    Find("history").SetVisible(hasRules);
    Root().Set("trophy", PictureOf::Trophy(id));
    Root().Set("competitionName", CompetitionManager::GetCompetitionName(id));

    // Leagues are recognised by their id, and a continental cup shows its groups only at the group
    // stage. Everything else, domestic cups and continental finals alike, ends up in the bracket.
    if (const League* league = CompetitionManager::GetLeagueByID(id)) {
        Root().Set("view", "league");
        // A single club with a match played is enough to count the league as started.
        Root().Set("started", std::ranges::any_of(league->GetLeagueTable(),
                                                  [](const Club* club) { return club->GetLeagueInfo().played > 0; }));
        _table.UpdateTableDisplay(*league, _editor ? Screen::ClubEditor : Screen::ClubOverview);
        _matchDay.UpdateDisplay(id);
        Root().Set("matchesAhead", _matchDay.Count() > 0);
    } else if (isContinental && _competition.GetSelected() == kGroupStage) {
        Root().Set("view", "groups");
        bool started = false;
        for (int index = 0; index < ContinentalCup::kGroupCount; ++index)
            started = started || std::ranges::any_of(ContinentalCupOf(id).GetGroup(index),
                                                     [](const CupEntry& entry) { return entry._info.played > 0; });
        Root().Set("started", started);
        _groups.Show(ContinentalCup::kGroupCount, [&](CupGroup_Entry& table, int index) {
            table.SetGroup(ContinentalCupOf(id).GetGroup(index), index);
        });
    } else {
        Root().Set("view", "bracket");
        _bracket.SetCompetition(id);
    }
}

void CompetitionDisplay_Panel::OpenRules(bool pastWinners) const
{
    Presenter::Current().Open(
        {.screen = Screen::TransferRules, .value = pastWinners ? 1 : 0, .text = ChosenCompetition()});
}
