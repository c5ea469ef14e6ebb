/*
 * Checks that warnings queue in WarningPopUpList until a presenter with a warning screen is
 * installed, then show one at a time, each dismissal bringing up the next. It also covers paying
 * to bypass a warning about a member of staff.
 */
#include "game/clubs/Club.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/WarningPopUpList.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "support/WorldTest.h"

namespace {

class WarningsTest : public GameTest {
protected:
    // Counts as showing for as long as the list has a current warning. It takes effect only on
    // Install, so a test can start with no screen at all.
    struct WarningScreen : Presenter {
        bool Has(Screen screen) const override { return screen == Screen::Warning; }
        bool IsShowing(Screen screen) const override { return Has(screen) && WarningPopUpList::Current(); }
    } screen;

    static std::string Showing() { return WarningPopUpList::Current() ? WarningPopUpList::Current()->titleText : ""; }
};

TEST_F(WarningsTest, WarningsWaitForAScreenAndShowInTurn)
{
    WarningPopUpList::NewWarning({.titleText = "first"});
    EXPECT_EQ(Showing(), "");

    screen.Install();
    WarningPopUpList::NewWarning({.titleText = "second"});
    WarningPopUpList::NewWarning({.titleText = "third"});
    // The fourth pass finds the queue empty and dismisses once more, which must do no harm.
    for (const char* title : {"first", "second", "third", ""}) {
        EXPECT_EQ(Showing(), title);
        WarningPopUpList::OnDismiss();
    }
}

TEST_F(WarningsTest, APointOverrulesTheManagerButAnAgentHasToBeAsked)
{
    StartCareer();
    Staff& manager = *TakeJob().GetManager();
    screen.Install();
    manager._attribute1 = manager._attribute2 = manager._attribute3 = manager._attribute4 = manager._attribute5 = 80;
    Staff physio;
    physio._staffID = 31'000;
    physio.InitialiseAsNewStaffMember("P.Hands", 69, Country::Wales, StaffType::Physiotherapist);
    // Exactly the price of one bypass, so the payment leaves nought.
    User()._directorsPoints = 1;

    WarningPopUpList::NewWarning({.staff = &physio});
    EXPECT_EQ(WarningPopUpList::Current()->GetBypassCost(), 1);
    WarningPopUpList::OnWarningBypass();
    EXPECT_EQ(User()._directorsPoints, 0);
    EXPECT_TRUE(User().HasPaidToApproachPlayerStaff(physio._staffID));
    EXPECT_FALSE(TickerTapeList::IsTickerTapePending(MessageType::AgentBribe));

    // One rating point higher, at 70 instead of 69, the bypass no longer settles the matter and
    // the agent's message is queued.
    physio._rating = 70;
    WarningPopUpList::NewWarning({.staff = &physio});
    WarningPopUpList::OnWarningBypass();
    EXPECT_TRUE(TickerTapeList::IsTickerTapePending(MessageType::AgentBribe));
}

} // namespace
