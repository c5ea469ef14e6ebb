#pragma once

#include "screens/stadium/StadiumController.h"
#include "ui/BasePanel.h"
#include "ui/ClubBadge.h"

/// The club's grounds in 3D, with a window for the building in focus.
class Stadium_Panel : public BasePanel {
public:
    Stadium_Panel();

    /// Leaves the present scene for the grounds, and opens them at that building.
    static void Visit(FocusTarget building);
    Node WindowHost() const { return Find("windows"); }

    void NextTarget() { Step(1); }
    void PreviousTarget() { Step(-1); }
    void PreviewNextRank();
    bool IsPreviewActive() const { return _previewActive; }

    // Each opens the pop-up that takes the payment.
    void OnUpgrade(ConstructionType type, int newLevel);
    void OnExpedite(ConstructionType type);

    StadiumController _stadController{Find("view")};

private:
    void Refresh() override;
    void ActivePanelUpdate() override;
    void OnBack() override { HomePressed(); }

    void Step(int direction);
    void MoveTo(FocusTarget building);
    void SetActiveDisplay();
    void JobsChanged();
    void UpdateDisplayData();
    void UpdateBlocks(ConstructionType upgradeType, int cost);
    static void HomePressed();

    static inline FocusTarget s_firstTarget = FocusTarget::Stadium;
    FocusTarget _activeTarget = FocusTarget::Stadium;
    bool _previewActive = false;

    ClubBadge badge = Find("crest");
    Text location = Find("ground");
    Text capacitySmall = Find("capacity");
    Text developmentBudgetRemaining = Find("budget");
    Text coins = Find("coins");
    Node outOfSeasonBlock = Find("block");
    Text outOfSeasonBlockTxt = Find("blockReason");
    Button liftBlock = Find("liftBlock");
};
