#pragma once

#include "screens/stadium/ConstructionDisplay.h"
#include "screens/stadium/Sites.h"
#include "ui/BasePanel.h"
#include "ui/SmallWidgets.h"

/// What the grounds say of the building in focus: what could be built next, or how the builders are getting on.
class BuildingWindow : public BasePanel {
public:
    static BuildingWindow& Of(FocusTarget building);
    /// Brings the window in, or fills it again.
    void Show();

protected:
    BuildingWindow(std::string_view layout, FocusTarget building);

    void Refresh() override;
    virtual void UpdateStatus(const Club& club) = 0;

    const Site& _site;
    SegmentedProgressBar _progressBar = Find("levels");
    Text _costText = Find("cost");
    Text _durationText = Find("duration");
    Button _upgradeButton = Find("upgrade");

private:
    std::shared_ptr<ConstructionJob> _activeJob;
    ConstructionDisplay _constructionDisplay = Find("construction");
    Button expediteButton = Find("expedite");
};

/// One of the five facilities.
class FacilityWindow : public BuildingWindow {
public:
    explicit FacilityWindow(FocusTarget building);

private:
    void UpdateStatus(const Club& club) override;
    void ShowRevenuePerHead(const Club& club, bool canUpgrade) const;
    void UpdatePreviewButtonText() const;

    int _level = 0;
    Button _previewButton = Find("preview");
    Text _currentRphText = Find("revenueNow");
    Text _newRphText = Find("revenueThen");
};

/// The stadium: more seats, and the way to a new ground.
class SeatingWindow : public BuildingWindow {
public:
    SeatingWindow();

private:
    void Refresh() override;
    void UpdateStatus(const Club& club) override;
    void UpdateText(const Club& club) const;
    void ChangePotential(int steps);

    int _currentTier = 0;
    int _potentialTier = 0;
    Text _currentCapacityText = Find("currentCapacity");
    Stepper _newCapacity = Find("newCapacity");
    Text _ticketDemandTxt = Find("demand");
    Button _devStadiumBtn = Find("newStadium");
};
