/*
 * Keeps the list of recent staff moves: newsworthy ones are added while a game controller exists,
 * and the daily update drops them once they are too old.
 */
#include "game/calendar/GameController.h"
#include "game/core/World.h"
#include "game/squad/market/MarketRules.h"
#include "game/squad/market/StaffTransferMarket.h"

namespace {
// A move of day 10 stays through day 13 and goes in the update of day 14.
constexpr int kDaysInTheNews = 3;
}

void StaffTransferMarket::AddToGlobalTransferHistory(Staff& staff, Date date, Club* from, Club* to, int term)
{
    if (GameController::Exists() && MarketRules::IsNewsworthy(from, to))
        globalStaffTransferHistory.emplace_back().AddTransfer(staff, date, from, to, term);
}

void StaffTransferMarket::UpdateGlobalStaffTransferHistory()
{
    std::erase_if(globalStaffTransferHistory,
                  [](const StaffTransferHistory& move) { return Today() - move.timeStamp > kDaysInTheNews; });
}

void StaffTransferMarket::DailyUpdate()
{
    UpdatePlayerBids();
    UpdateGlobalStaffTransferHistory();
}
