/*
 * Picks the purchases on offer today: trips that the diary allows, and help or boosts that the
 * club's present state calls for. The state is read afresh on each call from the user, his club
 * and his message data.
 */
#include "game/career/ClubActivities.h"

#include "base/Lists.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/squad/SquadController.h"

namespace {
constexpr float kDaysOutWorthARehab = 14;
constexpr int kLastDayOfClosingTheSeason = 8;
} // namespace

std::vector<StoreManager::PurchaseID> ClubActivities::OfferedToday()
{
    using enum StoreManager::PurchaseID;
    if (!MyClub())
        return {};

    std::vector<StoreManager::PurchaseID> offered;
    const std::vector<DiaryEvent> possible =
        DiaryManager::GetPotentialEventsForDay(User().diary.thisMonthsDiary, Today(), false);
    for (const auto trip : {LuxuryRetreat, MoraleCamp, FitnessCamp, ManagerAwayTrip}) {
        // In June only ManagerAwayTrip can pass, whatever else the diary allows.
        if (Contains(possible, *StoreManager::GetActivity(trip)) &&
            (Today().Month() != June || trip == ManagerAwayTrip))
            offered.push_back(trip);
    }
    // An average of exactly 14 days is not enough.
    if (MyClub()->Squad().GetAverageDaysUntilInjuriesRecovered() > kDaysOutWorthARehab)
        offered.push_back(SquadRehabilitation);
    if (UserMsgData().clubRepBoostDaysRemaining == 0)
        offered.push_back(ClubRepBoost);
    if (UserMsgData().ticketDemandBoostDaysRemaining == 0)
        offered.push_back(TicketSalesBoost);
    return offered;
}

bool ClubActivities::CanSeekInvestment()
{
    // Closed for the whole of May and on into June up to the 8th.
    return Today().Month() != May && !Today().IsBetween(June, 1, kLastDayOfClosingTheSeason);
}
