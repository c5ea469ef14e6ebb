/*
 * Gives the talks tests a common start: two clubs with plain rosters, set budgets, a fixed date in
 * July 2022 and fresh agents, plus short helpers to empty a post and to read the current warning
 * or the kinds of queued messages.
 */
#pragma once

#include "../SquadTest.h"
#include "base/Lists.h"
#include "game/career/ZEFUser.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/messages/WarningPopUpList.h"
#include "game/squad/market/StaffTransferMarket.h"
#include "game/squad/market/TransferMarket.h"
#include "game/squad/staff/StaffController.h"

/// Two clubs of identical players, ours with money to spare.
class TalksTest : public SquadTest {
protected:
    TalksTest()
    {
        PlainRoster(ours);
        PlainRoster(rival);
        ours.Finances()._wageBudget = rival.Finances()._wageBudget = 2'600'000;
        ours.Finances()._netWageChanges = 500'000'000;
        SetTransferBudget(50'000'000);
        DateManager::SetDate(Date(2022, 7, 10));
        Utils::ResetAllAgentsConfidenceInYou();
        presenter.screens = {Screen::Warning};
    }

    // Shifts the budget by the difference, so that what remains comes out as asked: with 20
    // million left and 50 wanted, 30 are added.
    void SetTransferBudget(int remaining)
    {
        FinanceController& finances = ours.Finances();
        finances._transferBudget += remaining - finances.GetRemainingTransferBudget(true);
    }

    static std::string Warning() { return WarningPopUpList::Current() ? WarningPopUpList::Current()->messageText : ""; }
    static Staff& Holder(Club& club, StaffType role) { return *club.GetStaffMember(role); }
    // Also drops what the firing queued, so that a test counts only its own messages.
    void Vacate(StaffType role)
    {
        ours.Staffing().Fire(ours.GetPermanentStaffMember(role), false, false, false);
        ForgetMessages();
    }

    static std::vector<MessageType> Queued()
    {
        std::vector<MessageType> kinds;
        for (const auto& entry : TickerTapeList::Messages())
            kinds.push_back(entry->panelType);
        return kinds;
    }
};
