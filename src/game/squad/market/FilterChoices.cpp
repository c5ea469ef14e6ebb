/*
 * Holds one table of options for each way to narrow a player list, and turns a chosen row into
 * filter settings. `Visit` is the single place that pairs a choice with its table and its filter
 * field. `Texts` and `Apply` both go through it, so the row number that the user picks from the
 * texts is the row whose setting is applied. In each table the first row matches the default of
 * `PlayerFilter`, so row 0 also stands for an untouched filter.
 */
#include "game/squad/market/FilterChoices.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/core/World.h"
#include "text/ScriptLocalization.h"

namespace {

namespace T = ScriptLocalization;

// The text is a term that is looked up when `Texts` calls it, so the tables can be constants.
template <class Setting>
struct Option {
    Term text;
    Setting setting;
};

// Reordering rows changes what an option number means, here and in the other tables. `Count`
// stands for any position.
constexpr Option<PlayingPosition> kPositions[] = {
    {T::Any, PlayingPosition::Count},
    {T::GKGoalkeepers, PlayingPosition::GK},
    {T::CBCentreBacks, PlayingPosition::CB},
    {T::LBLeftBacks, PlayingPosition::LB},
    {T::RBRightBacks, PlayingPosition::RB},
    {T::LWBLeftWingBacks, PlayingPosition::LWB},
    {T::RWBRightWingBacks, PlayingPosition::RWB},
    {T::CDMDefensiveMids, PlayingPosition::CDM},
    {T::CMCentreMids, PlayingPosition::CM},
    {T::LMLeftMids, PlayingPosition::LM},
    {T::RMRightMids, PlayingPosition::RM},
    {T::CAMAttackingMids, PlayingPosition::CAM},
    {T::LWLeftWingers, PlayingPosition::LW},
    {T::RWRightWingers, PlayingPosition::RW},
    {T::CFCentreForwards, PlayingPosition::CF},
};

// Lowest and highest age, both set by one option.
constexpr Option<std::pair<int, int>> kAges[] = {
    {T::Any, {0, 100}},
    {T::Under18, {0, 17}},
    {T::Under21, {0, 21}},
    {{"Filter.Age21To25"}, {21, 25}},
    {{"Filter.Age26To30"}, {26, 30}},
    {{"Filter.AgeOver30"}, {31, 100}},
};

constexpr Option<PlayerFilterStatus> kAvailability[] = {
    {T::All, PlayerFilterStatus::All},
    {T::FreeAgents, PlayerFilterStatus::Free},
    {T::Transferlisted, PlayerFilterStatus::Listed},
    {T::Loanable, PlayerFilterStatus::Loanable},
    {T::Expiring, PlayerFilterStatus::Expiring},
};

constexpr Option<InterestedFilterStstus> kInterest[] = {
    {T::BtnYes, InterestedFilterStstus::Interested},
    {T::BtnNo, InterestedFilterStstus::NotInterested},
    {T::Persuadable, InterestedFilterStstus::Persuadable},
};

constexpr Option<PlayStyle> kStyles[] = {
    {T::Any, PlayStyle::max},
    {T::Passing, PlayStyle::Possession},
    {T::Direct, PlayStyle::Direct},
    {T::Long_Ball, PlayStyle::LongBall},
    {T::Counter_Attack, PlayStyle::Counter},
};

constexpr Option<Country> kRegions[] = {
    {T::Any, Country::Max},
    {T::ACP_States, Country::ACP},
    {T::Central_African, Country::Africa},
    {T::Asia, Country::Asia},
    {T::Australasia, Country::Australasia},
    {T::Europe___EU, Country::EuropeEU},
    {T::Europe___Non_EU, Country::EuropeNonEU},
    {T::Middle_East, Country::MiddleEast},
    {T::North_America, Country::NorthAmerica},
    {T::South_America, Country::SouthAmerica},
    {T::Other, Country::Other},
};

constexpr Option<int> kOrders[] = {{T::HighToLow, 0}, {T::LowToHigh, 1}};

// -1 is anyone and `StaffType::Max` is the user himself, who has no staff role of his own in this
// list.
constexpr Option<int> kListers[] = {
    {T::All, -1},
    {T::You, Index(StaffType::Max)},
    {T::_1stteammanager, Index(StaffType::Manager)},
    {T::Head_Scout, Index(StaffType::HeadScout)},
    {T::OverseasScout, Index(StaffType::OverseasScout)},
    {T::YouthScout, Index(StaffType::YouthScout)},
    {T::U23Manager, Index(StaffType::U23Manager)},
};

/// Calls `visit` with a choice's options and the field that they set.
void Visit(FilterChoice choice, PlayerFilter& filter, auto visit)
{
    // A new choice needs its case here; without one the visitor is not called, and the list of
    // texts stays empty.
    switch (choice) {
    case FilterChoice::Position: return visit(kPositions, filter._playingPosition);
    // `std::tie` makes a pair of references, so that one assignment fills both age limits. It is a
    // temporary, which is why the visitors take the field as `auto&&`.
    case FilterChoice::Age: return visit(kAges, std::tie(filter._minAge, filter._maxAge));
    case FilterChoice::Availability: return visit(kAvailability, filter._status);
    case FilterChoice::Interest: return visit(kInterest, filter._interested);
    case FilterChoice::Style: return visit(kStyles, filter._playStyle);
    case FilterChoice::Region: return visit(kRegions, filter.region);
    case FilterChoice::Order: return visit(kOrders, filter.sortOrder);
    case FilterChoice::ShortlistedBy: return visit(kListers, filter.shortlistedBy);
    }
}

} // namespace

std::vector<std::string> FilterChoices::Texts(FilterChoice choice)
{
    std::vector<std::string> texts;
    // `Visit` needs a filter to point into, though the texts do not depend on it.
    PlayerFilter unused;
    Visit(choice, unused, [&](const auto& options, auto&&) {
        for (const auto& option : options)
            texts.push_back(option.text());
    });
    // The names on the manager's list come to the user who is the manager from his assistant.
    if (choice == FilterChoice::ShortlistedBy && User().IsManager())
        texts[FindRow(kListers, &Option<int>::setting, Index(StaffType::Manager)) - kListers] = T::Assistant_Manager();
    return texts;
}

void FilterChoices::Apply(FilterChoice choice, int option, PlayerFilter& filter)
{
    Visit(choice, filter, [&](const auto& options, auto&& field) {
        // A number outside the table, such as -1 for no selection, leaves the filter as it was.
        if (option >= 0 && option < Count(options))
            field = options[option].setting;
    });
}
