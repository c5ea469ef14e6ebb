/*
 * Checks the rules for approaching, hiring, overruling, renewing and training staff, for sending
 * an injured player to a clinic, and for the words and speaker of a refusal. The tests write
 * straight into the fields of clubs, staff and user, call one function, then read its result or
 * what it left in TickerTapeList and WarningPopUpList. Those two lists are shared, so loops over
 * cases empty them with ForgetMessages or HardReset; otherwise one case would see the messages of
 * another. Limits are mostly tested in pairs, one value on either side.
 */
#include "TalksTest.h"
#include "base/Enums.h"
#include "base/Lists.h"
#include "game/calendar/FixtureManager.h"
#include "game/core/Fixture.h"
#include "game/core/Utils.h"
#include "game/messages/PaidApproach.h"
#include "game/messages/WarningPopUpList.h"
#include "game/messages/mail/MailManager.h"
#include "game/squad/dealings/Rehab.h"
#include "game/squad/market/MarketSearch.h"
#include "game/squad/staff/ManagerTalks.h"
#include "game/squad/staff/OwnStaff.h"
#include "game/squad/staff/StaffApproach.h"
#include "game/squad/staff/StaffRefusal.h"
#include "text/ScriptLocalization.h"

namespace {

using enum MessageType;
using ManagerTalks::Topic;

class StaffTalks : public TalksTest {
protected:
    // Moves the overall rating and the five attributes together, so that a check based on either
    // sees the same man. The extra 0.1 disappears when an attribute is cut to an int: 76.1 gives
    // 76.
    static void Rate(Staff& staff, int rating)
    {
        staff._rating = rating;
        staff._attribute1 = staff._attribute2 = staff._attribute3 = staff._attribute4 = staff._attribute5 =
            rating + 0.1f;
    }

    static bool IsOpen(Topic topic) { return Contains(ManagerTalks::OpenTopics(), topic); }

