/*
 * Changes the fitness, sharpness, behaviour or morale of the whole roster at once, borrowed
 * players included. Some boosts go through the player's own adjusting methods, while others write
 * the field directly and hold it to its limit here.
 */
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/squad/PlayerPicks.h"
#include "game/squad/SquadController.h"

namespace {

constexpr float kFull = 100;
constexpr float kMoraleBoost = 20;
constexpr float kFitnessCampFactor = 1.8f;
constexpr float kCoolestWelcome = 45;
constexpr float kWarmestWelcome = 85;

} // namespace

// The injured are left out of every fitness boost: their fitness is the gauge of their recovery.

void SquadController::BoostSquadFitness()
{
    for (Player* player : allPlayers)
        if (!player->IsInjured())
            player->_fitness = kFull;
}

void SquadController::BoostSquadFitnessByAmount(float amount)
{
    for (Player* player : allPlayers)
        if (!player->IsInjured())
            player->ApplyFitnessChange(amount);
}

void SquadController::BoostSquadSharpnessByAmount(float amount)
{
    for (Player* player : allPlayers)
        if (!player->IsInjured())
            player->AdjustMatchSharpness(amount);
}

void SquadController::SendPlayersToFitnessCamp()
{
    // Fitness is multiplied, so the fitter gain more until the cap: 50 becomes 90, while 60 would
    // reach 108 and stops at 100.
    for (Player* player : allPlayers)
        if (!player->IsInjured())
            player->_fitness = std::min(player->_fitness * kFitnessCampFactor, kFull);
}

void SquadController::BoostSquadBehaviourByAmount(float amount)
{
    for (Player* player : allPlayers)
        player->AdjustBehaviourByAmount(amount);
}

void SquadController::BoostSquadMorale()
{
    for (Player* player : allPlayers)
        player->AdjustMorale(kMoraleBoost);
}

void SquadController::MaxSquadMorale()
{
    for (Player* player : allPlayers)
        player->_morale = kFull;
}

void SquadController::BoostSquadMoraleByAmount(float amount)
{
    for (Player* player : allPlayers)
        player->_morale = std::min(player->_morale + amount, kFull);
}

void SquadController::AdjustSquadMoraleForAnyClubMode()
{
    // The gap is added to morale as points. A user rated 80 at a club rated 70 lifts 60 to 70, but
    // 80 only to 85. The clamp works on the old morale too: with no gap at all, 95 drops to 85 and
    // 20 rises to 45.
    const float standing = User().GetRating() - static_cast<float>(parentClub->GetClubRating());
    for (Player* player : allPlayers)
        player->_morale = std::clamp(player->_morale + standing, kCoolestWelcome, kWarmestWelcome);
}
