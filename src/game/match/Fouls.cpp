#include "base/Lists.h"
#include "base/Random.h"
#include "game/core/Player.h"
#include "game/match/FormationManager.h"
#include "game/match/MatchEngine.h"
#include "game/match/MatchSquad.h"

#include <algorithm>

namespace {

constexpr int kFirstPenaltyRow = 23;
/// Referees keep their cards away from a side that is down to this many.
constexpr int kFewestPlayers = 8;
/// Of this many fouls one is a straight red, and so many are a card of either colour.
constexpr int kFoulsPerRed = 240;
constexpr int kCardedFouls = 30;
// Bans count the match in which they are earned.
constexpr int kSecondYellowBan = 2;
constexpr int kShortestRedBan = 3;

} // namespace

void MatchEngine::Foul(Player& victim, Player& fouler)
{
    ++foulsInHalf;
    ++Defence().stats._foulsMade;
    ++fouler._lastMatchStats._fouls;
    penaltyGiven = ballLoc.y >= kFirstPenaltyRow;
    freekickGiven = !penaltyGiven;
    const Card card = Book(fouler);
    FoulEvent(penaltyGiven, card, fouler, victim);
}

MatchEngine::Card MatchEngine::Book(Player& fouler)
{
    if (Defence().PlayersOnPitch() <= kFewestPlayers)
        return Card::None;
    const int draw = Random::Range(0, kFoulsPerRed);
    if (draw >= kCardedFouls)
        return Card::None;
    if (draw == 0) {
        SendOff(fouler, kShortestRedBan + Random::Range(0, 2));
        return Card::StraightRed;
    }
    if (fouler._lastMatchStats._yellowCards > 0) {
        fouler._lastMatchStats._yellowCards = 0;
        SendOff(fouler, kSecondYellowBan);
        return Card::SecondYellow;
    }
    ++Defence().stats._yellowCards;
    ++fouler._lastMatchStats._yellowCards;
    return Card::Yellow;
}

void MatchEngine::SendOff(Player& player, int ban)
{
    ++Defence().stats._redCards;
    ++player._lastMatchStats._redCards;
    std::ranges::replace(Defence().activePlayers, &player, nullptr);
    UpdateActiveSquad();
    ReadSides();
    Ban(player, ban);
    player.AdjustMatchRating(Player::MatchRatingEvent::RedCard);
}

// A sending-off in a friendly or an under-23 match costs one match, which only a competitive match serves: the user
// is told of it as of any other ban.
void MatchEngine::Ban(Player& player, int matches) const
{
    player.SuspendPlayer(IsCompetitive() ? matches : 1, true, 0, IsCompetitive());
}

void MatchEngine::UpdateActiveSquad()
{
    for (MatchSquad* squad : teams)
        if (squad->PlayersOnPitch() < MatchSquad::kSlots)
            squad->CloseRanks();
}
