/*
 * Runs every advisor message that has a text through its wording and its answers. Fitting brings
 * the club into a state that suits a message type and builds the entry; AnswerEverything shows
 * that entry and presses each button in turn. One test repeats this with the people concerned
 * leaving between the question and the answer. The world is shared by all rounds of a test, so
 * Fitting has to repair what earlier answers did to the club, its staff and its squad.
 */
#include "game/calendar/FixtureManager.h"
#include "game/core/Fixture.h"
#include "game/messages/advisor/texts/MessageText.h"
#include "support/ConversationTest.h"

using enum MessageType;

namespace {

// For these types param1 is a player's ID, which Fitting fills in. The test of departures also
// reads this list to decide whether the player changes clubs, so a new message about a player
// belongs here.
constexpr MessageType kAboutAPlayer[] = {
    PlayerBehaviour1,
    PlayerBehaviour2,
    PlayerBehaviour3,
    PlayerBehaviour4,
    PlayerBehaviour5,
    PlayerBehaviour6,
    PlayerBehaviour7,
    PlayerInjured1,
    PlayerReturnsRehab,
    ManagerPlayerTerminateRequest,
    TerminateClientContractPlayer,
    U23Loanplayers,
    ManagerRequestPlayerRehab,
    SportsScientistPlayerFitnessLow,
    SportsScientistPlayerFitnessboostrequest,
    ScoutPlayer,
    PotentialReportPopRequest,
    AgentBribe,
};

// Here param1 is a staff ID. Fitting uses the head coach, so that the person discussed is not the
// manager who speaks.
constexpr MessageType kAboutAStaffMember[] = {
    ImpressedWithManager,
    ManagersMoodNotHelping,
    ManagerUnhappyAtBudgetCut,
    ManagerStaffNotWanted,
    ManagerStaffNotWanted2,
    ManagerDemandsStaffTermination,
    ManagerThreatensQuitStaffTermination,
    ScoutNotGoodEnough,
    CommercialManNotGoodEnough,
    TerminateClientContractStaff,
    ThanksPersuade,
};

constexpr MessageType kNeedTheManagersPostVacant[] = {NoManagerIntroduction, PromoteAssistantManagerToManager,
                                                      PromoteAssistantManagerToManagerAllSeason};

// Leaves out numbers without a name, and ManagerRequestSpecialistTraining, which has a name but
// yields no text.
std::vector<MessageType> TypesWithText()
{
    return Filter(EnumsBelow<MessageType{kMessageTypeCount}>(), [](MessageType type) {
        return !MessageText::NameOf(type).empty() && type != ManagerRequestSpecialistTraining;
    });
}

} // namespace

class EveryMessage : public ConversationTest {
protected:
    EveryMessage()
    {
        // Cup matches count as played and all others as still to come, whatever their state was
        // before.
        for (Fixture* fixture : FixtureManager::GetAllFixturesForClub(&club))
            fixture->_played = fixture->_fixtureType == FixtureType::DomCup;
    }

