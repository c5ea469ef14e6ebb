/*
 * Sorts a club's players into first string, reserves, second string, prospects and surplus,
 * setting squad statuses along the way. The constructor does all the work: it fills a pool with
 * the squad, then runs the picks in order of importance, each taking its men out of the pool so
 * that the next sees only who is left. The order matters, because the second string is measured
 * against the places of the first string and reserves, and the last step sorts only those nobody
 * took. Shortages and Vacancies then read the finished places, in which a null player marks a gap.
 */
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

using Candidate = SquadReview::Candidate;
using Pool = SquadReview::Pool;

/// Along one link of the pool from `first`: the eligible candidate with the highest score, the earlier one on a tie;
/// -1 when nobody is eligible. `best` and `bestScore` carry the search on from another link.
template <typename Score, typename Eligible>
void BestAlong(const Pool& pool, int first, int Candidate::*link, Score score, Eligible eligible, int& best,
               decltype(score(std::declval<const Candidate&>()))& bestScore)
{
    // A negative index ends the walk, so an empty link leaves `best` as it came in.
    for (int at = first; at >= 0; at = pool.After(at, link)) {
        const Candidate& candidate = pool[at];
        if (!eligible(candidate))
            continue;
        const auto value = score(candidate);
        // Indices rise along one link, so the test for an earlier index matters only when `best`
        // was carried over from another link.
        if (best < 0 || value > bestScore || (value == bestScore && at < best)) {
            best = at;
            bestScore = value;
        }
    }
}

int Hundredths(const Candidate& candidate)
{
    return candidate.overallHundredths;
}

/// The best of the position's players who are eligible; he leaves the pool. Null when nobody is eligible.
template <typename Eligible>
Player* TakeBestOf(Pool& pool, PlayingPosition role, Eligible eligible)
{
    // The score of 0 is never compared while `best` is -1, so the first eligible man is taken
    // whatever his rating.
    int best = -1;
    int bestScore = 0;
    BestAlong(pool, pool.FirstOf(role), &Candidate::nextOfPosition, Hundredths, eligible, best, bestScore);
    return best < 0 ? nullptr : pool.Take(best);
}

/// Positions, and one more for anything else.
constexpr std::size_t kPositionTallies = std::size(kPlayingPositions) + 1;
std::size_t TallyOf(PlayingPosition role)
{
    // A value past the known positions lands in the last tally, which keeps the index within the
    // array.
    return std::min(static_cast<std::size_t>(role), kPositionTallies - 1);
}

/// Keeps the list in ascending order of the key, a newcomer after those whose key equals his.
void InsertInOrder(std::vector<Player*>& players, Player* player, float Player::*key)
{
    // Searches from the back and stops at the first key not above the newcomer's. With 60, 64, 64
    // in the list, a 62 goes in after the 60 and another 64 goes last.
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
    // The extra room is for displaced holders, who are added a second time. Should it run out the
    // vector merely grows, as candidates are linked by index and not by pointer.
    pool.Reserve(players.size() + std::size(kPlayingPositions));
    // The records lie all over memory: each is asked for a few places before it is read.
    constexpr std::size_t kPlacesAhead = 4;
    for (std::size_t at = 0; at < players.size(); ++at) {
        // Both the bound and the null check come first, since the address is formed through the
        // pointer.
        if (at + kPlacesAhead < players.size() && players[at + kPlacesAhead])
            __builtin_prefetch(&players[at + kPlacesAhead]->_overall);
        if (Player* player = players[at])
            pool.Add(*player);
    }
    const Staff& manager = *club.GetManager();
    PickFirstString(manager._preferredFormation);
    PickReserves(manager._preferredFormation);
    PickSecondString(manager.GetSecondaryFormation());
    SortOutTheRest(club.Squad().GetClubRating());
}

void SquadReview::Pool::Add(Player& player)
{
    const int at = static_cast<int>(candidates.size());
    candidates.push_back(
        {&player, player._overall, OverallHundredths(player), player._position, player._secondaryPosition});
    // Appends the candidate to one linked list. If the tail is 3 and he is number 7, candidate 3
    // now points to 7 and the tail becomes 7; with no tail he becomes the first. It must run after
    // push_back, which may move the candidates in memory.
    const auto link = [&](std::array<int, kTallies>& first, std::array<int, kTallies>& last, PlayingPosition position,
                          int Candidate::*next) {
        int& tail = last[Tally(position)];
        (tail < 0 ? first[Tally(position)] : candidates.data()[tail].*next) = at;
        tail = at;
    };
    link(firstOfPosition, lastOfPosition, player._position, &Candidate::nextOfPosition);
    link(firstOfSecondary, lastOfSecondary, player._secondaryPosition, &Candidate::nextOfSecondary);
}

Player* SquadReview::Pool::Take(int at)
{
    Candidate& candidate = candidates.data()[at];
    // He is only marked, not unlinked: Next skips placed candidates, so the links and the indices
    // held by others stay valid.
    candidate.placed = true;
    return candidate.player;
}

