#include "screens/hub/LeagueSnapshotPanel.h"

#include <gtest/gtest.h>

namespace {

struct Window {
    int rows, clubs, mine;
    int first;
};

TEST(LeagueSnapshot, TheRowsShownHoldTheUsersClubWithOneClubAboveIt)
{
    constexpr Window kWindows[] = {
        // rows clubs mine  first
        {4, 24, 3, 2},   // fourth: third to sixth, as the hub's portrait shows it
        {4, 24, 0, 0},   // top: the top four
        {4, 24, 15, 14}, // sixteenth: fifteenth to eighteenth
        {4, 24, 23, 20}, // bottom: the last four
        {4, 24, -1, 0},  // a league the user's club is not in: the top
        {14, 24, 3, 0},  // fourth among fourteen rows: the top fourteen
        {14, 24, 15, 9}, // sixteenth among fourteen rows: tenth to twenty-third
        {14, 10, 4, 0},  // more rows than clubs
    };
    for (const Window& window : kWindows)
        EXPECT_EQ(LeagueSnapshotPanel::FirstRowShown(window.rows, window.clubs, window.mine), window.first)
            << window.rows << " rows, " << window.clubs << " clubs, the user's at " << window.mine;
}

} // namespace
