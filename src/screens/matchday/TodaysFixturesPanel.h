#pragma once

#include "screens/matchday/MatchCards.h"
#include "ui/BasePanel.h"

/// The day's fixtures in the competition of the user's match.
class TodaysFixturesPanel : public BasePanel {
public:
    TodaysFixturesPanel();

private:
    void Refresh() override;

    DayFixtures todaysFixtures{Find("fixtures")};
};
