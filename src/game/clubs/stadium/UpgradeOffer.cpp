/*
 * Prices a piece of building work, tests whether the club can pay for it, and turns a payment into
 * a construction job. For fills an offer through SetUpgradeDetails; the tests and payments then
 * read those stored figures, but look up the user's club afresh. Both payments finish their checks
 * before they touch money or coins, and both end in ProcessUpgrade.
 */
#include "game/clubs/stadium/UpgradeOffer.h"

#include "game/career/ZEFUser.h"
#include "game/clubs/Club.h"
#include "game/clubs/ClubMail.h"
#include "game/clubs/finance/FinanceController.h"
#include "game/clubs/stadium/BuildingPlans.h"
#include "game/clubs/stadium/ConstructionController.h"
#include "game/core/World.h"
#include "game/rewards/StoreManager.h"

using enum ConstructionType;

namespace {

constexpr float kStadiumShare = 0.1f;
constexpr float kFacilityShare = 0.25f;
constexpr int kMonthsPerTier = 6;
constexpr int kMostMonths = 24;
constexpr int kDaysPerInstalment = 30;
constexpr int kCoinsPerFacilityLevel = 5'000;
constexpr int kCoinsPerStadiumTier = 10'000;
constexpr int kCoinsForTopStadium = 100'000;
constexpr int kDeepestDebt = 3; // In financial thresholds.

// A facility's price grows with its new level. A stadium adds the store's base price for each tier
// gained: from tier 1 to 3, if 3 is below the top, it costs 3 * 10,000 plus twice that base price.
int CoinPrice(ConstructionType type, int newLevel)
{
    if (type != stadium)
        return newLevel * User().GetStoreMultiplier() * kCoinsPerFacilityLevel;
    const int perTier = StoreManager::GetBasePrice(StoreManager::PurchaseID::StadiumUpgrade);
    const int tiersGained = newLevel - (MyClub() ? MyClub()->GetStadiumTier() : 1);
    if (newLevel < Club::GetMaxStadiumTier())
        return newLevel * kCoinsPerStadiumTier + perTier * tiersGained;
    // The flat sum covers the last tier, so a single step to the top costs exactly 100,000.
    return kCoinsForTopStadium + perTier * (tiersGained - 1);
}

bool CanStart(ConstructionType type, int newLevel)
{
    const Club* club = MyClub();
    // A true answer also proves that MyClub() is not null, so both payment methods may dereference
    // it.
    return club && BuildingPlans::CanStart(*club, type) && newLevel > BuildingPlans::Level(*club, type);
}

} // namespace

UpgradeOffer UpgradeOffer::For(const Club& club, ConstructionType type, int newLevel)
{
    UpgradeOffer offer;
    offer.SetUpgradeDetails(type, newLevel, BuildingPlans::Cost(club, type, newLevel));
    return offer;
}

void UpgradeOffer::SetUpgradeDetails(ConstructionType upgradeType, int newLevel, int totalCost)
{
    upgrade = upgradeType;
    upgradeToLevel = newLevel;
    cost = totalCost;
    discountedCost = ToInt(totalCost * (upgrade == stadium ? kStadiumShare : kFacilityShare));
    // Tier 2 gives 6 * 3 = 18 months; from tier 3 on the cap of 24 holds.
    discountedMonths = upgrade == stadium ? std::min(kMonthsPerTier * (newLevel + 1), kMostMonths) : 0;
    _coinCost = CoinPrice(upgrade, newLevel);
}

bool UpgradeOffer::IsSoldForMoney() const
{
    return cost != 0 && !(upgrade == stadium && upgradeToLevel == Club::GetMaxStadiumTier());
}

int UpgradeOffer::Funds(const Club& club)
{
    return User().IsChairman() ? club.Finances()._balance : club.Finances().GetRemainingTransferBudget(true);
}

bool UpgradeOffer::CanAffordUpgrade() const
{
    if (!MyClub())
        return false;
    return User().IsChairman() ? UserMsgData().WillBankSanctionSpendingOnFacilities(cost) : Funds(*MyClub()) >= cost;
}

bool UpgradeOffer::CanFinanceUpgrade() const
{
    const Club* club = MyClub();
    if (!club)
        return false;
    if (upgrade == stadium && discountedCost > 0) {
        // There is room for one instalment plan only, and PayWithCoins overwrites it, so a new one
        // has to wait until the old has run out.
        if (UserMsgData().StadiumConstructionPaymentDaysRemaining > 0)
            return false;
        if (upgradeToLevel == club->GetStadiumTier() + 1)
            return true;
    }
    const FinanceController& books = club->Finances();
    // Half the share may push the club into debt, down to three thresholds. With a threshold of
    // 1,000,000 and a share of 400,000, the balance must be at least -2,800,000. The 64-bit
    // operands keep the sums from overflowing.
    return int64_t{books._balance} - discountedCost / 2 >= -kDeepestDebt * int64_t{books.GetThreshold()};
}

std::shared_ptr<ConstructionJob> UpgradeOffer::PayWithMoney() const
{
    if (!CanStart(upgrade, upgradeToLevel) || !IsSoldForMoney() || !CanAffordUpgrade())
        return nullptr;
    MyClub()->Finances().SpendDevFunds(cost);
    return ProcessUpgrade(*MyClub());
}

std::shared_ptr<ConstructionJob> UpgradeOffer::PayWithCoins() const
{
    // SpendCoins must stay last: the earlier tests cut the condition short, so a refused purchase
    // takes no coins.
    if (!CanStart(upgrade, upgradeToLevel) || !CanFinanceUpgrade() || !User().SpendCoins(_coinCost))
        return nullptr;
    Club& club = *MyClub();
    if (upgrade != stadium) {
        // The two entries differ by the club's share: for a cost of 1,000,000 and a share of
        // 250,000, 750,000 comes in against 1,000,000 of costs.
        club.Finances().ReceiveFunds(cost - discountedCost);
        club.Finances().AccrueOperatingCosts(cost);
    } else if (discountedCost > 0) {
        UserMsgData().StadiumConstructionInstalmentsAmount = Instalment();
        UserMsgData().StadiumConstructionPaymentDaysRemaining = discountedMonths * kDaysPerInstalment;
    }
    return ProcessUpgrade(club);
}

std::shared_ptr<ConstructionJob> UpgradeOffer::ProcessUpgrade(Club& club) const
{
    // Seating counts each tier as a step, so going from tier 2 to 5 is a job of three steps.
    const int steps = upgrade == seating ? upgradeToLevel - club.GetSeatingTier() : 1;
    auto job = ConstructionController::BeginNewConstructionJob(club, upgrade, upgradeToLevel, cost, false, steps);
    if (upgrade == stadium && !User().playingAnyClubMode && !club.IsCustomClub()) {
        User().ExtendContract(1, true);
        MailFromMyClub(MailType::StadiumUpgradeNewContract, {});
    }
    return job;
}
