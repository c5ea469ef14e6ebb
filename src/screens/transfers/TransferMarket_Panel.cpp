/*
 * Runs the player market and the shortlist, and turns their dropdowns into a PlayerFilter. The
 * market writes its choices to a static filter that the shortlist also uses, so a change on one
 * page carries to the other. Prepare takes in a request and empties the results when the search
 * has to change; Refresh searches if the results are empty and otherwise refills the list. A
 * changed dropdown searches again at once.
 */
#include "screens/transfers/TransferMarket_Panel.h"

#include "base/Enums.h"
#include "game/core/World.h"
#include "game/squad/market/FilterChoices.h"
#include "game/squad/market/MarketSearch.h"
#include "screens/hub/HomeScreen_Panel.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;

// One entry here gets its dropdown listened to, worded and applied, since OnChanged, SetupOptions
// and SetFilter all loop over this table.
constexpr std::pair<const char*, FilterChoice> kChoices[] = {
    {"position", FilterChoice::Position}, {"ageBand", FilterChoice::Age},   {"status", FilterChoice::Availability},
    {"interest", FilterChoice::Interest}, {"region", FilterChoice::Region}, {"order", FilterChoice::Order},
};
// This table only attaches the handler. The options and the meaning of these dropdowns are written
// out by hand in SetupOptions and SetFilter.
constexpr const char* kOtherChoices[] = {"minAge", "maxAge", "minRating", "maxRating", "ratingBand", "secondary"};
// Indexed by the position chosen in "ratingBand", so the order must match the words in
// SetupOptions: position 2 reads "56 - 69" and gives 56 to 69.
constexpr std::pair<int, int> kRatingBands[] = {{0, 100}, {0, 55}, {56, 69}, {70, 79}, {80, 100}};

constexpr int kYoungest = 15, kOldest = 40;
constexpr int kLowestRating = 40, kHighestRating = 90;
constexpr int kNoUpperLimit = 100;

/// "15" to "40+".
std::vector<std::string> Scale(int from, int to)
{
    std::vector<std::string> texts;
    for (int number = from; number <= to; ++number)
        texts.push_back(std::to_string(number));
    // Needs from to be no greater than to, as back() on an empty vector is undefined. From 15 to
    // 40 there are 26 texts.
    texts.back() += "+";
    return texts;
}

std::string CountText(int players)
{
    return Localization::Format(players == 1 ? "Market.OnePlayer" : "Market.Players", FormatNumber(players, "N0"));
}

} // namespace

void TransferFilter_Panel::OnChanged(const std::function<void()>& handler) const
{
    for (const auto& [name, choice] : kChoices)
        Dropdown(Find(name)).OnChanged([handler](int) { handler(); });
    for (const char* name : kOtherChoices)
        Dropdown(Find(name)).OnChanged([handler](int) { handler(); });
}

void TransferFilter_Panel::SetupOptions() const
{
    const auto word = [this](const char* name, const std::vector<std::string>& options) {
        const Dropdown choice = Find(name);
        choice.SetOptions(options, choice.GetSelected());
    };
    for (const auto& [name, choice] : kChoices)
        word(name, FilterChoices::Texts(choice));
    std::vector<std::string> ratings = Scale(kLowestRating, kHighestRating);
    // The lowest entry becomes "<40". SetFilter matches this by reading position 0 of "minRating"
    // as a minimum of 0.
    ratings.front().insert(0, "<");
    word("minRating", ratings);
    word("maxRating", ratings);
    word("minAge", Scale(kYoungest, kOldest));
    word("maxAge", Scale(kYoungest, kOldest));
    word("ratingBand", {T::Any(), T::LessThan55(), "56 - 69", "70 - 79", "80+"});
    // Yes must stay first, because SetFilter takes position 0 as including secondary positions.
    word("secondary", {T::BtnYes(), T::BtnNo()});
}

void TransferFilter_Panel::SetPositionFilter(PlayingPosition position) const
{
    // The dropdown has one entry ahead of the positions, so the position with index 0 is entry 1.
    Dropdown(Find("position")).SetSelected(Index(position) + 1);
}

void TransferFilter_Panel::SetStatusFilter(PlayerFilterStatus status) const
{
    using enum PlayerFilterStatus;
    // The array spells out the dropdown's order, so the enum's own numbering does not matter here:
    // Listed is entry 2.
    Dropdown(Find("status")).SetSelected(IndexOf(std::array{All, Free, Listed, Loanable, Expiring}, status));
}

