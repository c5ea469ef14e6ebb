#pragma once

#include "game/clubs/stadium/ConstructionJob.h"

#include <memory>

class Club;

/// One piece of building work for the user's club. It is paid for with the club's money, or with the user's coins and
/// a small share of that money.
class UpgradeOffer {
public:
    ConstructionType upgrade = ConstructionType::max;
    int upgradeToLevel = 0;
    int cost = 0;
    int discountedCost = 0;   ///< What the club still pays beside the coins.
    int discountedMonths = 0; ///< A stadium's share is paid in this many instalments.
    int _coinCost = 0;

    /// Prices the work at this moment.
    static UpgradeOffer For(const Club& club, ConstructionType type, int newLevel);
    void SetUpgradeDetails(ConstructionType upgradeType, int newLevel, int totalCost);

    /// The greatest stadium is sold for coins only.
    bool IsSoldForMoney() const;
    /// A chairman draws on the bank balance, anybody else on the transfer budget.
    static int Funds(const Club& club);
    bool CanAffordUpgrade() const;
    /// Whether the club can bear its share of a purchase with coins.
    bool CanFinanceUpgrade() const;
    int Instalment() const { return discountedMonths > 0 ? discountedCost / discountedMonths : 0; }

    // Each starts the job, or answers null and changes nothing.
    std::shared_ptr<ConstructionJob> PayWithMoney() const;
    std::shared_ptr<ConstructionJob> PayWithCoins() const;

private:
    std::shared_ptr<ConstructionJob> ProcessUpgrade(Club& club) const;
};
