#pragma once

#include "ui/BasePanel.h"
#include "ui/Lists.h"

/// What coins can do for the user's club today.
class UpgradesPanel : public BasePanel {
public:
    UpgradesPanel();

private:
    void Refresh() override;
    static void OnFreeCoins();

    ScrollList<Button> _offers = Find("offers");
    Button investmentButton = Find("investment");
};
