/*
 * Drives the return reminders through stored settings and a clock that the test moves. One test
 * schedules them, restarts the device and steps through fifteen days, noting the minute at which
 * each is shown. The other writes kinds and due dates straight into the settings and checks which
 * of them bring a reward or a ticker entry.
 */
#include "platform/Reminders.h"
#include "game/clubs/Club.h"
#include "game/messages/advisor/TickerTapeList.h"
#include "game/online/ZEFNotificationManager.h"
#include "game/rewards/RewardsList.h"
#include "game/squad/SquadController.h"
#include "support/WorldTest.h"

using namespace std::chrono_literals;
using ReturnReminders = WorldTest;

TEST_F(ReturnReminders, FifteenAreStoredAndEachIsShownOnceWhenItFallsDue)
{
    TakeJob();
    ZEFNotificationManager::SetUpReturnNotifications(2);
    EXPECT_EQ(Platform::Settings().GetString("LastNotificationDate21"), "3/19/2024 12:00:00 PM");
    RestartDevice();

    std::vector<int> minutes;
    for (int minute = 1; minute <= 15 * 24 * 60; ++minute) {
        clock->Advance(1min);
        // An empty text is noted as minute 0, so a reminder without words cannot pass for one of
        // the expected times.
        Reminders::ShowDue([&](const std::string& text) { minutes.push_back(text.empty() ? 0 : minute); });
    }
    ASSERT_EQ(minutes.size(), 15u);
    EXPECT_THAT(minutes, testing::IsSupersetOf({24 * 60, 144 * 60, 168 * 60, 240 * 60, 336 * 60}));
    EXPECT_GE(minutes.front(), 21 * 60 - 1);
}

TEST_F(ReturnReminders, OnlyAPromiseThatHasFallenDueIsKeptAndOnlyOnce)
{
    Club& club = TakeJob();
    const auto promise = [](int index, int kind, const char* due) {
        Platform::Settings().SetInt("LastNotificationType" + std::to_string(index), kind);
        Platform::Settings().SetString("LastNotificationDate" + std::to_string(index), due);
    };
    RewardsList::HardReset();
    // The first two dates lie a minute either side of the clock's noon, and the third is no date
    // at all, so one reward is due and no ticker entry.
    promise(0, 10, "3/9/2024 11:59:00 AM");
    promise(1, 11, "3/9/2024 12:01:00 PM");
    promise(2, 10, "soon");
    ZEFNotificationManager::CheckNotificationPrompts(1);
    ZEFNotificationManager::CheckNotificationPrompts(1);
    EXPECT_EQ(RewardsList::rewards.size(), 1u);
    EXPECT_EQ(TickerTapeList::GetAvailableEntries(), 0);

    for (const bool withPlayers : {true, false}) {
        // The second pass empties the squad: the entry must come even when the club has no
        // players.
        if (!withPlayers)
            club.Squad().allPlayers.clear();
        promise(0, 11, "3/1/2024 1:00:00 AM");
        ZEFNotificationManager::CheckNotificationPrompts(1);
        EXPECT_EQ(TickerTapeList::GetAvailableEntries(), 1);
    }
}
