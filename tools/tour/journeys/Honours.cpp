// Achievements, trophies and records.

#include "game/clubs/Club.h"
#include "game/core/World.h"
#include "game/rewards/AchievementManager.h"
#include "screens/career/ClubOverviewPanel.h"
#include "screens/season/AchievementPanel.h"
#include "screens/season/RecordsPanel.h"
#include "screens/season/TrophyCabinetPanel.h"
#include "tour/Tour.h"

namespace {

const Journey kHonours([](Tour& tour) {
    tour.StartCareer();
    tour.SkipTo({2022, 8, 21});
    User().trophiesWon = {{"E_1", 2023}, {"E_1C", 2024}, {"E_1", 2025}};
    AchievementManager::UnlockAchievement(Achievement::MeetTarget);
    AchievementManager::UnlockAchievement(Achievement::WinEC2);
    tour.AnswerInterruptions();

    tour.OpenTab("Achievements.Tab");
    tour.Expect<AchievementPanel>();
    const int coins = User().GetCoinBalance();
    tour.Tap(tour.Row("achievements", 0).Find("collect"));
    tour.AnswerInterruptions();
    tour.Require(User().GetCoinBalance() == coins + 1000, "the reward is paid once");
    tour.Picture("AchievementPanel-collected");

    tour.OpenTab("Profile.Tab");
    tour.AnswerInterruptions();
    tour.OpenTab("Trophies.Tab");
    tour.Expect<TrophyCabinetPanel>();
    tour.Require(tour.Sees("2023, 2025"), "both titles are on the shelf");

    tour.OpenTab("Records.Tab");
    tour.Expect<RecordsPanel>();
    Presenter::Current().Open({.screen = Screen::Records, .value = 0});
    tour.Settle();
    tour.Tap("toggle");
    tour.Require(tour.Sees(Words("TotalCareer")), "the spell gives way to the career");

    Presenter::Current().Open({.screen = Screen::CompetitionEditor});
    tour.Settle();
    tour.TapText(MyClub()->_clubName);
    tour.Expect<ClubOverviewPanel>();
});

const Journey kOutOfWork([](Tour& tour) {
    tour.StartCareer(UserRole::Director, [] { return nullptr; });
    for (const char* tab : {"Fixtures.Tab", "Tables.Tab", "Trophies.Tab", "Records.Tab"})
        tour.OpenTab(tab);
});

} // namespace
