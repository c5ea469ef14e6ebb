#pragma once

#include "base/Rounding.h"
#include "game/core/Player.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

// The small vocabulary in which the squad's rules choose among players.

inline constexpr auto AnyPlayer = [](const Player&) { return true; };

inline bool IsAvailable(const Player& player)
{
    return !player.IsInjured() && !player.IsSuspended() && !player._onInternationalDuty;
}

/// A stand-in record rather than a real footballer; the season's turn clears these away.
inline bool IsPlaceholder(const Player& player)
{
    constexpr int kHighestRealPlayerID = 28'000;
    return player._pID < 0 || player._pID > kHighestRealPlayerID;
}

/// The eligible player with the highest score, the earlier one on a tie; null when nobody is eligible.
template <typename Players, typename Score, typename Eligible = decltype(AnyPlayer)>
Player* BestPlayer(const Players& players, Score score, Eligible eligible = {})
{
    Player* best = nullptr;
    std::remove_cvref_t<std::invoke_result_t<Score, const Player&>> bestScore{};
    for (Player* player : players) {
        if (!player || !std::invoke(eligible, *player))
            continue;
        const auto playerScore = std::invoke(score, *player);
        if (!best || playerScore > bestScore) {
            best = player;
            bestScore = playerScore;
        }
    }
    return best;
}

/// The same, and he leaves the pool.
template <typename Score, typename Eligible>
Player* TakeBestPlayer(std::vector<Player*>& pool, Score score, Eligible eligible)
{
    Player* best = BestPlayer(pool, score, eligible);
    if (best)
        pool.erase(std::ranges::find(pool, best));
    return best;
}

template <typename Test>
std::vector<Player*> PlayersWhere(const std::vector<Player*>& players, Test test)
{
    std::vector<Player*> found;
    for (Player* player : players)
        if (std::invoke(test, *player))
            found.push_back(player);
    return found;
}

template <typename Test>
int CountPlayers(const std::vector<Player*>& players, Test test)
{
    return static_cast<int>(std::ranges::count_if(players, [&](const Player* p) { return std::invoke(test, *p); }));
}

/// Equals keep their order.
template <typename Score>
void SortBestFirst(std::vector<Player*>& players, Score score)
{
    std::ranges::stable_sort(players, std::greater{}, [&](const Player* p) { return std::invoke(score, *p); });
}

/// Near-equals count as equal when compared at two decimals.
inline int OverallHundredths(const Player& player)
{
    return Utils::ToBigInt(player._overall);
}

inline auto PlaysAt(PlayingPosition position)
{
    return [position](const Player& player) { return player._position == position; };
}

inline auto CanCover(PlayingPosition position, float effectivenessAbove)
{
    return [=](const Player& player) { return player.GetPositionalEffectiveness(position) > effectivenessAbove; };
}

inline auto HasStatus(SquadStatus status)
{
    return [status](const Player& player) { return player._squadStatus == status; };
}

inline bool IsFirstStringOrReserve(const Player& player)
{
    return player._squadStatus == SquadStatus::FirstString || player._squadStatus == SquadStatus::Reserves;
}

/// A player from another position displaces the natural choice only when he is clearly better there.
inline bool OutplaysAt(PlayingPosition position, const Player& challenger, const Player& holder)
{
    constexpr float kMargin = 2;
    return challenger.GetRatingForPosition(position) > holder._overall + kMargin;
}

/// A challenger from the pool, if there is one, takes a place that is empty or whose holder he outplays.
/// The holder goes to the back of the pool. Returns whether the place changed hands.
inline bool ChallengeForPlace(std::vector<Player*>& pool, Player*& holder, Player* challenger, PlayingPosition position)
{
    if (!challenger || (holder && !OutplaysAt(position, *challenger, *holder)))
        return false;
    std::erase(pool, challenger);
    if (holder)
        pool.push_back(holder);
    holder = challenger;
    return true;
}

/// Builds "A.Marsh, B.Field".
inline void AppendName(std::string& names, const Player& player)
{
    names += (names.empty() ? "" : ", ") + player._playerName;
}
