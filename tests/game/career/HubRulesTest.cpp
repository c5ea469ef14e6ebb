/*
 * Checks the rules that meet a user in daily play at his club: the login bonus, what the advance
 * button does first, resigning, the price of a restart, the support code and the club's health
 * ratings. Each test starts with a job already taken. Time comes from two sources: the bonus and
 * the support code follow the test's clock, while the resignation rule follows the game calendar.
 * The checks cluster around limits, with one value on either side, so a changed threshold shows up
 * as a single failing case.
 */
#include "game/calendar/AdvanceButton.h"
#include "game/career/DailyBonus.h"
#include "game/career/JobActions.h"
#include "game/career/Restart.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubHealth.h"
#include "game/core/DataManager.h"
#include "game/core/Player.h"
#include "game/core/Staff.h"
#include "game/messages/SupportCode.h"
#include "game/messages/mail/MailManager.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/SquadController.h"
#include "support/WorldTest.h"

using namespace ClubHealth;

namespace {

class HubRules : public WorldTest {
protected:
    // Imitates closing the game and opening it again later. Waiting rewards are dropped and the
    // flag for a finished login check is cleared; without that the check would count as done for
    // this session and give nothing.
    void ComeBackAfter(int days)
    {
        clock->Advance(std::chrono::days(days));
        RewardsList::HardReset();
        DailyBonus::loginMsgsMsgChecked = false;
        DailyBonus::CheckForDailyBonusAndLoginMsgs();
    }

