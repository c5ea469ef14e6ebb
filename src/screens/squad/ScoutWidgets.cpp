/*
 * Fills the widgets that show the club's scouts, their searches and the reports being prepared.
 * SetSearch picks one of three states from what the club and the market return, and hands a
 * running search to Describe, which puts its stored numbers into words. ScoutPanel remembers a
 * role and draws it again whenever a search is created.
 */
#include "screens/squad/ScoutWidgets.h"

#include "base/Enums.h"
#include "base/Strings.h"
#include "game/Presenter.h"
#include "game/clubs/Club.h"
#include "game/competitions/CompetitionManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;

std::string Chosen(const std::vector<std::string>& options, int option)
{
    // An option out of range reads as the first: with four choices, 4 and -1 both give the wording
    // at 0. The list must not be empty.
    return options[option >= 0 && option < Count(options) ? option : 0];
}

void LeadTo(const Button& button, ScreenRequest request)
{
    button.OnClick([request = std::move(request)] { Presenter::Current().Open(request); });
}

} // namespace

void SearchDisplay::SetSearch(StaffType scoutRole) const
{
    // A search is looked up only where the post is filled, so a vacant post comes out as
    // Unavailable.
    Staff* scout = MyClub() ? MyClub()->GetPermanentStaffMember(scoutRole) : nullptr;
    const UserPlayerSearchRequest* search = scout ? TransferMarket::GetScoutSearch(scoutRole) : nullptr;
    Set("searchState", Index(search ? State::Active : scout ? State::Available : State::Unavailable));
    Put("role", Utils::GetRoleString(scoutRole));
    Put("name", scout ? scout->_name : Localization::Text("Scouting.Vacant"));
    Avatar(Find("avatar")).SetFromSeed(scout ? scout->_avatarID : AvatarSeed::kNoPortrait);
    if (scout)
        RatingColour(Find("rating")).SetRating(scout->GetRating());
    if (search)
        Describe(*search);

    LeadTo(Find("hire"), {.screen = Screen::StaffMarket, .value = Index(scoutRole)});
    LeadTo(Find("newSearch"), {.screen = Screen::ScoutSearch, .staff = scout});
    LeadTo(Find("finds"), {.screen = Screen::Shortlist});
    // The handler keeps a copy of this display instead of a pointer to it, so it does not need
    // this object to last. It draws again after cancelling, so that the state is read afresh.
    Button(Find("cancel")).OnClick([display = *this, scoutRole] {
        TransferMarket::CancelScoutSearch(scoutRole);
        display.SetSearch(scoutRole);
    });
}

void SearchDisplay::Describe(const UserPlayerSearchRequest& search) const
{
    std::vector<std::string> positions;
    for (const PlayingPosition position : search._positions)
        positions.push_back(Player::GetExactRoleString(position));
    Put("positions", Join(positions, ", "));
    // The search editor offers no Welsh league, so a search filed under Wales stands for the rest of the world.
    Put("country", search._country == Country::Wales ? T::Other_Countries() : Utils::GetCountryString(search._country));
    Put("tier", BriefTexts::Tier(search._country, search.tier));
    Put("type", search._transferNotLoan ? T::Transfer() : T::Loan());
    Put("age", Chosen(BriefTexts::Ages(), search._age));
    Put("contract", search._contractStatus == search.AnyContract         ? T::Any()
                    : search._contractStatus == search.EndingWithinAYear ? T::Expiring()
                                                                         : T::OneYearPlus());
    Put("character", Chosen(BriefTexts::Characters(), search._mentalityAtributes));
    Put("style", BriefTexts::Style(search.playStyle));
    Put("wage", BriefTexts::Limit(search._maxWage));
    Put("value", BriefTexts::Limit(search._maxPrice));

    const Meter progress = Find("progress");
    // The cast keeps the fraction: 3 out of 12 fills the meter to 0.25, where dividing whole
    // numbers would give 0.
    progress.SetValue(static_cast<float>(search._searchDuration) / TransferMarket::GetSearchDuration());
    progress.SetText(T::NumDays(search._searchDuration));
    Put("found", Count(search.playersFound));
}

ScoutPanel::ScoutPanel(Node searchDisplay) : _display(std::move(searchDisplay))
{
    // The handler points back at this panel, so the panel must stay where it was built while it is
    // connected. Until Setup has given a role there is nothing to draw, and the event is passed
    // over.
    _searchCreated = TransferMarket::OnScoutSearchCreated.Connect([this] {
        if (scoutRole)
            Setup(*scoutRole);
    });
}

void ScoutPanel::Setup(StaffType role)
{
    scoutRole = role;
    _display.SetSearch(role);
}

void ScoutedPlayerEntry::SetReport(const PlayerScoutReport& report) const
{
    // A player who cannot be found leaves the row unlinked, yet the kind of report and the days
    // left are still written.
    if (Player* player = FindPlayer(report.playerID))
        Link(*player);
    Set("potential", report.reportType == PlayerScoutReportType::PotentialReport);
    Put("days", T::Days_Remaining__0_(report.daysRemaining));
}

std::vector<std::string> BriefTexts::Ages()
{
    // Any has to stay first, since Chosen falls back on position 0. A search stores its age choice
    // as a position in this list, so a new order would change what it says.
    return {T::Any(), T::EstablishedPlayersOlder(), T::EstablishedPlayers(), T::UnderTwentyOne()};
}

std::vector<std::string> BriefTexts::Characters()
{
    return {T::Any(), T::PersonalityLeader(), T::BehaviourProfessional(), T::High_Work_Rate()};
}

std::string BriefTexts::Limit(int amount)
{
    return amount == UserPlayerSearchRequest::kNoLimit ? T::Any() : "< " + Utils::GetFormattedCurrency(amount);
}

std::string BriefTexts::Style(PlayStyle style)
{
    return style == PlayStyle::max ? T::Any() : Utils::GetPlayingStyleString(Index(style));
}

std::string BriefTexts::Tier(Country country, int tier)
{
    // Tier 0 means any. Another tier is first turned into a league of the country, and that
    // league's name is shown.
    return tier == 0 ? T::Any()
                     : CompetitionManager::GetCompetitionName(CompetitionManager::GetLeagueID(country, tier));
}
