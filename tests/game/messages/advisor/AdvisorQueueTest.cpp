/*
 * Tests the queue behind the advisor's pop-up: when a message waits, jumps ahead, is dropped or
 * removed, or comes back from a save. The tests send messages through TickerTapeList and read the
 * outcome from Said, from Queued and from the requests the presenter records. The presenter's set
 * of screens decides whether a message can open at once, so two tests empty it first and fill it
 * when their messages are in.
 */
#include "game/calendar/awards/SeasonAwards.h"
#include "game/core/DataManager.h"
#include "game/messages/calls/PhoneCall.h"
#include "game/rewards/RewardsList.h"
#include "support/ConversationTest.h"

using enum MessageType;
using testing::ElementsAre;
using testing::HasSubstr;

class AdvisorQueue : public ConversationTest {
protected:
    // Reads the types in queue order. The message on show is not among them, as the first test
    // sees after BoardWelcome has opened.
    static std::vector<MessageType> Queued()
    {
        std::vector<MessageType> types;
        for (const auto& entry : TickerTapeList::Messages())
            types.push_back(entry->panelType);
        return types;
    }
};

TEST_F(AdvisorQueue, MessagesWaitTheirTurnAndUrgentOnesGoFirst)
{
    // A message with a null speaker must not open: the welcome sent after it is the first thing
    // said.
    TickerTapeList::NewMessage(static_cast<Staff*>(nullptr), Hints);
    TickerTapeList::NewMessage(club, BoardWelcome);
    EXPECT_EQ(Said(), BoardWelcome);

    TickerTapeList::NewMessage(club, SquadRested, {.delay = 2});
    TickerTapeList::NewMessage(club, FirstWin);
    TickerTapeList::NewMessage(Manager(), ManagerThanks, {.delay = kFrontOfQueue});
    TickerTapeList::NewMessage(club, BoardBackMe, {.delay = kFrontOfQueue});
    // Each message sent to the front goes ahead of those already there, so the last one sent
    // leads.
    EXPECT_THAT(Queued(), ElementsAre(BoardBackMe, ManagerThanks, SquadRested, FirstWin));

    presenter.requests.clear();
    dialogue.OnAccept(0);
    EXPECT_EQ(Said(), BoardBackMe);
    EXPECT_TRUE(presenter.requests.empty()) << "The same speaker goes on in the open pop-up";
    dialogue.OnAccept(0);
    EXPECT_EQ(dialogue.GetSpeaker().name, Manager()._name);
    dialogue.OnAccept(0);
    // SquadRested stands before FirstWin but still has two days to wait, so it is passed over. The
    // AdvanceDay calls below bring its delay of 2 down, and it counts as available only after the
    // second.
    EXPECT_EQ(Said(), FirstWin);
    dialogue.OnAccept(0);
    EXPECT_EQ(Said(), std::nullopt);

    TickerTapeList::AdvanceDay();
    EXPECT_EQ(TickerTapeList::GetAvailableEntries(), 0);
    TickerTapeList::AdvanceDay();
    EXPECT_EQ(TickerTapeList::GetAvailableEntries(), 1);
}

TEST_F(AdvisorQueue, PumpShowsOneInterruptionAtATimeInItsOrder)
{
    presenter.screens.clear();
    TickerTapeList::NewMessage(club, BoardWelcome);
    UserMsgData().ShowNewSigningPlayerID = SquadPlayer()._pID;
    PhoneCall::SetPendingPhoneCall(PhoneCallType::SackedByBoard);
    RewardsList::NewReward({});
    SeasonAwards::SetAwardsPending();
    presenter.screens = {Screen::AdvisorDialogue, Screen::NewSigning,  Screen::PhoneCall,
                         Screen::Reward,          Screen::BadgeReward, Screen::SeasonAwards};
    const auto pumped = [&] {
        presenter.requests.clear();
        TickerTapeList::ShowNextMessage();
        EXPECT_LE(presenter.requests.size(), 1u);
        return presenter.requests.empty() ? std::nullopt : std::optional(presenter.requests.front().screen);
    };

    GameController::pauseMessagesWhileNewClubSetUp = true;
    EXPECT_EQ(pumped(), std::nullopt);
    GameController::pauseMessagesWhileNewClubSetUp = false;
    EXPECT_EQ(pumped(), Screen::NewSigning);
    EXPECT_EQ(pumped(), Screen::PhoneCall);
    // The signing made way without help, but a pending phone call holds back everything behind it
    // until it is reset. Rewards and awards do the same below.
    EXPECT_EQ(pumped(), std::nullopt);
    PhoneCall::HardReset();
    EXPECT_THAT(pumped(), testing::AnyOf(Screen::Reward, Screen::BadgeReward));
    EXPECT_EQ(pumped(), std::nullopt);
    RewardsList::HardReset();
    EXPECT_EQ(pumped(), Screen::SeasonAwards);
    EXPECT_EQ(pumped(), std::nullopt);
    SeasonAwards::inAwards = false;
    EXPECT_EQ(pumped(), Screen::AdvisorDialogue);
}

