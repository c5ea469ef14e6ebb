#include "game/squad/SquadReview.h"

#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/squad/FormationRoles.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

namespace {

constexpr int kChoosyMargin = 3; // Below the club's rating.
constexpr int kOldestProspect = 22;

/// The eligible candidate with the highest score, the earlier one on a tie; the pool's end when nobody is eligible.
template <typename Pool, typename Score, typename Eligible>
auto BestOf(Pool& pool, Score score, Eligible eligible)
{
    auto best = pool.end();
    for (auto candidate = pool.begin(); candidate != pool.end(); ++candidate) {
        if (eligible(*candidate) && (best == pool.end() || score(*candidate) > score(*best)))
            best = candidate;
    }
    return best;
}

/// The same, and he leaves the pool; null when nobody is eligible.
template <typename Pool, typename Eligible>
Player* TakeBest(Pool& pool, Eligible eligible)
{
    const auto best = BestOf(
        pool, [](const auto& candidate) { return candidate.overallHundredths; }, eligible);
    if (best == pool.end())
        return nullptr;
    Player* player = best->player;
    pool.erase(best);
    return player;
}

/// Positions, and one more for anything else.
constexpr std::size_t kPositionTallies = std::size(kPlayingPositions) + 1;
std::size_t TallyOf(PlayingPosition role)
{
    return std::min(static_cast<std::size_t>(role), kPositionTallies - 1);
}

/// Keeps the list in ascending order of the key, a newcomer after those whose key equals his.
void InsertInOrder(std::vector<Player*>& players, Player* player, float Player::*key)
{
    auto place = players.end();
    while (place != players.begin() && (*player).*key < (**(place - 1)).*key)
        --place;
    players.insert(place, player);
}

} // namespace

SquadReview::SquadReview(Club& club, bool earlyInWindow)
    : minimumRating(earlyInWindow ? static_cast<float>(club.GetClubRating() - kChoosyMargin) : 0)
{
    const std::vector<Player*>& players = club.Squad().allPlayers;
    pool.reserve(players.size());
    for (Player* player : players) {
        if (player)
            pool.push_back(CandidateOf(*player));
    }
    const Staff& manager = *club.GetManager();
    PickFirstString(manager._preferredFormation);
    PickReserves(manager._preferredFormation);
    PickSecondString(manager.GetSecondaryFormation());
    SortOutTheRest(club.Squad().GetClubRating());
}

SquadReview::Candidate SquadReview::CandidateOf(Player& player)
{
    return {&player, player._overall, OverallHundredths(player), player._position, player._secondaryPosition};
}

void SquadReview::PickFirstString(FormationID formation)
{
    const std::vector<PlayingPosition> roles = FirstStringRoles(formation);
    firstString.reserve(roles.size());
    for (const PlayingPosition role : roles) {
        const auto natural = [&](const Candidate& c) { return c.position == role && c.overall >= minimumRating; };
        firstString.push_back({role, TakeBest(pool, natural)});
    }
    for (Place& place : firstString | std::views::reverse) {
        const auto versatile = [&](const Candidate& c) {
            return c.secondaryPosition == place.role && c.overall >= minimumRating;
        };
        const auto challenger = BestOf(
            pool, [](const Candidate& c) { return c.overall; }, versatile);
        // A player from another position displaces the natural choice only when he is clearly better there.
        if (challenger != pool.end() && (!place.player || OutplaysAt(place.role, *challenger->player, *place.player))) {
            Player* holder = place.player;
            place.player = challenger->player;
            pool.erase(challenger);
            if (holder)
                pool.push_back(CandidateOf(*holder));
        }
        if (place.player)
            place.player->SetSquadStatus(SquadStatus::FirstString);
    }
}

void SquadReview::PickReserves(FormationID formation)
{
    const std::vector<PlayingPosition> roles = ReserveRoles(formation);
    reserves.reserve(roles.size());
    for (const PlayingPosition role : roles) {
        Player* reserve = TakeBest(pool, [role](const Candidate& c) { return c.position == role; });
        if (reserve)
            reserve->SetSquadStatus(SquadStatus::Reserves);
        reserves.push_back({role, reserve});
    }
}

void SquadReview::PickSecondString(FormationID secondaryFormation)
{
    const std::vector<PlayingPosition> roles = FirstStringRoles(secondaryFormation);
    std::array<int, kPositionTallies> places{};
    for (const PlayingPosition role : roles)
        ++places[TallyOf(role)];
    for (const PlayingPosition role : roles) {
        int& placesLeft = places[TallyOf(role)];
        const int placesInFormation = std::exchange(placesLeft, 0);
        if (placesInFormation == 0) // Seen at an earlier slot.
            continue;
        const auto suitable = [&](const Candidate& c) {
            return c.position == role || (c.secondaryPosition == role && c.overall >= minimumRating);
        };
        // A role that the preferred formation does without is never staffed here, only noted.
        const int demand = Demand(role);
        int excess = placesInFormation - demand;
        for (; demand > 0 && excess > 0; --excess) {
            Player* cover = TakeBest(pool, suitable);
            if (!cover)
                break;
            cover->SetSquadStatus(SquadStatus::SecondString);
        }
        if (excess > 0)
            secondFormationNeeds.push_back(role);
    }
}

void SquadReview::SortOutTheRest(int squadRating)
{
    for (const Candidate& candidate : pool) {
        Player* player = candidate.player;
        if (player->GetRoundedOverallRating() >= squadRating)
            continue;
        const bool young = player->GetAge() <= kOldestProspect;
        player->SetSquadStatus(young ? SquadStatus::Prospects : SquadStatus::Surplus);
        std::vector<Player*>& list = young ? prospects : surplus;
        // Room for all that are left, at the first: a review is made for every club on each day of a window.
        if (list.empty())
            list.reserve(pool.size());
        if (young)
            InsertInOrder(list, player, &Player::_potential);
        else
            InsertInOrder(list, player, &Player::_overall);
    }
}

int SquadReview::Demand(PlayingPosition role) const
{
    return static_cast<int>(std::ranges::count(firstString, role, &Place::role) +
                            std::ranges::count(reserves, role, &Place::role));
}

int SquadReview::Vacancies(const std::vector<Place>& places)
{
    return static_cast<int>(std::ranges::count(places, nullptr, &Place::player));
}

std::vector<PlayingPosition> SquadReview::Shortages() const
{
    std::vector<PlayingPosition> roles;
    std::array<float, std::size(kPlayingPositions)> emptyPlaces{};
    for (const auto* places : {&firstString, &reserves})
        for (const Place& place : *places | std::views::reverse)
            if (!place.player && emptyPlaces[static_cast<int>(place.role)]++ == 0)
                roles.push_back(place.role);
    std::ranges::stable_sort(roles, std::greater{}, [&](PlayingPosition role) {
        return emptyPlaces[static_cast<int>(role)] / static_cast<float>(Demand(role));
    });
    return roles;
}
