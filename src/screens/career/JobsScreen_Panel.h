#pragma once

#include "game/career/jobs/JobSearch.h"
#include "screens/career/JobList.h"

/// The job centre: the clubs of one search, and a preview of the one that is picked.
class JobsScreen_Panel : public BasePanel, public JobsPanel {
public:
    using CareerModeSelection = JobSearch::CareerModeSelection;

    struct Theme {
        CareerModeSelection mode;
        const char* term;
        const char* icon;
    };
    static constexpr Theme kThemes[] = {
        {CareerModeSelection::Easy, "Jobs.Easy", "spa"},
        {CareerModeSelection::Hard, "Jobs.Hard", "local_fire_department"},
        {CareerModeSelection::CashStrapped, "Jobs.CashStrapped", "money_off"},
        {CareerModeSelection::StrongSquad, "Jobs.StrongSquad", "groups"},
        {CareerModeSelection::ErraticBoards, "Jobs.ErraticBoards", "bolt"},
        {CareerModeSelection::SupportiveBoards, "Jobs.SupportiveBoards", "thumb_up"},
        {CareerModeSelection::HighestPaid, "Jobs.HighestPaid", "payments"},
        {CareerModeSelection::GoodFacilities, "Jobs.GoodFacilities", "stadium"},
    };

    JobsScreen_Panel();

    void OnCarrerMode(CareerModeSelection modeSelection);
    void OnChooseAnyClub();
    void SelectClub(Club* club) override;

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void OnDismissed() override;
    void OnBack() override;

    bool IsAnyClub() const { return _search.gameMode == JobSearch::GameMode::AnyClub; }
    void SetSearch(JobSearch::GameMode gameMode, CareerModeSelection careerMode);
    void ShowSearches();
    void SetupCountryOptions();
    void ShowLeagueChoice();
    /// A choice that is still listed keeps its preview as it stands unless `redrawKeptChoice`.
    void PopulateJobsList(bool redrawKeptChoice = true);
    void Preview(Club* club);
    void SeeMore_Pressed();

    JobSearch _search;
    Club* _selectedClub = nullptr;
    /// The user has gone on to a club's overview, and is to find the list as he left it.
    bool _visitingClub = false;
    std::vector<Country> countryReference;

    Dropdown _searches = Find("search");
    Dropdown countryDropdown = Find("country");
    Dropdown competitionDropdown = Find("competition");
    ManagedScrollList<JobButton> jobList = Find("jobs");
    JobPreview _preview = Find("preview");
};
