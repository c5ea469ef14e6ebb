/*
 * Builds the player lists by filtering everybody, one club or one division, and then sorting the
 * result. The lists hold plain pointers to the players and are made anew on each call, so they
 * don't follow later changes. Where two keys decide the order, the weaker one is sorted first and
 * the later sort must leave equals alone.
 */
#include "game/squad/PlayerLists.h"

#include "base/Enums.h"
#include "base/Lists.h"
#include "game/clubs/Club.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"

namespace {

constexpr size_t kLeaders = 20;

float ScoreIn(PlayerLists::StatType stat, const PlayerSeasonStats& season)
{
    using enum PlayerLists::StatType;
    switch (stat) {
    case Played: return season._matchesPlayed;
    case Assists: return season._assists;
    case Shots: return season._shots;
    case Goals: return season._leagueGoals;
    case GoalsPerGame:
        // Six goals in eight matches score 0.75. The -1 keeps those who haven't played below those
        // who have played without scoring, and avoids dividing by zero.
        return season._matchesPlayed > 0 ? static_cast<float>(season._leagueGoals) / season._matchesPlayed : -1;
    case StarPlayer: return season._starPlayer;
    }
    return 0;
}

} // namespace

std::vector<Player*> PlayerLists::NationalSquad(Country nation)
{
    std::vector<Player*> squad = PlayersWhere(AllPlayers(), [&](const Player& player) {
        return player._onInternationalDuty && player._countryID == nation &&
               player._squadStatus != SquadStatus::Prospects;
    });
    SortBy(squad, &Player::_position);
    return squad;
}

std::vector<Player*> PlayerLists::InRole(const Club& club, PlayerRole role)
{
    std::vector<Player*> line =
        PlayersWhere(club.Squad().GetPlayers(), [&](const Player& p) { return p.GetRole() == role; });
    SortBestFirst(line, &Player::_overall);
    // This pass groups by position name; within a position, the order by rating from the pass
    // above remains.
    SortBy(line, [](const Player* player) { return EnumName<PlayingPosition::Count>(player->_position); });
    return line;
}

std::vector<Player*> PlayerLists::LeagueLeaders(Country country, int tier, StatType stat)
{
    std::vector<Player*> players;
    for (const Club* club : AllClubs()) {
        if (club->GetCountry() == country && club->GetTier(false) == tier)
            Append(players, club->Squad().GetPlayers());
    }
    // Level on league goals, the one with more goals in all goes first.
    if (stat == StatType::Goals)
        SortBestFirst(players, [](const Player& player) { return player._seasonStats.Goals(); });
    SortBestFirst(players, [&](const Player& player) { return ScoreIn(stat, player._seasonStats); });
    // The min matters for a small division: resizing 12 players to 20 would add eight null
    // pointers.
    players.resize(std::min(players.size(), kLeaders));
    return players;
}
