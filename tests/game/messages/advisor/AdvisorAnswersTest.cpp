/*
 * Puts messages from the board, the bank, staff and players to the user, answers them, and checks
 * the effect on money, contracts, morale and jobs. Hear shows one message on a cleared tape; a
 * test then answers by index through OnAccept, by caption through Choose, or with OnDecline, and
 * Said tells which message came next. Answers can chain, so many tests walk several messages
 * before the effect appears. Expected sums build on a user who starts with 1'000'000 coins and
 * 1'000 director's points.
 */
#include "game/calendar/DateManager.h"
#include "game/calendar/FixtureManager.h"
#include "game/competitions/domestic/League.h"
#include "game/core/Fixture.h"
#include "game/messages/PaidApproach.h"
#include "game/messages/news/Newspaper.h"
#include "game/rewards/StoreManager.h"
#include "support/ConversationTest.h"
#include "text/ScriptLocalization.h"

using enum MessageType;

class AdvisorAnswers : public ConversationTest {
protected:
    /// Starts a conversation afresh.
    void Hear(const MessageSpeaker& speaker, MessageType type, MessageOptions options = {})
    {
        // The open panel goes first and then the queue, so the new message is shown at once
        // instead of waiting its turn. A failed ASSERT in here leaves only this helper, and the
        // test itself goes on.
        dialogue.DismissThisPanel();
        TickerTapeList::ClearAllMessages();
        TickerTapeList::NewMessage(speaker, type, options);
        ASSERT_EQ(Said(), type);
    }

    void Choose(Term caption)
    {
        const auto& buttons = dialogue.GetButtons();
        const AnswerButton* button = FindRow(buttons, &AnswerButton::term, caption);
        ASSERT_TRUE(button) << caption.key;
        // The index is the button's distance from the first one, so a test can name an answer
        // without knowing its order on the panel.
        dialogue.OnAccept(static_cast<int>(button - buttons.data()));
    }
};