void TransferFilter_Panel::SetFilter(PlayerFilter& filter) const
{
    const auto chosen = [this](const char* name) { return Dropdown(Find(name)).GetSelected(); };
    // Starting from a default filter keeps anything chosen earlier from lingering.
    filter = {};
    for (const auto& [name, choice] : kChoices)
        FilterChoices::Apply(choice, chosen(name), filter);
    filter.includeSecondaryPosition = chosen("secondary") == 0;
    // This pair stands when the layout is banded; otherwise the single ratings at the end replace
    // it.
    std::tie(filter._minRating, filter._maxRating) = kRatingBands[chosen("ratingBand")];
    if (GetBool("banded"))
        return;

    // The last step of a scale means no limit. For "maxAge", position 25 is 15 + 25 = 40 and
    // becomes 100, while position 10 stays 25.
    const auto upTo = [](int number, int last) { return number == last ? kNoUpperLimit : number; };
    filter._minAge = kYoungest + chosen("minAge");
    filter._maxAge = upTo(kYoungest + chosen("maxAge"), kOldest);
    filter._minRating = chosen("minRating") == 0 ? 0 : kLowestRating + chosen("minRating");
    filter._maxRating = upTo(kLowestRating + chosen("maxRating"), kHighestRating);
}

TransferMarket_Panel::TransferMarket_Panel() : BasePanel("transfers/Market")
{
    // The options go in before the selections, which are positions among them: 25 for "40+", 50
    // for "90+" and 1 for no. The handler is attached last, so setting these defaults cannot start
    // a search.
    filterPanel.SetupOptions();
    Dropdown(Find("maxAge")).SetSelected(kOldest - kYoungest);
    Dropdown(Find("maxRating")).SetSelected(kHighestRating - kLowestRating);
    Dropdown(Find("secondary")).SetSelected(1);
    filterPanel.OnChanged([this] { RefineSearch(); });
    Listen(HomeScreen_Panel::OnReturnHome, [this] { validTargets.clear(); });
}

void TransferMarket_Panel::Prepare(const ScreenRequest& request)
{
    // An empty search, which arrives as ".", is to find nobody.
    const std::string text = request.text == "." ? "!" : request.text;
    // Zero is a valid position, but a status must be above zero. A value out of range leaves its
    // dropdown as it was.
    const bool hasPosition = request.value >= 0 && request.value < Index(PlayingPosition::Count);
    const bool hasStatus = request.value2 > 0 && request.value2 <= Index(PlayerFilterStatus::Expiring);
    if (hasPosition)
        filterPanel.SetPositionFilter(static_cast<PlayingPosition>(request.value));
    if (hasStatus)
        filterPanel.SetStatusFilter(static_cast<PlayerFilterStatus>(request.value2));
    // The exchange stands first so that the new text is stored whatever the other conditions say.
    // Asking for the same name again keeps the results, while a position or status always empties
    // them.
    if (std::exchange(searchString, text) != text || hasPosition || hasStatus)
        validTargets.clear();
}

void TransferMarket_Panel::Refresh()
{
    const bool byName = !searchString.empty();
    Root().Set("title",
               byName ? T::PlayerSearch() + " - " + (searchString == "!" ? "" : searchString) : T::Transfer_Market());
    Root().Set("byName", byName);
    // A name that nobody has is not helped by wider filters.
    Find("players").Set("emptyText", Localization::Text(byName ? "Market.NoName" : "Market.NoMatch"));
    Root().Set("filtering", false);
    ShowBudgets(Find("budgets"));
    filterPanel.SetupOptions();
    // Empty results mean either that they were cleared or that nobody was found, so a search
    // without a match runs again on each refresh.
    validTargets.empty() ? RefineSearch() : _list.Refill();
}

void TransferMarket_Panel::RefineSearch()
{
    // The filter is written even when the search goes by name, and the shortlist then sees the
    // current choices.
    filterPanel.SetFilter(filter);
    validTargets = searchString.empty() ? MarketSearch::Players(filter) : MarketSearch::PlayersNamed(searchString);
    Root().Set("subtitle", CountText(Count(validTargets)));
    _list.SetListData(validTargets, std::mem_fn(&TransferMarketListItem::SetPlayer));
}

TransferMarketShortlist_Panel::TransferMarketShortlist_Panel()
    : BasePanel("transfers/Shortlist"),
      filterPanel(Find("filter"), {TransferMarket_Panel::filter,
                                   [] { return MarketSearch::GetRefinedPlayerList(TransferMarket_Panel::filter); },
                                   [this] { RefineList(); }})
{}

void TransferMarketShortlist_Panel::Refresh()
{
    Root().Set("filtering", false);
    ShowBudgets(Find("budgets"), T::WageBudgetAvailableAmount);
    // Without a club the list is emptied, so rows from before do not stay on the page.
    if (MyClub())
        filterPanel.FilterBringIn();
    else
        _list.ClearList();
}

void TransferMarketShortlist_Panel::RefineList()
{
    const std::vector<Player*> shown = MarketSearch::GetRefinedPlayerList(TransferMarket_Panel::filter);
    // Equal counts mean that the filter hid nobody: 12 of 12 shows the plain count, 5 of 12 shows
    // both numbers.
    const int all = Count(MarketSearch::GetShortlistedPlayers());
    Root().Set("subtitle",
               Count(shown) == all ? CountText(all) : Localization::Format("Market.SomeOf", Count(shown), all));
    _list.Set("emptyText", Localization::Text(all == 0 ? "Market.ShortlistEmpty" : "Market.NoMatch"));
    _list.SetListData(shown, std::mem_fn(&TransferMarketListItem::SetPlayer));
}
