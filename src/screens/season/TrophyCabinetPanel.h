#pragma once

#include "screens/season/CompetitionPickers.h"
#include "ui/BasePanel.h"
#include "ui/Lists.h"

struct TrophyCabinetEntry : Widget {
    void SetupTrophy(const std::string& competitionID, const std::string& yearsWon) const;
};

/// A shelf for each country, with what the user has won there at any of his clubs.
class TrophyCabinetPanel : public BasePanel {
public:
    TrophyCabinetPanel();

private:
    void Refresh() override;
    void SetupCabinet();

    CountryDropDown _country = Find("country");
    ScrollList<TrophyCabinetEntry> _shelf = Find("shelf");
};
