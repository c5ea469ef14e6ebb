/*
 * Sells the user an injured player's earlier return, by persuasion or by a clinic stay according
 * to the days he has left, and has the club's physiotherapist report it.
 */
#include "game/squad/dealings/Rehab.h"

#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/messages/MessageSubjects.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/rewards/StoreManager.h"

namespace {

constexpr int kDaysThatNeedAClinic = 3;
constexpr int kDaysAtClinic = 2;

} // namespace

bool Rehab::NeedsOnlyPersuading(const Player& player)
{
    return player.GetEstimatedDaysLeftUntilRecovery() < kDaysThatNeedAClinic;
}

bool Rehab::Buy(Player& player)
{
    // Settled before paying, because the purchase is followed by a second look: this answer picks
    // the product, the later one whether a clinic stay is still to be announced. Two days left
    // means persuasion, three the clinic.
    const bool persuading = NeedsOnlyPersuading(player);
    if (!(persuading ? StoreManager::PurchasePersuadePlayerToBeFit(player) : StoreManager::PurchasePlayerRehab(player)))
        return false;
    Staff* physio = HolderOf(MyClub(), StaffType::Physiotherapist);
    if (persuading)
        TickerTapeList::NewMessage(physio, MessageType::PhysioPlayerReturn, {.param1 = player._pID});
    else if (!NeedsOnlyPersuading(player))
        TickerTapeList::NewMessage(physio, MessageType::PlayerReturnsRehab,
                                   {.delay = kDaysAtClinic, .param1 = player._pID});
    return true;
}
