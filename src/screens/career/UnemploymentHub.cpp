#include "screens/career/UnemploymentHub.h"

#include "game/career/jobs/JobManager.h"
#include "game/career/jobs/JobSearch.h"
#include "ui/PanelManager.h"

namespace {
constexpr int kLongShots = 8;
}

UnemploymentHub::UnemploymentHub() : BasePanel("career/Unemployed")
{
    leaguePanel.OnClick([] { Presenter::Current().Open({.screen = Screen::LeagueTables}); });
    Listen(JobManager::JobsUpdated, [this] {
        if (IsCurrent())
            JobsUpdated();
    });
}

void UnemploymentHub::Refresh()
{
    _longShots = JobSearch::DrawLongShots(kLongShots);
    JobsUpdated();
}

void UnemploymentHub::JobsUpdated()
{
    _user.ShowUser();
    leaguePanel.RefreshPanel();
    newsBar.Startup();
    std::vector<Club*> clubs = JobSearch::VacanciesNewestFirst();
    Append(clubs, _longShots);
    jobList.SetListData(clubs, [this](JobButton& row, Club* club) { row.SetTeam(*club, *this, false); });
}

// The preview is the job centre's, so that a club shows the same budgets and pay in both places and in its overview.
void UnemploymentHub::SelectClub(Club* club)
{
    if (club)
        Panel<JobPreviewPopUp>().Show(*club, [club] { JobPreview::SeeMore(*club); });
}
