#pragma once

#include "screens/squad/PlayerLine.h"
#include "ui/BasePanel.h"

/// The twenty best players of a division by one of their season's figures.
class PlayerStatsPanel : public BasePanel {
public:
    PlayerStatsPanel();

private:
    void Refresh() override;
    void OnBack() override;

    void SetupOptions();
    void CountryChanged();
    void PopulateList();
    Country SelectedCountry() const { return activeCountries.at(_countryDropdown.GetSelected()); }

    std::vector<Country> activeCountries;
    /// Until then, the page opens on the user's own division.
    bool listInitialised = false;
    /// The statistic keeps its choice when the page opens on the user's division again.
    bool statisticsOffered = false;

    Dropdown _countryDropdown = Find("country");
    Dropdown _tierSelect = Find("tier");
    Dropdown _statSelect = Find("statistic");
    ManagedScrollList<PlayerLine> _playerList = Find("list");
};

/// Looks for a name in either market.
class PlayerSearchPanel : public BasePanel {
public:
    PlayerSearchPanel();

private:
    void Refresh() override;
    bool IsLongEnough() const;
    void Submit(Screen market) const;

    Input inputField = Find("name");
};
