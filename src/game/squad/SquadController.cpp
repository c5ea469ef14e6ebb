/*
 * Sets up a club's squad and answers questions about it: who is injured, available or a prospect,
 * what the averages are, and how strong the roster and line-up rate. Initialise supplies the club
 * and the players, and has to run before anything that reads parentClub. The lists are picked from
 * allPlayers on each call and not stored. Not all of these queries are passive: choosing the first
 * team can update statuses and shirts, and asking for ratings can unlock an achievement or select
 * a line-up.
 */
#include "game/squad/SquadController.h"

#include "game/clubs/Club.h"
#include "game/match/MatchSquad.h"
#include "game/rewards/AchievementManager.h"
#include "game/squad/PlayerPicks.h"

#include <cstdint>
#include <numeric>
#include <ranges>

namespace {

constexpr int kPlayersInClubRating = 15;
constexpr float kWorldClassSquad = 90;
constexpr float kFirstTeamProspectShare = 0.85f; // Of the club's rating.

template <typename Value>
float Mean(const std::vector<Player*>& players, Value value)
{
    // Returns early because an empty list would otherwise divide zero by zero.
    if (players.empty())
        return 0;
    float sum = 0;
    // std::invoke lets callers pass either a field or a method of Player.
    for (const Player* player : players)
        sum += static_cast<float>(std::invoke(value, *player));
    return sum / static_cast<float>(players.size());
}

} // namespace

SquadController::SquadController()
    : matchSquad(std::make_unique<MatchSquad>()), u23MatchSquad(std::make_unique<MatchSquad>())
{}

// Defined here and not in the header, where MatchSquad is only declared: unique_ptr needs the
// complete type to delete it.
SquadController::~SquadController() = default;

void SquadController::Initialise(Club& club, std::vector<Player*> players)
{
    parentClub = &club;
    allPlayers = std::move(players);
    for (Player* player : allPlayers) {
        player->SetClub(&club);
        player->InitialiseContract();
    }
}

bool SquadController::IsUserClub() const
{
    return IsMyClub(parentClub);
}

void SquadController::SetActiveSearch(std::shared_ptr<PlayerSearchRequest> request)
{
    if (!activeSearch)
        activeSearch = std::move(request);
}

void SquadController::ClearActiveSearch()
{
    activeSearch.reset();
}

bool SquadController::IsActiveRequest(const PlayerSearchRequest* request) const
{
    // Compares identity, not content. A null request matches when no search is open.
    return activeSearch.get() == request;
}

int SquadController::GetAvailablePlayerCount() const
{
    return CountPlayers(allPlayers, IsAvailable);
}

std::vector<Player*> SquadController::GetInjuredPlayers() const
{
    return PlayersWhere(allPlayers, &Player::IsInjured);
}

int SquadController::GetNumInjuredPlayers() const
{
    return CountPlayers(allPlayers, &Player::IsInjured);
}

int SquadController::GetNumPlayersOnInternationalDuty() const
{
    return CountPlayers(allPlayers, &Player::_onInternationalDuty);
}

int SquadController::GetNumU21Players() const
{
    return CountPlayers(allPlayers, [](const Player& p) { return p.GetAge() < 21; });
}

std::vector<Player*> SquadController::GetFirstStringPlayers() const
{
    return PlayersWhere(allPlayers, HasStatus(SquadStatus::FirstString));
}

std::vector<Player*> SquadController::GetSurplusAndReservePlayers() const
{
    return PlayersWhere(allPlayers, [](const Player& p) {
        return p._squadStatus == SquadStatus::Surplus || p._squadStatus == SquadStatus::Reserves;
    });
}

std::vector<Player*> SquadController::GetProspectPlayers() const
{
    return PlayersWhere(allPlayers,
                        [](const Player& p) { return p._squadStatus == SquadStatus::Prospects && !p.IsOnLoan(); });
}

std::vector<Player*> SquadController::GetFirstTeamSquad()
{
    std::vector<Player*> bestFirst = allPlayers;
    SortBestFirst(bestFirst, &Player::_overall);
    if (!parentClub->GetStaffMember(StaffType::U23Manager))
        return bestFirst;
    // Has to precede the split below, which relies on statuses. The list sorted earlier stays
    // valid, as it holds pointers and is ordered by overall alone.
    PrepareFirstTeamSquad();

    const auto isProspect = HasStatus(SquadStatus::Prospects);
    // Everybody who is not a prospect is in, even beyond the target size. Prospects then fill what
    // room is left, best first and behind the others, if they reach the standard: 68 at a club
    // rated 80.
    std::vector<Player*> firstTeam = PlayersWhere(bestFirst, std::not_fn(isProspect));
    const int targetSize = GetDefaultTargetSquadSize();
    const int standard = ToInt(static_cast<float>(GetClubRating()) * kFirstTeamProspectShare);
    for (Player* player : bestFirst)
        if (std::ssize(firstTeam) < targetSize && isProspect(*player) && player->GetRoundedOverallRating() >= standard)
            firstTeam.push_back(player);
    return firstTeam;
}

