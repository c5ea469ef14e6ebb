/*
 * Declares one popup with two modes, told apart by _isExpedite, that share the title, the
 * description and the purse line. A caller picks the mode with one of the two setters and listens
 * to the events to learn that a payment went through.
 */
#pragma once

#include "game/clubs/stadium/UpgradeOffer.h"
#include "ui/Avatar.h"
#include "ui/BasePanel.h"

/// Confirms a piece of building work and how it is paid for, or sells the speeding up of a running job.
class FacilitiesUpgradePopUp : public BasePanel {
public:
    FacilitiesUpgradePopUp();

    void SetUpgradeDetails(const UpgradeOffer& offer);
    void SetExpediteDetails(ConstructionType upgradeType);

    // Raised after a successful payment and before the popup is dismissed, so listeners run while
    // it is still up.
    Event<> JobStarted, JobExpedited;

private:
    void Refresh() override;
    void ShowUpgrade(const Club& club);
    void ShowExpedite(const Club& club);
    void ShowCoinPrice(const Text& figure, int price) const;
    std::string WorkText(const Club& club) const;
    std::string ReducedCostText() const;

    void FinancePurchasePress();
    void CoinPurchasePressed();
    void ExpeditePressed();

    // The popup's own copy. In expedite mode only its upgrade type is current.
    UpgradeOffer _offer;
    bool _isExpedite = false;
    // Set by ShowExpedite, and null if it found no running job with a price.
    std::shared_ptr<ConstructionJob> job;
    int _expeditePrice = 0;

    Text titleText = Find("title");
    Text upgradeString = Find("work");
    Avatar speakerAvatar = Find("portrait");
    Text speakerRole = Find("role");
    Text descString = Find("description");
    Text durationText = Find("duration");
    Node _realCosts = Find("realCosts");
    Node _moneyCosts = Find("moneyCosts");
    Text moneyCostText = Find("moneyCost");
    Text developmentText = Find("funds");
    Node _notEnoughFundsDisplay = Find("notEnoughFunds");
    Button upgradeButton = Find("payMoney");
    Text coinDevCostText = Find("coinCost");
    Text coinCostExtraTxt = Find("coinExtra");
    Text coinRefusal = Find("coinRefusal");
    Button coinPurchaseButton = Find("payCoins");
    Node _expediteCosts = Find("expediteCosts");
    Text expediteCostText = Find("expediteCost");
    Text expediteFinish = Find("expediteFinish");
    Button expediteButton = Find("payExpedite");
    Text purse = Find("coinsHeld");
};
