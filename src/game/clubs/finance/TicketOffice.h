#pragma once

#include "game/clubs/finance/GatePrice.h"

class Club;

/// Seats, demand and the user's ticket price. One price level serves match tickets and season tickets alike.
namespace TicketOffice {

/// The fans who would buy a ticket on the day.
int GetMatchdayDemand(const Club& club);
/// Negative when fans are turned away. Seats closed for building work count as open.
int GetSpareSeats(const Club& club);

/// From December to May. The price for the first half of the season is set with the season tickets.
bool CanChangeMatchdayPrice();
/// The next level up or down, as far as there is one.
GatePriceEnum Step(GatePriceEnum level, int direction);
/// The fans put up with a rise of one step at a time.
bool WouldAngerFans(GatePriceEnum level);
void SetTicketPrice(GatePriceEnum level);

} // namespace TicketOffice
