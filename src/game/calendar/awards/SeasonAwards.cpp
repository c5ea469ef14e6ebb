/*
 * Chooses the season's winners within one league and across the world. Both methods narrow the
 * players to a list and let Best choose by a score, so a list without a score above zero has no
 * winner. The league method also unlocks achievements, so calling it is more than a query.
 */
#include "game/calendar/awards/SeasonAwards.h"

#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/core/World.h"
#include "game/rewards/AchievementManager.h"

namespace {

constexpr int kOldestYoungPlayer = 21;
constexpr int kWorldShortlist = 10;

int LeagueGoals(const Player* player)
{
    return player->_seasonStats._leagueGoals;
}

int StarAwards(const Player* player)
{
    return player->_seasonStats._starPlayer;
}

/// The first of those with the highest score, which must be above zero.
Player* Best(const std::vector<Player*>& players, auto score)
{
    // An empty list gives end(), which is tested before it is dereferenced. std::invoke lets the
    // score be a plain function or a pointer to a member function.
    const auto best = std::ranges::max_element(players, {}, score);
    return best != players.end() && std::invoke(score, *best) > 0 ? *best : nullptr;
}

void UnlockIfOurs(const auto* winner, Achievement achievement)
{
    if (winner && IsMyClub(winner->GetClub()))
        AchievementManager::UnlockAchievement(achievement);
}

} // namespace

SeasonAwards::Winners SeasonAwards::GetBestOfLeagueWinners(League& league)
{
    // GetClub serves as the test here: players without a club give null and drop out.
    const std::vector<Player*> players = Filter(league.GetLeaguePlayers(), &Player::GetClub);
    const std::vector<Player*> youngsters =
        Filter(players, [](const Player* player) { return player->GetAge() <= kOldestYoungPlayer; });

    Winners winners{.bestManager = league.GetManagerOfTheSeason(),
                    .topScorer = Best(players, LeagueGoals),
                    .bestPlayer = Best(players, StarAwards),
                    .bestYoungPlayer = Best(youngsters, StarAwards)};
    // When no youngster has a star award, the highest rated one wins. This comes before the
    // unlocking below, so that such a winner counts as well.
    if (!winners.bestYoungPlayer)
        winners.bestYoungPlayer = Best(youngsters, &Player::GetRoundedOverallRating);

    UnlockIfOurs(winners.bestManager, Achievement::ManagerOfTheYear);
    UnlockIfOurs(winners.bestPlayer, Achievement::PlayerOfTheYear);
    UnlockIfOurs(winners.bestYoungPlayer, Achievement::YoungPlayerOfTheYear);
    return winners;
}

Player* SeasonAwards::GetPlayerOfTheYear()
{
    std::vector<Player*> shortlist = Filter(AllPlayers(), [](const Player* player) {
        const League* league = player->GetClub() ? player->GetClub()->GetCurrentLeague() : nullptr;
        return league && league->_tier == 1 && player->_seasonStats._matchesPlayed > 0 && StarAwards(player) > 0;
    });
    // Sorting by rating first means that the eleventh best player cannot win, however many star
    // awards he has. It also settles ties, as Best keeps the first and so the higher rated.
    SortByDescending(shortlist, &Player::GetRoundedOverallRating);
    shortlist.resize(std::min(Count(shortlist), kWorldShortlist));
    return Best(shortlist, StarAwards);
}
