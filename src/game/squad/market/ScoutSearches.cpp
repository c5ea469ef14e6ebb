/*
 * Runs the searches that scouts carry out from a brief, one at a time for each role in `kScouts`.
 * Each call of `UpdateScoutSearches` counts a day; on a day with results all players are sifted by
 * brief, willingness and ability, shuffled, and cut to the number the scout can manage. Those left
 * are shortlisted, given a finished report and noted in the brief, which keeps later days from
 * naming them again. A search leaves its slot on its last day.
 */
#include "base/Lists.h"
#include "base/Random.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/messages/WarningPopUpList.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/TransferMarket.h"
#include "text/ScriptLocalization.h"

#include <algorithm>

namespace {

using Brief = UserPlayerSearchRequest;

constexpr int kDaysBetweenResults = 3;
constexpr int kResultsOfAnAdequateScout = 12;
constexpr float kYieldOutsideHisField = 0.7f;
constexpr int kHighestFloorOfATransferSearch = 82;

struct WonderkidOdds {
    int drawBelow;
    int leastPotential;
};
// Read from the top, the first row whose `drawBelow` exceeds the draw wins, so the rows must stay
// in ascending order: a draw of 3 passes the first and asks for a potential of 85.
constexpr WonderkidOdds kWonderkidOdds[] = {{2, 94}, {4, 85}, {7, 82}, {10, 78}};

struct ScoutSlot {
    StaffType role;
    std::optional<Brief>* search;
};
// The rows point at the market's own slots, so writing through this constant table changes the
// searches themselves. A role without a row cannot hold a search.
constexpr ScoutSlot kScouts[] = {
    {StaffType::HeadScout, &TransferMarket::headScoutSearch},
    {StaffType::OverseasScout, &TransferMarket::overseasScoutSearch},
    {StaffType::YouthScout, &TransferMarket::youthScoutSearch},
};

bool HasCharacter(const Player& player, int character)
{
    switch (character) {
    case Brief::StrongPersonality: return player._personality > 70;
    case Brief::GoodBehaviour: return player._behaviour >= 65;
    case Brief::HighWorkRate: return player.GetWorkRate() > 100;
    default: return true;
    }
}

bool HasContractLength(const Player& player, int length)
{
    const bool overAYearLeft = player.GetRemainingContractDays() > 365;
    // Only the opposite choice is refused, so any other value lets everyone through. Exactly 365
    // days left counts as ending within a year.
    return length != (overAYearLeft ? Brief::EndingWithinAYear : Brief::OverAYearLeft);
}

bool IsInAgeBand(const Player& player, const Brief& brief)
{
    const int age = player.GetAge();
    // At 21 a player is young for a transfer but already in his prime for a loan.
    const int primeStarts = brief._transferNotLoan ? 22 : 21;
    switch (brief._age) {
    case Brief::Older: return age > 28;
    case Brief::Prime: return age >= primeStarts && age < 28;
    case Brief::Young: return age < primeStarts;
    default: return true;
    }
}

/// Everything that a brief asks for but ability.
bool FitsBrief(const Player& player, const Brief& brief, const Club& club)
{
    const Club* hisClub = player.GetClub();
    if (!hisClub || !player.IsPoachable() || !player.IsSuitableForRoles(brief._positions) ||
        !IsInAgeBand(player, brief))
        return false;
    if ((brief._country != Country::Max && hisClub->GetCountry() != brief._country) ||
        (brief.tier > 0 && hisClub->_tier != brief.tier))
        return false;
    if (brief.playStyle != PlayStyle::max && player._preferredPlaystyle != static_cast<int>(brief.playStyle))
        return false;
    if (!HasCharacter(player, brief._mentalityAtributes) || !HasContractLength(player, brief._contractStatus))
        return false;
    // Both limits are exclusive: a wage or valuation equal to the maximum is refused.
    if ((brief._maxWage != Brief::kNoLimit && player._wages >= brief._maxWage) ||
        (brief._maxPrice != Brief::kNoLimit && player.GetGenericPlayerValuation() >= brief._maxPrice))
        return false;
    return !MarketRules::BelongsOrBelongedTo(player, club) && MarketRules::CanBeSpared(player) &&
           !TransferMarket::IsShortlisted(player) && MarketRules::IsSignable(player, club);
}

bool WouldCome(const Player& player, const Brief& brief, const Club& club)
{
    const ClubApproachResponse response = player.GetApproachResponsForRole(&club);
    if (response == ClubApproachResponse::NotInterested)
        return false;
    if (!brief._transferNotLoan)
        return player.IsPlayerLoanableByClub(&club, true);
    // A brief for the young needs a player who is plainly interested; for other ages any answer
    // but a refusal will do.
    return brief._age != Brief::Young || response == ClubApproachResponse::Interested;
}

/// Everyone the scout could report today, in the order in which he would.
std::vector<Player*> TodaysFinds(const Brief& brief, StaffType scoutRole, Club& club)
{
    // The records lie all over memory: each is asked for some places before it is looked at.
    constexpr std::size_t kPlacesAhead = 8;
    const std::vector<Player*>& players = AllPlayers();
    std::vector<Player*> pool;
    for (std::size_t at = 0; at < players.size(); ++at) {
        if (at + kPlacesAhead < players.size()) {
            const Player* const ahead = players.data()[at + kPlacesAhead];
            __builtin_prefetch(&ahead->_currentClub);
            __builtin_prefetch(&ahead->_position);
        }
        Player* const player = players.data()[at];
        if (FitsBrief(*player, brief, club) && WouldCome(*player, brief, club) &&
            !Contains(brief.playersFound, player->_pID))
            pool.push_back(player);
    }
    const bool young = brief._age == Brief::Young;
    int lowest = club.GetClubRating() - (young ? 0 : 2);
    // Unless the brief is for the young, a club rated 90 looks for transfers from 82 up, while for
    // a loan its floor stays at 88.
    if (brief._transferNotLoan)
        lowest = std::min(lowest, kHighestFloorOfATransferSearch);
    const int highest = TransferMarket::GetScoutSearchRange(brief, scoutRole, club);

    auto finds = Filter(pool, [&](const Player* player) {
        const float level = young ? player->_potential : player->GetRoundedOverallRating();
        return level >= lowest && level <= highest &&
               (brief._transferNotLoan || !TransferMarket::HasOfferBeenMadeForPlayer(player));
    });
    // The bar for a wonderkid is drawn before the finds are shuffled.
    const int least = young ? TransferMarket::GetScoutWonderkidSearchMin(scoutRole, club) : -1;
    Random::source.Shuffle(finds);

    if (least != -1) {
        // Picked from `pool`, which no band of ability has narrowed, so a wonderkid may lie
        // outside `lowest` and `highest`. He is taken out of `finds` first to avoid a double
        // entry, then put at the front, where the cut to the scout's number of results reaches him
        // last.
        const auto wonderkids = Filter(pool, [&](const Player* player) { return player->_potential >= least; });
        if (!wonderkids.empty()) {
            Player* wonderkid = Random::Pick(wonderkids);
            Remove(finds, wonderkid);
            finds.insert(finds.begin(), wonderkid);
        }
    }
    return finds;
}

} // namespace

