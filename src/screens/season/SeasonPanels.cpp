#include "screens/season/SeasonPanels.h"

#include "screens/season/DiaryPanel.h"
#include "screens/season/MonthlyAwardsPanel.h"
#include "screens/season/SeasonAwardsPanel.h"
#include "ui/PanelManager.h"

namespace {

/// For a tab whose page starts afresh each time, but keeps its place when the player comes back to it.
std::function<void()> Opens(Screen screen)
{
    return [screen] { Presenter::Current().Open({.screen = screen}); };
}

} // namespace

void AddSeasonPanels(PanelManager& scene)
{
    if (!scene.IsHub())
        return;
    scene.Add<PurchasePopup>(Groups::Questions).Shows(Screen::Purchase);

    scene.Add<DiaryPanel>(Groups::Pages, DiaryView::currentMonth).Shows(Screen::Diary).Tab({Area::Season, "Diary.Tab", 30});
    scene.Add<DiaryPanel>(Groups::PopUps, DiaryView::nextMonth).Named("Planner").Shows(Screen::NextMonthPlanner);
    scene.Add<DiaryAddRemoveEventPopUp>(Groups::Questions);
    scene.Add<FriendlyTeamSelect>(Groups::Questions).Shows(Screen::FriendlyOpponent);

    scene.Add<SeasonAwardsPanel>(Groups::Messages).Shows(Screen::SeasonAwards);
    scene.Add<MonthlyAwardsPanel>(Groups::Pages)
        .Shows(Screen::MonthlyAwards)
        .Shows(Screen::TeamOfTheWeek)
        .Tab({Area::Season, "Awards.Tab", 40, {}, Opens(Screen::MonthlyAwards)});
}
