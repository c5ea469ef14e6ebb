/*
 * Turns the shortlist's dropdowns into a filter that is shared with the market, and has the list
 * refined by it. A changed dropdown, a visit to the shortlist and a removal all end in
 * UpdateSearch_Pressed, which writes the filter, refines the list and then enables the removal
 * button if any players are listed.
 */
#include "screens/squad/ShortlistFilterPanel.h"

#include "game/squad/market/FilterChoices.h"
#include "game/squad/market/TransferMarket.h"
#include "text/Localization.h"

namespace {

struct Choice {
    const char* name;
    FilterChoice options;
};

constexpr Choice kChoices[] = {
    {"position", FilterChoice::Position},   {"age", FilterChoice::Age},
    {"status", FilterChoice::Availability}, {"interest", FilterChoice::Interest},
    {"style", FilterChoice::Style},         {"region", FilterChoice::Region},
    {"order", FilterChoice::Order},         {"listedBy", FilterChoice::ShortlistedBy},
};

} // namespace

ShortlistFilterPanel::ShortlistFilterPanel(Node root, Shortlist shortlist)
    : _root(std::move(root)), shortlistPanel(std::move(shortlist))
{
    for (const Choice& choice : kChoices)
        Dropdown(_root.Find(choice.name)).OnChanged([this](int) { UpdateSearch_Pressed(); });
    Button(_root.Find("removeFiltered")).OnClick([this] { RemoveFilteredPlayers(); });
}

void ShortlistFilterPanel::FilterBringIn()
{
    // New options come before the search, since SetFilter reads what is selected among them.
    if (_language != Localization::CurrentLanguage())
        SetupOptions();
    UpdateSearch_Pressed();
}

void ShortlistFilterPanel::SetupOptions()
{
    _language = Localization::CurrentLanguage();
    for (const Choice& choice : kChoices)
        Dropdown(_root.Find(choice.name)).SetOptions(FilterChoices::Texts(choice.options));
}

void ShortlistFilterPanel::SetFilter()
{
    PlayerFilter& filter = shortlistPanel.filter;
    for (const Choice& choice : kChoices)
        FilterChoices::Apply(choice.options, Dropdown(_root.Find(choice.name)).GetSelected(), filter);
    // No dropdown covers these settings, so they are fixed here. A narrower rating range left in
    // the shared filter would otherwise narrow the shortlist too.
    filter.transferWindowNotShortlist = false;
    filter._minRating = 0;
    filter._maxRating = 100;
}

void ShortlistFilterPanel::UpdateSearch_Pressed()
{
    SetFilter();
    shortlistPanel.RefineList();
    _root.Find("removeFiltered").SetEnabled(!shortlistPanel.GetRefinedPlayerList().empty());
}

void ShortlistFilterPanel::RemoveFilteredPlayers()
{
    SetFilter();
    // The callback returns a vector of its own, so taking players off the shortlist does not
    // disturb the loop.
    for (const Player* player : shortlistPanel.GetRefinedPlayerList())
        TransferMarket::RemoveShortlistedPlayer(*player);
    UpdateSearch_Pressed();
}
