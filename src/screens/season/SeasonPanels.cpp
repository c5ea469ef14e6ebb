/*
 * Registers the season and career panels with the hub scene. Each call places a panel in a group
 * and may bind it to screens, which requests open, and to a tab in an area. Some classes are added
 * twice with different arguments and serve as separate panels.
 */
#include "screens/season/SeasonPanels.h"

#include "game/core/World.h"
#include "screens/season/AchievementPanel.h"
#include "screens/season/CompetitionDisplay_Panel.h"
#include "screens/season/DiaryPanel.h"
#include "screens/season/FixturesResultsDisplay_Panel.h"
#include "screens/season/MonthlyAwardsPanel.h"
#include "screens/season/RecordsPanel.h"
#include "screens/season/SeasonAwardsPanel.h"
#include "screens/season/TrophyCabinetPanel.h"
#include "ui/PanelManager.h"

namespace {

/// For a tab whose page starts afresh each time, but keeps its place when the player comes back to it.
std::function<void()> Opens(Screen screen)
{
    // The screen is captured by value, because the handler is run long after this call has
    // returned.
    return [screen] { Presenter::Current().Open({.screen = screen}); };
}

} // namespace

void AddSeasonPanels(PanelManager& scene)
{
    // A scene other than the hub gets none of these panels.
    if (!scene.IsHub())
        return;
    scene.Add<PurchasePopup>(Groups::Questions).Shows(Screen::Purchase);

    scene.Add<FixturesResultsDisplay_Panel>(Groups::Pages)
        .Shows(Screen::Fixtures)
        .Tab({Area::Season, "Fixtures.Tab", 10, HasUser});
    scene.Add<CompetitionDisplay_Panel>(Groups::Pages, false)
        .Shows(Screen::LeagueTables)
        .Tab({Area::Season, "Tables.Tab", 20, HasUser, Opens(Screen::LeagueTables)});
    // The same class as the tables, switched by its last argument. Its own name tells the two
    // apart.
    scene.Add<CompetitionDisplay_Panel>(Groups::Pages, true)
        .Named("CompetitionEditor")
        .Shows(Screen::CompetitionEditor);

    scene.Add<DiaryPanel>(Groups::Pages, DiaryView::currentMonth)
        .Shows(Screen::Diary)
        .Tab({Area::Season, "Diary.Tab", 30});
    scene.Add<DiaryPanel>(Groups::PopUps, DiaryView::nextMonth).Named("Planner").Shows(Screen::NextMonthPlanner);
    // Bound to neither a screen nor a tab, so a screen request does not lead here.
    scene.Add<DiaryAddRemoveEventPopUp>(Groups::Questions);
    scene.Add<FriendlyTeamSelect>(Groups::Questions).Shows(Screen::FriendlyOpponent);

    scene.Add<SeasonAwardsPanel>(Groups::Messages).Shows(Screen::SeasonAwards);
    // One panel answers both screens. The tab asks for the monthly awards outright, so it doesn't
    // reopen on a team of the week.
    scene.Add<MonthlyAwardsPanel>(Groups::Pages)
        .Shows(Screen::MonthlyAwards)
        .Shows(Screen::TeamOfTheWeek)
        .Tab({Area::Season, "Awards.Tab", 40, {}, Opens(Screen::MonthlyAwards)});

    // Only the tab leads to the cabinet.
    scene.Add<TrophyCabinetPanel>(Groups::Pages).Tab({Area::Career, "Trophies.Tab", 26, HasUser});
    scene.Add<RecordsPanel>(Groups::Pages)
        .Shows(Screen::Records)
        .Tab({Area::Career, "Records.Tab", 28, HasUser, Opens(Screen::Records)});
    scene.Add<AchievementPanel>(Groups::Pages)
        .Shows(Screen::Achievements)
        .Tab({Area::Career, "Achievements.Tab", 30, HasUser});
}