    // Keeps whoever holds the post and hires a free agent only when it is vacant, so it can be
    // called in every round.
    Staff& Appoint(StaffType role)
    {
        if (Staff* holder = club.GetPermanentStaffMember(role))
            return *holder;
        Staff& recruit = *FirstWhere(AllStaff(), &Staff::IsFreeAgent);
        club.Staffing().Hire(recruit, 1'000, 0, 2, -1, role);
        return recruit;
    }

    /// Puts the club into a state in which the message applies, and writes it with every kind of speaker.
    std::shared_ptr<TickerTapeEntry> Fitting(MessageType type)
    {
        // With no screen available, nothing raised while the club is being prepared can open a
        // pop-up. The screen comes back at the end, after those messages have been cleared.
        presenter.screens.clear();
        RunUntil([] { return !GameController::Instance().IsAdvancing(); });
        // An earlier answer may have cost the user the job, and the steps below need a club.
        if (!MyClub())
            TakeJob();
        Staff& manager = Appoint(StaffType::Manager); // First, since a new manager may send the others away.
        Appoint(StaffType::AssistantManager1);
        Staff& coach = Appoint(StaffType::HeadCoach);
        if (Contains(kNeedTheManagersPostVacant, type))
            club.Staffing().Fire(&manager, false, false, false);
        if (type == StaffNotGoodEnough) {
            manager.SetRating(90, StaffType::Manager);
            Staff& physio = Appoint(StaffType::Physiotherapist);
            physio.SetRating(30, StaffType::Physiotherapist);
            physio.SetContract(Today().AddYears(-1), Today().AddYears(2));
        }
        UserMsgData().PromotedAssistantManagerToManager = type == MakeAssistantManagerPromotionPermenant;
        // Departures in earlier rounds shrink the squad, so it is filled up to 22 again.
        while (club.Squad().GetPlayerCount() < 22)
            club.Squad().Hire(*FirstWhere(AllPlayers(), &Player::IsFreeAgent), 500, 0, 2);
        Player& player = SquadPlayer();
        player._injuryIndex = 10;
        player._fitness = 20;

        const auto entry = std::make_shared<TickerTapeEntry>();
        entry->panelType = type;
        entry->SetMsgStaff(IsOneOf(type, RetiringPerson, StaffRoleWanted) ? nullptr : &manager);
        entry->SetMsgPlayer(&player);
        entry->SetMsgClub(&club);
        entry->agent = entry->param2 = entry->param3 = 1;
        // The value must mean something to the type: an ID for the listed types, a chosen number
        // for three others, and 1 for the rest.
        entry->param1 = Contains(kAboutAPlayer, type)            ? player._pID
                        : Contains(kAboutAStaffMember, type)     ? coach._staffID
                        : type == EndSeasonReviewCupTargetMissed ? 27
                        : type == LowerPricesRequest             ? 90
                        : type == BoardTargetForSlot             ? 0
                                                                 : 1;
        TickerTapeList::ClearAllMessages();
        presenter.screens = {Screen::AdvisorDialogue};
        return entry;
    }

    /// Gives each answer to each message, after `meanwhile` has had its way with the world.
    void AnswerEverything(const std::function<void(const TickerTapeEntry&)>& meanwhile)
    {
        for (const MessageType type : TypesWithText()) {
            // Button -1 declines. The number of buttons is known only once the message is shown,
            // so the count starts at 1 to let the loop begin; a message with two buttons gets -1,
            // 0 and 1, each on a freshly prepared entry.
            for (int button = -1, buttons = 1; button < buttons; ++button) {
                SCOPED_TRACE(std::string(MessageText::NameOf(type)) + " " + std::to_string(button));
                User()._coins = 1'000'000;
                const auto entry = Fitting(type);
                ASSERT_TRUE(dialogue.ShowMessage(entry));
                buttons = Count(dialogue.GetButtons());
                ASSERT_THAT(buttons, testing::AllOf(testing::Ge(1), testing::Le(4)));
                meanwhile(*entry);
                button < 0 ? dialogue.OnDecline() : dialogue.OnAccept(button);
                // After an answer the same message may stay open only if the user can quit it;
                // otherwise the dialogue has closed or moved on to another entry.
                EXPECT_TRUE(!dialogue.IsShowingMsg() || &dialogue.GetEntry() != entry.get() || dialogue.CanQuit());
                dialogue.DismissThisPanel();
            }
        }
    }
};

TEST_F(EveryMessage, HasAWholeText)
{
    const Connection missing = Localization::TermMissing.Connect([](std::string_view key) { ADD_FAILURE() << key; });
    // A guard against types silently gaining or losing their text: adding a message means raising
    // this number.
    ASSERT_EQ(TypesWithText().size(), 433u);
    for (const auto role : {UserRole::Director, UserRole::Manager}) {
        for (const MessageType type : TypesWithText()) {
            SCOPED_TRACE(MessageText::NameOf(type));
            const auto entry = Fitting(type);
            // The role is changed only after Fitting and set back straight after the text is read,
            // so that the club is always prepared as a Director.
            User().userRole = role;
            User().currentAgent = role == UserRole::Manager ? 2 : ZEFUser::kNoAgent;
            const auto text = entry->GetMessage();
            User().userRole = UserRole::Director;
            ASSERT_TRUE(text);
            EXPECT_TRUE(!text->empty() || IsOneOf(type, ManagersThoughts1, ManagersThoughts2));
            // A brace left in the text would be a placeholder that was never filled.
            EXPECT_FALSE(HasText(*text, "{")) << *text;
            EXPECT_NE(*text, MessageText::NameOf(type));
        }
    }
    for (const MessageType silent :
         {ManagerRequestSpecialistTraining, MessageType{124}, MessageType{kMessageTypeCount}, MessageType{-1}})
        EXPECT_EQ(Fitting(silent)->GetMessage(), std::nullopt);
}

TEST_F(EveryMessage, TakesEveryAnswer)
{
    AnswerEverything([](const TickerTapeEntry&) {});
}

TEST_F(EveryMessage, TakesEveryAnswerAndLeavesAloneThoseWhoHaveGone)
{
    std::vector<std::pair<const Player*, int>> wagesOnLeaving;
    // Runs while the message is already open, so each answer meets a player or staff member who
    // has just left.
    AnswerEverything([&](const TickerTapeEntry& entry) {
        Player& player = *entry.GetMsgPlayer();
        if (Contains(kAboutAPlayer, entry.panelType) || !entry.GetMsgStaff()) {
            rival.Squad().Hire(player, 700, 0, 2);
            wagesOnLeaving.emplace_back(&player, player._wages);
        }
        if (Contains(kAboutAStaffMember, entry.panelType))
            club.Staffing().Fire(FindStaff(entry.param1), false, true, false);
        else
            club.Staffing().Fire(entry.GetMsgStaff(), false, false, false);
    });
    // Checked after all rounds: no answer, not even a later one, may bring a player back or touch
    // the wage his new club gave him.
    for (const auto& [player, wage] : wagesOnLeaving) {
        EXPECT_EQ(player->GetClub(), &rival);
        EXPECT_EQ(player->_wages, wage);
    }
}

TEST_F(EveryMessage, TextsAreFilledInTheirOwnOrderAndVaryWithTheCareer)
{
    const auto text = [&](MessageType type, int param1 = -1, int param2 = -1) {
        TickerTapeEntry entry;
        entry.panelType = type;
        entry.param1 = param1;
        entry.param2 = param2;
        return entry.GetMessage().value_or("dropped");
    };
    Word("NEWBillionaireInvestment", "{0} {1} {2}");
    // The first two slots both take param1 as currency and the third takes param2 as a plain
    // number, so slots do not simply follow the parameters.
    EXPECT_EQ(text(NewBillionaireInvestment, 1'200'000, 3000),
              Utils::GetFormattedCurrency(1'200'000) + " " + Utils::GetFormattedCurrency(1'200'000) + " 3000");

    User().monthlyWage = 1001;
    Word("EndOfSeasonBoardBenefit1YearDeal", "{0}");
    // Three quarters of 1001 is 750.75, and the fraction is cut off.
    EXPECT_EQ(text(EndOfSeasonBoardBenefit1YearDeal), "750");

    Word("ManagerPlayerNotInPlansSquadSize", "Too many, {0}");
    EXPECT_EQ(text(ManagerPlayerNotInPlans, SquadPlayer()._pID, 2), "Too many, " + SquadPlayer()._playerName);
    // The reason in param2 picks the wording: 2 gives the squad size text, while 4 has none and
    // the message is dropped.
    EXPECT_EQ(text(ManagerPlayerNotInPlans, SquadPlayer()._pID, 4), "dropped");

    Word("BoardWelcome", "{{a}}");
    Word("SquadRested", "{{a}}");
    // Doubled braces become single ones only where the text goes through the formatter.
    // SquadRested has nothing to fill in and comes out as written.
    EXPECT_EQ(text(BoardWelcome), "{a}");
    EXPECT_EQ(text(SquadRested), "{{a}}");

    Word("EndSeasonExpireNewDeal1Year", "alone");
    Word("EndSeasonExpireNewDeal1YearWithAgent", "with agent");
    // Agent 0 is a real agent; having none is ZEFUser::kNoAgent. The mode set below wins over the
    // agent.
    User().currentAgent = 0;
    EXPECT_EQ(text(EndSeasonExpireNewDeal1Year), "with agent");
    User().playingAnyClubMode = true;
    EXPECT_EQ(text(EndSeasonExpireNewDeal1Year), "alone");
}