void TransferMarket::AddScoutSearch(Staff* scout, const UserPlayerSearchRequest& request)
{
    if (!scout)
        return;
    if (DoesScoutSearchAlreadyExist(scout->GetStaffRole())) {
        WarningPopUpList::NewWarning({
            .titleText = ScriptLocalization::SearchAlreadyActive(),
            .messageText = ScriptLocalization::AlreadySearchingForPlayersChangeCriteria(),
            .avatarSeed = (MyClub() ? MyClub()->GetStaffMember(StaffType::HeadScout) : scout)->_avatarID,
        });
        return;
    }
    if (const ScoutSlot* slot = FindRow(kScouts, &ScoutSlot::role, scout->GetStaffRole()))
        *slot->search = request;
    OnScoutSearchCreated();
}

UserPlayerSearchRequest* TransferMarket::GetScoutSearch(StaffType scoutRole)
{
    const ScoutSlot* slot = FindRow(kScouts, &ScoutSlot::role, scoutRole);
    // The pointer leads into the slot itself, so changes reach the running search, and it must not
    // be kept past a cancel or the search's end.
    return slot && *slot->search ? &**slot->search : nullptr;
}

void TransferMarket::CancelScoutSearch(StaffType scoutRole)
{
    if (const ScoutSlot* slot = FindRow(kScouts, &ScoutSlot::role, scoutRole))
        slot->search->reset();
}

bool TransferMarket::DoesScoutSearchAlreadyExist(StaffType scoutRole)
{
    return GetScoutSearch(scoutRole) != nullptr;
}

int TransferMarket::GetActiveScoutSearchCount(const Staff* scout)
{
    return scout && DoesScoutSearchAlreadyExist(scout->GetStaffRole()) ? 1 : 0;
}

