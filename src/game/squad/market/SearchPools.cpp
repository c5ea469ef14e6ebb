#include "game/squad/market/SearchPools.h"

#include "base/Float4.h"
#include "base/Lists.h"
#include "base/Rounding.h"
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/World.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/TransferMarket.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace {

using Entry = SearchPools::Entry;
using Pool = SearchPools::Pool;

constexpr int kProspectsAreYoungerThan = 23;
constexpr int kDaysAtClubBeforeMoving = 90;
constexpr float kMarginForALookAtContractedPlayers = 1.1f;

// Clubs that aim below this rating shop at home first, and abroad only for part of the window.
constexpr int kLowestAmbitiousTarget = 70;
constexpr int kDayListsAndLoansOpenUp = 15;
constexpr int kLastDayOfPoachingAbroad = 13;

enum class Reach { Home, Anywhere };

/// `signing` is the rule of the club's league, which no search changes while it runs.
bool CanGoTo(const Club& club, const Club::SigningRule& signing, const Player& player, Reach reach)
{
    return !MarketRules::BelongsOrBelongedTo(player, club) &&
           (reach == Reach::Anywhere || MarketRules::WhereHePlays(player) == club.GetCountry()) &&
           MarketRules::CanBeSpared(player) && signing.Allows(player);
}

constexpr std::size_t kPlacesAhead = 8;

/// Asks for the first lines of a player whom a pass through a list reaches some places later: the players lie all
/// over memory, and a pass that looks at each of them would otherwise wait for most.
void FetchPlayer(const Player* player)
{
    const char* const lines = reinterpret_cast<const char*>(player);
    __builtin_prefetch(lines);
    __builtin_prefetch(lines + 64);
}

void FetchAhead(Player* const* at, Player* const* end)
{
    if (end - at > static_cast<std::ptrdiff_t>(kPlacesAhead))
        FetchPlayer(at[kPlacesAhead]);
}

/// Those of the pool whom their clubs could lend, the lines of the record that hold his club and his squad status
/// asked for some places ahead.
void AddLoanable(Pool& loanable, const Pool& pool)
{
    const Entry* const entries = pool.data();
    for (std::size_t at = 0; at < pool.size(); ++at) {
        if (at + kPlacesAhead < pool.size()) {
            const Player* const ahead = entries[at + kPlacesAhead].player;
            __builtin_prefetch(&ahead->_currentClub);
            __builtin_prefetch(&ahead->_squadStatus);
        }
        if (entries[at].player->IsPlayerLoanable())
            loanable.push_back(entries[at]);
    }
}

std::vector<Player*> PlayersOf(const Pool& pool)
{
    std::vector<Player*> players;
    players.reserve(pool.size());
    for (const Entry& entry : pool)
        players.push_back(entry.player);
    return players;
}

static_assert(sizeof(Entry) == 16 && offsetof(Entry, level) == 0 && offsetof(Entry, listedValue) == 4);

/// Of four entries from `entries`, one bit for each (the first's lowest) that lies above `floor`, below `top` and
/// costs less than `purse`: the comparisons of one entry at a time, four side by side.
unsigned WithinBandAndPurse(const Entry* entries, float floor, float top, int purse)
{
    Float4 four[4];
    std::memcpy(four, entries, sizeof four);
    // Each entry's first lane is its level, its second the bits of its price.
    const Float4 lowHalves = __builtin_shufflevector(four[0], four[1], 0, 1, 4, 5);
    const Float4 highHalves = __builtin_shufflevector(four[2], four[3], 0, 1, 4, 5);
    const Float4 levels = __builtin_shufflevector(lowHalves, highHalves, 0, 2, 4, 6);
    const Mask4 prices = std::bit_cast<Mask4>(__builtin_shufflevector(lowHalves, highHalves, 1, 3, 5, 7));
    return LaneBits((levels > Splat4(floor)) & (levels < Splat4(top)) & (prices < Mask4{purse, purse, purse, purse}));
}

/// One search on its way through the free agents, the transfer list and the players under contract. Each group is
/// only looked at for somebody better than the best found so far.
class Hunt {
public:
    explicit Hunt(const PlayerSearchRequest& request) : search(request), club(*request._requestee), signing(club) {}

    Pool chosen;

    bool CanDoBetter() const { return best < search._targetRating - 1; }

    bool CanAffordFirstChoice(float margin) const
    {
        return chosen.empty() || chosen.front().player->GetBaseValueToClub(club) * margin < search._maxPrice;
    }

    /// The best that the club may sign, and those within a point of him.
    Pool BestFreeAgents(const Pool& freeAgents)
    {
        Pool found;
        for (const Entry& entry : freeAgents) {
            if (entry.level < best - 1 || entry.level < search._minRating)
                break;
            if (entry.level >= search._targetRating || !signing.Allows(*entry.player))
                continue;
            found.push_back(entry);
            best = std::max(best, ToInt(entry.level));
        }
        return found;
    }

    /// Adds the listed players who would improve on what has been found, and puts the best first.
    Pool WithListed(Pool found, const Pool& listed) const
    {
        const int lowest = std::max(search._minRating, best + 1);
        for (const Entry& entry : listed) {
            if (entry.level >= lowest && entry.level < search._targetRating && entry.listedValue <= search._maxPrice &&
                CanGoTo(club, signing, *entry.player, Reach::Anywhere))
                found.push_back(entry);
        }
        SortByDescending(found, &Entry::level);
        return found;
    }

    /// Chooses afresh, down the ranking until a player is more than `gap` below the last one chosen.
    void ChooseFromTheTop(const Pool& ranking, int gap, std::optional<Country> onlyFrom = {})
    {
        if (!ranking.empty())
            chosen.clear();
        for (const Entry& entry : ranking) {
            if (entry.level < best - gap)
                break;
            if (onlyFrom && entry.player->_countryID != *onlyFrom)
                continue;
            chosen.push_back(entry);
            best = ToInt(entry.level);
        }
    }

    /// Most of the pool is outside the band or too dear, which its entries tell without a look at the player; the
    /// records of the others are asked for some places before they are looked at.
    Pool Poachable(const Pool& contracted, int ceiling, Reach reach) const
    {
        const auto floor = static_cast<float>(std::max(best, search._minRating));
        const auto top = static_cast<float>(ceiling);
        const int purse = search._maxPrice;
        // Whether an entry is in the band and the purse follows no order that a branch could foresee, and few are:
        // four entries are weighed at a time, and only those that pass are gone through one by one. The list is kept
        // from one search to the next, so that its memory is warm.
        thread_local std::vector<const Entry*> t_candidates;
        t_candidates.resize(contracted.size());
        const Entry** const candidates = t_candidates.data();
        std::size_t count = 0;
        const Entry* const entries = contracted.data();
        const std::size_t size = contracted.size();
        std::size_t at = 0;
        for (; at + 4 <= size; at += 4) {
            for (unsigned passed = WithinBandAndPurse(entries + at, floor, top, purse); passed != 0;
                 passed &= passed - 1)
                candidates[count++] = entries + at + std::countr_zero(passed);
        }
        for (; at < size; ++at) {
            const Entry& entry = entries[at];
            if (entry.level > floor && entry.level < top && entry.listedValue < purse)
                candidates[count++] = &entry;
        }
        Pool poachable;
        for (std::size_t each = 0; each < count; ++each) {
            if (each + kPlacesAhead < count)
                FetchPlayer(candidates[each + kPlacesAhead]->player);
            if (MayPoach(*candidates[each]->player, reach))
                poachable.push_back(*candidates[each]);
        }
        return poachable;
    }

    /// Players who are worth more to the club than their price are preferred to everything found before.
    void ChooseBargains(Pool poachable)
    {
        std::erase_if(poachable,
                      [&](const Entry& entry) { return entry.listedValue >= entry.player->GetBaseValueToClub(club); });
        if (!poachable.empty())
            chosen = std::move(poachable);
    }

private:
    bool MayPoach(const Player& player, Reach reach) const
    {
        return !player.IsTransferLocked() && player.GetTimeInJob() > kDaysAtClubBeforeMoving &&
               CanGoTo(club, signing, player, reach);
    }

    const PlayerSearchRequest& search;
    const Club& club;
    const Club::SigningRule signing;
    int best = 0;
};

} // namespace

