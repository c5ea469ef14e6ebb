/*
 * Checks the mailbox over time and through a save: when mail arrives and expires, when it halts
 * the calendar, what follows when requests are ignored, and how mail and its subjects are written
 * and read back. NextDay moves the date and the mailbox on together, Kinds turns a list of mail
 * into its types for comparison, and Reload replaces the mailbox in memory with the contents of a
 * given file. MailManager is shared static state, so IDs and mail carry on from step to step
 * within a test.
 */
#include "game/calendar/DateManager.h"
#include "game/core/DataManager.h"
#include "support/ConversationTest.h"

using enum MailType;
using testing::ElementsAre;
using testing::HasSubstr;

class Inbox : public ConversationTest {
protected:
    static void NextDay()
    {
        DateManager::SetDate(Today().AddDays(1));
        MailManager::AdvanceDate(1);
    }

    // The default argument is evaluated at each call, so Kinds() shows the inbox as it is at that
    // moment.
    static std::vector<MailType> Kinds(const MailManager::Mails& mails = MailManager::GetMail())
    {
        std::vector<MailType> kinds;
        for (const auto& mail : mails)
            kinds.push_back(mail->_mailType);
        return kinds;
    }

    static void Reload(const std::string& file)
    {
        DataManager::Instance().WriteDataFile("Mailbox.txt", file);
        // Empties the mailbox in memory first, so that what the tests find afterwards can only
        // have come from the file.
        MailManager::HardReset();
        MailManager::Load();
    }
};

TEST_F(Inbox, MailArrivesOnItsDayAndExpiresAfterItsDaysInTheInbox)
{
    // An expiry of 0 means that the mail does not expire: this one outlasts both others.
    MailManager::AddMail(WeeklyFinance, "", {.expiry = 0});
    MailManager::AddMail(AnnualTaxPaid, "", {.expiry = 1, .delay = 3});
    MailManager::AddMail(AnnualTaxRebate, "", {.expiry = 2, .delay = 3, .answer = MailAnswer::Due});
    // A delay of 3 from Tuesday, June 7 gives the Friday. Pending mail has its ID already, so
    // three mails make 4 the next one, and it counts as unread mail.
    EXPECT_EQ(MailManager::GetPendingMail().front()->_sendDate, "Friday, June 10, 2022");
    EXPECT_EQ(MailManager::GetNewMailID(), 4u);
    EXPECT_TRUE(MailManager::DoesUnreadMailExist(AnnualTaxPaid));

    NextDay();
    NextDay();
    // The rebate waits for an answer, but it holds nothing up before it is delivered.
    EXPECT_FALSE(MailManager::GetMailWaitingForUser());
    NextDay();
    // Of two mails due on one day the later written is delivered first. Newest-first sorts by day
    // and keeps that order within the day.
    EXPECT_THAT(Kinds(), ElementsAre(WeeklyFinance, AnnualTaxRebate, AnnualTaxPaid));
    EXPECT_THAT(Kinds(MailManager::GetNewestFirst()), ElementsAre(AnnualTaxRebate, AnnualTaxPaid, WeeklyFinance));
    EXPECT_TRUE(MailManager::GetMailWaitingForUser());
    NextDay();
    // Both arrived on June 10: an expiry of 1 ends on the 11th and one of 2 on the 12th, even
    // though the second still waits for an answer.
    EXPECT_THAT(Kinds(), ElementsAre(WeeklyFinance, AnnualTaxRebate));
    NextDay();
    EXPECT_THAT(Kinds(), ElementsAre(WeeklyFinance));
}

TEST_F(Inbox, CountdownToAnAnswerHaltsTheCalendarOnItsDay)
{
    // A positive answer value counts days: 2 on June 7 becomes 1 on the 8th and falls due on the
    // 9th, where the calendar stops by itself.
    MailManager::AddMail(SponsorRenewal, "", {.answer = 2});
    NextDay();
    EXPECT_FALSE(MailManager::GetMailWaitingForUser());
    GameController::Instance().Advance();
    RunUntil([] { return !GameController::Instance().IsAdvancing(); });
    EXPECT_EQ(Today(), Date(2022, 6, 9));
    EXPECT_EQ(MailManager::GetMail(SponsorRenewal)->_requiresAction, MailAnswer::Due);
}

