/*
 * Judges whether a player would learn another position, prices the course by his age and sells it
 * to the user for coins. `Buy` does not ask `IsWilling`, so a caller that cares must ask first.
 */
#include "game/squad/dealings/Retraining.h"

#include "base/Rounding.h"
#include "game/Presenter.h"
#include "game/career/ZEFUser.h"
#include "game/core/Player.h"
#include "game/rewards/StoreManager.h"

namespace {

constexpr float kLeastMorale = 40;

float GetRetrainingModifier(const Player& player)
{
    // Each year of age adds a tenth: 0.5 at 20, 1.1 at 26, 1.5 at 30. Below 15 it turns negative,
    // so the cost is held at zero or more.
    return static_cast<float>(26 - player.GetAge()) * -0.1f + 1.1f;
}

} // namespace

bool Retraining::IsWilling(const Player& player)
{
    return player.GetRemainingContractDays() >= player.GetDaysToContractDeadline() && !player.GetWontRenewContract() &&
           player._morale >= kLeastMorale && !player.IsInjured();
}

int Retraining::GetRetrainingCost(const Player& player, int option)
{
    using enum StoreManager::PurchaseID;
    const int base = StoreManager::GetBasePrice(option == 0 ? RetrainPlayerFirstPos : RetrainPlayerSecondPos);
    return std::max(ToInt(GetRetrainingModifier(player) * static_cast<float>(base)), 0);
}

bool Retraining::Buy(Player& player, int option)
{
    const PlayingPosition position = player.GetPotentialPositions().at(option).position;
    // The spending stands last in the chain, so that the other refusals cost nothing.
    if (position == PlayingPosition::Count || User().IsPlayerRetraining(player._pID) ||
        !User().SpendCoins(GetRetrainingCost(player, option)))
        return false;
    User().AddRetrainingTimer(player._pID, kDays, position);
    Presenter::Current().DoNotifiedSave();
    retrainTriggered();
    return true;
}
