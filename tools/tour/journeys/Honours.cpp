// Achievements, trophies and records.

#include "base/Lists.h"
#include "game/career/ClubRecord.h"
#include "game/clubs/Club.h"
#include "game/competitions/domestic/League.h"
#include "game/core/World.h"
#include "game/rewards/AchievementManager.h"
#include "screens/career/ClubOverviewPanel.h"
#include "screens/season/AchievementPanel.h"
#include "screens/season/RecordsPanel.h"
#include "screens/season/TrophyCabinetPanel.h"
#include "tour/Tour.h"

namespace {

/// Honours need seasons behind them: the user comes to this job from four seasons in non-league football, with a title
/// and two trophies won there, which the cabinet shows and the career's records count.
void ServedAnEarlierSpell()
{
    const std::vector<Club*> clubs = Filter(AllClubs(), [](const Club* club) {
        return club != MyClub() && club->GetCurrentLeague() && club->GetCurrentLeague()->_compID == "E_5";
    });
    if (clubs.empty())
        return;
    ClubRecord spell;
    spell._clubID = clubs.front()->_clubID;
    spell._startDate = Date(2018, 7, 1);
    spell._endDate = Date(2022, 6, 6);
    spell._played = spell._leaguePlayed = 184;
    spell._won = 88;
    spell._drawn = 50;
    spell._lost = 46;
    spell._points = 3 * spell._won + spell._drawn;
    spell._goalsFor = 270;
    spell._goalsAgainst = 201;
    spell.leagueTitles = 1;
    spell.promotions = 1;
    spell.cupWins = 2;
    User()._playerClubRecords.insert(User()._playerClubRecords.begin(), spell);
    User().trophiesWon = {{"E_C4", 2019}, {"E_C4", 2020}, {"E_5", 2021}};
}

const Journey kHonours([](Tour& tour) {
    tour.StartCareer();
    tour.SkipTo({2022, 8, 21});
    ServedAnEarlierSpell();
    // What the earlier spell won: a target met with its title, and the non-league trophy twice.
    AchievementManager::UnlockAchievement(Achievement::MeetTarget);
    AchievementManager::UnlockAchievement(Achievement::WinEC4);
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
    tour.Require(tour.Sees("2019, 2020"), "both trophies are on the shelf");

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
