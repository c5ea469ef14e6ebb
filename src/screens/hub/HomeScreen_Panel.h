#pragma once

#include "screens/hub/LeagueSnapshotPanel.h"
#include "screens/hub/Snapshots.h"
#include "screens/messages/NewsTicker.h"
#include "ui/BasePanel.h"

/// The home page: the next match and the state of the club. Whatever waits to be said comes up when it is shown.
class HomeScreen_Panel : public BasePanel {
public:
    HomeScreen_Panel();

    /// Raised whenever the page is brought in, for lists that then forget their filters.
    static inline Event<> OnReturnHome;
    /// Has the game saved, behind its notice, when the user next comes home.
    static void SaveOnReturnHome() { saveOnReturnHome = true; }

    /// A user without a club gets the page for those out of work instead.
    void Open(const ScreenRequest& request) override;

private:
    void Refresh() override;
    void OnBack() override;

    void RefreshPanel();

    static inline bool saveOnReturnHome = false;

    NextMatchPanel _nextMatch{Find("nextMatch")};
    LeagueSnapshotPanel leagePanel{Find("table")};
    FixturesSnapshotPanel fixturePanel{Find("fixtures")};
    FinancialSnapshotPanel financePanel{Find("finances")};
    ConfidenceSnapshotPanel BoardPanel{Find("board")};
    ConfidenceSnapshotPanel fansPanel{Find("fans")};
    StaffSquadSnapshotPanel squadStaffPanel{Find("squad")};
    NewsTicker newsBar{Find("news"), NewsBar::NewsType::transfers};
};
