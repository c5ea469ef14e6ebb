#pragma once

#include "engine/SolidCanvas.h"
#include "screens/club/ClubPage.h"
#include "screens/stadium/ConstructionDisplay.h"
#include "screens/stadium/Sites.h"
#include "ui/BasePanel.h"
#include "ui/ClubBadge.h"
#include "ui/Indicators.h"
#include "ui/SmallWidgets.h"

/// The club's name, crest and reputation, and the date.
struct FacilitiesSnapshot : Widget {
    using Widget::Widget;

    void RefeshPanel() const;

    Text teamName = Find("teamName");
    Text gameDate = Find("gameDate");
    RatingColour reputationCol = Find("reputation");
    ClubBadge clubBadge = Find("badge");
};

/// A stadium that is being built, and extra shifts for it at a flat price in coins.
struct StadiumConstructionView {
    explicit StadiumConstructionView(PaidButton expediteButton) : _expediteButton(std::move(expediteButton)) {}

    /// Null hides the offer.
    void UpdateStatus(std::shared_ptr<ConstructionJob> activeJob);
    /// True when the shifts were bought.
    bool Expedite_Pressed() const;

    std::shared_ptr<ConstructionJob> _activeJob;
    PaidButton _expediteButton;
};

/// The hub's summary of the grounds: a card for each building, which leads to it.
class StadiumFacilities_Panel : public BasePanel {
public:
    StadiumFacilities_Panel();

private:
    struct BuildingCard : Button {
        SolidCanvas picture{Find("picture"), SolidCanvas::Kind::Still};
        SegmentedProgressBar levels = Find("levels");
        ConstructionDisplay construction = Find("construction");
    };

    void Refresh() override;
    static void ShowBuilding(const BuildingCard& card, const Club& club, const Site& site);
    void OnUpgradeFacilities();

    FacilitiesSnapshot _snapshot = Find("snapshot");
    Text location = Find("title");
    Text capacitySmall = Find("subtitle");
    Text developmentBudgetRemaining = Find("budget");
    ScrollList<BuildingCard> _buildings = Find("buildings");
    Button _upgradeButton = Find("upgradeFacilities");
    StadiumConstructionView _stadiumWorks{Find("expediteStadium")};
};
