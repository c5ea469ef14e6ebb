#pragma once

#include "screens/online/AdButton.h"
#include "ui/BasePanel.h"

/// The purse, and the ways of filling it other than by playing well.
class EarnCoins_Panel : public BasePanel {
public:
    EarnCoins_Panel();

private:
    void Refresh() override;
    void UpdateAdButtons() const;
    void UpdateActiveButtons() const;

    AdButton _adButton;
};
