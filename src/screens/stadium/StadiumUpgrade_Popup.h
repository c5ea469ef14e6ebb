#pragma once

#include "ui/BasePanel.h"

/// Pages through the stadiums that the club could build. It takes the seating window's place, to leave them in view.
class StadiumUpgrade_Popup : public BasePanel {
public:
    StadiumUpgrade_Popup();

private:
    void Refresh() override;
    void OnBack() override;
    void ShowTier(int tier);
    void ShowPrice(const Club& club) const;
    void PurchasePressed();

    int previewTier = 1;
    Stepper _tier = Find("tier");
    Text _startingCapacity = Find("startingCapacity");
    Text _maxCapacity = Find("maxCapacity");
    Text _ticketDemand = Find("demand");
    Text _timeText = Find("time");
    Text _price = Find("price");
    Text _fanbaseIncrease = Find("fanbase");
    Text _refusal = Find("refusal");
    Button _upgradeBtn = Find("build");
};