int TransferMarket::GetRemainingScoutSearches(const Staff* scout)
{
    return GetMaxScoutSearches() - GetActiveScoutSearchCount(scout);
}

void TransferMarket::ClearScoutSearches()
{
    for (const ScoutSlot& slot : kScouts)
        slot.search->reset();
}

void TransferMarket::UpdateScoutSearches()
{
    for (const auto& [role, search] : kScouts) {
        // A search that is over, or that has no user's club to work for, is dropped. The slot is
        // emptied only after `UpdateScoutSearch` returns, since that works on the brief inside it.
        if (*search && (!MyClub() || UpdateScoutSearch(**search, role, *MyClub())))
            search->reset();
    }
}

bool TransferMarket::UpdateScoutSearch(UserPlayerSearchRequest& searchRequest, StaffType scoutRole, Club& club)
{
    const int day = ++searchRequest._searchDuration;
    const bool lastDay = day >= GetSearchDuration();
    // Results come on days 3, 6, 9 and so on and on the last day, or daily if expedited.
    if (!searchRequest.expedited && !lastDay && day % kDaysBetweenResults != 0)
        return false;

    std::vector<Player*> finds = TodaysFinds(searchRequest, scoutRole, club);
    // The upper limit keeps `resize` from padding the list with null pointers, the lower one from
    // a negative size.
    finds.resize(std::clamp(GetNumScoutSearchResults(searchRequest, scoutRole, club), 0, Count(finds)));
    for (const Player* player : finds) {
        AddShortlistedPlayer(*player, scoutRole);
        // With no days to run, the report is available at once and `UpdateScoutReports` sends no
        // mail for it.
        AddScoutReport(player->_pID, PlayerScoutReportType::ScoutReport, scoutRole, 0);
        searchRequest.playersFound.push_back(player->_pID);
    }
    if (lastDay) {
        TickerTapeList::NewMessage(club.GetStaffMember(scoutRole), MessageType::ScoutAssignmentEnded,
                                   {.backBtnText = ScriptLocalization::ButtonOkay(),
                                    .advanceBtnText = ScriptLocalization::PlayerShortlists()});
    }
    return lastDay;
}

int TransferMarket::GetNumScoutSearchResults(const UserPlayerSearchRequest& request, StaffType scoutRole, Club& club)
{
    const Staff* scout = club.GetStaffMember(scoutRole);
    if (!scout)
        return 0;
    // Youth decides first, whatever the country; a brief open to any country counts as work
    // abroad.
    const auto [skill, specialist] = request._age == Brief::Young ? std::pair(scout->_attribute3, StaffType::YouthScout)
                                     : request._country == club.GetCountry()
                                         ? std::pair(scout->_attribute1, StaffType::HeadScout)
                                         : std::pair(scout->_attribute2, StaffType::OverseasScout);
    const float yield = scoutRole == specialist ? 1 : kYieldOutsideHisField;
    // A skill of 75 at a club rated 75 yields 12 players from the specialist, and 8.4 before
    // `ToInt` from another scout.
    return ToInt(skill / std::max(club.GetClubRating(), 1) * yield * kResultsOfAnAdequateScout);
}

// The result is the highest level he can find, not a width; with no scout, 0 leaves nobody in the
// band. For the young, an attribute of 80 at a club rated 80 gives 90; otherwise 60 and 70 at that
// club give 210 / 3 + 5 = 75.
int TransferMarket::GetScoutSearchRange(const UserPlayerSearchRequest& request, StaffType scoutRole, Club& club)
{
    const Staff* scout = club.GetStaffMember(scoutRole);
    if (!scout)
        return 0;
    const int clubRating = std::max(club.GetClubRating(), 1);
    if (request._age == Brief::Young)
        return ToInt((clubRating + 10) * scout->_attribute3 / clubRating);
    return ToInt((scout->_attribute1 + clubRating + scout->_attribute2) / 3 + 5);
}

int TransferMarket::GetScoutWonderkidSearchMin(StaffType scoutRole, Club& club)
{
    const Staff* scout = club.GetStaffMember(scoutRole);
    if (!scout)
        return -1;
    // The better the scout against his club, the narrower the range and the likelier a low draw:
    // matching the club's rating gives an upper bound of 30, ten points more gives 10. A draw of
    // 10 or above fits no row and ends in -1, meaning no wonderkid today.
    const int draw = Random::Range(0, ToInt(2 * (club.GetClubRating() - scout->_attribute3) + 30));
    for (const auto [drawBelow, leastPotential] : kWonderkidOdds) {
        if (draw < drawBelow)
            return leastPotential;
    }
    return -1;
}