SearchPools::ByPosition SearchPools::Gather()
{
    ByPosition world(std::size(kPlayingPositions));
    const auto add = [&](Pool SearchPools::*pool, Player* player) {
        if (player->_position < PlayingPosition::Count) {
            const float rating = player->GetRoundedOverallRating();
            (world[static_cast<std::size_t>(player->_position)].*pool)
                .push_back({rating, player->GetListedValue(), player});
        }
    };
    const std::vector<Player*>& players = AllPlayers();
    // Room for a position's share of the world and half as much again, which holds all but the commonest.
    for (SearchPools& pools : world)
        pools.contracted.reserve(players.size() * 3 / 2 / world.size());
    for (Player* const* at = players.data(); at != players.data() + players.size(); ++at) {
        FetchAhead(at, players.data() + players.size());
        Player* const player = *at;
        if (player->IsFreeAgent())
            add(&SearchPools::freeAgents, player);
        else if (player->GetClub() && player->IsPoachable())
            add(&SearchPools::contracted, player);
    }
    for (Player* player : TransferMarket::s_transferList)
        add(&SearchPools::listed, player);
    for (SearchPools& pools : world)
        SortByDescending(pools.freeAgents, &Entry::level);
    return world;
}

SearchPools SearchPools::YoungPlayers() const
{
    SearchPools young;
    for (Pool SearchPools::*pool : {&SearchPools::freeAgents, &SearchPools::listed, &SearchPools::contracted}) {
        for (const Entry& entry : this->*pool) {
            if (entry.player->GetAge() < kProspectsAreYoungerThan)
                (young.*pool).push_back({entry.player->_potential, entry.listedValue, entry.player});
        }
    }
    SortByDescending(young.freeAgents, &Entry::level);
    return young;
}