void SquadReview::PickFirstString(FormationID formation)
{
    const std::vector<PlayingPosition> roles = FirstStringRoles(formation);
    firstString.reserve(roles.size());
    for (const PlayingPosition role : roles) {
        // Outside the early days the minimum is 0, so the position alone decides.
        const auto natural = [&](const Candidate& c) { return c.position == role && c.overall >= minimumRating; };
        firstString.push_back({role, TakeBestOf(pool, role, natural)});
    }
    // The second pass runs from the last slot to the first, after every slot has had its natural
    // choice. A man who loses his place returns to the pool and can still win an earlier slot
    // through his secondary position.
    for (Place& place : firstString | std::views::reverse) {
        const auto versatile = [&](const Candidate& c) {
            return c.secondaryPosition == place.role && c.overall >= minimumRating;
        };
        int challenger = -1;
        float challengerOverall = 0;
        BestAlong(
            pool, pool.FirstOfSecondary(place.role), &Candidate::nextOfSecondary,
            [](const Candidate& c) { return c.overall; }, versatile, challenger, challengerOverall);
        // A player from another position displaces the natural choice only when he is clearly better there.
        if (challenger >= 0 && (!place.player || OutplaysAt(place.role, *pool[challenger].player, *place.player))) {
            // The holder is remembered before the place is overwritten, then goes back into the
            // pool as a new candidate.
            Player* holder = place.player;
            place.player = pool.Take(challenger);
            if (holder)
                pool.Add(*holder);
        }
        // The status waits until the challenge is settled, so a displaced man is not left marked
        // as first string.
        if (place.player)
            place.player->SetSquadStatus(SquadStatus::FirstString);
    }
}

void SquadReview::PickReserves(FormationID formation)
{
    const std::vector<PlayingPosition> roles = ReserveRoles(formation);
    reserves.reserve(roles.size());
    for (const PlayingPosition role : roles) {
        // Reserves are picked by natural position alone, with no minimum rating.
        Player* reserve = TakeBestOf(pool, role, [role](const Candidate& c) { return c.position == role; });
        if (reserve)
            reserve->SetSquadStatus(SquadStatus::Reserves);
        // An empty place is kept with a null player, because Vacancies, Demand and Shortages count
        // it.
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
        // Takes the role's whole count at its first slot and leaves 0 behind, so a role that
        // occurs three times is handled once.
        const int placesInFormation = std::exchange(placesLeft, 0);
        if (placesInFormation == 0) // Seen at an earlier slot.
            continue;
        const auto suitable = [&](const Candidate& c) {
            return c.position == role || (c.secondaryPosition == role && c.overall >= minimumRating);
        };
        // A role that the preferred formation does without is never staffed here, only noted.
        const int demand = Demand(role);
        // Only places beyond those of the first string and reserves need cover. Three places
        // against a demand of two call for one man; against four the excess is -1 and nobody is
        // picked.
        int excess = placesInFormation - demand;
        for (; demand > 0 && excess > 0; --excess) {
            int cover = -1;
            int coverScore = 0;
            // The two searches share `cover` and `coverScore`, so the result is the best over both
            // links, the earlier candidate winning a tie.
            BestAlong(pool, pool.FirstOf(role), &Candidate::nextOfPosition, Hundredths, suitable, cover, coverScore);
            BestAlong(pool, pool.FirstOfSecondary(role), &Candidate::nextOfSecondary, Hundredths, suitable, cover,
                      coverScore);
            if (cover < 0)
                break;
            pool.Take(cover)->SetSquadStatus(SquadStatus::SecondString);
        }
        // Something is left when cover ran out, or when the demand was 0 and the loop never ran.
        if (excess > 0)
            secondFormationNeeds.push_back(role);
    }
}

void SquadReview::SortOutTheRest(int squadRating)
{
    for (const Candidate& candidate : pool.All()) {
        // This also skips the old entry of a displaced holder, who is in the list twice, so he is
        // sorted at most once.
        if (candidate.placed)
            continue;
        Player* player = candidate.player;
        // Anyone at or above the squad's rating joins neither list and gets no new status here.
        if (player->GetRoundedOverallRating() >= squadRating)
            continue;
        const bool young = player->GetAge() <= kOldestProspect;
        player->SetSquadStatus(young ? SquadStatus::Prospects : SquadStatus::Surplus);
        std::vector<Player*>& list = young ? prospects : surplus;
        // Room for all that are left, at the first: a review is made for every club on each day of a window.
        if (list.empty())
            list.reserve(pool.All().size());
        if (young)
            InsertInOrder(list, player, &Player::_potential);
        else
            InsertInOrder(list, player, &Player::_overall);
    }
}

int SquadReview::Demand(PlayingPosition role) const
{
    // Empty places count too, as this is what the formation asks for and not what has been filled.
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
    // The old count is 0 only at a role's first empty place, so each role is listed once.
    for (const auto* places : {&firstString, &reserves})
        for (const Place& place : *places | std::views::reverse)
            if (!place.player && emptyPlaces[static_cast<int>(place.role)]++ == 0)
                roles.push_back(place.role);
    // One empty place out of two (0.5) comes before one out of four (0.25). The sort is stable, so
    // equal shares keep first string roles ahead of those found only among the reserves.
    std::ranges::stable_sort(roles, std::greater{}, [&](PlayingPosition role) {
        return emptyPlaces[static_cast<int>(role)] / static_cast<float>(Demand(role));
    });
    return roles;
}
