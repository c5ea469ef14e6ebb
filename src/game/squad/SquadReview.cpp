#include "game/squad/SquadReview.h"

#include "game/clubs/Club.h"
#include "game/core/Staff.h"
#include "game/squad/FormationRoles.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"

#include <ranges>

namespace {

constexpr int kChoosyMargin = 3; // Below the club's rating.
constexpr int kOldestProspect = 22;

} // namespace

SquadReview::SquadReview(Club& club, bool earlyInWindow)
    : pool(club.Squad().allPlayers),
      minimumRating(earlyInWindow ? static_cast<float>(club.GetClubRating() - kChoosyMargin) : 0)
{
    const Staff& manager = *club.GetManager();
    PickFirstString(manager._preferredFormation);
    PickReserves(manager._preferredFormation);
    PickSecondString(manager.GetSecondaryFormation());
    SortOutTheRest(club.Squad().GetClubRating());
}

void SquadReview::PickFirstString(FormationID formation)
{
    for (const PlayingPosition role : FirstStringRoles(formation)) {
        const auto natural = [&](const Player& p) { return p._position == role && p._overall >= minimumRating; };
        firstString.push_back({role, TakeBestPlayer(pool, OverallHundredths, natural)});
    }
    for (Place& place : firstString | std::views::reverse) {
        const auto versatile = [&](const Player& p) {
            return p._secondaryPosition == place.role && p._overall >= minimumRating;
        };
        ChallengeForPlace(pool, place.player, BestPlayer(pool, &Player::_overall, versatile), place.role);
        if (place.player)
            place.player->SetSquadStatus(SquadStatus::FirstString);
    }
}

void SquadReview::PickReserves(FormationID formation)
{
    for (const PlayingPosition role : ReserveRoles(formation)) {
        Player* reserve = TakeBestPlayer(pool, OverallHundredths, PlaysAt(role));
        if (reserve)
            reserve->SetSquadStatus(SquadStatus::Reserves);
        reserves.push_back({role, reserve});
    }
}

void SquadReview::PickSecondString(FormationID secondaryFormation)
{
    const std::vector<PlayingPosition> roles = FirstStringRoles(secondaryFormation);
    for (auto slot = roles.begin(); slot != roles.end(); ++slot) {
        const PlayingPosition role = *slot;
        if (std::ranges::find(roles, role) != slot)
            continue;
        const auto suitable = [&](const Player& p) {
            return p._position == role || (p._secondaryPosition == role && p._overall >= minimumRating);
        };
        // A role that the preferred formation does without is never staffed here, only noted.
        const int demand = Demand(role);
        int excess = static_cast<int>(std::ranges::count(roles, role)) - demand;
        for (; demand > 0 && excess > 0; --excess) {
            Player* cover = TakeBestPlayer(pool, OverallHundredths, suitable);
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
    for (Player* player : pool) {
        if (player->GetRoundedOverallRating() >= squadRating)
            continue;
        const bool young = player->GetAge() <= kOldestProspect;
        player->SetSquadStatus(young ? SquadStatus::Prospects : SquadStatus::Surplus);
        (young ? prospects : surplus).push_back(player);
    }
    std::ranges::stable_sort(surplus, {}, &Player::_overall);
    std::ranges::stable_sort(prospects, {}, &Player::_potential);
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
