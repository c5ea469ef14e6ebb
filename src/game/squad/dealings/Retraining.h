#pragma once

#include "base/Event.h"

class Player;

/// Teaching a player one of the two positions of `Player::GetPotentialPositions`: option 0 or 1.
namespace Retraining {

constexpr int kDays = 90;

/// Raised after a retraining has been bought.
inline Event<> retrainTriggered;

/// He is settled at the club, content and fit.
bool IsWilling(const Player& player);
/// In coins. The young learn cheaply.
int GetRetrainingCost(const Player& player, int option);
/// Pays, starts the clock and saves. False, with nothing spent, when he has no such option, is learning one already
/// or the coins are short.
bool Buy(Player& player, int option);

} // namespace Retraining