TEST_F(Inbox, IgnoredRequestsAreNoticed)
{
    presenter.screens.clear();
    Player& target = *rival.Squad().GetPlayers().front();
    for (int request = 0; request < 400; ++request)
        MailManager::AddMail(ManagerSigningReq1stString, "", {.player = &target});
    MailManager::ClearMailForPlayer(ManagerSigningReq1stString, target);
    // 400 × 0.59 = 236. One standard deviation is about 10, so the margin of 30 leaves room for
    // chance.
    EXPECT_NEAR(TickerTapeList::GetAvailableEntries(), 236, 30); // 59 in 100.
    EXPECT_EQ(TickerTapeList::Messages().front()->panelType, MessageType::ManagerUnhappyNoSigning);

    Player& veteran = SquadPlayer();
    for (const auto& [months, replies] : {std::pair(50, 0u), std::pair(49, 1u)}) {
        // 50 gives 1,510 days and 49 gives 1,480. The reply comes for the shorter contract alone.
        veteran._contractEndDate = Today().AddDays(months * 30 + 10);
        MailManager::AddMail(PlayerWantsToEndCareerWithClub, "", {.player = &veteran});
        // Kept now, because the request itself is removed by the next call.
        const std::uint32_t request = MailManager::GetMail().back()->_mailID;
        MailManager::ClearMailOfType(PlayerWantsToEndCareerWithClub);
        ASSERT_EQ(MailManager::GetMail().size(), replies);
        if (replies) {
            EXPECT_EQ(MailManager::GetMail().back()->_mailID, request + 1) << "The reply is written before he goes";
        }
    }
}

TEST_F(Inbox, FileKeepsDeliveredAndPendingMailApart)
{
    MailManager::AddMail(CupDraw, "Board", {.delay = 1, .club = &rival, .value2 = 7, .fixedString = "E_1C"});
    MailManager::AddMail(PlayerSuspended, "Coach", {.expiry = 7, .answer = MailAnswer::Due});
    DataManager::Instance().SaveGame();
    const std::string file = DataManager::Instance().ReadTextFile("Mailbox.txt");
    // The cup draw has ID 1 but is pending, so the delivered list opens with ID 2. Missing
    // subjects are written as -1. The object ends without its kind or its waiting state, yet both
    // must be right after the reload.
    EXPECT_THAT(file, HasSubstr(R"([{"$type":"Mail","_mailID":2,"_sender":"Coach","_sendDate":"Tuesday, June 7, 2022",)"
                                R"("_mailExpiry":7,"_appearDate":"2022-06-07T00:00:00","_playerID":-1,"_staffID":-1,)"
                                R"("_clubID":-1})"));

    Reload(file);
    ASSERT_THAT(Kinds(), ElementsAre(PlayerSuspended));
    EXPECT_EQ(MailManager::GetMail().front()->_requiresAction, MailAnswer::Due);
    ASSERT_THAT(Kinds(MailManager::GetPendingMail()), ElementsAre(CupDraw));
    EXPECT_EQ(MailManager::GetPendingMail().front()->GetClub(), &rival);
    EXPECT_EQ(MailManager::GetPendingMail().front()->_fixedString1, "E_1C");

    // Half a file must raise an error instead of passing for a shorter mailbox.
    EXPECT_THROW(Reload(file.substr(0, file.size() / 2)), ReadError);
}

TEST_F(Inbox, CaretakersAreSavedByTheirPost)
{
    club.Staffing().Fire(&Manager(), false, false, false);
    Staff* secondAssistant = &club.Staffing().CreateCaretaker(StaffType::AssistantManager2);
    MailManager::ClearMail(true);
    MailManager::AddMail(StaffOfferNo, "", {.staff = &Manager()});
    MailManager::AddMail(StaffOfferNo, "", {.staff = secondAssistant});
    // A caretaker is saved under a negative number made of his club and post: club 25 would give
    // -1250 for the manager and -1251 for the second assistant.
    EXPECT_EQ(MailManager::GetMail()[0]->_staffID, -(1000 + 10 * club._clubID));
    EXPECT_EQ(MailManager::GetMail()[1]->_staffID, -(1000 + 10 * club._clubID + 1));
    DataManager::Instance().SaveGame();

    // The post is filled after the save, so on loading the old number leads to whoever holds the
    // post now, and the mail takes over his real ID. The manager's post still has its caretaker.
    Staff& successor = *FirstWhere(AllStaff(), &Staff::IsFreeAgent);
    club.Staffing().Hire(successor, 500, 0, 1, -1, StaffType::AssistantManager2);
    Reload(DataManager::Instance().ReadTextFile("Mailbox.txt"));
    EXPECT_EQ(MailManager::GetMail()[0]->GetStaff(), &Manager());
    EXPECT_EQ(MailManager::GetMail()[1]->GetStaff(), &successor);
    EXPECT_EQ(MailManager::GetMail()[1]->_staffID, successor._staffID);

    // (41000 - 1000) / 10 = 4000, a club that does not exist. The mail loads without a staff
    // member, the failure is logged and the mailbox can still be saved.
    Reload(R"({"$values":[{"_staffID":-41000,"_appearDate":"2022-06-07T00:00:00"}]})");
    EXPECT_EQ(MailManager::GetMail()[0]->GetStaff(), nullptr);
    EXPECT_NO_THROW(MailManager::Save());
    EXPECT_THAT(logged, testing::Contains("Caretaker ID reversion failed, club with id: 4000 does not exist"));
}
