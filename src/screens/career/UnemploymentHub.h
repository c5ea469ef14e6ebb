#pragma once

#include "screens/career/JobList.h"
#include "screens/hub/LeagueSnapshotPanel.h"
#include "screens/messages/NewsTicker.h"

/// The home page of a user without a club: who he is, and who is hiring.
class UnemploymentHub : public BasePanel, public JobsPanel {
public:
    UnemploymentHub();

    void SelectClub(Club* club) override;

private:
    void Refresh() override;
    void OnBack() override {}
    /// Also once a day.
    void JobsUpdated();

    /// Home clubs beyond the user's reach, drawn afresh each time the page opens.
    std::vector<Club*> _longShots;

    UserCard _user = Find("user");
    ManagedScrollList<JobButton> jobList = Find("jobs");
    LeagueSnapshotPanel leaguePanel{Find("table")};
    NewsTicker newsBar{Find("news"), NewsBar::NewsType::transfers};
};
