#pragma once

#include "game/rewards/StoreManager.h"
#include "screens/season/ActivityBar.h"
#include "ui/Avatar.h"
#include "ui/BasePanel.h"
#include "ui/Lists.h"

/// Describes a club action and buys it. Any screen opens it with `Screen::Purchase`.
class PurchasePopup : public BasePanel {
public:
    PurchasePopup();

    /// The Material Icons name of an offer; empty for one that has none.
    static const char* IconOf(StoreManager::PurchaseID id);
    void SetPurchaseType(StoreManager::PurchaseID id);

private:
    void Prepare(const ScreenRequest& request) override;
    void Refresh() override;
    void PurchasePressed();

    StoreManager::CurrencyPurchase _offer;
    Avatar _portrait = Find("portrait");
    ActivityBar _activityBar = Find("effects");
    Button _buy = Find("buy");
};

/// `career/Choice`: an offer with its price or its headline effect, which opens the purchase pop-up.
struct PurchasePopup_Button : Button {
    using Button::Button;

    /// Prices change, so call it from `Refresh`.
    void SetOffer(StoreManager::PurchaseID id) const;
};

/// A `Button` that buys its action at once, with the price under its caption.
struct PurchaseButton : Button {
    using Button::Button;

    /// Prices change, so call it from `Refresh`.
    void SetProduct(StoreManager::PurchaseID id, std::function<void()> bought) const;
};
