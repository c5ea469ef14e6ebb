#pragma once

#include "game/clubs/finance/FinanceController.h"
#include "game/rewards/StoreManager.h"

/// The club actions that are bought through the purchase pop-up.
namespace Boosts {

/// What the investor of an offer would bring the user's club; nothing for another offer, or without a club.
std::optional<FinanceController::InvestmentIncrease> InvestmentOf(StoreManager::PurchaseID id);

/// After a purchase: lets the club's people say what they think of it.
void Acknowledge(StoreManager::PurchaseID id);

} // namespace Boosts
