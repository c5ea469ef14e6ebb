#pragma once

#include "game/rewards/StoreManager.h"

#include <vector>

/// Which of the things that coins can buy for the user's club fit its diary and its state today.
namespace ClubActivities {

/// None without a club.
std::vector<StoreManager::PurchaseID> OfferedToday();
/// No investor comes in while a season is being closed.
bool CanSeekInvestment();

} // namespace ClubActivities
