#pragma once

#include "screens/season/CompetitionPickers.h"
#include "screens/season/FixtureList.h"
#include "screens/season/KnockoutDisplay.h"
#include "screens/season/LeagueTable_Display.h"
#include "ui/BasePanel.h"

/// How every competition of the world stands: a table, eight groups or a bracket. It keeps its place while the player
/// visits a club. The editor's copy has no continental cups, and opens clubs to be changed.
class CompetitionDisplay_Panel : public BasePanel {
public:
    explicit CompetitionDisplay_Panel(bool editor);

private:
    /// Starts at the league of the request's club, or else of the user's.
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void ActivePanelUpdate() override;
    void ChooseCountry(Country country, int tier);
    void CountryChanged(int tier);
    void UpdateDisplay();
    std::string ChosenCompetition() const;
    void OpenRules(bool pastWinners) const;

    const bool _editor;
    bool _initialised = false;
    bool _updateDue = false;
    CountryDropDown _country = Find("country");
    CompetitionDropDown _competition = Find("competition");
    LeagueTable_Display _table = Find("league");
    FixturesResultsDisplay _matchDay = Find("matchDay");
    ScrollList<CupGroup_Entry> _groups = Find("groups");
    KnockoutDisplay _bracket = Find("bracket");
};
