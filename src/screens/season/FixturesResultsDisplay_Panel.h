#pragma once

#include "screens/season/CompetitionPickers.h"
#include "screens/season/FixtureList.h"
#include "ui/BasePanel.h"

/// Every fixture and result of the season, by country, competition and month.
class FixturesResultsDisplay_Panel : public BasePanel {
public:
    FixturesResultsDisplay_Panel();

private:
    void Refresh() override;
    void CountryChanged(int competitionIndex);
    void UpdateFixturesResultsDisplay();

    CountryDropDown _country = Find("country");
    CompetitionDropDown _competition = Find("competition");
    Dropdown _month = Find("month");
    FixtureList _fixtures = Find("fixtures");
};
