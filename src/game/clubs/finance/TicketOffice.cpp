/*
 * Works out matchday demand and spare seats from the fan base, and changes the user's ticket price
 * with its effect on the fans.
 */
#include "game/clubs/finance/TicketOffice.h"

#include "base/Enums.h"
#include "game/calendar/Months.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/messages/news/Newspaper.h"
#include "game/squad/morale/MoraleManager.h"

namespace {
constexpr int kPriceInterval = 10;
constexpr float kConfidenceLostToASteepRise = 20;
} // namespace

int TicketOffice::GetMatchdayDemand(const Club& club)
{
    return ToInt(club._fanbase * club.FanDesire()) - club.Finances()._seasonTicketSales;
}

int TicketOffice::GetSpareSeats(const Club& club)
{
    // The season tickets cancel out, leaving capacity less total demand: 30,000 seats and 28,000
    // fans, 12,000 of them holders, leave 2,000 spare.
    return club.GetCapacity(false) - GetMatchdayDemand(club) - club.Finances()._seasonTicketSales;
}

bool TicketOffice::CanChangeMatchdayPrice()
{
    return Today().Month() == December || Today().Month() < June;
}

GatePriceEnum TicketOffice::Step(GatePriceEnum level, int direction)
{
    // Levels lie ten apart, so one step up from 100 is 110.
    const auto next = static_cast<GatePriceEnum>(Index(level) + direction * kPriceInterval);
    return std::clamp(next, GatePriceEnum::DecreaseMin, GatePriceEnum::IncreaseMax);
}

bool TicketOffice::WouldAngerFans(GatePriceEnum level)
{
    return level > Step(User().GatePrice(), 1);
}

void TicketOffice::SetTicketPrice(GatePriceEnum level)
{
    // Has to be judged before the new level is stored, because it is measured against the current
    // one.
    const bool steep = WouldAngerFans(level);
    User().gatePrice = level;
    if (!steep)
        return;
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::TicketPricesChange);
    MoraleManager::UpdateFansConfidenceInYou(-kConfidenceLostToASteepRise);
}