    // Bound once, after the base constructor has run, so ours must have a manager by then. It
    // stays with this person and does not follow a later change of manager.
    Staff& manager = *ours.GetManager();
};

TEST_F(StaffTalks, AnApproachNeedsAVacancyTheManagersConsentAndAPatientClub)
{
    Staff& coach = Holder(rival, StaffType::HeadCoach);
    // These two hires fill the other posts a head coach could take. With our own head coach still
    // in office nothing is left, and once he goes exactly one role is open, as the last check of
    // this test expects.
    ours.Staffing().Hire(Holder(third, StaffType::Manager), 1'000, 0, 2, -1, StaffType::AssistantManager2);
    ours.Staffing().Hire(Holder(third, StaffType::HeadCoach), 1'000, 0, 2, -1, StaffType::U23Manager);
    EXPECT_EQ(StaffApproach::CheckApproach(coach), StaffRefusal::NoVacancy);

    Vacate(StaffType::HeadCoach);
    // The manager accepts a candidate up to ten points below himself: 76 against 65 is a gap of
    // eleven and is vetoed, 76 against 66 is ten and passes.
    Rate(manager, 76);
    Rate(coach, 65);
    EXPECT_EQ(StaffApproach::CheckApproach(coach), StaffRefusal::ManagersVeto);
    Rate(coach, 66);
    EXPECT_EQ(StaffApproach::CheckApproach(coach), std::nullopt);

    // Three bids recorded with false exhaust the club's patience; a single one recorded with true
    // opens the way again.
    for (int i = 0; i < 3; ++i)
        StaffTransferMarket::PlayerBidMade(coach, 1, false);
    EXPECT_EQ(StaffApproach::CheckApproach(coach), StaffRefusal::TiredOfBids);
    StaffTransferMarket::PlayerBidMade(coach, 1, true);
    EXPECT_TRUE(StaffApproach::OnMakeApproach(coach));
    EXPECT_EQ(StaffApproach::RolesOpenTo(coach), std::vector{StaffType::HeadCoach});
}

TEST_F(StaffTalks, ARoleLeftOverFromAnotherCandidateDoesNotSkipCompensation)
{
    Vacate(StaffType::HeadCoach);
    Staff& coach = Holder(rival, StaffType::HeadCoach);
    Rate(manager, 76);
    Rate(coach, 60);
    // Planted before the approach starts, and equal to the post that really is vacant, so nothing
    // about the value itself shows that it is stale. The approach must still turn to the coach's
    // club first instead of going on to his terms.
    PaidApproach::SetupPaidForBidRole = StaffType::HeadCoach;
    User()._directorsPoints = 5;
    StaffApproach::OnMakeApproach(coach);
    WarningPopUpList::OnWarningBypass();
    StaffApproach::ResumePaidApproach(coach);
    EXPECT_FALSE(presenter.WasAskedFor(Screen::StaffTerms));
    EXPECT_EQ(TickerTapeList::Messages().at(0)->clubID, rival._clubID);
}

TEST_F(StaffTalks, AManagerDemandsMoreTheFurtherHeStandsAboveTheClub)
{
    Vacate(StaffType::Manager);
    Staff& candidate = Holder(third, StaffType::Manager);
    third.Staffing().Fire(&candidate, false, false, false);
    candidate._personality = 3;
    User().AddPaidToApproachPlayerStaff(candidate._staffID);
    ours._clubRating = 71;
    // Against a club rating of 71, a candidate of 69 sends one message and leaves control at 6,
    // while one of 77 sends eight. His score falls below zero, but the message carries 0, so
    // param2 has a floor.
    const struct {
        int rating, messages, control;
    } cases[] = {{69, 1, 6}, {70, 3, 5}, {72, 5, 3}, {77, 8, 0}}; // The last scores -2.
    for (const auto& c : cases) {
        ForgetMessages();
        Rate(candidate, c.rating);
        StaffApproach::OnDoGoToSalary(candidate, StaffType::Manager);
        // Has to be an ASSERT: it ends the test before back() is called on a list that may be
        // empty.
        ASSERT_EQ(Count(Queued()), c.messages) << c.rating;
        EXPECT_EQ(TickerTapeList::Messages().back()->param2, c.control);
    }
    StaffApproach::PromiseControl(StaffType::Manager, -2);
    EXPECT_EQ(User().managerInterviewConditions, ManagerControl::TeamSelection);
}

TEST_F(StaffTalks, TheNameSearchLeavesTheRetiredOut)
{
    Staff& veteran = Holder(third, StaffType::HeadCoach);
    veteran._name = manager._name = "Z.Quixley";
    // The third argument is the one that differs from the firings elsewhere in these tests, and it
    // is what takes him out of the search. Both men bear the same name, so only the retirement can
    // separate them. The search text also shows that case is ignored and part of a name is enough.
    third.Staffing().Fire(&veteran, false, true, false);
    EXPECT_EQ(MarketSearch::StaffNamed("qUIXley"), std::vector{&manager});
}

TEST_F(StaffTalks, OverrulingSelectionGoesByTheManagersTemper)
{
    // From a morale of 60, temper 1 gives way at no loss, temper 4 gives way but drops 5, and
    // temper 5 refuses and drops 15. The point is spent only when he gives way, and only a refusal
    // leaves the topic open.
    const struct {
        int personality, pointsLeft;
        float morale;
        MessageType reply;
    } cases[] = {{1, 0, 60, SelectionChangeOkay}, {4, 0, 55, SelectionChangeNotHappy}, {5, 1, 45, SelectionChangeNo}};
    manager._selection = SelectionPreference::Default;
    for (const auto& c : cases) {
        ForgetMessages();
        manager._personality = c.personality;
        manager._morale = 60;
        User()._directorsPoints = 1;
        ManagerTalks::Raise(Topic::RestKeyPlayers);
        EXPECT_EQ(Queued(), std::vector{c.reply});
        EXPECT_EQ(User()._directorsPoints, c.pointsLeft);
        EXPECT_EQ(manager._morale, c.morale);
        EXPECT_EQ(IsOpen(Topic::RestKeyPlayers), c.personality == 5);
        EXPECT_TRUE(ManagerTalks::Raise(Topic::PlayStrongestTeam)); // His own policy is free.
    }
}

TEST_F(StaffTalks, ForcingTacticsWorksOnlyOnAnEasygoingManagerButAlwaysStartsThePause)
{
    manager._personality = 5;
    ManagerTalks::ForceTactics(manager, FormationID::Preset_343, 2, 0);
    EXPECT_EQ(manager._preferredFormation, FormationID::Preset_442);
    // Dates add up, since each step starts from the new today: the topic is still closed after 35
    // days and open after 35 + 7 = 42, although the manager had refused.
    DateManager::SetDate(Today().AddDays(35));
    EXPECT_FALSE(IsOpen(Topic::SuggestTactics));
    DateManager::SetDate(Today().AddDays(7));
    EXPECT_TRUE(IsOpen(Topic::SuggestTactics));

    manager._personality = 1;
    ManagerTalks::ForceTactics(manager, FormationID::Preset_343, 2, 0);
    EXPECT_EQ(manager._preferredFormation, FormationID::Preset_343);
    EXPECT_EQ(manager._mentality, 2);
}

TEST_F(StaffTalks, FormAndCardsDecideWhatCanBeRaisedAndARaisedTopicRestsForTwoWeeks)
{
    const auto fixtures = FixtureManager::GetAllFixturesForClub(&ours);
    // Takes the score from our side and turns it round for away matches, so the calls below need
    // not know who was at home.
    const auto play = [&](int match, int ourGoals, int theirGoals) {
        Fixture& fixture = *fixtures.at(match);
        const bool home = fixture._homeTeam == &ours;
        fixture._played = true;
        fixture._homeScore = home ? ourGoals : theirGoals;
        fixture._awayScore = home ? theirGoals : ourGoals;
    };
    DateManager::SetDate(Date(2022, 11, 1));
    play(0, 1, 0), play(1, 0, 0), play(2, 0, 0);
    EXPECT_FALSE(IsOpen(Topic::DemandImprovements));
    // The defeat makes it 3 + 1 + 1 + 0 = 4 points from four matches, which is poor enough to
    // complain about. The next call overwrites this same match with a draw.
    play(3, 0, 1);
    EXPECT_TRUE(IsOpen(Topic::DemandImprovements));
    play(3, 0, 0); // Six points.
    EXPECT_TRUE(IsOpen(Topic::PraisePerformance));

    ManagerTalks::Raise(Topic::PraisePerformance);
    DateManager::SetDate(Today().AddDays(7));
    EXPECT_FALSE(IsOpen(Topic::PraisePerformance));
    DateManager::SetDate(Today().AddDays(7));
    EXPECT_TRUE(IsOpen(Topic::PraisePerformance));

    // With a single starter his yellow cards are the team's total, so the limit can be hit
    // exactly: four are let pass, five are not.
    ours.Squad().lastStartingEleven = {ours.Squad().allPlayers.front()};
    for (const int yellows : {4, 5}) {
        ours.Squad().allPlayers.front()->_lastMatchStats._yellowCards = yellows;
        EXPECT_EQ(IsOpen(Topic::PoorDiscipline), yellows == 5);
    }
}

TEST_F(StaffTalks, RenewalsAndCoursesHaveTheirLimits)
{
    User().AddPaidToApproachPlayerStaff(manager._staffID);
    // The limit is 570 days: with that many left a renewal is refused, with 569 it is allowed.
    manager._contractEndDate = Today().AddDays(19 * 30);
    EXPECT_EQ(OwnStaff::CheckRenewal(manager), StaffRefusal::DealHasYearsLeft);
    manager._contractEndDate = Today().AddDays(19 * 30 - 1);
    EXPECT_EQ(OwnStaff::CheckRenewal(manager), std::nullopt);

    Rate(manager, 70);
    manager._retiring = false;
    manager._dateOfBirth = BornToBe(59);
    EXPECT_EQ(OwnStaff::CheckTraining(manager), StaffRefusal::TooOldToTrain);
    manager._dateOfBirth = BornToBe(58);
    EXPECT_EQ(OwnStaff::CheckTraining(manager), std::nullopt);

    User()._coins = 0;
    EXPECT_FALSE(OwnStaff::BuyCourse(manager));
    User()._coins = 1'000'000;
    manager._morale = 90;
    EXPECT_TRUE(OwnStaff::BuyCourse(manager));
    EXPECT_EQ(manager._morale, 100);
    EXPECT_FALSE(OwnStaff::HasCourseOnOffer(manager));
}

TEST_F(StaffTalks, AClinicShortensALongInjury)
{
    Player& player = *ours.Squad().allPlayers.front();
    player.InjurePlayer(5);
    const int days = player.GetEstimatedDaysLeftUntilRecovery();
    User()._coins = 0;
    EXPECT_FALSE(Rehab::Buy(player));
    User()._coins = 1'000'000;
    EXPECT_TRUE(Rehab::Buy(player));
    EXPECT_LT(player.GetEstimatedDaysLeftUntilRecovery(), days);
    EXPECT_TRUE(Contains(Queued(), PlayerReturnsRehab));
}

TEST_F(StaffTalks, OnlyTheRefusalThatNamesThePostTakesAValue)
{
    const Localization::Texts english = Localization::TextsOf("en-GB");
    // The marked text shows how it was treated. Formatted with a value, the double braces become
    // single and {0} is replaced; left alone, it appears unchanged.
    Localization::Texts marked = english;
    for (const char* key : {"MadeOfferForThisRoleAlready", "NoRolesAvailable", "NoTransactions", "StaffToOld",
                            "U23ManagerFinanceInsufficient", "ThankYouClientNotInterestedWillLeave", "ManagerNoHire"})
        marked[key] = "{{}} {0}";
    Localization::ReplaceTexts("en-GB", marked);

    Staff& coach = Holder(rival, StaffType::HeadCoach);
    const std::pair<StaffRefusal, std::string> cases[] = {
        {StaffRefusal::OfferOutForRole, "{} " + StaffController::GetStaffRoleString(coach.GetStaffType())},
        {StaffRefusal::NoVacancy, "{{}} {0}"},
        {StaffRefusal::CannotFundUnder23s, "{{}} {0}"},
        {StaffRefusal::OutOfSeason, "{{}} {0}"},
        {StaffRefusal::TooOldToTrain, "{{}} {0}"},
        {StaffRefusal::LeavingAtEndOfDeal, "{{}} {0}"},
        {StaffRefusal::ManagersVeto, "{{}} {0}"},
    };
    for (const auto& [refusal, words] : cases) {
        Refuse(refusal, coach);
        EXPECT_EQ(Warning(), words) << Index(refusal);
        WarningPopUpList::HardReset();
    }
    // A text that asks for a value it is not given comes out unchanged, so the loop above cannot
    // tell formatting without values from no formatting. Without {0} the two differ: "{}" against
    // "{{}}".
    marked["NoRolesAvailable"] = marked["NoTransactions"] = "{{}}";
    Localization::ReplaceTexts("en-GB", marked);
    Refuse(StaffRefusal::NoVacancy, coach);
    EXPECT_EQ(Warning(), "{}") << "formatted with no values";
    WarningPopUpList::HardReset();
    Refuse(StaffRefusal::OutOfSeason, coach);
    EXPECT_EQ(Warning(), "{{}}") << "shown as it stands";
    WarningPopUpList::HardReset();
    // The texts are global, so they are put back for later tests. Only EXPECTs stand above, so a
    // failed comparison still gets here.
    Localization::ReplaceTexts("en-GB", english);
}

TEST_F(StaffTalks, WhoRefusesInPersonIsNamedWithHisPost)
{
    Staff& coach = Holder(rival, StaffType::HeadCoach);
    const Staff& manager = *ours.GetManager();
    const std::tuple<StaffRefusal, std::string, std::string> cases[] = {
        {StaffRefusal::AgentOffended, Utils::GetAgentName(coach), ScriptLocalization::Agent()},
        {StaffRefusal::TooOldToTrain, coach._name, Utils::GetRoleString(coach)},
        {StaffRefusal::ManagersVeto, manager._name, Utils::GetRoleString(manager)},
        {StaffRefusal::OutOfSeason, MailManager::GetFromMyClubAddress(), ""},
    };
    for (const auto& [refusal, speaker, post] : cases) {
        Refuse(refusal, coach);
        // Stops the test here if no warning is up, because the next lines dereference it.
        ASSERT_TRUE(WarningPopUpList::Current()) << Index(refusal);
        EXPECT_EQ(WarningPopUpList::Current()->titleText, speaker) << Index(refusal);
        EXPECT_EQ(WarningPopUpList::Current()->role, post) << Index(refusal);
        WarningPopUpList::HardReset();
    }
}

} // namespace