    // As a member initialiser this runs before the test body, so the user is employed from the
    // start.
    Club& club = TakeJob();
};

TEST_F(HubRules, TheDailyBonusComesOnceOnEachNewDay)
{
    const int coins = User().GetCoinBalance();
    Platform::Settings().DeleteKey("LastLogOn");
    // With no earlier login on record, the visit is just noted and pays nothing.
    ComeBackAfter(0);
    EXPECT_EQ(Platform::Settings().GetString("LastLogOn"), "3/9/2024 12:00:00 PM");
    EXPECT_EQ(User().GetCoinBalance(), coins);

    User().coinsEarnedTodayViaAds = 300;
    ComeBackAfter(1);
    EXPECT_EQ(User().GetCoinBalance(), coins + 400);
    EXPECT_EQ(User().ConsecutiveDaysPlayed, 2);
    EXPECT_EQ(User().coinsEarnedTodayViaAds, 0);

    // The steps add up: the same day, five days back, then forward to that same day. None of them
    // reaches a new day, so setting the clock back and forth earns nothing.
    for (const int days : {0, -5, 5}) {
        ComeBackAfter(days);
        EXPECT_FALSE(RewardsList::IsPendingReward()) << days;
    }
    // The flag is deliberately not cleared here, so this is the same session running on into the
    // next day.
    clock->Advance(std::chrono::days(1));
    DailyBonus::CheckForDailyBonusAndLoginMsgs();
    EXPECT_FALSE(RewardsList::IsPendingReward()) << "playing past midnight";

    // Two days have now passed since the last login that counted, so the run of days starts again
    // at 1.
    ComeBackAfter(1);
    EXPECT_EQ(User().ConsecutiveDaysPlayed, 1);
}

TEST_F(HubRules, TheDailyBonusGivesWhatTheUserIsShortOf)
{
    using enum Reward::RewardType;
    ComeBackAfter(0);
    User().DailyBonusStarted = true;
    // Points come first: with 5 of them the reward is DailyDP however many coins he has. With 6,
    // coins are given at 99,999 but not at 100,000.
    for (const auto& [points, coins, reward] :
         {std::tuple{5, 200'000, DailyDP}, {6, 99'999, Daily}, {6, 100'000, None}}) {
        User()._directorsPoints = points;
        User()._coins = coins;
        ComeBackAfter(1);
        // The next entry is asked for only when a reward is waiting.
        EXPECT_EQ(RewardsList::IsPendingReward() ? RewardsList::GetNextEntry()->rewardtype : None, reward);
    }
}

TEST_F(HubRules, AdvancingFirstLeadsOutOfAClubWithoutALeagueAndThenToWaitingMail)
{
    AdvanceButton::AdvancePressed();
    EXPECT_EQ(presenter.requests.back().screen, Screen::CalendarStrip);

    MailManager::AddMail(MailType::EndOfYearFinance, "The Board", {.answer = MailAnswer::MustOpen});
    AdvanceButton::AdvancePressed();
    EXPECT_EQ(presenter.requests.back().mail, MailManager::GetMail(MailType::EndOfYearFinance));

    // The mail has not been answered yet, so this also shows that leaving a club without a league
    // goes before it.
    club._currentLeague = nullptr;
    AdvanceButton::AdvancePressed();
    EXPECT_EQ(MyClub(), nullptr);
}

TEST_F(HubRules, NobodyResignsInHisFirstNinetyDaysAndAnInterviewCostsNoJob)
{
    // Resigning is refused after 89 days and allowed after 90.
    User()._currentClubRecords._startDate = Today().AddDays(-89);
    JobActions::ResignPressed(nullptr, -1);
    EXPECT_EQ(MyClub(), &club);

    User()._currentClubRecords._startDate = Today().AddDays(-90);
    // Given a club, the call opens an interview there and leaves the present job alone. Given
    // none, as below, it gives the job up.
    JobActions::ResignPressed(&ClubIn(Country::England, 1), 3);
    EXPECT_EQ(presenter.requests.back().value, static_cast<int>(InterviewType::AnyClub));
    EXPECT_EQ(MyClub(), &club);

    JobActions::ResignPressed(nullptr, -1);
    EXPECT_EQ(MyClub(), nullptr);
}

TEST_F(HubRules, ARestartIsPricedByThePurseAndIsNeverTakenForASaveAndQuit)
{
    User()._coins = 10'003;
    // An uneven purse brings out rounding: the price of 2,500 and the 7,503 left make up 10,003
    // again.
    EXPECT_THAT(Restart::GetOffer(true), testing::FieldsAre(2'500, 7'503, testing::_, testing::_));
    EXPECT_THAT(Restart::GetOffer(false), testing::FieldsAre(1'500, 40'000, testing::_, testing::_));

    // A cycle left over from something else is set first, to show that accepting replaces it.
    DataManager::Instance().restartCycle = DataManager::RestartCycle::GameReload;
    ASSERT_TRUE(Restart::Accept(true));
    EXPECT_EQ(User().GetCoinBalance(), 7'503);
    EXPECT_EQ(DataManager::Instance().restartCycle, DataManager::RestartCycle::GameRestart);
    EXPECT_EQ(presenter.scene, SceneID::Restart);
}

TEST_F(HubRules, TheSupportCodeIsGoodForOneDayAndSparesMailOnItsWay)
{
    MailManager::AddMail(MailType::EndOfYearFinance, "The Board");
    MailManager::AddMail(MailType::EndOfYearFinance, "The Board", {.delay = 2});
    const std::string yesterdays = std::to_string(SupportCode::GetCurrentCode());
    clock->Advance(std::chrono::days(1));
    const std::string todays = std::to_string(SupportCode::GetCurrentCode());
    // The trailing letter matters because a lenient number parser would read the digits and ignore
    // the rest.
    for (const std::string& wrong : {yesterdays, todays + "x", std::string()})
        EXPECT_FALSE(SupportCode::OnActivateCode(wrong)) << wrong;
    EXPECT_EQ(MailManager::GetMail().size(), 1u);

    EXPECT_TRUE(SupportCode::OnActivateCode(todays));
    EXPECT_TRUE(MailManager::GetMail().empty());
    EXPECT_EQ(MailManager::GetPendingMail().size(), 1u);
}

TEST_F(HubRules, TheClubsHealthChangesAtItsThresholds)
{
    using enum Health;
    const std::vector<Player*>& players = club.Squad().allPlayers;
    // Giving each player the same morale makes the squad's figure equal to it. Good needs more
    // than 75, and 60 is still okay.
    for (const auto& [morale, health] : {std::pair{76.f, Good}, {75.f, Okay}, {60.f, Okay}, {59.9f, Poor}}) {
        for (Player* player : players)
            player->_morale = morale;
        EXPECT_EQ(GetHealth(HintType::SquadMorale), health) << morale;
    }
    for (const auto& [lead, health] : {std::pair{4, Good}, {3, Okay}, {-1, Okay}, {-2, Poor}}) {
        club._clubRating = club.GetManager()->GetRating() - lead;
        EXPECT_EQ(GetHealth(HintType::ManagerRating), health) << lead;
    }
    // Injuries pile up from pass to pass, three being okay and four poor. An index of 0 already
    // counts as an injury. Fitness is set to 0 so that the last check would fail if injured
    // players were included.
    for (int injured = 1; injured <= 4; ++injured) {
        players[injured]->_injuryIndex = 0;
        players[injured]->_fitness = 0;
        EXPECT_EQ(GetHealth(HintType::Injuries), injured < 4 ? Okay : Poor);
    }
    EXPECT_EQ(GetHealth(HintType::SquadFitness), Good) << "the injured do not count";
}

} // namespace
