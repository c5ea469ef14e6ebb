#pragma once

class Player;
class Staff;

/// Money that is settled before somebody moves. Each request is answered by mail. The user must have a club.
namespace Settlements {

/// Asks the board to end a contract at the default severance.
void PayOff(Staff& staff);
void PayOff(Player& player);

/// Offers another club compensation for a member of its staff.
void OfferCompensation(Staff& staff, int amount);

} // namespace Settlements
