/*
 * Acknowledges a fitness camp once as chairman and once as manager: the ticker tape reports the
 * squad's recovery both times, but carries the manager's thanks only when the user is the
 * chairman.
 */
#include "game/rewards/Boosts.h"

#include "game/messages/advisor/TickerTapeList.h"
#include "support/WorldTest.h"

namespace {

using Boost = WorldTest;

TEST_F(Boost, ManagerThanksTheUserForACampUnlessHeIsTheUser)
{
    TakeJob(UserRole::Chairman);
    for (const UserRole role : {UserRole::Chairman, UserRole::Manager}) {
        User().userRole = role;
        TickerTapeList::ClearAllMessages();
        Boosts::Acknowledge(StoreManager::PurchaseID::FitnessCamp);
        EXPECT_TRUE(TickerTapeList::IsTickerTapePending(MessageType::SquadRecovery));
        EXPECT_EQ(TickerTapeList::IsTickerTapePending(MessageType::ManagerThanksSupport), role == UserRole::Chairman);
    }
}

} // namespace