std::vector<Player*> SearchPools::ChooseFor(const PlayerSearchRequest& search) const
{
    const int target = search._targetRating;
    const bool modest = target < kLowestAmbitiousTarget;
    Hunt hunt(search);
    Pool ranking = hunt.BestFreeAgents(freeAgents);
    // A free agent within a point of the target is as good as the list or a contracted player could offer: the
    // search signs him (or one of those within a point of him) rather than end with nobody.
    if (!hunt.CanDoBetter())
        return PlayersOf(ranking);

    ranking = hunt.WithListed(std::move(ranking), listed);
    if (modest)
        hunt.ChooseFromTheTop(ranking, 3, search._country);
    if (!modest || (hunt.chosen.empty() && TransferMarket::DaysIntoWindow() >= kDayListsAndLoansOpenUp))
        hunt.ChooseFromTheTop(ranking, 2);

    if (hunt.CanDoBetter() && hunt.CanAffordFirstChoice(kMarginForALookAtContractedPlayers)) {
        Pool poachable = modest ? hunt.Poachable(contracted, target - 1, Reach::Home) : Pool();
        if (!modest || (poachable.empty() && TransferMarket::DaysIntoWindow() <= kLastDayOfPoachingAbroad))
            poachable = hunt.Poachable(contracted, target, Reach::Anywhere);
        hunt.ChooseBargains(std::move(poachable));
    }
    return PlayersOf(hunt.chosen);
}

std::vector<Player*> SearchPools::ChooseProspectsFor(const PlayerSearchRequest& search) const
{
    Hunt hunt(search);
    hunt.chosen = hunt.BestFreeAgents(freeAgents);
    if (hunt.CanDoBetter() && hunt.CanAffordFirstChoice(1)) {
        hunt.ChooseFromTheTop(hunt.WithListed({}, listed), 2);
        if (hunt.CanDoBetter() && hunt.CanAffordFirstChoice(kMarginForALookAtContractedPlayers))
            hunt.ChooseBargains(hunt.Poachable(contracted, search._targetRating, Reach::Anywhere));
    }
    return PlayersOf(hunt.chosen);
}

std::vector<Player*> SearchPools::LoanTargetsFor(const PlayerSearchRequest& search)
{
    if (loanable.empty()) {
        AddLoanable(loanable, contracted);
        AddLoanable(loanable, listed);
    }
    const Club::SigningRule signing(*search._requestee);
    const auto within = [&](Reach reach) {
        return Filter(loanable, [&](const Entry& entry) {
            return entry.level > search._minRating && entry.level < search._targetRating && !entry.player->IsOnLoan() &&
                   CanGoTo(*search._requestee, signing, *entry.player, reach);
        });
    };
    const bool modest = search._targetRating < kLowestAmbitiousTarget;
    Pool targets = within(modest ? Reach::Home : Reach::Anywhere);
    if (modest && targets.empty() && TransferMarket::DaysIntoWindow() >= kDayListsAndLoansOpenUp)
        targets = within(Reach::Anywhere);
    std::erase_if(targets, [](const Entry& entry) { return TransferMarket::HasOfferBeenMadeForPlayer(entry.player); });
    SortByDescending(targets, &Entry::level);
    return PlayersOf(targets);
}

void SearchPools::Withdraw(const Player& player)
{
    std::erase_if(player.IsTransferListed() ? listed : contracted,
                  [&](const Entry& entry) { return entry.player == &player; });
}