TEST_F(AdvisorAnswers, AnAnswerThatCannotBePaidChangesNothingAndNeverTrapsTheUser)
{
    const int balance = club.Finances()._balance;
    // One coin short of the 500 asked for in param1. The 80'000 in param2 is what the club would
    // receive.
    User()._coins = 499;
    Hear(club, CashInjConfirm, {.param1 = 500, .param2 = 80'000});
    EXPECT_FALSE(dialogue.CanQuit());

    dialogue.OnAccept(0);
    EXPECT_EQ(Said(), CashInjConfirm);
    EXPECT_EQ(User()._coins, 499);
    EXPECT_EQ(club.Finances()._balance, balance);
    // The failed payment leaves the same message up but unlocks quitting, which was barred before,
    // so a user without the coins can get out.
    EXPECT_TRUE(dialogue.CanQuit());

    User()._coins = 500;
    dialogue.OnAccept(0);
    EXPECT_EQ(User()._coins, 0);
    // Balance and pending money are added together, so the check holds whichever of the two the
    // injection is booked under.
    EXPECT_EQ(club.Finances()._balance + club.Finances().GetCurrentWeekPending(), balance + 80'000);
}

TEST_F(AdvisorAnswers, BankLoanCostsItsFeeAndIsRepaidOverItsTerm)
{
    const LoanDetails loan = Bank::GetLongLoanDetails(club);
    Hear(10, BankLoanApplied, {.param1 = 1});
    EXPECT_EQ(dialogue.GetSpeaker().role, ScriptLocalization::BankManager());
    dialogue.OnAccept(0);

    // Only the fee touches the coins; the amount borrowed shows up as outstanding debt.
    EXPECT_EQ(User()._coins, 1'000'000 - loan.fee);
    EXPECT_EQ(User()._bankLoanOutstanding, loan.amount);
    EXPECT_EQ(User()._bankLoanMonthlyPayment, loan.MonthlyRepayment());
    EXPECT_EQ(Bank::GetRunningLoan()->remainingMonths, 18);
}

TEST_F(AdvisorAnswers, BoardFindsMoreMoneyOnlyForASoundClubThatIsNotFarBehindOnWages)
{
    struct Case {
        int health, boardStyle, wageRank;
        MessageType reply;
    };
    club._expectedRank = 3;
    // The last row shares health 3 and style 1 with the second and rank 7 with the third. Dropping
    // to rank 8 or changing to style 5 is each enough to turn its reply into
    // BoardTargetNotHappyBudget2.
    for (const Case& test : {Case{4, 1, 1, BoardTargetNotHappyBudget1}, Case{3, 1, 8, BoardTargetNotHappyBudget2},
                             Case{3, 5, 7, BoardTargetNotHappyBudget2}, Case{3, 1, 7, BoardTargetNotHappyBudget4}}) {
        // Places the club at the wanted rank: wageRank - 1 clubs get 3'000'000, the user's
        // 2'000'000 and the rest 1'000'000. Rank 7 means six richer clubs. The counter falls only
        // for other clubs, so the order of the list does not matter.
        int richer = test.wageRank - 1;
        for (Club* member : club.GetCurrentLeague()->_teams)
            member->Finances()._wageBudget = member == &club ? 2'000'000 : richer-- > 0 ? 3'000'000 : 1'000'000;
        club.Finances()._financialHealth = test.health;
        club._boardStyle = test.boardStyle;

        Hear(club, BoardBudgetsSet);
        dialogue.OnDecline();
        Choose(ScriptLocalization::NotEnoughBudget);
        EXPECT_EQ(Said(), test.reply);
    }

    // Goes on from the reply to the last case, which is still showing. Declining it leads to
    // resignation, and leaving that way does not count as being fired.
    dialogue.OnDecline();
    ASSERT_EQ(Said(), BoardTargetsResign);
    dialogue.OnAccept(0);
    EXPECT_EQ(MyClub(), nullptr);
    EXPECT_FALSE(User().firedFromJob);
    EXPECT_FALSE(dialogue.IsShowingMsg());
}

TEST_F(AdvisorAnswers, AgentWinsOneBetterOfferAndItIsSignedAsTold)
{
    User().currentAgent = 1;
    // Reduces the agent's message to its first value, so the text on the panel is the bare wage
    // and can be compared with the one signed.
    Word("ContractOfferAgentImprove", "{0}");
    const int firstOffer = club.GetNewContractMonthlyWageCalc(8, 1, false);
    Hear(club, ContractNew2YearOffer, {.param1 = 8, .param2 = 1, .param3 = 2});
    dialogue.OnAccept(0);
    ASSERT_EQ(Said(), ContractOfferWithAgent);
    dialogue.OnDecline();
    // Has to be read before accepting, as the panel then moves on to the next message.
    const std::string told = dialogue.GetText();
    dialogue.OnAccept(0);

    EXPECT_EQ(Said(), ContractOfferAcceptance);
    EXPECT_EQ(std::to_string(User().monthlyWage), told);
    EXPECT_GT(User().monthlyWage, firstOffer);
}

TEST_F(AdvisorAnswers, DismissalPaysItsCompensationFirst)
{
    Hear(club, EndSeasonContractDismiss, {.param1 = 4'000});
    dialogue.OnAccept(0);
    ASSERT_EQ(Said(), ContractDismissCompensation);
    // The first answer only brings up the compensation; the job and the money change with the
    // second.
    EXPECT_EQ(MyClub(), &club);
    dialogue.OnAccept(0);

    EXPECT_EQ(MyClub(), nullptr);
    EXPECT_TRUE(User().firedFromJob);
    EXPECT_EQ(User()._coins, 1'004'000);
}

TEST_F(AdvisorAnswers, PlayersAreFinedPaidOffAndTalkedRound)
{
    Player& player = SquadPlayer();
    player._wages = 1'000;
    Hear(club, PlayerBehaviour4, {.param1 = player._pID, .param2 = 5});
    dialogue.OnAccept(0);
    // The fine is twice his wage of 1'000.
    EXPECT_EQ(club.Finances()._lwWageFines, 2'000);
    EXPECT_EQ(Said(), ManagerThanksSupport);

    const int expiry = player.GetContractExpiryYear();
    Hear(player, PostponeRetiring);
    dialogue.OnAccept(0);
    // Staying on earns him a fifth more, 1'000 to 1'200, and one more year of contract.
    EXPECT_EQ(player._wages, 1'200);
    EXPECT_EQ(player.GetContractExpiryYear(), expiry + 1);
    EXPECT_THAT(UserMsgData().playersTalkedOutOfRetirement, testing::ElementsAre(player._pID));

    struct Case {
        SquadStatus status;
        int budget;
        MailType verdict;
    };
    // The agreed case has to come last, since it takes the player out of the club. The check at
    // the top of each pass confirms that the refusals before it left him there.
    for (const Case& test : {Case{SquadStatus::FirstString, 9'000'000, MailType::TerminateContractBoardRefusal1},
                             Case{SquadStatus::Surplus, 0, MailType::TerminateContractBoardRefusal3},
                             Case{SquadStatus::Surplus, 9'000'000, MailType::TerminateContractAgreed}}) {
        EXPECT_EQ(player.GetClub(), &club);
        player._squadStatus = test.status;
        club.Finances()._transferBudget = test.budget;
        Hear(0, TerminateClientContractPlayer, {.param1 = player._pID});
        dialogue.OnAccept(0);
        EXPECT_EQ(MailManager::GetMail().back()->_mailType, test.verdict);
    }
    EXPECT_EQ(player.GetClub(), nullptr);
}

TEST_F(AdvisorAnswers, TalksWithTheManagerOpenInAugustAndMoveHimOnlyOnce)
{
    DateManager::SetDate(Date(2022, 8, 15));
    Hear(Manager(), TalkToManagerIntro);
    // On the 15th there are just two answers; a day later the talk about performance can be
    // chosen.
    EXPECT_EQ(dialogue.GetButtons().size(), 2u);

    DateManager::SetDate(Date(2022, 8, 16));
    club._leagueRank = 1;
    Manager()._morale = 50;
    for (int talk = 0; talk < 2; ++talk) {
        Hear(Manager(), TalkToManagerIntro);
        Choose(ScriptLocalization::TM_Performance);
        Choose(ScriptLocalization::TM_PraisePerformance);
        EXPECT_EQ(Said(), TalkToManagerPraisePerformanceAbove);
        // The second talk gets the same reply but adds nothing: morale goes from 50 to 55 once and
        // stays there.
        EXPECT_EQ(Manager()._morale, 55);
    }
}

TEST_F(AdvisorAnswers, SixGameTargetIsJudgedAgainstRecentForm)
{
    const auto games =
        FixtureManager::GetAllFixturesForClubInCompetition(club._clubID, club.GetCurrentLeague()->_compID);
    // The games are marked as played with no goals entered, so the recent form is six draws, one
    // point a game.
    for (int draw = 0; draw < 6; ++draw)
        games[draw]->_played = true;
    Manager()._morale = 60;

    Hear(Manager(), SixGameTargetSet);
    dialogue.OnAccept(1);
    EXPECT_EQ(Said(), SixGameTargetGood);
    Hear(Manager(), SixGameTargetSet);
    dialogue.OnAccept(2);
    EXPECT_EQ(Said(), SixGameTargetHard);

    // Read after both answers: together they took 15 from a morale of 60 and two of the 1'000
    // director's points.
    EXPECT_EQ(Manager()._morale, 45);
    EXPECT_EQ(UserMsgData().PtsPerGameSetTarget, 2);
    EXPECT_EQ(UserMsgData().SetTargetDifficulty, 3);
    EXPECT_EQ(User()._directorsPoints, 998);
}

TEST_F(AdvisorAnswers, ControllingManagerResignsOverACoachHeCannotBeRidOf)
{
    Staff& manager = Manager();
    Staff& coach = *club.GetStaffMember(StaffType::HeadCoach);
    manager._personality = 4;
    manager.SetRating(80, StaffType::Manager);
    coach.SetRating(40, StaffType::HeadCoach);
    Hear(manager, ManagerStaffNotWanted, {.param1 = coach._staffID});

    // Each refusal takes the quarrel one step further, from demand to threat to resignation. He is
    // still in his post until the last message is accepted.
    for (const MessageType next :
         {ManagerDemandsStaffTermination, ManagerThreatensQuitStaffTermination, ManagerResignsStaffTermination}) {
        dialogue.OnDecline();
        ASSERT_EQ(Said(), next);
    }
    dialogue.OnAccept(0);

    EXPECT_EQ(manager.GetClub(), nullptr);
    EXPECT_TRUE(Newspaper::IsNewspaperHeadlinePending(NewsPaperHeadline::ManagerResigns));
}

TEST_F(AdvisorAnswers, PayingAnAgentLetsTheApproachGoOnAndScreensTakeThePopUpsPlace)
{
    Player& target = *rival.Squad().GetPlayers().front();
    Hear(2, AgentBribe, {.param1 = target._pID});
    dialogue.OnAccept(0);
    // The bribe is paid in director's points, and the payment is remembered for this player, so
    // the bid can go ahead.
    EXPECT_EQ(User()._directorsPoints, 1'000 - StoreManager::GetAgentBribeCost(target));
    EXPECT_TRUE(User().HasPaidToApproachPlayerStaff(target._pID));
    EXPECT_TRUE(PaidApproach::SetupPaidForBid);

    presenter.screens.insert(Screen::OwnStaff);
    Hear(Manager(), ManagerIntroduction);
    // A second message is queued on purpose: the answer opens a screen, and the waiting message
    // must not pop up over it.
    TickerTapeList::NewMessage(Manager(), ManagerThanks);
    dialogue.OnAccept(0);
    EXPECT_FALSE(dialogue.IsShowingMsg());
    EXPECT_EQ(presenter.requests.back().screen, Screen::OwnStaff);
    EXPECT_EQ(presenter.requests.back().staff, &Manager());
}

TEST_F(AdvisorAnswers, EveryRaiseFinanceButtonOpensTheRaiseFinanceScreen)
{
    presenter.screens.insert(Screen::RaiseFinance);
    for (const MessageType type : {BoardFinancespoor, AdvisorOverdraft, AdministrationWarning, ClubAdministration}) {
        // Cleared for each message, so that a request left by the one before cannot satisfy the
        // check.
        presenter.requests.clear();
        Hear(club, type,
             {.backBtnText = ScriptLocalization::ButtonOkay(), .advanceBtnText = ScriptLocalization::Raise_Finance()});
        dialogue.OnAccept(0);
        // Has to stop the test here, because back() on an empty list is undefined.
        ASSERT_FALSE(presenter.requests.empty()) << static_cast<int>(type);
        EXPECT_EQ(presenter.requests.back().screen, Screen::RaiseFinance) << static_cast<int>(type);
    }
}

TEST_F(AdvisorAnswers, AMessageThatWaitedAcrossAChangeOfLanguageOffersItsAnswersInTheNewOne)
{
    dialogue.DismissThisPanel();
    TickerTapeList::ClearAllMessages();
    TickerTapeList::NewMessage(club, DatapackMessage,
                               {.backBtnText = ScriptLocalization::ButtonOkay(),
                                .advanceBtnText = ScriptLocalization::ShowDatapacks(),
                                .delay = 1});
    // The language changes while the message is held back by its delay of one day, so its captions
    // were handed over in English and are shown in German.
    Localization::SetLanguage("de-DE");
    TickerTapeList::AdvanceDay();
    TickerTapeList::ShowNextMessage();
    const std::string back = dialogue.GetBackCaption();
    const std::string answer = dialogue.GetButtons().at(0).caption;
    // The expected words are fetched while German is still set. English is restored before the
    // first check, so a failure cannot leave later tests in the wrong language.
    const std::string okay = ScriptLocalization::ButtonOkay(), show = ScriptLocalization::ShowDatapacks();
    Localization::SetLanguage("en-GB");
    ASSERT_EQ(Said(), DatapackMessage);
    EXPECT_EQ(back, okay);
    EXPECT_EQ(answer, show);
}
