#pragma once

#include "game/core/DataManager.h"
#include "game/squad/market/TransferMarket.h"
#include "ui/BasePanel.h"

/// The very first screen. Start-up goes on by itself once the choice is stored.
class OrientationSelectPanel : public BasePanel {
public:
    OrientationSelectPanel() : BasePanel("career/Orientation")
    {
        OnClick("landscape", [this] { Choose(true); });
        OnClick("portrait", [this] { Choose(false); });
    }

private:
    void Choose(bool landscape)
    {
        DataManager::SwitchOrientation(landscape);
        TransferMarket::ClearTransferHistory();
        TransferMarket::ClearGlobalTransferHistory();
        Dismiss();
    }
};