TEST_F(AdvisorQueue, StaleAndBrokenMessagesAreDroppedOnlyOnceDue)
{
    presenter.screens.clear();
    TickerTapeList::NewMessage(club, PlayerInjured1, {.param1 = SquadPlayer()._pID}); // He is fit.
    TickerTapeList::NewMessage(club, FirstWin);
    TickerTapeList::NewMessage(club, ManagerRedCard, {.delay = 1, .param1 = 32'000});
    TickerTapeList::NewMessage(club, BoardWelcome);
    presenter.screens = {Screen::AdvisorDialogue};
    Word("FirstWin", "");
    const Connection fault =
        Localization::TermMissing.Connect([](std::string_view) { throw std::runtime_error("no words"); });

    // One call works through the queue: the injury of a fit player and the text that throws are
    // dropped, and BoardWelcome opens. ManagerRedCard is not due for a day, so it stays whatever
    // its param1 holds.
    TickerTapeList::ShowNextMessage();

    EXPECT_EQ(Said(), BoardWelcome);
    EXPECT_THAT(Queued(), ElementsAre(ManagerRedCard));
    EXPECT_THAT(logged, testing::Contains("FirstWin failed with exception no words"));
}

TEST_F(AdvisorQueue, RemovalMatchesAnyValueForMinusOne)
{
    TickerTapeList::NewMessage(club, DPAward, {.delay = 1, .param1 = 1, .param2 = 5});
    TickerTapeList::NewMessage(club, DPAward, {.delay = 1, .param1 = 2, .param2 = 6});
    TickerTapeList::NewMessage(club, DailyBonus, {.delay = 1, .param1 = 3, .param2 = 5});
    TickerTapeList::NewMessage(Manager(), TalkToManagerIntro, {.delay = 1});

    // With -1 for param1, only param2 and the type decide: (1, 5) goes, (2, 6) stays, and
    // DailyBonus stays despite its 5.
    TickerTapeList::RemoveEntriesOfType(DPAward, -1, 5);
    // Sent again without a delay, the introduction must leave neither copy waiting.
    TickerTapeList::NewMessage(Manager(), TalkToManagerIntro);

    EXPECT_THAT(Queued(), ElementsAre(DPAward, DailyBonus));
    EXPECT_EQ(TickerTapeList::Messages().front()->param1, 2);
}

TEST_F(AdvisorQueue, FileLeavesOutZeroesAndFindsSpeakersAgain)
{
    TickerTapeList::NewMessage(0, AgentOffer, {.backBtnText = "No", .advanceBtnText = "Yes", .delay = 3, .param1 = 0});
    TickerTapeList::NewMessage(Manager(), ManagerThanks, {.delay = 1, .showInstQuit = true});
    DataManager::Instance().SaveGame();
    // The agent and param1 are 0 and absent from the text, while -1 is written out. An absent
    // number must therefore load as 0 and not as -1.
    EXPECT_THAT(DataManager::Instance().ReadTextFile("TickerMessage.txt"),
                HasSubstr(R"("staffID":-1,"playerID":-1,"clubID":-1,"panelType":195,"backBtnText":"No",)"
                          R"("advanceBtnText":"Yes","delay":3,"param2":-1,"param3":-1})"));

    TickerTapeList::HardReset();
    TickerTapeList::Load();

    ASSERT_THAT(Queued(), ElementsAre(AgentOffer, ManagerThanks));
    EXPECT_EQ(TickerTapeList::Messages()[0]->agent, 0);
    EXPECT_EQ(TickerTapeList::Messages()[0]->param1, 0);
    // Compared by address: loading has to find the living Staff object again.
    EXPECT_EQ(TickerTapeList::Messages()[1]->GetMsgStaff(), &Manager());
    EXPECT_TRUE(TickerTapeList::Messages()[1]->showInstQuit);
}