void SquadController::PrepareFirstTeamSquad()
{
    if (!parentClub->GetStaffMember(StaffType::U23Manager))
        return;
    const int numbered = CountPlayers(allPlayers, [](const Player& p) { return p._shirtNumber >= 1; });
    // Statuses are redone when nobody wears a number or somebody has no status. Shirts are
    // renumbered with them only if at least one player lacks a number.
    if (numbered == 0 || CountPlayers(allPlayers, HasStatus(SquadStatus::None)) > 0)
        UpdateSquadStatuses(numbered < GetPlayerCount());
}

std::vector<Player*> SquadController::GetU23Squad()
{
    std::vector<Player*> rest = allPlayers;
    for (Player* player : GetFirstTeamSquad())
        std::erase(rest, player);
    return rest;
}

float SquadController::GetAverageDaysUntilInjuriesRecovered() const
{
    return Mean(GetInjuredPlayers(), &Player::GetEstimatedDaysLeftUntilRecovery);
}

int SquadController::GetAverageSquadSharpness() const
{
    // Rounded up, so a mean of 60.2 shows as 61.
    return CeilToInt(Mean(allPlayers, &Player::_matchSharpness));
}

int SquadController::GetAverageSquadCondition() const
{
    return ToInt(Mean(allPlayers, &Player::Condition));
}

float SquadController::GetAverageSquadMorale() const
{
    return Mean(allPlayers, &Player::_morale);
}

float SquadController::GetAverageSquadMoraleChange() const
{
    return Mean(allPlayers, &Player::_moraleChange);
}

float SquadController::GetSquadFitness() const
{
    return Mean(allPlayers, &Player::_fitness);
}

int SquadController::GetSquadAverageAge() const
{
    return ToInt(Mean(allPlayers, &Player::GetAge));
}

int SquadController::GetAverageWage() const
{
    // Summed in 64 bits, because the wages of a full squad could overflow an int.
    std::int64_t total = 0;
    for (const Player* player : allPlayers)
        total += player->_wages;
    return allPlayers.empty() ? 0 : static_cast<int>(total / GetPlayerCount());
}

int SquadController::GetHighestWage() const
{
    const Player* topEarner = BestPlayer(allPlayers, &Player::_wages);
    return topEarner ? topEarner->_wages : -1;
}

int SquadController::GetClubRating() const
{
    if (allPlayers.empty())
        return 0;
    // The best fifteen, highest first, and summed in that order.
    std::array<float, kPlayersInClubRating> best{};
    std::size_t count = 0;
    for (const Player* player : allPlayers) {
        const float overall = player->_overall;
        // Once fifteen are held, a player has to be strictly better than the last of them to get
        // in.
        if (count == best.size() && !(overall > best.back()))
            continue;
        std::size_t place = std::min(count, best.size() - 1);
        // Moves lower ratings down one slot to open a gap. With 82, 80 and 75 held, an 81 shifts
        // 75 and 80 and lands second. When the list is full, the lowest rating is overwritten.
        for (; place > 0 && best[place - 1] < overall; --place)
            best[place] = best[place - 1];
        best[place] = overall;
        count = std::min(count + 1, best.size());
    }
    // Divides by the number actually held, so a squad of ten is not marked down for five empty
    // slots.
    const float mean = std::accumulate(best.begin(), best.begin() + count, 0.0f) / static_cast<float>(count);
    // Tested on the exact mean before it becomes an integer. Any call for the user's club can
    // unlock the achievement.
    if (mean >= kWorldClassSquad && IsUserClub())
        AchievementManager::UnlockAchievement(Achievement::Have90PlusRatedSquad);
    return ToInt(mean);
}

int SquadController::GetActiveSquadRating()
{
    if (!matchSquad->initialised)
        AutoSelectSquad(SelectionPreference::Default);
    const float lines = matchSquad->GetDefensiveRating(true, true) + matchSquad->GetMidRating(true, true) +
                        matchSquad->GetAttackRating(true, true);
    // The three lines weigh the same: 78, 81 and 75 average 78, and a staff factor of 1.05 makes
    // that 81.9, returned as 82.
    return RoundToInt(lines / 3 * matchSquad->GetStaffMod());
}
