#include "base/Lists.h"
#include "game/calendar/DateManager.h"
#include "game/career/UserMessageData.h"
#include "game/clubs/Club.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/core/Staff.h"
#include "game/squad/morale/BoardPatience.h"
#include "game/squad/morale/UserMoraleData.h"
#include "support/WorldTest.h"

#include <algorithm>

namespace {

class NewOwners : public WorldTest {};

// New owners who take money out leave the transfer budget at what is committed. When they then sack the manager and
// appoint his successor, who brings his own people, the bill is theirs: a director who did nothing all season must
// never stand over his budget for it.
TEST_F(NewOwners, WhatTheBoardSpendsOfItsOwnAccordNeverPutsTheDirectorOverHisBudget)
{
    const std::vector<Club*> loyal = Filter(AllClubs(), [](const Club* club) {
        return club->_countryID == Country::England && club->_tier == 4 && club->_boardStyle == 1;
    });
    Club& club = TakeJob(UserRole::Director, loyal[loyal.size() / 2]);
    const Staff* const firstManager = club.GetManager();
    AdvanceTo(Date(2022, 7, 1));

    // As a takeover with a cut leaves the club, with a manager whom the new board has warned twice already.
    club._boardStyle = 4;
    UserMsgData().BoardTakenOver = true;
    UserMorale().boardConfidenceInYou = 55;
    club.Finances().NewBoardInvestmentReduction();
    ASSERT_EQ(club.Finances().GetRemainingTransferBudget(true), 0);
    UserMsgData().ConfidenceInManagerQuestioned = ManagerStanding::kWarnedTwice;
    UserMorale().boardConfidenceInManager = 10;

    int mostDaysOver = 0;
    const Connection watch = DateManager::DateChanged.Connect([&] {
        mostDaysOver = std::max({mostDaysOver, UserMsgData().DaysOverTransferBudget, UserMsgData().DaysOverBudget});
        // However his side does, the board's patience with him does not come back: it sacks him in the end.
        if (club.GetManager() == firstManager)
            UserMorale().boardConfidenceInManager = std::min(UserMorale().boardConfidenceInManager, 10.0f);
    });
    AdvanceTo(Date(2023, 5, 1));
    ASSERT_NE(club.GetManager(), firstManager) << "the board has sacked the manager and appointed another";
    EXPECT_EQ(mostDaysOver, 0);
}

} // namespace
