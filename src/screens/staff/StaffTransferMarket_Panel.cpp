/*
 * Searches the world's staff by filter or by name and lists what it finds. The filter widget turns
 * dropdown positions into a StaffFilter and back by way of the tables below, so their order must
 * match the options shown. Prepare takes over the request and empties validTargets when the search
 * has changed; Refresh then searches only if that list is empty. A changed dropdown goes straight
 * to a new search.
 */
#include "screens/staff/StaffTransferMarket_Panel.h"

#include "game/calendar/DateManager.h"
#include "game/core/Staff.h"
#include "game/messages/MessageSubjects.h"
#include "game/squad/market/FilterChoices.h"
#include "game/squad/market/MarketSearch.h"
#include "screens/Links.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "screens/transfers/TransferMarketListItem.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;
using enum StaffType;

constexpr const char* kChoices[] = {"role", "suitability", "contract", "ratingBand", "interest", "style", "order"};
// Position is meaning: SetupOptions words these roles in this order and SetFilter maps the chosen
// position back. A new role needs its text at the same place.
constexpr StaffType kRoles[] = {Manager, AssistantManager1, HeadCoach, AcademyManager, U23Manager};
// These are the filter's own values, not the words on screen, so they stay the same in every
// language.
constexpr const char* kContracts[] = {"All", "Under Contract", "Free Agent"};
// Runs parallel to the "ratingBand" options: position 2, shown as "56 - 65", sets a minimum of 56
// and a maximum of 65.
constexpr std::pair<int, int> kRatingBands[] = {{0, 100}, {0, 55}, {56, 65}, {66, 75}, {76, 85}, {85, 100}};

} // namespace

void StaffTransferFilter_Panel::OnChanged(const std::function<void()>& handler) const
{
    // The new position is dropped because the owner reads all the dropdowns again through
    // SetFilter.
    for (const char* name : kChoices)
        Dropdown(Find(name)).OnChanged([handler](int) { handler(); });
}

void StaffTransferFilter_Panel::SetupOptions(StaffType role)
{
    std::vector<std::string> roles{T::Manager(), T::Assistant_Manager(), T::Head_Coach(), T::Academy_Manager(),
                                   T::U23Manager()};
    // A role outside kRoles, or Max for any role, is added as a sixth option at position 5 and
    // remembered in _lastEntrysRole. SetFilter sees that 5 is not below Count(kRoles) and returns
    // the remembered role.
    const bool hasEntry = Contains(kRoles, role);
    if (!hasEntry) {
        _lastEntrysRole = role;
        roles.push_back(role == Max ? T::Any() : Utils::GetRoleString(role));
    }
    Dropdown(Find("role")).SetOptions(roles, hasEntry ? IndexOf(kRoles, role) : Count(kRoles));

    const auto word = [this](const char* name, const std::vector<std::string>& options) {
        const Dropdown choice = Find(name);
        // The options are replaced but the position is kept, so wording them anew does not lose
        // the user's choice.
        choice.SetOptions(options, choice.GetSelected());
    };
    word("suitability", {T::SuitableCandidates(), T::PotentialCandidates()});
    word("contract", {T::All(), T::Undercontract(), T::FreeAgent()});
    word("ratingBand", {T::Any(), "0 - 55", "56 - 65", "66 - 75", "76 - 85", "85 +"});
    word("interest", FilterChoices::Texts(FilterChoice::Interest));
    word("style", FilterChoices::Texts(FilterChoice::Style));
    word("order", FilterChoices::Texts(FilterChoice::Order));
}

void StaffTransferFilter_Panel::SetFilter(StaffFilter& filter) const
{
    const auto chosen = [this](const char* name) { return Dropdown(Find(name)).GetSelected(); };
    filter._staffRole = chosen("role") < Count(kRoles) ? kRoles[chosen("role")] : _lastEntrysRole;
    filter.suitability = chosen("suitability");
    filter.contractStatus = kContracts[chosen("contract")];
    std::tie(filter._minRating, filter._maxRating) = kRatingBands[chosen("ratingBand")];
    filter._interested = static_cast<InterestedFilterStstus>(chosen("interest"));
    // Position 0 becomes PlayStyle::max. Later positions are cast as they are, so the style
    // options must follow the order of the enum.
    filter._playStyle = chosen("style") == 0 ? PlayStyle::max : static_cast<PlayStyle>(chosen("style"));
    filter.sortOrder = chosen("order");
}

StaffTransferMarket_Panel::StaffTransferMarket_Panel() : BasePanel("staff/Market")
{
    filterPanel.OnChanged([this] {
        // The filter has to be copied before the search, or the search would run on the previous
        // choices.
        filterPanel.SetFilter(filter);
        RefineSearch();
    });
    // Dropping the results makes the next Refresh search afresh instead of refilling an old list.
    Listen(HomeScreen_Panel::OnReturnHome, [this] { validTargets.clear(); });
}

void StaffTransferMarket_Panel::Prepare(const ScreenRequest& request)
{
    // An empty search, which arrives as ".", is to find nobody.
    const std::string text = request.text == "." ? "!" : request.text;
    const auto startFilter = StaffRoleFromNumber(request.value);
    // AssistantManager2 has no entry in kRoles, so both assistant posts search under the first.
    if (startFilter)
        filter._staffRole = startFilter == AssistantManager2 ? AssistantManager1 : *startFilter;
    // The exchange stands on the left of the "or" so that the new text is stored whatever the
    // request's role is. The same text without a role keeps the earlier results.
    if (std::exchange(searchString, text) != text || startFilter)
        validTargets.clear();
}

void StaffTransferMarket_Panel::Refresh()
{
    Root().Set("byName", !searchString.empty());
    Root().Set("filtering", false);
    Root().Set("closed", DateManager::IsOutOfSeason());
    ShowBudgets(Find("budgets"));
    filterPanel.SetupOptions(filter._staffRole);
    validTargets.empty() ? RefineSearch() : _list.Refill();
}

void StaffTransferMarket_Panel::RefineSearch()
{
    // A name search leaves the filter out of account altogether.
    validTargets = searchString.empty() ? MarketSearch::StaffMembers(filter) : MarketSearch::StaffNamed(searchString);
    Root().Set("subtitle", Localization::Format("Staff.Found", FormatNumber(Count(validTargets), "N0")));
    _list.SetListData(validTargets, [this](const StaffDataCard& row, Staff* staff) { SetStaff(row, *staff); });
}

void StaffTransferMarket_Panel::SetStaff(const StaffDataCard& row, Staff& staff) const
{
    row.UpdateDisplayData(staff);
    const bool tactician = !IsOffThePitch(staff.GetStaffRole());
    row.Put("style", tactician ? Utils::GetPlayingStyleString(staff._preferredPlaystyle()) : "");
    row.Put("formation", tactician ? Utils::GetFormationString(staff._preferredFormation) : "");
    // With no role filtered, interest is judged for the candidate's own preferred main role.
    const StaffType role = filter._staffRole == Max ? staff.GetDesiredRoles().main : filter._staffRole;
    InterestMark(row.Find("interest"))
        .SetResponse(MyClub() ? staff.GetApproachResponsForRole(MyClub(), role) : ClubApproachResponse::NotInterested);
    // The handler refers to the Staff object itself, which must outlive the row.
    row.OnClick([&staff] { Links::OpenStaff(staff); });
}
